// Lines, runs of joined lines, shapes, polygons, rectangles, shaded
// triangles, curve bands and text as the body receives them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chartlib/draw/raster/LineObj.h"
#include "chartlib/svg/SvgText.h"
#include "chartlib/svg/tests/SvgTestSupport.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using test::kClear;

using testing::kBlack;
using testing::kRed;
using testing::kWhite;

struct Geometry : test::SvgFixture {
    Geometry() : SvgFixture(400, 300, kClear) {}  // no background: ids start at 1
};

TEST(SvgLines, LineWithAndWithoutWidth)
{
    Geometry f;
    f.svg->line(10, 20, 30, 20, kBlack, 1);
    f.svg->line(0, 0, 10, 0, kBlack, 3);
    EXPECT_EQ(f.body(), "<line id='b1' x1='10.5' y1='20.5' x2='30.5' y2='20.5'/><use xlink:href='#b1' stroke='#000000'/>"
                        "<path id='b2' fill-rule='nonzero' d='M0,-1 L11,-1 L11,2 L0,2 Z'/>"
                        "<use xlink:href='#b2' fill='#000000'/>");
}

TEST(SvgLines, JoinedSegmentsBecomeOnePolylineUntilTheColourChanges)
{
    Geometry f;
    f.svg->joinedLine(0, 0, 5, 5, kBlack, 1, nullptr);
    f.svg->joinedLine(5, 5, 9, 0, kBlack, 1, nullptr);
    f.svg->joinedLine(9, 0, 12, 3, kRed, 2, nullptr);
    EXPECT_EQ(f.body(), "<polyline id='b1' points='0.5 0.5 5.5 5.5 9.5 0.5'/><use xlink:href='#b1' stroke='#000000'/>"
                        "<path id='b2' fill-rule='nonzero' shape-rendering='crispEdges' d='M9,-1.484 L13,2.516 L13,4.516 L9,0.516 Z'/>"
                        "<use xlink:href='#b2' fill='#ff0000'/>");
}

TEST(SvgLines, ClosedRunIsAPolygonWithoutItsLastPointRepeated)
{
    Geometry f;
    f.svg->joinedLine(0, 0, 10, 0, kBlack, 1, nullptr);
    f.svg->joinedLine(10, 0, 10, 10, kBlack, 1, nullptr);
    f.svg->joinedLine(10, 10, 0, 0, kBlack, 1, nullptr);
    EXPECT_EQ(f.body(), "<polygon id='b1' points='0.5 0.5 10.5 0.5 10.5 10.5'/><use xlink:href='#b1' stroke='#000000'/>");
}

TEST(SvgLines, CoordinatesThatAreNotFiniteDrawNothing)
{
    Geometry f;
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    f.svg->line(nan, 0, 10, 0, kBlack, 1);
    f.svg->joinedLine(0, 0, inf, 0, kBlack, 1, nullptr);
    const double xs[3] = {0, nan, 10}, ys[3] = {0, 5, 10};
    f.svg->fillPolygon(3, xs, 3, ys, kClear, kRed);
    f.svg->triangle(0, 0, 1, 10, 0, inf, 0, 10, 1, kRed);
    const std::string doc = f.document();
    EXPECT_EQ(doc.find("nan"), std::string::npos);
    EXPECT_EQ(doc.find("inf"), std::string::npos);
    EXPECT_EQ(f.body().find("<line"), std::string::npos);
}

TEST(SvgShapes, PathDataJoinsEdgesAndSkipsEmptyOnes)
{
    Geometry f;
    SVGShape& shape = f.svg->shapeRecorder();
    shape.clear();
    shape.addLine(10, 10, 20, 10, kBlack, false);
    shape.addEllipseEdge(20, 20, 10, 10, 0, 10, 10, 0, kBlack);
    shape.addLine(30, 20, 30, 20, kBlack, false);  // zero length
    shape.addLine(30, 20, 30, 40, kBlack, false);
    EXPECT_EQ(shape.rasterize(*f.svg, kClear, false, false), 1);
    EXPECT_EQ(f.body(), "<path id='b1' stroke-linecap='butt' d='M10.5,10.5 L20.5,10.5 A10,10 0 0 1 30.5,20.5 "
                        "L30.5,40.5'/><use xlink:href='#b1' stroke='#000000'/>");
}

TEST(SvgShapes, AnOutlineBackAtItsStartIsClosedEvenWithoutFill)
{
    Geometry f;
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    f.svg->fillPolygon(3, xs, 3, ys, kBlack, kClear);
    EXPECT_EQ(f.body(), "<path id='b1' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L0.5,10.5 Z'/>"
                        "<use xlink:href='#b1' stroke='#000000'/>");
}

TEST(SvgShapes, ArcsTakeTheirDirectionAndSizeFromTheAngles)
{
    Geometry f;
    SVGShape& shape = f.svg->shapeRecorder();
    shape.clear();
    shape.addArc(50, 50, 20, 20, 0, 270, 0, 20, -20, 0, kRed, false);
    shape.addArc(50, 50, 10, 10, 0, 90, 0, 10, 10, 0, kRed, true);
    shape.rasterize(*f.svg, kRed, false, true);
    EXPECT_EQ(f.body(), "<path id='b1' stroke-linecap='butt' d='M50.5,30.5 A20,20 0 1 1 30.5,50.5 "
                        "M60.5,50.5 A10,10 0 0 0 50.5,40.5 Z'/><use xlink:href='#b1' fill='#ff0000'/>");
}

TEST(SvgShapes, SeveralOutlineColoursGiveAFilledPathAndOneStrokePerEdge)
{
    Geometry f;
    const double xs[2] = {0, 10}, ys[2] = {0, 0};
    SVGShape& shape = f.svg->shapeRecorder();
    shape.clear();
    shape.addLine(xs[0], ys[0], xs[1], ys[1], kRed, false);
    shape.addLine(10, 0, 0, 10, kBlack, false);
    shape.rasterize(*f.svg, kWhite, false, false);
    EXPECT_EQ(f.body(), "<path id='b1' stroke-linecap='butt' d='M0.5,0.5 L10.5,0.5 L0.5,10.5 Z'/>"
                        "<use xlink:href='#b1' fill='#ffffff'/>"
                        "<path id='b2' stroke-linecap='butt' d='M0.5,0.5 L10.5,0.5'/><use xlink:href='#b2' stroke='#ff0000'/>"
                        "<path id='b3' stroke-linecap='butt' d='M10.5,0.5 L0.5,10.5'/><use xlink:href='#b3' stroke='#000000'/>");
}

TEST(SvgRects, EdgeAndFillCombinations)
{
    const struct {
        uint32_t edge, fill;
        const char* body;
    } cases[] = {
        {kBlack, kWhite, "<rect id='b1' x='10.5' y='10.5' width='10' height='10'/>"
                         "<use xlink:href='#b1' fill='#ffffff' stroke='#000000'/>"},
        {kWhite, kWhite, "<rect id='b1' x='10' y='10' width='11' height='11'/><use xlink:href='#b1' fill='#ffffff'/>"},
        {kClear, kWhite, "<rect id='b1' x='11' y='11' width='9' height='9'/><use xlink:href='#b1' fill='#ffffff'/>"},
    };
    for (const auto& c : cases) {
        Geometry f;
        f.svg->rect(10, 10, 20, 20, 0, 0, 0, 0, c.edge, c.edge, c.edge, c.edge, c.fill);
        EXPECT_EQ(f.body(), c.body);
    }
}

TEST(SvgRects, RoundedCornersAsRxOrAsAPath)
{
    Geometry f;
    f.svg->rect(0, 0, 40, 20, 5, 5, 5, 5, kBlack, kBlack, kBlack, kBlack, kClear);
    f.svg->rect(0, 0, 40, 20, 5, 0, 3, 0, kBlack, kBlack, kBlack, kBlack, kClear);
    EXPECT_EQ(f.body(), "<rect id='b1' x='0.5' y='0.5' width='40' height='20' rx='5'/><use xlink:href='#b1' stroke='#000000'/>"
                        "<path id='b2' d='M0.5,20.5 L0.5,5.5 A5,5 0 0 1 5.5,0.5 L40.5,0.5 L40.5,17.5 A3,3 0 0 1 37.5,20.5 L0.5,20.5'/>"
                        "<use xlink:href='#b2' stroke='#000000'/>");
}

TEST(SvgRects, MixedEdgeColoursStrokeEachEdgeAndBlendCornersWithAGradient)
{
    Geometry f;
    f.svg->rect(10, 10, 30, 30, 4, 4, 4, 4, kBlack, kRed, kBlack, kBlack, kWhite);
    const std::string body = f.body();
    // The fill alone, then four straight and four arc edges each stroked.
    EXPECT_EQ(body.rfind("<rect id='b1' x='10.5' y='10.5' width='20' height='20' rx='4'/><use xlink:href='#b1' fill='#ffffff'/>", 0),
              0u)
        << body;
    // The two corners between red and black use gradients b2 (top-left) and b3 (top-right).
    EXPECT_NE(body.find("<path id='b6' stroke-linecap='butt' d='M10.5,14.5 A4,4 0 0 1 14.5,10.5'/>"
                        "<use xlink:href='#b6' stroke='url(#b2)'/>"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("<use xlink:href='#b7' stroke='#ff0000'/>"), std::string::npos);
    EXPECT_NE(body.find("<use xlink:href='#b8' stroke='url(#b3)'/>"), std::string::npos);
    // The fill is painted once: a translucent fill must not double.
    EXPECT_EQ(body.find("fill='#ffffff'"), body.rfind("fill='#ffffff'"));
    const std::string doc = f.document();
    EXPECT_NE(doc.find("<linearGradient id='b2' x1='0.5' y1='10.5' x2='0.5' y2='14.5' spreadMethod='pad' "
                       "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ff0000'/>"
                       "<stop offset='1' stop-color='#000000'/></linearGradient>"),
              std::string::npos);
    int paths = 0;
    for (std::size_t at = body.find("<path"); at != std::string::npos; at = body.find("<path", at + 1))
        ++paths;
    EXPECT_EQ(paths, 8);
}

TEST(SvgTriangles, FlatDarkenedAndShaded)
{
    {
        Geometry f;
        f.svg->triangle(0, 0, 1, 10, 0, 1, 0, 10, 1, kRed);
        EXPECT_EQ(f.body(), "<path id='b1' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L0.5,10.5 Z'/>"
                            "<use xlink:href='#b1' fill='#ff0000'/>");
    }
    {
        Geometry f;
        f.svg->triangle(0, 0, 0.5, 10, 0, 0.5, 0, 10, 0.5, kRed);
        EXPECT_EQ(f.body(), "<path id='b2' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L0.5,10.5 Z'/>"
                            "<use xlink:href='#b2' fill='#7f0000'/>");
    }
    {
        Geometry f;
        f.svg->triangle(0, 0, 0, 10, 0, 1, 0, 10, 0, kRed);  // factor x / 10
        const std::string doc = f.document();
        // The ramp (b2) seen through the inverse of x -> 256 (x - 0.5) / 10
        // (b4): the pixel at x is lit x / 10 at its centre x + 0.5.
        EXPECT_NE(doc.find("<linearGradient id='b2' x1='0' y1='0' x2='2048' y2='0' spreadMethod='pad' "
                           "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#000000'/>"
                           "<stop offset='0.125' stop-color='#000000' stop-opacity='0'/>"
                           "<stop offset='0.12501' stop-color='#ffffff' stop-opacity='0'/>"),
                  std::string::npos)
            << doc;
        EXPECT_NE(doc.find("<linearGradient id='b4' xlink:href='#b2' gradientTransform='matrix(0.03906,0,-0,0.03906,0.5,0)'/>"),
                  std::string::npos)
            << doc;
        EXPECT_NE(f.body().find("<use xlink:href='#b1' fill='#ff0000'/><use xlink:href='#b1' fill='url(#b4)'/>"),
                  std::string::npos);
    }
}

// Faces of one surface lit evenly take the veil of their brightness, as the
// pixels round it: 0.3 darkens by 255 - 77 levels (0.3 x 255 = 76.5 rounds
// up), 2.2 lightens by 255 - 116 (255 / 2.2 = 115.9), 1.5 by 255 - 170, 0.6
// darkens by 255 - 153; a face lit 1 takes none.
TEST(SvgTriangles, EvenlyLitFacesOfASurfaceTakeTheVeilOfTheirBrightness)
{
    Geometry f;
    f.svg->beginSurface();
    f.svg->triangle(0, 0, 0.3, 10, 0, 0.3, 0, 10, 0.3, kRed);
    f.svg->triangle(10, 0, 2.2, 10, 10, 2.2, 0, 10, 2.2, kRed);
    f.svg->triangle(20, 0, 1, 30, 0, 1, 20, 10, 1, kRed);
    f.svg->triangle(30, 0, 1.5, 40, 0, 1.5, 30, 10, 1.5, kRed);
    f.svg->triangle(40, 0, 0.6, 50, 0, 0.6, 40, 10, 0.6, kRed);
    f.svg->endSurface();
    EXPECT_EQ(f.body(), "<path id='b1' fill-rule='nonzero' d='M0.5,0.5 L10.5,0.5 L0.5,10.5 Z M10.5,0.5 L10.5,10.5 "
                        "L0.5,10.5 Z M20.5,0.5 L30.5,0.5 L20.5,10.5 Z M30.5,0.5 L40.5,0.5 L30.5,10.5 Z "
                        "M40.5,0.5 L50.5,0.5 L40.5,10.5 Z'/>"
                        "<use xlink:href='#b1' fill='#ff0000'/>"
                        "<path id='b2' fill-rule='nonzero' d='M0.5,0.5 L10.5,0.5 L0.5,10.5 Z'/>"
                        "<use xlink:href='#b2' fill='#000000' fill-opacity='0.698'/>"
                        "<path id='b3' fill-rule='nonzero' d='M10.5,0.5 L10.5,10.5 L0.5,10.5 Z'/>"
                        "<use xlink:href='#b3' fill='#ffffff' fill-opacity='0.5451'/>"
                        "<path id='b4' fill-rule='nonzero' d='M30.5,0.5 L40.5,0.5 L30.5,10.5 Z'/>"
                        "<use xlink:href='#b4' fill='#ffffff' fill-opacity='0.3333'/>"
                        "<path id='b5' fill-rule='nonzero' d='M40.5,0.5 L50.5,0.5 L40.5,10.5 Z'/>"
                        "<use xlink:href='#b5' fill='#000000' fill-opacity='0.4'/>");
}

// Faces of one surface in two colours: each colour is painted over its own
// faces, the first face's too.
TEST(SvgTriangles, FacesOfASurfaceInTwoColoursTakeEachTheirOwn)
{
    Geometry f;
    f.svg->beginSurface();
    f.svg->triangle(0, 0, 1, 10, 0, 1, 0, 10, 1, kRed);
    f.svg->triangle(10, 0, 1, 10, 10, 1, 0, 10, 1, testing::kBlue);
    f.svg->triangle(20, 0, 1, 30, 0, 1, 20, 10, 1, testing::kBlue);
    f.svg->endSurface();
    EXPECT_EQ(f.body(), "<path id='b1' fill-rule='nonzero' d='M0.5,0.5 L10.5,0.5 L0.5,10.5 Z'/>"
                        "<use xlink:href='#b1' fill='#ff0000'/>"
                        "<path id='b2' fill-rule='nonzero' d='M10.5,0.5 L10.5,10.5 L0.5,10.5 Z M20.5,0.5 L30.5,0.5 "
                        "L20.5,10.5 Z'/><use xlink:href='#b2' fill='#0000ff'/>");
}

// How often a text holds a part.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A face of a mesh is drawn anti-aliased and again crisp over itself, so
// that its neighbours leave no seam; a face whose colour lets the canvas
// show would take that colour twice, and is drawn once, crisp. A tile read
// from a picture file may be such a colour: what it holds is not read.
TEST(SvgTriangles, MeshFaceInAPictureTileIsDrawnOnce)
{
    test::ScratchDir dir;
    const std::string tile = dir.file("tile.png");
    ASSERT_TRUE(test::newSurface(2, 2, 0x80FF0000)->outPNG(tile.c_str()));
    constexpr uint32_t kTile = 0xFFFE0005;
    const auto meshFace = [&](uint32_t colour) {
        Geometry f;
        f.svg->patternColor2(kTile, tile.c_str(), nullptr, 0, 0, 0, 0);
        f.svg->beginMesh();
        f.svg->triangle(0, 0, 1, 10, 0, 1, 0, 10, 1, colour);
        f.svg->endMesh();
        return f.body();
    };
    const std::string plain = meshFace(kRed), pictured = meshFace(kTile);
    // The plain face: its path painted, then a crisp use of that painting.
    EXPECT_EQ(occurrences(plain, "<path"), 1u) << plain;
    EXPECT_EQ(occurrences(plain, "<use xlink:href="), 2u) << plain;
    EXPECT_EQ(occurrences(plain, "crispEdges"), 1u) << plain;
    // The crisp use stands after the painting it uses, not inside it.
    EXPECT_EQ(plain, "<g id='b3'><path id='b2' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L0.5,10.5 Z'/>"
                     "<use xlink:href='#b2' fill='#ff0000'/></g><use xlink:href='#b3' shape-rendering='crispEdges'/>");
    // The tiled face: its crisp path painted once.
    EXPECT_EQ(occurrences(pictured, "<path"), 1u) << pictured;
    EXPECT_EQ(occurrences(pictured, "<use xlink:href="), 1u) << pictured;
    EXPECT_EQ(occurrences(pictured, "crispEdges"), 1u) << pictured;
}

// Which faces of a mesh take a crisp copy: an opaque face, shaded or not,
// inside the mesh, and no face after it ends; a translucent face is painted
// once, crisp, however many come; a thick joined line drawn before a face
// stays outside the face's copy, and a face drawn alone keeps it before it.
TEST(SvgTriangles, MeshFacesTakeACrispCopyWhereOpaque)
{
    constexpr uint32_t kBlue = 0x0000FF, kHalfRed = 0x80FF0000;
    {
        Geometry f;
        f.svg->beginMesh();
        f.svg->triangle(0, 0, 0.5, 10, 0, 1, 0, 10, 1, kRed);  // lit from 0.5 to 1
        f.svg->endMesh();
        f.svg->triangle(20, 0, 1, 30, 0, 1, 20, 10, 1, kRed);
        const std::string body = f.body();
        EXPECT_EQ(occurrences(body, "<g id="), 1u) << body;
        EXPECT_EQ(occurrences(body, "crispEdges"), 1u) << body;
        EXPECT_LT(body.find("crispEdges"), body.find("M20.5,0.5")) << body;
    }
    {
        Geometry f;
        f.svg->beginMesh();
        f.svg->triangle(0, 0, 1, 10, 0, 1, 0, 10, 1, kHalfRed);
        f.svg->triangle(20, 0, 1, 30, 0, 1, 20, 10, 1, kHalfRed);
        f.svg->triangle(40, 0, 0.5, 50, 0, 1, 40, 10, 1, kHalfRed);
        f.svg->triangle(60, 0, 1, 70, 0, 1, 60, 10, 1, kRed);
        f.svg->endMesh();
        // The translucent faces crisp alone, each once (the shaded one, its
        // colour and its shade), then the opaque one and its crisp copy.
        const std::string body = f.body();
        EXPECT_EQ(occurrences(body, "M0.5,0.5"), 1u) << body;
        EXPECT_EQ(occurrences(body, "M20.5,0.5"), 1u) << body;
        EXPECT_EQ(occurrences(body, "M40.5,0.5"), 2u) << body;
        EXPECT_EQ(occurrences(body, "<path"), 5u) << body;
        EXPECT_EQ(occurrences(body, "crispEdges"), 5u) << body;
        EXPECT_EQ(occurrences(body, "<g id="), 1u) << body;
        EXPECT_LT(body.find("M40.5"), body.find("<g id=")) << body;
    }
    for (const bool mesh : {true, false}) {
        Geometry f;
        f.svg->joinedLine(0, 20, 30, 20, kBlue, 3, nullptr);
        if (mesh) f.svg->beginMesh();
        // Alone, a shaded translucent face, whose first drawing is taken back.
        f.svg->triangle(0, 0, mesh ? 1 : 0.5, 10, 0, 1, 0, 10, 1, mesh ? kRed : kHalfRed);
        if (mesh) f.svg->endMesh();
        const std::string body = f.body();
        const std::size_t line = body.find("#0000ff");
        ASSERT_NE(line, std::string::npos) << "mesh " << mesh << ": " << body;
        EXPECT_LT(line, body.find("#ff0000")) << "mesh " << mesh << ": " << body;
        if (mesh) {
            EXPECT_LT(line, body.find("<g id=")) << body;
        }
    }
}

// A face of a surface lit 0 at its top corner and 1 along its bottom edge,
// its corners in the order (0, 0), (10, 10), (0, 10): lit y / 10.
TEST(SvgTriangles, FaceOfASurfaceLitAlongItsHeight)
{
    Geometry f;
    f.svg->beginSurface();
    f.svg->triangle(0, 0, 0, 10, 10, 1, 0, 10, 1, kRed);
    f.svg->endSurface();
    // The ramp seen through the inverse of (x, y) -> 25.6 (y - 0.5, -x).
    EXPECT_NE(f.document().find("<linearGradient id='b5' xlink:href='#b2' "
                                "gradientTransform='matrix(0,0.03906,-0.03906,0,0,0.5)'/>"),
              std::string::npos)
        << f.document();
    EXPECT_EQ(f.body(), "<path id='b1' fill-rule='nonzero' d='M0.5,0.5 L10.5,10.5 L0.5,10.5 Z'/>"
                        "<use xlink:href='#b1' fill='#ff0000'/>"
                        "<path id='b4' fill-rule='nonzero' d='M0.5,0.5 L10.5,10.5 L0.5,10.5 Z'/>"
                        "<use xlink:href='#b4' fill='url(#b5)'/>");
}

// A curve of fixed values; kNoValue where missing.
class FixedCurve : public LineObj {
public:
    explicit FixedCurve(std::vector<double> v) : values_(std::move(v)) {}
    double value(double position) override
    {
        const auto i = static_cast<std::size_t>(position);
        return i < values_.size() ? values_[i] : kNoValue;
    }

private:
    std::vector<double> values_;
};

TEST(SvgCurves, AnIsolatedSampleGivesAColumnWithBothEdgesAtItsValue)
{
    Geometry f;
    FixedCurve low({kNoValue, 20, kNoValue}), high({kNoValue, 30, kNoValue});
    f.svg->curve(false, &low, &high, kRed, kBlack, kRed, kBlack, 10, 0, 3, 300);
    EXPECT_EQ(f.body(), "<path id='b1' stroke-linecap='butt' d='M11,30.5 L11,20.5 L12,20.5 L12,30.5 L11,30.5 Z'/>"
                        "<use xlink:href='#b1' fill='#ff0000'/>");
}

TEST(SvgText, TwoColoursGiveTwoTspansAndOnlyTheFirstCarriesAFill)
{
    Geometry f;
    SvgFontInfo arial{"Arial", 13, false, false};
    SvgGlyphItem items[3] = {{u'a', &arial, kRed, 0, 0, 0, 0},
                             {u'b', &arial, 0xFFFFFFFF, 7, 0, 0, 0},
                             {u'<', &arial, 0xFFFFFFFF, 14, 0, 0, 0}};
    f.svg->drawGlyphs(items, 0, 3, 10, 20, kBlack);
    EXPECT_EQ(f.body(), "<text id='b1'><tspan style='font:13px Arial;' x='10' y='20' fill='#ff0000'>a</tspan>"
                        "<tspan style='font:13px Arial;' x='17' y='20'>b&#60;</tspan></text>"
                        "<use xlink:href='#b1' fill='#000000'/>");
}

TEST(SvgText, BoldItalicFacesAndGlyphlessItems)
{
    Geometry f;
    SvgFontInfo bold{"Liberation Sans", 20, true, true};
    SvgGlyphItem items[3] = {{u'H', &bold, 0xFFFFFFFF, 0, 2.6, 1, 0},
                             {u' ', nullptr, 0xFFFFFFFF, 9, 2.6, 1, 0},
                             {u'i', &bold, 0xFFFFFFFF, 12, 2.6, 1, 0}};
    f.svg->drawGlyphs(items, 0, 3, 5, 40, kBlack);
    EXPECT_EQ(f.body(), "<text id='b1'><tspan style='font:italic bold 20px Liberation Sans;' x='6' y='37' "
                        "fill='#000000'>H</tspan><tspan style='font:italic bold 20px Liberation Sans;' x='18' "
                        "y='37'>i</tspan></text><use xlink:href='#b1' fill='#000000'/>");
}

TEST(SvgText, FamilyNameComesFromTheFontFile)
{
    EXPECT_EQ(svgFontFamilyOfFile("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
              "Liberation Sans");
    EXPECT_EQ(svgFontFamilyOfFile("/no/such/font.ttf"), "");
}

}  // namespace
}  // namespace pv

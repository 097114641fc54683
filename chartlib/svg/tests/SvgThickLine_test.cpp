// Lines more than a pixel wide in SVG end, lie and are as thick as their
// pixels: the shape a document gives a line covers the cells the surface
// paints for it and holds their paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <utility>

#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/svg/tests/SvgTestSupport.h"

namespace pv {
namespace {

using testing::kBlack;
using testing::kWhite;

struct CellArea {
    double left, top, right, bottom;
};

// The box round the points of the document's first path.
CellArea pathBox(const std::string& document)
{
    CellArea b{1e9, 1e9, -1e9, -1e9};
    const std::size_t at = document.find(" d='", document.find("<path "));
    if (at == std::string::npos)
        return b;
    const std::string d = document.substr(at + 4, document.find('\'', at + 4) - at - 4);
    const std::regex point("(-?[0-9.]+),(-?[0-9.]+)");
    for (std::sregex_iterator it(d.begin(), d.end(), point), end; it != end; ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    }
    return b;
}

// The cells that differ from the white background, as the area they cover
// in SVG coordinates (a cell from its coordinate to the next).
CellArea paintedArea(const DrawAreaImpl& s)
{
    CellArea b{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < s.getHeight(); ++y)
        for (int x = 0; x < s.getWidth(); ++x)
            if ((s.getPixel(x, y) & 0xFFFFFF) != kWhite) {
                b.left = std::min<double>(b.left, x);
                b.top = std::min<double>(b.top, y);
                b.right = std::max<double>(b.right, x + 1);
                b.bottom = std::max<double>(b.bottom, y + 1);
            }
    return b;
}

TEST(SvgThickLines, AxisAlignedOutlineCoversThePaintedCells)
{
    // Both directions of travel, odd and even runs (an even run's larger
    // half lies on the left of travel), end points that round.
    const test::LineCase cases[] = {
        {10, 20, 30, 20, 3},     {30, 20, 10, 20, 4},  {10, 20, 30, 20, 4},   {10.4, 20, 29.6, 20, 5},
        {20, 5, 20, 40, 2},      {20, 40, 20, 5, 2},   {20, 5.3, 20, 40.5, 7}, {2, 25, 58, 25, 20},
        {25, 25, 25, 25, 6},
    };
    for (const test::LineCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " width "
                                        << c.width);
        test::VectorSurface s = test::vectorSurface(60, 50, kWhite);
        s->line(c.x1, c.y1, c.x2, c.y2, kBlack, c.width);
        const CellArea pixels = paintedArea(*s);
        const CellArea stroke = pathBox(test::documentOf(*s));
        EXPECT_DOUBLE_EQ(stroke.left, pixels.left);
        EXPECT_DOUBLE_EQ(stroke.right, pixels.right);
        EXPECT_DOUBLE_EQ(stroke.top, pixels.top);
        EXPECT_DOUBLE_EQ(stroke.bottom, pixels.bottom);
    }
}

// A sloped line's pixels are runs of its width across the major axis at the
// whole major coordinates from one rounded end to the other: (0, 0) to
// (10, 5) five wide paints columns 0 to 10, five cells high around the
// line; its ends are the outer edges of the end columns, x 0 and 11 in
// SVG, on the line there. Anti-aliased, the cells beside the run add their
// paint: the line at y = x / 2 passes its columns' nearest cells at
// distances 0 (six columns) and 0.5 / sqrt(1.25) (five) by turns, where a
// pixel-wide line's three cells hold 1 + 2 (1 - 1 / sqrt(1.25)) = 1.211
// and 2 (1 - 0.5 / sqrt(1.25)) = 1.106: the quadrilateral reaches
// (4 + 1.163) / 2 cells above and below. Plain, it reaches its run's 5 / 2
// cells, moved a 64th toward the side the line climbs to, where the walk
// rounds its ties.
TEST(SvgThickLines, SlopedLineIsItsRunsAcrossTheMajorAxis)
{
    test::SvgFixture f(400, 300, test::kClear);
    f.svg->line(0, 0, 10, 5, kBlack, 5);
    f.svg->line(5, 0, 3, 20, kBlack, 2);  // steep, travelling down: the larger half on x's side of larger values
    f.svg->setAntiAlias(false);
    f.svg->line(0, 0.4, 10, 5.4, kBlack, 5);
    f.svg->line(0, 10.4, 10, 10.4, kBlack, 2);  // level: no ties, not moved
    EXPECT_EQ(f.body(),
              "<path id='b1' fill-rule='nonzero' d='M0,-2.332 L11,3.168 L11,8.332 L0,2.832 Z'/>"
              "<use xlink:href='#b1' fill='#000000'/>"
              "<path id='b2' fill-rule='nonzero' d='M7.053,0 L4.953,21 L2.947,21 L5.047,0 Z'/>"
              "<use xlink:href='#b2' fill='#000000'/>"
              "<path id='b3' fill-rule='nonzero' shape-rendering='crispEdges' d='M0,-2.234 L11,3.266 L11,8.266 L0,2.766 Z'/>"
              "<use xlink:href='#b3' fill='#000000'/>"
              "<path id='b4' fill-rule='nonzero' shape-rendering='crispEdges' d='M0,9 L11,9 L11,11 L0,11 Z'/>"
              "<use xlink:href='#b4' fill='#000000'/>");
}

// A thick line drawn through the drawing area is a line of its own: a run
// that the next joined line continues from its end point is not joined to it.
TEST(SvgThickLines, ALineAloneIsNotJoinedToTheRunAfterIt)
{
    test::SvgFixture f(400, 300, test::kClear);
    f.svg->line(0, 0, 10, 5, kBlack, 5);
    f.svg->joinedLine(10, 5, 20, 0, kBlack, 5, nullptr);
    const std::string body = f.body();
    EXPECT_EQ(body.rfind("<path id='b1' fill-rule='nonzero' d='M0,-2.332 L11,3.168 L11,8.332 L0,2.832 Z'/>"
                         "<use xlink:href='#b1' fill='#000000'/>",
                         0),
              0u)
        << body;
    EXPECT_EQ(test::elementCount(body, "use"), 2) << body;
}

// A thick run of joined lines in a dash colour stays a stroke, dashed along
// its length, and ends as a thick line does, at its end columns' outer
// edges; a closed run has no ends.
TEST(SvgThickLines, DashedJoinedRunEndsAtItsEndColumns)
{
    test::SvgFixture f(400, 300, test::kClear);
    const uint32_t dashed = 0xFFFEFF00u;
    f.svg->dashLineColor(dashed, kBlack, 0x0303);
    f.svg->joinedLine(0, 0, 10, 0, dashed, 3, nullptr);
    f.svg->joinedLine(10, 0, 10, 10, dashed, 3, nullptr);
    f.svg->joinedLine(10, 10, 20, 15, dashed, 3, nullptr);
    f.svg->joinedLine(0, 30, 10, 30, dashed, 3, nullptr);
    f.svg->joinedLine(10, 30, 0, 40, dashed, 3, nullptr);
    f.svg->joinedLine(0, 40, 0, 30, dashed, 3, nullptr);
    // Three points: the first end is cut square to the first segment's
    // major axis, y, not to the second's.
    f.svg->joinedLine(50, 0, 52, 10, dashed, 3, nullptr);
    f.svg->joinedLine(52, 10, 70, 12, dashed, 3, nullptr);
    // A line alone lies where its pixels' runs do, an even run's larger half
    // on its left, and is as thick as their paint: the quadrilateral of
    // SlopedLineIsItsRunsAcrossTheMajorAxis two wide, 2 (1 + 1.163) / 2 / sqrt(1.25) across.
    f.svg->line(0, 50, 10, 55, dashed, 2);
    // A line of no length paints its one column, plain (it has no slope to
    // anti-alias), as any line drawn plain, crisp.
    f.svg->line(30, 60, 30, 60, dashed, 3);
    f.svg->setAntiAlias(false);
    f.svg->line(0, 70, 10, 70, dashed, 2);
    EXPECT_EQ(f.body(),
              "<polyline id='b2' stroke-linecap='butt' stroke-width='3' points='0 0.5 10.5 0.5 10.5 10.5 21 15.75'/>"
              "<use xlink:href='#b2' stroke='#000000' stroke-linecap='butt' stroke-dasharray='3,3'/>"
              "<polygon id='b3' stroke-width='3' points='0.5 30.5 10.5 30.5 0.5 40.5'/>"
              "<use xlink:href='#b3' stroke='#000000' stroke-linecap='butt' stroke-dasharray='3,3'/>"
              "<polyline id='b4' stroke-linecap='butt' stroke-width='3' points='50.4 0 52.5 10.5 71 12.556'/>"
              "<use xlink:href='#b4' stroke='#000000' stroke-linecap='butt' stroke-dasharray='3,3'/>"
              "<polyline id='b5' stroke-linecap='butt' stroke-width='1.93479' points='0 49.75 11 55.25'/>"
              "<use xlink:href='#b5' stroke='#000000' stroke-linecap='butt' stroke-dasharray='3,3'/>"
              "<polyline id='b6' shape-rendering='crispEdges' stroke-linecap='butt' stroke-width='3' points='30 60.5 31 60.5'/>"
              "<use xlink:href='#b6' stroke='#000000' stroke-linecap='butt' stroke-dasharray='3,3'/>"
              "<polyline id='b7' shape-rendering='crispEdges' stroke-linecap='butt' stroke-width='2' points='0 70 11 70'/>"
              "<use xlink:href='#b7' stroke='#000000' stroke-linecap='butt' stroke-dasharray='3,3'/>");
}

// A colour that dashes in one of its parts, a zone's side or the base of a
// brightness, dashes a thick line or run: it stays a stroke, dashed along
// its length, where an undashed one is an outline.
TEST(SvgThickLines, LineDashedInAPartStaysAStroke)
{
    const std::pair<const char*, uint32_t (*)(DrawAreaImpl&, uint32_t)> colours[] = {
        {"zone", [](DrawAreaImpl& s, uint32_t dash) { return s.zoneColor(new test::Split(false, true, 30), dash, kBlack); }},
        {"brightness", [](DrawAreaImpl& s, uint32_t dash) { return s.adjustBrightness(dash, 0.5); }},
    };
    for (const auto& [name, make] : colours)
        for (const bool run : {false, true}) {
            SCOPED_TRACE(::testing::Message() << name << (run ? " run" : " line"));
            test::VectorSurface s = test::vectorSurface(64, 64, test::kClear);
            const uint32_t colour = make(*s, s->dashLineColor(0xFF0000, 0x0303));
            if (run) {
                s->joinedLine(6, 12, 40, 20, colour, 5);
                s->joinedLine(40, 20, 50, 50, colour, 5);
            } else {
                s->line(6, 12, 40, 20, colour, 5);
            }
            const std::string document = test::documentOf(*s);
            EXPECT_NE(document.find("<polyline "), std::string::npos) << document;
            EXPECT_NE(document.find("stroke-dasharray='3,3'"), std::string::npos) << document;
        }
}

// Without anti-aliasing the pixels take a line's end points rounded to whole
// pixels, and so does its SVG: a run through off-pixel points, its first
// corner set by the state a closed outline leaves, paints the very cells
// and writes the very document of the run through the rounded points.
TEST(SvgThickLines, PlainRunTakesItsPointsRounded)
{
    struct Drawn {
        test::VectorSurface surface;
        std::string document;
    };
    const auto draw = [](double f, bool early = false) {
        resetSvgIdCounterForTesting(0);
        test::VectorSurface s(createDrawArea());
        // Anti-aliasing turned off before the vector output is on, or after.
        if (early)
            s->setAntiAlias(false, 2);
        s->enableVectorOutput();
        s->setSize(64, 64, test::kClear);
        if (!early)
            s->setAntiAlias(false, 2);
        const double points[][2] = {{40, 50}, {8, 10}, {30, 16}, {46, 40}, {20, 44}};
        s->setLineJoinState(points[0][0] + f, points[0][1] - f, points[1][0] + f, points[1][1] - f, 6);
        for (std::size_t i = 2; i < std::size(points); ++i)
            s->joinedLine(points[i - 1][0] + f, points[i - 1][1] - f, points[i][0] + f, points[i][1] - f, kBlack, 6);
        std::string document = test::documentOf(*s);
        return Drawn{std::move(s), std::move(document)};
    };
    const Drawn whole = draw(0);
    for (const double f : {0.3, -0.45}) {
        SCOPED_TRACE(::testing::Message() << "off " << f);
        const Drawn off = draw(f);
        int differing = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                differing += off.surface->getPixel(x, y) != whole.surface->getPixel(x, y);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(off.document, whole.document);
    }
    EXPECT_EQ(draw(0.3, true).document, whole.document);
}

// How much paint a pixel holds, 0 for clear to 1 for opaque.
double coverage(uint32_t argb) { return (255 - (argb >> 24)) / 255.0; }

// A thick run of joined lines along a row, down at 45 degrees, round a
// square corner, down a column and back up a gentle slope, drawn in pixels
// and in SVG rendered by rsvg-convert: every column and every row holds as
// much paint in the one as in the other, so each stretch is as thick, ends
// where it does and turns its corners as its pixels do. Its points lie on
// whole pixels, where the 45 degree stretch is drawn plain, and off them,
// where it is anti-aliased (by eighths, where the pixels' coverage steps
// and rsvg-convert's agree along the row and the column).
TEST(SvgThickLines, JoinedRunHoldsThePaintOfItsPixels)
{
    constexpr int kSize = 64;
    const double points[][2] = {{6, 12}, {24, 12}, {40, 28}, {40, 52}, {10, 40}};
    for (const int width : {2, 5, 8})
        for (const double off : {0.0, 0.125}) {
        SCOPED_TRACE(::testing::Message() << "width " << width << " off " << off);
        test::VectorSurface s = test::vectorSurface(kSize, kSize, test::kClear);
        for (std::size_t i = 1; i < std::size(points); ++i)
            s->joinedLine(points[i - 1][0] + 3 * off, points[i - 1][1] + off, points[i][0] + 3 * off,
                          points[i][1] + off, kBlack, width);
        const test::DecodedImage rendered = test::renderedDocument(*s);
        ASSERT_EQ(rendered.width, kSize);
        for (int i = 0; i < kSize; ++i) {
            double column = 0, row = 0;
            for (int j = 0; j < kSize; ++j) {
                column += coverage(s->getPixel(i, j)) - coverage(rendered.at(i, j));
                row += coverage(s->getPixel(j, i)) - coverage(rendered.at(j, i));
            }
            EXPECT_NEAR(column, 0, 0.4) << "column " << i;
            EXPECT_NEAR(row, 0, 0.4) << "row " << i;
        }
    }
}

// Lines at angles round the quarter and widths up to 20, each alone in a
// cell of one picture, drawn by the surface's line and as a layer's run of
// one segment, with anti-aliasing and without, in pixels and in SVG rendered
// by rsvg-convert. Anti-aliased, each holds its pixels' paint within a tenth
// and no pixel, ends and corners included, is half a pixel's paint off;
// plain, the SVG paints the very cells the pixels do.
TEST(SvgThickLines, GeneratedLinesHoldThePaintOfTheirPixels)
{
    const double angles[] = {0, 5, 20, 33.7, 40, 45, 57, 63.4, 80, 87, 90};
    const int widths[] = {2, 3, 8, 20};
    constexpr int kCell = 64, kColumns = 11;
    constexpr double kLength = 24;
    for (const bool antiAlias : {true, false})
        for (const bool run : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (antiAlias ? "anti-aliased" : "plain") << (run ? " run" : " line"));
            test::VectorSurface s = test::vectorSurface(kCell * kColumns, kCell * 4, test::kClear);
            s->setAntiAlias(antiAlias, 2);
            for (int a = 0; a < kColumns; ++a)
                for (int w = 0; w < 4; ++w) {
                    // Off-pixel centres: whole-pixel ends would be drawn plain at 45 degrees.
                    const double cx = kCell * (a + 0.5) + 0.3, cy = kCell * (w + 0.5) + 0.2;
                    const double dx = kLength / 2 * std::cos(angles[a] * M_PI / 180);
                    const double dy = -kLength / 2 * std::sin(angles[a] * M_PI / 180);
                    if (run)
                        s->joinedLine(cx - dx, cy - dy, cx + dx, cy + dy, kBlack, widths[w]);
                    else
                        s->line(cx - dx, cy - dy, cx + dx, cy + dy, kBlack, widths[w]);
                    s->clearLineJoinState();
                }
            const test::DecodedImage rendered = test::renderedDocument(*s);
            ASSERT_EQ(rendered.width, s->getWidth());
            for (int a = 0; a < kColumns; ++a)
                for (int w = 0; w < 4; ++w) {
                    double pixels = 0, svg = 0, worst = 0;
                    for (int y = w * kCell; y < (w + 1) * kCell; ++y)
                        for (int x = a * kCell; x < (a + 1) * kCell; ++x) {
                            const double p = coverage(s->getPixel(x, y)), q = coverage(rendered.at(x, y));
                            pixels += p;
                            svg += q;
                            worst = std::max(worst, std::fabs(p - q));
                        }
                    SCOPED_TRACE(::testing::Message() << angles[a] << " degrees, width " << widths[w]);
                    EXPECT_NEAR(svg / pixels, 1, antiAlias ? 0.1 : 0.001);
                    EXPECT_LT(worst, antiAlias ? 0.5 : 0.01);
                }
        }
}

// A corner between off-pixel points: a line along y = 12 to x = 30 + f,
// then down. Its outer corner's wedge, above the row the first part runs
// along and right of where it ends, holds as much paint in SVG as in the
// pixels, whether the corner lies short of its pixel's centre (f < 0, when
// the wedge's last row paints nothing) or past it.
TEST(SvgThickLines, OffPixelCornerWedgeHoldsThePaintOfItsPixels)
{
    constexpr int kSize = 48;
    for (const int width : {4, 8})
        for (const double f : {-0.4, -0.3, 0.3}) {
            SCOPED_TRACE(::testing::Message() << "width " << width << " f " << f);
            test::VectorSurface s = test::vectorSurface(kSize, kSize, test::kClear);
            s->joinedLine(6, 12, 30 + f, 12, kBlack, width);
            s->joinedLine(30 + f, 12, 30 + f, 40, kBlack, width);
            const test::DecodedImage rendered = test::renderedDocument(*s);
            ASSERT_EQ(rendered.width, kSize);
            double apart = 0;
            for (int y = 0; y <= 11; ++y)
                for (int x = 26; x <= 40; ++x)
                    apart += std::fabs(coverage(s->getPixel(x, y)) - coverage(rendered.at(x, y)));
            EXPECT_LT(apart, 0.3);
        }
}

// A run of joined lines takes the wedges of its own corners alone: the next
// run, here one straight red line after a black run with a corner drawn as
// an outline or, dashed, as a stroke, is one piece with no wedge.
TEST(SvgThickLines, EachJoinedRunTakesItsOwnCornersAlone)
{
    for (const bool dashed : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "dashed " << dashed);
        test::VectorSurface s = test::vectorSurface(64, 64, test::kClear);
        const uint32_t first = dashed ? s->dashLineColor(kBlack, 0x0505) : kBlack;
        s->joinedLine(6, 12, 24, 12, first, 5);
        s->joinedLine(24, 12, 24, 40, first, 5);
        s->joinedLine(40, 50, 60, 50, 0xFF0000, 5);
        const std::string document = test::documentOf(*s);
        const std::size_t last = document.rfind("<path ");
        ASSERT_NE(last, std::string::npos) << document;
        const std::size_t from = document.find(" d='", last) + 4;
        const std::string d = document.substr(from, document.find('\'', from) - from);
        EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 1) << d;
    }
}

}  // namespace
}  // namespace pv

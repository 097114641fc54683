// Lines more than a pixel wide in SVG end, lie and are as thick as their
// pixels: the stroke a document gives a line covers the very cells the
// surface paints for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>

#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/svg/tests/SvgTestSupport.h"

namespace pv {
namespace {

using testing::kBlack;
using testing::kWhite;

// The numeric attributes of the document's first element of this name.
std::map<std::string, double> numericAttributes(const std::string& document, const std::string& element)
{
    std::map<std::string, double> values;
    const std::size_t at = document.find("<" + element + " ");
    if (at == std::string::npos)
        return values;
    const std::string tag = document.substr(at, document.find('>', at) - at);
    const std::regex number("([a-z0-9-]+)='(-?[0-9.]+)'");
    for (std::sregex_iterator it(tag.begin(), tag.end(), number), end; it != end; ++it)
        values[(*it)[1]] = std::stod((*it)[2]);
    return values;
}

struct CellArea {
    double left, top, right, bottom;
};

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

TEST(SvgThickLines, AxisAlignedStrokeCoversThePaintedCells)
{
    struct Case {
        double x1, y1, x2, y2;
        int width;
    };
    // Both directions of travel, odd and even runs (an even run's larger
    // half lies on the left of travel), end points that round.
    const Case cases[] = {
        {10, 20, 30, 20, 3},     {30, 20, 10, 20, 4},  {10, 20, 30, 20, 4},   {10.4, 20, 29.6, 20, 5},
        {20, 5, 20, 40, 2},      {20, 40, 20, 5, 2},   {20, 5.3, 20, 40.5, 7}, {2, 25, 58, 25, 20},
        {25, 25, 25, 25, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " width "
                                        << c.width);
        test::VectorSurface s = test::vectorSurface(60, 50, kWhite);
        s->line(c.x1, c.y1, c.x2, c.y2, kBlack, c.width);
        const CellArea pixels = paintedArea(*s);
        std::map<std::string, double> a = numericAttributes(test::documentOf(*s), "line");
        ASSERT_EQ(a.size(), 5u);
        const double half = a["stroke-width"] / 2;
        const bool across = a["y1"] == a["y2"];
        const CellArea stroke = across ? CellArea{std::min(a["x1"], a["x2"]), a["y1"] - half, std::max(a["x1"], a["x2"]),
                                        a["y1"] + half}
                                  : CellArea{a["x1"] - half, std::min(a["y1"], a["y2"]), a["x1"] + half,
                                        std::max(a["y1"], a["y2"])};
        EXPECT_DOUBLE_EQ(stroke.left, pixels.left);
        EXPECT_DOUBLE_EQ(stroke.right, pixels.right);
        EXPECT_DOUBLE_EQ(stroke.top, pixels.top);
        EXPECT_DOUBLE_EQ(stroke.bottom, pixels.bottom);
    }
}

// A sloped line's pixels are runs of its width across the major axis at the
// whole major coordinates from one rounded end to the other: (0, 0) to
// (10, 5) five wide paints columns 0 to 10, five cells high around the
// line, that is 5 / sqrt(1.25) across it; its ends are the outer edges of
// the end columns, x 0 and 11 in SVG, on the line there.
TEST(SvgThickLines, SlopedLineIsItsRunsAcrossTheMajorAxis)
{
    test::SvgFixture f(400, 300, test::kClear);
    f.svg->line(0, 0, 10, 5, kBlack, 5);
    f.svg->line(5, 0, 3, 20, kBlack, 2);  // steep, travelling down: the larger half on x's side of larger values
    EXPECT_EQ(f.body(),
              "<line id='b1' stroke-linecap='butt' x1='0' y1='0.25' x2='11' y2='5.75' stroke-width='4.47214'/>"
              "<use xlink:href='#b1' stroke='#000000'/>"
              "<line id='b2' stroke-linecap='butt' x1='6.05' y1='0' x2='3.95' y2='21' stroke-width='1.99007'/>"
              "<use xlink:href='#b2' stroke='#000000'/>");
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
    EXPECT_EQ(f.body(),
              "<polyline id='b2' stroke-linecap='butt' stroke-width='3' points='0 0.5 10.5 0.5 10.5 10.5 21 15.75'/>"
              "<use xlink:href='#b2' stroke='#000000' stroke-linecap='butt' stroke-dasharray='3,3'/>"
              "<polygon id='b3' stroke-width='3' points='0.5 30.5 10.5 30.5 0.5 40.5'/>"
              "<use xlink:href='#b3' stroke='#000000' stroke-linecap='butt' stroke-dasharray='3,3'/>");
}

// How much paint a pixel holds, 0 for clear to 1 for opaque.
double coverage(uint32_t argb) { return (255 - (argb >> 24)) / 255.0; }

// A thick run of joined lines along a row, down at 45 degrees, round a
// square corner, down a column and back up a gentle slope, drawn in pixels
// and in SVG rendered by rsvg-convert: every column and every row holds as
// much paint in the one as in the other, so each stretch is as thick, ends
// where it does and turns its corners as its pixels do.
TEST(SvgThickLines, JoinedRunHoldsThePaintOfItsPixels)
{
    constexpr int kSize = 64;
    const double points[][2] = {{6, 12}, {24, 12}, {40, 28}, {40, 52}, {10, 40}};
    for (const int width : {2, 5, 8}) {
        SCOPED_TRACE(::testing::Message() << "width " << width);
        test::VectorSurface s = test::vectorSurface(kSize, kSize, test::kClear);
        for (std::size_t i = 1; i < std::size(points); ++i)
            s->joinedLine(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1], kBlack, width);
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

// A thick line drawn plain paints in SVG, rendered by rsvg-convert, the
// very cells its pixels do, whatever was drawn before it.
#include <gtest/gtest.h>

#include <cmath>

#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/svg/tests/SvgTestSupport.h"

namespace pv {
namespace {

// How much paint a pixel holds, 0 for clear to 1 for opaque.
double plainPaint(uint32_t argb) { return (255 - (argb >> 24)) / 255.0; }

// A colour that dashes keeps a thick line a stroke. These lines' centres
// pass halfway between two cells in every other column (or row), where the
// walk takes the cell on the side the line climbs to: the crisp stroke must
// take it too. They are drawn after an anti-aliased run of two segments,
// each in its cell of one picture. The dash is longer than any line, so
// that only the stroke's ends differ from the pixels (square to the line,
// where the end columns stand square to the major axis): they are left out.
TEST(SvgPlainThickLines, DashedLineTakesItsCellsAtTiesAfterASmoothRun)
{
    const test::LineCase cases[] = {
        {6, 6.4, 26, 16.4, 5}, {26, 16.4, 6, 6.4, 5}, {6, 16.4, 26, 6.4, 5}, {26, 6.4, 6, 16.4, 5},
        {6, 6.4, 26, 16.4, 4}, {26, 16.4, 6, 6.4, 4}, {6, 16.4, 26, 6.4, 4}, {26, 6.4, 6, 16.4, 4},
        {10, 2, 20, 22, 3},    {20, 22, 10, 2, 3},    {20, 2, 10, 22, 3},    {10, 22, 20, 2, 3},
        {10, 2, 20, 22, 2},    {20, 22, 10, 2, 2},    {20, 2, 10, 22, 2},    {10, 22, 20, 2, 2},
    };
    constexpr int kWidth = 40, kHeight = 32, kColumns = 4, kRows = 4;
    test::VectorSurface s = test::vectorSurface(kWidth * kColumns, kHeight * (kRows + 1), test::kClear);
    s->joinedLine(4, kRows * kHeight + 4.3, 20, kRows * kHeight + 8.3, 0xFF0000, 3);
    s->joinedLine(20, kRows * kHeight + 8.3, 30, kRows * kHeight + 14.7, 0xFF0000, 3);
    s->setAntiAlias(false, 2);
    const uint32_t dashed = s->dashLineColor(0x000000, 0xFF01);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const test::LineCase& c = cases[i];
        const double left = kWidth * (i % kColumns), top = kHeight * (i / kColumns);
        s->line(left + c.x1, top + c.y1, left + c.x2, top + c.y2, dashed, c.width);
    }
    const test::DecodedImage rendered = test::renderedDocument(*s);
    ASSERT_EQ(rendered.width, s->getWidth());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const test::LineCase& c = cases[i];
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " width "
                                        << c.width);
        const bool steep = std::fabs(c.y2 - c.y1) > std::fabs(c.x2 - c.x1);
        const int left = kWidth * (i % kColumns), top = kHeight * (i / kColumns);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Five columns (rows) clear of either end.
                if (steep ? y < 7 || y > 17 : x < 11 || x > 21)
                    continue;
                const double p = plainPaint(s->getPixel(left + x, top + y));
                const double q = plainPaint(rendered.at(left + x, top + y));
                differing += std::fabs(p - q) > 0.01;
            }
        EXPECT_EQ(differing, 0);
    }
}

// A translucent line drawn after a run of joined lines that ends where it
// begins is a line of its own: the pixels paint the column the two share
// twice, and so does its SVG.
TEST(SvgPlainThickLines, TranslucentLineAfterARunEndingAtItsStartIsPaintedApart)
{
    test::VectorSurface s = test::vectorSurface(64, 40, test::kClear);
    s->setAntiAlias(false, 2);
    const uint32_t halfClear = 0x80000000u;
    s->joinedLine(4, 10, 30, 24, halfClear, 5);
    s->line(30, 24, 56, 10, halfClear, 5);
    const test::DecodedImage rendered = test::renderedDocument(*s);
    ASSERT_EQ(rendered.width, s->getWidth());
    EXPECT_NEAR(plainPaint(s->getPixel(30, 24)), 0.75, 0.01);
    int differing = 0;
    for (int y = 0; y < s->getHeight(); ++y)
        for (int x = 0; x < s->getWidth(); ++x)
            differing += std::fabs(plainPaint(s->getPixel(x, y)) - plainPaint(rendered.at(x, y))) > 0.01;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace pv

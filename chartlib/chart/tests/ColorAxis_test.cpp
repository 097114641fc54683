// The colour axis: discrete and continuous scales, the low and high end
// colours, blending into transparency, level limits, the compact axis, the
// box geometry, mapping many values and drawing the bar.
#include <gtest/gtest.h>

#include "chartlib/chart/ColorAxisImpl.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

#include <vector>

namespace pv {
namespace {

constexpr uint32_t kFirst = 0xFF0000, kSecond = 0x0000FF, kThird = 0x00FF00;

class ColorAxisTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(300, 300, 0xFFFFFF); }
    // Levels 0, 10, 20, 30 on a vertical axis.
    void levels0to30(ColorAxisImpl& axis, bool continuous, uint32_t over = 0xFFFFFFFFu,
                     uint32_t under = 0xFFFFFFFFu)
    {
        axis.setSide(6);
        axis.setLength(300);
        axis.setLinearScale(0, 30, 10);
        axis.setColorGradient(continuous, {kFirst, kSecond, kThird}, over, under);
        axis.autoScale(0, 30);
    }
    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    DrawAreaImpl area;
};

TEST_F(ColorAxisTest, DiscreteScaleColoursEachIntervalAndBothEnds)
{
    ColorAxisImpl axis(nullptr, &area, nullptr);
    EXPECT_EQ(axis.getColor(5), kTransparent);  // no scale before the first scaling
    levels0to30(axis, false);
    EXPECT_EQ(axis.getLevels(), (std::vector<double>{0, 10, 20, 30}));
    EXPECT_FALSE(axis.isContinuousScale());
    const struct {
        double z;
        uint32_t color;
    } cases[] = {{-1, kFirst}, {0, kFirst}, {9.99, kFirst}, {10, kSecond}, {19.99, kSecond}, {20, kThird}, {30, kThird}, {31, kThird}};
    for (const auto& c : cases) EXPECT_EQ(axis.getColor(c.z), c.color) << c.z;

    // The low end takes the colour named overflow, the high end underflow.
    ColorAxisImpl ends(nullptr, &area, nullptr);
    levels0to30(ends, false, 0x111111, 0x222222);
    EXPECT_EQ(ends.getColor(-1), 0x111111u);
    EXPECT_EQ(ends.getColor(0), kFirst);
    EXPECT_EQ(ends.getColor(30), kThird);
    EXPECT_EQ(ends.getColor(30.001), 0x222222u);
}

TEST_F(ColorAxisTest, ContinuousScaleBlendsWithinIntervals)
{
    ColorAxisImpl axis(nullptr, &area, nullptr);
    levels0to30(axis, true);
    EXPECT_TRUE(axis.isContinuousScale());
    // 342 steps per interval: 3 x 342 + 1 thresholds.
    EXPECT_EQ(axis.colorScale()->thresholds().size(), 1027u);
    // z = 5 is entry 172 of 1026 intervals: index 171 x 2 / 1025 of the way
    // from kFirst to kSecond (python: round((1 - f) * 255), round(f * 255)).
    EXPECT_EQ(axis.getColor(5), 0xAA0055u);
    EXPECT_EQ(axis.getColor(0), kFirst);
    EXPECT_EQ(axis.getColor(30), kThird);
}

TEST_F(ColorAxisTest, FadeIntoTransparencyKeepsTheColour)
{
    EXPECT_EQ(interpolateColor({kTransparent, 0xFF0000}, 0.5), 0x80FF0000u);
    EXPECT_EQ(interpolateColor({0x00FF00, kTransparent}, 0.25), 0x4000FF00u);
    EXPECT_EQ(interpolateColor({0x000000, 0x0000FF}, 0.5), 0x000080u);
    EXPECT_EQ(interpolateColor({kFirst, kSecond}, -3), kFirst);
    EXPECT_EQ(interpolateColor({kFirst, kSecond}, 7), kSecond);

    ColorAxisImpl axis(nullptr, &area, nullptr);
    axis.setSide(6);
    axis.setLinearScale(0, 100, 50);
    axis.setColorGradient(true, {kTransparent, 0xFF0000});
    axis.autoScale(0, 100);
    const uint32_t middle = axis.getColor(50);
    EXPECT_EQ(middle & 0xFFFFFF, 0xFF0000u);
    EXPECT_NEAR(static_cast<int>(middle >> 24), 0x80, 2);
}

// A brush's code (or a palette entry) among the colours is not blended
// byte by byte into a colour of its own: the nearer entry holds up to
// half-way between the two, and plain colours beside them still blend.
TEST_F(ColorAxisTest, ContinuousScaleHoldsACodeUpToHalfWayToItsNeighbours)
{
    constexpr uint32_t kBrush = kDynamicColor + 3;
    const struct {
        std::vector<uint32_t> colours;
        double index;
        uint32_t colour;
    } cases[] = {
        {{kBrush, kFirst}, 0.49, kBrush},
        {{kBrush, kFirst}, 0.5, kFirst},
        {{kFirst, kBrush}, 0.25, kFirst},
        {{kFirst, kBrush}, 0.75, kBrush},
        {{kLineColor, kBrush}, 0.3, kLineColor},
        {{kLineColor, kBrush}, 0.7, kBrush},
        {{kTransparent, kBrush}, 0.7, kBrush},
        {{kBrush, kFirst, kSecond}, 1.5, 0x800080u},
    };
    for (const auto& c : cases) EXPECT_EQ(interpolateColor(c.colours, c.index), c.colour) << c.index;

    // Levels 0 to 30, from the brush to kThird: the brush up to z = 15.
    ColorAxisImpl axis(nullptr, &area, nullptr);
    axis.setSide(6);
    axis.setLength(300);
    axis.setLinearScale(0, 30, 10);
    axis.setColorGradient(true, {kBrush, kThird});
    axis.autoScale(0, 30);
    for (const double z : {0.0, 5.0, 14.9}) EXPECT_EQ(axis.getColor(z), kBrush) << z;
    for (const double z : {15.1, 20.0, 29.9}) EXPECT_EQ(axis.getColor(z), kThird) << z;
}

TEST_F(ColorAxisTest, LevelLimitAndCompactAxis)
{
    ColorAxisImpl axis(nullptr, &area, nullptr);
    axis.setSide(6);
    EXPECT_EQ(axis.getLength(), 800);
    axis.setLevels(4);
    axis.autoScale(0, 100);
    // 800 / 4 = 200 pixels per interval: 0, 50, 100.
    EXPECT_EQ(axis.getLevels(), (std::vector<double>{0, 50, 100}));

    ColorAxisImpl compact(nullptr, &area, nullptr);
    compact.setSide(6);
    compact.setLevels(4);
    compact.setCompactAxis();
    compact.autoScale(0, 100);
    // Two intervals of the default spacing of a vertical axis (20 pixels).
    EXPECT_EQ(compact.getLength(), 40);

    ColorAxisImpl many(nullptr, &area, nullptr);
    many.setSide(6);
    many.autoScale(0, 1000);
    EXPECT_LE(many.getLevels().size(), 17u);
}

// Owners hand their length argument on as it is; a negative one means none.
TEST_F(ColorAxisTest, NegativeLengthLeavesTheLengthAsItWas)
{
    ColorAxisImpl axis(nullptr, &area, nullptr);
    axis.setSide(6);
    axis.setLength(-1);
    EXPECT_EQ(axis.getLength(), 800);
    axis.setLength(300);
    axis.setLength(-300);
    EXPECT_EQ(axis.getLength(), 300);
    axis.setLength(0);
    EXPECT_EQ(axis.getLength(), 0);
}

// A colour axis following another axis takes that axis's values but lays
// them along its own length: a bar 100 pixels long beside a z axis of 300
// puts the top value at 100, not at 300. With a slope of 2 the axis's
// value 2 is the master's 1.
TEST_F(ColorAxisTest, FollowingAnAxisItKeepsItsOwnLength)
{
    const struct {
        double masterTop, slope;
        int length;
        bool reversed;
        double value, coor;
    } cases[] = {
        {18, 1, 100, false, 18, 100}, {18, 1, 100, false, 9, 50}, {18, 1, 100, false, 0, 0},
        {18, 1, 300, false, 18, 300}, {18, 1, 40, true, 18, 0},   {18, 1, 40, true, 4.5, 30},
        {10, 2, 50, false, 2, 5},     {10, 2, 50, false, 10, 25},
    };
    for (const auto& c : cases) {
        AxisImpl z;
        z.setLength(300);
        z.setLinearScale(0, c.masterTop);
        z.autoScale(0, c.masterTop);
        ColorAxisImpl axis(nullptr, &area, nullptr);
        axis.syncAxis(&z, c.slope, 0);
        axis.setSide(6);
        axis.setLength(c.length);
        axis.setReverse(c.reversed);
        axis.autoScale(0, c.masterTop * c.slope);
        EXPECT_DOUBLE_EQ(axis.getExactCoor(c.value), c.coor) << c.length << " " << c.value;
        EXPECT_DOUBLE_EQ(axis.getValueAtCoor(c.coor), c.value) << c.length << " " << c.value;
    }
}

TEST_F(ColorAxisTest, BoxGeometry)
{
    ColorAxisImpl axis(nullptr, &area, nullptr);
    levels0to30(axis, false);
    const AxisBox drawn = axis.measure();
    EXPECT_EQ(axis.getBoxHeight(), 300);
    EXPECT_EQ(axis.getBoxWidth(), drawn.maxX - drawn.minX);
    // The ticks cross the bar right of the origin on a right axis, 15 wide,
    // and the labels lie beyond it.
    EXPECT_EQ(drawn.minX, 0);
    EXPECT_GT(drawn.maxX, 15 + 3);
    axis.setBoxMargin(5);
    EXPECT_EQ(axis.getBoxWidth(), drawn.maxX - drawn.minX + 10);
    EXPECT_EQ(axis.getBoxHeight(), drawn.maxY - drawn.minY + 10);

    // Automatic margins: a font size (8), one and a half (12) on the bar's
    // side less what the box already covers there (nothing left of 0).
    ColorAxisImpl automatic(nullptr, &area, nullptr);
    levels0to30(automatic, false);
    automatic.setBoundingBox(0xFFFFFF);
    EXPECT_EQ(automatic.getBoxWidth(), drawn.maxX - drawn.minX + 12 + 8);
}

TEST_F(ColorAxisTest, MapColorsSkipsMissingValuesAndTransposes)
{
    ColorAxisImpl axis(nullptr, &area, nullptr);
    levels0to30(axis, false);
    const double z[6] = {5, 15, kNoValue, 25, 5, 15};
    std::vector<uint32_t> out(6, 7);
    axis.mapColors(out.data(), 6, z, 3, false);
    EXPECT_EQ(out, (std::vector<uint32_t>{kFirst, kSecond, 7, kThird, kFirst, kSecond}));
    // Two rows of three, written column by column.
    std::vector<uint32_t> columns(6, 7);
    axis.mapColors(columns.data(), 6, z, 3, true);
    EXPECT_EQ(columns, (std::vector<uint32_t>{kFirst, kThird, kSecond, kFirst, 7, kSecond}));
    axis.mapColors(nullptr, 6, z, 3, true);
    axis.mapColors(columns.data(), -1, z, 0, true);
}

TEST_F(ColorAxisTest, DrawsTheBarInItsScaleOnlyOncePositioned)
{
    ColorAxisImpl axis(nullptr, &area, nullptr);
    levels0to30(axis, false);
    axis.drawAxis();  // not positioned: nothing
    EXPECT_EQ(area.getPixel(100, 100), 0xFFFFFFu);
    axis.setAxisPos(100, 0, 7);
    axis.drawAxis();
    // The bar starts right of the origin; bottom band kFirst, middle kSecond, top kThird.
    const int x = 100 + 5;
    EXPECT_EQ(area.getPixel(x, 290), kFirst);
    EXPECT_EQ(area.getPixel(x, 150), kSecond);
    EXPECT_EQ(area.getPixel(x, 10), kThird);
}

}  // namespace
}  // namespace pv

// Angled axes (the radius axis of a polar chart) and projected axes (the
// axes of a surface chart, through a stand-in view): where lines, ticks,
// labels and titles go, and that an angled axis takes no room.
#include <gtest/gtest.h>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/DrawnLabel.h"
#include "chartlib/chart/AxisProjection.h"
#include "chartlib/chart/MarkImpl.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

#include <cmath>
#include <string>
#include <vector>

namespace pv {
namespace {

struct AngledSegment {
    double x1, y1, x2, y2;
    uint32_t color;
    int width;
};

class AngledAxisRecorder : public DrawAreaImpl {
public:
    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width) override
    {
        lines.push_back({x1, y1, x2, y2, colour, width});
        DrawAreaImpl::line(x1, y1, x2, y2, colour, width);
    }
    // The recorded line from (x1, y1) to (x2, y2), within a hundredth.
    bool has(double x1, double y1, double x2, double y2) const
    {
        for (const AngledSegment& s : lines)
            if (std::fabs(s.x1 - x1) < 0.01 && std::fabs(s.y1 - y1) < 0.01 && std::fabs(s.x2 - x2) < 0.01 &&
                std::fabs(s.y2 - y2) < 0.01)
                return true;
        return false;
    }
    std::vector<AngledSegment> lines;
};

// The point of a placed box named by a keypad code.
struct AnchorPoint {
    int x, y;
    bool operator==(const AnchorPoint&) const = default;
};
AnchorPoint anchorOf(TextBoxImpl2& box, int code)
{
    const int w = box.getWidth(), h = box.getHeight();
    const int col = (code - 1) % 3, row = (code - 1) / 3;  // row 0 bottom, 2 top
    const int x = box.getLeftX() + (col == 0 ? 0 : col == 1 ? w / 2 : w - 1);
    const int y = box.getTopY() + (row == 2 ? 0 : row == 1 ? h / 2 : h - 1);
    return {x, y};
}

class AngledAxisTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(400, 400, 0xFFFFFF); }
    // An axis from (200, 200), 100 long, scaled 0 to 100 in steps of 50.
    void radial(AxisImpl& axis, double angle, int gap)
    {
        axis.setPosition(200, 200);
        axis.setLength(100);
        axis.setAngle(angle);
        axis.setLabelGap(gap);
        axis.setLinearScale(0, 100, 50);
        axis.setHasData(true);
        axis.autoScale(0, 100);
    }
    TextBoxImpl2* labelAt(AxisImpl& axis, double v)
    {
        LabelEntry* e = axis.findLabel(v);
        return e && e->drawn ? e->drawn->box.get() : nullptr;
    }

    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    AngledAxisRecorder area;
};

// With a gap of 5 and ticks of 4 the labels stand 9 pixels from the line,
// on its clockwise side, anchored by the side they lie on. The offsets are
// truncated toward zero, so where cos or sin of the angle is a rounding
// error away from 0 the label comes a pixel closer (Python: int(9 - 50 *
// cos(pi / 2)) is 8 with pi = 3.14159265358979).
TEST_F(AngledAxisTest, LabelsSitOnTheClockwiseSideOfEachDirection)
{
    struct Case {
        double angle;
        double endX, endY;   // the far end of the line
        double tickX, tickY; // the far end of the tick at 50
        int anchor;
        AnchorPoint at;            // the anchor point of the label at 50
    };
    const Case cases[] = {
        {0, 200, 100, 204, 150, 4, {209, 150}},   // up, labels right
        {90, 300, 200, 250, 204, 8, {250, 208}},  // right, labels below
        {180, 200, 300, 196, 250, 6, {192, 250}}, // down, labels left
        {270, 100, 200, 150, 196, 2, {150, 192}}, // left, labels above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        area.lines.clear();
        AxisImpl axis(nullptr, &area);
        radial(axis, c.angle, 5);
        axis.drawAxis();
        EXPECT_TRUE(area.has(200, 200, c.endX, c.endY));
        const double px = c.angle == 90 ? 250 : c.angle == 270 ? 150 : 200;
        const double py = c.angle == 0 ? 150 : c.angle == 180 ? 250 : 200;
        EXPECT_TRUE(area.has(px, py, c.tickX, c.tickY));
        TextBoxImpl2* label = labelAt(axis, 50);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(anchorOf(*label, c.anchor), c.at);
    }
}

TEST_F(AngledAxisTest, GapOfZeroCentresLabelsOnTheLine)
{
    AxisImpl axis(nullptr, &area);
    radial(axis, 0, 0);
    axis.drawAxis();
    TextBoxImpl2* label = labelAt(axis, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(anchorOf(*label, 5), (AnchorPoint{200, 150}));
}

TEST_F(AngledAxisTest, MarkLabelWinsOverTickLabelButTickLabelsNeverDropEachOther)
{
    AxisImpl axis(nullptr, &area);
    radial(axis, 90, 5);
    axis.addMark(50, 0xFF0000, "mark");
    axis.drawAxis();
    EXPECT_EQ(labelAt(axis, 50), nullptr);
    EXPECT_NE(labelAt(axis, 0), nullptr);

    // Ticks 2 pixels apart: every label is drawn, overlapping or not.
    AxisImpl dense(nullptr, &area);
    dense.setPosition(50, 300);
    dense.setLength(20);
    dense.setAngle(90);
    dense.setLinearScale(0, 100, 10);
    dense.autoScale(0, 100);
    dense.drawAxis();
    for (int v = 0; v <= 100; v += 10) EXPECT_NE(labelAt(dense, v), nullptr) << v;
}

TEST_F(AngledAxisTest, TakesNoRoomAndDrawsNothingWithoutSurface)
{
    AxisImpl axis(nullptr, &area);
    radial(axis, 0, 5);
    axis.setTitle("Radius");
    const AxisBox box = axis.measure();
    EXPECT_EQ(box.minX | box.minY | box.maxX | box.maxY, 0);
    EXPECT_EQ(axis.getThickness(), 0);

    AxisImpl detached(nullptr, nullptr);
    radial(detached, 0, 5);
    detached.drawAxis();
    EXPECT_TRUE(area.lines.empty());
}

// A stand-in for the surface chart's view: a rotation (row by row), then
// pixel x = x + 200 and pixel y = 200 - y, as the surface chart maps.
class StandInView : public AxisProjection {
public:
    explicit StandInView(std::vector<double> m = {1, 0, 0, 0, 1, 0, 0, 0, 1}) : m_(std::move(m)) {}
    ScenePoint project(ScenePoint p) const override { return rotate(p); }
    ScenePoint rotate(ScenePoint v) const override
    {
        return {m_[0] * v.x + m_[1] * v.y + m_[2] * v.z, m_[3] * v.x + m_[4] * v.y + m_[5] * v.z,
                m_[6] * v.x + m_[7] * v.y + m_[8] * v.z};
    }
    double toPixelX(double x) const override { return x + 200; }
    double toPixelY(double y) const override { return 200 - y; }

private:
    std::vector<double> m_;
};

class ProjectedAxisTest : public AngledAxisTest {
protected:
    void projected(AxisImpl& axis, int side, int x, int y, int z)
    {
        axis.setSide(side);
        axis.setPosition(x, y, z);
        axis.setLength(100);
        axis.setLabelGap(3);
        axis.setLinearScale(0, 100, 50);
        axis.setHasData(true);
        axis.autoScale(0, 100);
    }
};

// The x axis (side 1) on the floor ticks downward, labels below each tick;
// raised off the floor it ticks upward, labels above.
TEST_F(ProjectedAxisTest, LevelAxisTicksAwayFromTheBoxAndLabelsBelowOrAbove)
{
    StandInView view;
    AxisImpl floor(nullptr, &area);
    projected(floor, 1, 0, 0, 0);
    floor.drawAxis3D(view, 6);
    EXPECT_TRUE(area.has(250, 200, 250, 210));  // 6 + 4 pixels down
    TextBoxImpl2* label = labelAt(floor, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(anchorOf(*label, 8), (AnchorPoint{250, 213}));

    AxisImpl top(nullptr, &area);
    projected(top, 1, 0, 50, 0);
    top.drawAxis3D(view, 0);
    EXPECT_TRUE(area.has(250, 150, 250, 146));
    label = labelAt(top, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(anchorOf(*label, 2), (AnchorPoint{250, 143}));
}

// Upright axes (sides 2 and 3) tick across and label beside the tick end,
// one gap further; a negative side turns the ticks round.
TEST_F(ProjectedAxisTest, UprightAxisLabelsBesideTheTicks)
{
    StandInView view;
    AxisImpl left(nullptr, &area);
    projected(left, 2, 0, 0, 0);
    left.drawAxis3D(view, 0);
    EXPECT_TRUE(area.has(200, 150, 196, 150));
    TextBoxImpl2* label = labelAt(left, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(anchorOf(*label, 6), (AnchorPoint{193, 150}));

    AxisImpl right(nullptr, &area);
    projected(right, -2, 0, 0, 0);
    right.drawAxis3D(view, 0);
    EXPECT_TRUE(area.has(200, 150, 204, 150));
    label = labelAt(right, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(anchorOf(*label, 4), (AnchorPoint{207, 150}));
}

// A view turned 45 degrees in the image plane: the x axis runs up to the
// right, between level and upright, so labels hang from a corner: with
// the 8-pixel font, Z = round(1.35 x 8 x (1 - 0.7071) - 0.7071 x 3) = 1
// and the x shift round(0.7071 x (6 x 0.7071 + 3)) = 5.
TEST_F(ProjectedAxisTest, SlopedAxisLabelsHangFromACorner)
{
    const double c = std::sqrt(0.5);
    StandInView view({c, -c, 0, c, c, 0, 0, 0, 1});
    AxisImpl axis(nullptr, &area);
    projected(axis, 1, 0, 0, 0);
    axis.drawAxis3D(view, 0);
    // Point 50 along the axis lands at (235.36, 164.64); the tick of 4
    // runs down-right to (238.18, 167.46).
    EXPECT_TRUE(area.has(200 + 50 * c, 200 - 50 * c, 200 + 54 * c, 200 - 46 * c));
    TextBoxImpl2* label = labelAt(axis, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(anchorOf(*label, 7), (AnchorPoint{243, 166}));  // round(238.18 + 5), round(167.46 - 1)
}

TEST_F(ProjectedAxisTest, MarkLabelDropsTheTickLabelItCovers)
{
    StandInView view;
    AxisImpl axis(nullptr, &area);
    projected(axis, 1, 0, 0, 0);
    axis.addMark(50, 0xFF0000, "50!");
    axis.drawAxis3D(view, 0);
    EXPECT_EQ(labelAt(axis, 50), nullptr);
    EXPECT_NE(labelAt(axis, 0), nullptr);
    EXPECT_TRUE(area.has(250, 200, 250, 204));  // the mark's tick
}

// A draw that leaves every label out (no data, no title, the range moved off
// the labels) maps none of the draw before.
TEST_F(ProjectedAxisTest, ADrawOfNoLabelsMapsNoneOfTheDrawBefore)
{
    StandInView view;
    AxisImpl axis(nullptr, &area);
    projected(axis, 1, 0, 0, 0);
    axis.setHasData(false);
    axis.drawAxis3D(view, 0);
    EXPECT_NE(std::string(axis.getHTMLImageMap("a.html")), "");
    axis.setFixedScale(200, 300);
    axis.drawAxis3D(view, 0);
    EXPECT_EQ(std::string(axis.getHTMLImageMap("a.html")), "");
}

// The title is placed by the tick pass and painted with the axis line, under
// the labels of a level axis.
TEST_F(ProjectedAxisTest, TitleWaitsForTheLineAndClearsTheLabels)
{
    StandInView view;
    AxisImpl axis(nullptr, &area);
    projected(axis, 1, 0, 0, 0);
    TextBox* title = axis.setTitle("Width");
    axis.drawAxis3D(view, 0);
    EXPECT_TRUE(area.lines.size() == 3u);  // three ticks, no axis line yet
    axis.drawAxisLine3D(view);
    EXPECT_TRUE(area.has(200, 200, 300, 200));
    auto* box = dynamic_cast<TextBoxImpl2*>(title);
    TextBoxImpl2* label = labelAt(axis, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_GE(box->getTopY(), label->getTopY() + label->getHeight() + 3);
    EXPECT_EQ(anchorOf(*box, 8).x, 250);
}

}  // namespace
}  // namespace pv

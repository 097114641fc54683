// Axis drawing with fixed-advance fake faces (8 points: advance 5, line 10
// high): thickness, tick directions, label placement and the overlap rules,
// titles, the label table, image maps, marks and zones. Sizes of text boxes
// come from a plain text box of the same text and font.
#include <gtest/gtest.h>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/DrawnLabel.h"
#include "chartlib/chart/ScaleCodes.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/VxMLTable.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <limits>
#include <string>
#include <vector>

namespace pv {
namespace {

struct DrawnLine {
    int x1, y1, x2, y2;
    uint32_t color;
    int width;
};

struct DrawnRect {
    int x1, y1, x2, y2;
    uint32_t fill;
};

// A raster surface that records its lines and rectangles.
class AxisDrawingRecorder : public DrawAreaImpl {
public:
    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width) override
    {
        // Held to the pixel range: hostile axes draw far beyond int.
        lines.push_back({clampPixel(x1), clampPixel(y1), clampPixel(x2), clampPixel(y2), colour, width});
        DrawAreaImpl::line(x1, y1, x2, y2, colour, width);
    }
    void rect(int x1, int y1, int x2, int y2, uint32_t edge, uint32_t fill, int raised) override
    {
        rects.push_back({x1, y1, x2, y2, fill});
        DrawAreaImpl::rect(x1, y1, x2, y2, edge, fill, raised);
    }
    std::vector<DrawnLine> lines;
    std::vector<DrawnRect> rects;
};

class AxisDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(400, 300, 0xFFFFFF); }

    // A bottom axis at (50, 250), 200 long, scaled 0 to 100 in steps of 20.
    void bottomAxis(AxisImpl& axis, int length = 200)
    {
        axis.setSide(2);
        axis.setPosition(50, 250);
        axis.setLength(length);
        axis.setLinearScale(0, 100, 20);
        axis.setHasData(true);
        axis.autoScale(0, 100);
    }
    // A bottom axis of text labels at (50, 250), 200 long.
    void categoryAxis(AxisImpl& axis, const std::vector<std::string>& labels)
    {
        axis.setSide(2);
        axis.setPosition(50, 250);
        axis.setLength(200);
        axis.setLabels(labels);
    }
    void leftAxis(AxisImpl& axis)
    {
        axis.setSide(4);
        axis.setPosition(50, 250);
        axis.setLength(200);
        axis.setLinearScale(0, 100, 20);
        axis.setHasData(true);
        axis.autoScale(0, 100);
    }
    // Width and height of a text as a plain box would lay it out.
    std::pair<int, int> textSize(const char* text, const char* font = "", double size = 8, double angle = 0)
    {
        TextBoxImpl2 box(&area);
        box.setText(text);
        box.setFontStyle(font);
        box.setFontSize(size);
        box.setFontAngle(angle);
        return {box.getWidth(), box.getHeight()};
    }
    // Areas of an image map.
    static int areaCount(const char* map)
    {
        if (!map) return -1;
        const std::string_view text(map);
        int count = 0;
        for (std::size_t p = text.find("<area"); p != std::string_view::npos; p = text.find("<area", p + 1)) ++count;
        return count;
    }
    std::vector<DrawnLine> ticksAt(int fromY, int toY)
    {
        std::vector<DrawnLine> found;
        for (const DrawnLine& l : area.lines)
            if (l.x1 == l.x2 && std::min(l.y1, l.y2) == fromY && std::max(l.y1, l.y2) == toY) found.push_back(l);
        return found;
    }

    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    AxisDrawingRecorder area;
};

TEST_F(AxisDrawingTest, EmptyAxisNeedsNoRoomOnAnySide)
{
    for (int side : {2, 4, 6, 8}) {
        AxisImpl axis(nullptr, &area, nullptr);
        axis.setSide(side);
        axis.setLength(200);
        EXPECT_FALSE(axis.isActive());
        EXPECT_EQ(axis.getThickness(), 0) << side;
        axis.drawAxis();
    }
    EXPECT_TRUE(area.lines.empty());
}

TEST_F(AxisDrawingTest, BottomAxisThicknessIsGapTickAndLabelThenTitle)
{
    AxisImpl axis(nullptr, &area, nullptr);
    bottomAxis(axis);
    const int labelHeight = textSize("100").second;
    EXPECT_EQ(axis.getThickness(), 1 + 4 + labelHeight);

    axis.setTitle("Depth (m)");
    const int titleHeight = textSize("Depth (m)", "bold").second;
    EXPECT_EQ(axis.getThickness(), 1 + 4 + labelHeight + 3 + titleHeight);
    EXPECT_TRUE(axis.isActive());

    // A wider axis line reaches further.
    axis.setWidth(5);
    EXPECT_EQ(axis.getThickness(), 1 + 4 + labelHeight + 3 + titleHeight);
    axis.setTitle("");
    axis.setTickLength(0);
    axis.setLabelGap(0);
    EXPECT_EQ(axis.getThickness(), labelHeight);
}

TEST_F(AxisDrawingTest, LeftAxisThicknessIsGapTickAndWidestLabel)
{
    AxisImpl axis(nullptr, &area, nullptr);
    leftAxis(axis);
    // The labels' right edge sits at the label distance (anchor 6 names the
    // box's last pixel).
    EXPECT_EQ(axis.getThickness(), 1 + 4 + textSize("100").first - 1);
    // The top label stands half its height above the end.
    EXPECT_EQ(axis.measure().minY, -200 - textSize("100").second / 2);
}

TEST_F(AxisDrawingTest, TicksPointOutwardOrInwardAndLabelsFollowTheGap)
{
    AxisImpl out(nullptr, &area, nullptr);
    bottomAxis(out);
    out.drawAxis();
    // Six major ticks below the line, clearing it by one pixel.
    EXPECT_EQ(ticksAt(251, 254).size(), 6u);
    ASSERT_NE(out.findLabel(40)->drawn, nullptr);
    EXPECT_EQ(out.findLabel(40)->drawn->box->getTopY(), 250 + 5);

    area.lines.clear();
    AxisImpl in(nullptr, &area, nullptr);
    bottomAxis(in);
    in.setTickLength(-5);
    in.drawAxis();
    EXPECT_EQ(ticksAt(245, 249).size(), 6u);
    // Signs differ: the labels sit at the gap alone.
    EXPECT_EQ(in.findLabel(40)->drawn->box->getTopY(), 250 + 1);
    EXPECT_EQ(in.getThickness(), 1 + textSize("100").second);
}

TEST_F(AxisDrawingTest, LabelsBetweenTicksSitAtTheGap)
{
    AxisImpl axis(nullptr, &area, nullptr);
    bottomAxis(axis);
    axis.setLabelOffset(10);
    axis.drawAxis();
    EXPECT_EQ(axis.findLabel(40)->drawn->box->getTopY(), 250 + 1);
}

TEST_F(AxisDrawingTest, OverlappingScaleLabelsAreDroppedOnHorizontalAxesOnly)
{
    // 60 pixels for six labels of 3 digits: they cannot all fit.
    AxisImpl narrow(nullptr, &area, nullptr);
    narrow.setSide(2);
    narrow.setPosition(10, 250);
    narrow.setLength(60);
    narrow.setLinearScale(1000, 1050, 10);
    narrow.setHasData(true);
    narrow.autoScale(0, 0);
    narrow.drawAxis();
    int drawn = 0;
    for (double v : narrow.getTicks()) drawn += narrow.findLabel(v)->drawn != nullptr;
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 6);
    EXPECT_EQ(areaCount(narrow.getHTMLImageMap("x.php")), drawn);
    // The first label is always kept.
    EXPECT_NE(narrow.findLabel(1000)->drawn, nullptr);

    // User labels are never dropped for overlap.
    AxisImpl texts(nullptr, &area, nullptr);
    texts.setSide(2);
    texts.setLength(60);
    texts.setLabels({"alpha", "beta", "gamma", "delta", "epsilon", "zeta"});
    texts.drawAxis();
    for (int i = 0; i < 6; ++i) EXPECT_NE(texts.findLabel(i)->drawn, nullptr) << i;

    // Vertical axes keep overlapping labels too.
    AxisImpl vertical(nullptr, &area, nullptr);
    vertical.setSide(4);
    vertical.setPosition(50, 250);
    vertical.setLength(30);
    vertical.setLinearScale(0, 100, 20);
    vertical.autoScale(0, 100);
    vertical.drawAxis();
    for (double v : vertical.getTicks()) EXPECT_NE(vertical.findLabel(v)->drawn, nullptr) << v;
}

TEST_F(AxisDrawingTest, MarkLabelAtTheAxisWinsOverTickLabels)
{
    AxisImpl axis(nullptr, &area, nullptr);
    bottomAxis(axis);
    Mark* mark = axis.addMark(41, 0xFF0000, "limit");
    axis.drawAxis();
    EXPECT_EQ(axis.findLabel(40)->drawn, nullptr);
    EXPECT_NE(axis.findLabel(20)->drawn, nullptr);
    EXPECT_NE(axis.findLabel(60)->drawn, nullptr);
    // The mark's label sits like a tick label under its value.
    auto* box = dynamic_cast<TextBoxImpl2*>(mark);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTopY(), 250 + 5);
    EXPECT_NEAR(box->getLeftX() + box->getWidth() / 2, 50 + axis.getCoor(41), 1);
    // Its tick at the axis, in the mark's colour.
    bool tick = false;
    for (const DrawnLine& l : area.lines) tick = tick || (l.color == 0xFF0000 && l.x1 == 50 + axis.getCoor(41) && l.y1 == 251);
    EXPECT_TRUE(tick);
}

TEST_F(AxisDrawingTest, ZeroLabelMakesWayForACrossingAxis)
{
    // The crossing sits where value 0 is drawn.
    AxisImpl vertical(nullptr, &area, nullptr);
    vertical.setSide(4);
    vertical.setPosition(50, 250);
    vertical.setLength(200);
    vertical.setLinearScale(-100, 100, 50);
    vertical.autoScale(0, 0);
    vertical.setCrossingPositions(250 - vertical.getCoor(0), kNoCrossing);
    vertical.drawAxis();
    EXPECT_EQ(vertical.findLabel(0)->drawn, nullptr);
    EXPECT_NE(vertical.findLabel(50)->drawn, nullptr);

    // On a horizontal axis only at either end.
    AxisImpl middle(nullptr, &area, nullptr);
    middle.setSide(2);
    middle.setPosition(50, 250);
    middle.setLength(200);
    middle.setLinearScale(-100, 100, 50);
    middle.autoScale(0, 0);
    middle.setCrossingPositions(50 + middle.getCoor(0), kNoCrossing);
    middle.drawAxis();
    EXPECT_NE(middle.findLabel(0)->drawn, nullptr);

    AxisImpl end(nullptr, &area, nullptr);
    bottomAxis(end);
    end.setCrossingPositions(50, kNoCrossing);
    end.drawAxis();
    EXPECT_EQ(end.findLabel(0)->drawn, nullptr);
}

TEST_F(AxisDrawingTest, TitlePlacesAndAngles)
{
    // kTopLeft2 on a vertical axis: above the top end, right edge on the line.
    AxisImpl left(nullptr, &area, nullptr);
    leftAxis(left);
    TextBox* title = left.setTitle("pH");
    left.setTitlePos(10);
    left.drawAxis();
    auto* box = dynamic_cast<TextBoxImpl2*>(title);
    const int H = static_cast<int>(0.75 * 8);
    EXPECT_EQ(box->getLeftX() + box->getWidth() - 1, 50);
    EXPECT_EQ(box->getTopY() + box->getHeight() - 1, 250 - 200 - 3 - H);
    EXPECT_EQ(box->getFontAngle(), 0);

    // The default place of a left title is beside the labels, turned.
    AxisImpl side(nullptr, &area, nullptr);
    leftAxis(side);
    TextBox* sideTitle = side.setTitle("Temperature");
    const int labels = 1 + 4 + textSize("100").first - 1;
    EXPECT_EQ(side.getThickness(), labels + 3 + textSize("Temperature", "bold", 8, 90).first - 1);
    EXPECT_EQ(sideTitle->getFontAngle(), 90);
    sideTitle->setFontAngle(0);
    EXPECT_EQ(side.getThickness(), labels + 3 + textSize("Temperature", "bold").first - 1);

    // kTopLeft2 on a horizontal axis: left of the start, above the line.
    AxisImpl bottom(nullptr, &area, nullptr);
    bottomAxis(bottom);
    TextBox* bottomTitle = bottom.setTitle("Time");
    bottom.setTitlePos(10);
    bottom.drawAxis();
    box = dynamic_cast<TextBoxImpl2*>(bottomTitle);
    EXPECT_EQ(box->getLeftX() + box->getWidth() - 1, 50 - 3);
    EXPECT_EQ(box->getTopY() + box->getHeight() - 1, 250);
}

// Every title position code on both orientations: the anchor point (drawn
// origin plus the table's offsets, which use the box of everything else the
// axis draws) and the corner or edge of the title that sits on it.
TEST_F(AxisDrawingTest, TitlePositionTables)
{
    struct Place {
        int code;
        char dx, dy;  // 'n' minX - G, 'x' maxX + G, 'y' maxY + G, 'm' minY - G, 'h' L/2, 'L' L, 'g' L + G,
                      // '-' -G, '0' none, 'v' -L/2, 'l' -L, 't' -H - G - L, 'b' G + H
        int anchor;
        int angle;  // default angle on a vertical axis
    };
    const Place vertical[] = {{1, 'n', '0', 3, 90}, {2, '0', 'b', 8, 0},  {3, 'x', '0', 1, 90}, {4, 'n', 'v', 6, 90},
                              {5, '0', 'v', 5, 90}, {6, 'x', 'v', 4, 90}, {7, 'n', 'l', 9, 90}, {8, '0', 't', 2, 0},
                              {9, 'x', 'l', 7, 90}, {10, '0', 't', 3, 0}, {11, '0', 't', 1, 0}, {12, '0', 'b', 9, 0},
                              {13, '0', 'b', 7, 0}};
    const Place horizontal[] = {{1, '0', 'y', 7, 0},  {2, 'h', 'y', 8, 0},  {3, 'L', 'y', 9, 0},  {4, '-', '0', 6, 0},
                                {5, 'h', '0', 5, 0},  {6, 'g', '0', 4, 0},  {7, '0', 'm', 1, 0},  {8, 'h', 'm', 2, 0},
                                {9, 'L', 'm', 3, 0},  {10, '-', '0', 3, 0}, {11, 'g', '0', 1, 0}, {12, '-', '0', 9, 0},
                                {13, 'g', '0', 7, 0}};
    const int G = 3, L = 200, H = static_cast<int>(0.75 * 8), ox = 50, oy = 250;
    for (const bool isVertical : {true, false}) {
        for (const Place& p : isVertical ? std::vector<Place>(std::begin(vertical), std::end(vertical))
                                         : std::vector<Place>(std::begin(horizontal), std::end(horizontal))) {
            SCOPED_TRACE(std::string(isVertical ? "vertical " : "horizontal ") + std::to_string(p.code));
            AxisImpl axis(nullptr, &area, nullptr);
            if (isVertical) leftAxis(axis);
            else bottomAxis(axis);
            const AxisBox b = axis.measure();  // everything but the title
            TextBox* title = axis.setTitle("Depth");
            axis.setTitlePos(p.code);
            axis.drawAxis();
            auto offset = [&](char c) {
                switch (c) {
                case 'n': return b.minX - G;
                case 'x': return b.maxX + G;
                case 'y': return b.maxY + G;
                case 'm': return b.minY - G;
                case 'h': return L / 2;
                case 'L': return L;
                case 'g': return L + G;
                case '-': return -G;
                case 'v': return -L / 2;
                case 'l': return -L;
                case 't': return -H - G - L;
                case 'b': return G + H;
                default: return 0;
                }
            };
            const int X = ox + offset(p.dx), Y = oy + offset(p.dy);
            auto* box = dynamic_cast<TextBoxImpl2*>(title);
            const int left = box->getLeftX(), top = box->getTopY(), w = box->getWidth(), h = box->getHeight();
            if (p.anchor % 3 == 1) EXPECT_EQ(left, X);
            else if (p.anchor % 3 == 0) EXPECT_EQ(left + w - 1, X);
            else EXPECT_NEAR(left + w / 2, X, 1);
            if (p.anchor >= 7) EXPECT_EQ(top, Y);
            else if (p.anchor <= 3) EXPECT_EQ(top + h - 1, Y);
            else EXPECT_NEAR(top + h / 2, Y, 1);
            EXPECT_EQ(title->getFontAngle(), isVertical ? p.angle : 0);
        }
    }
}

// The tick spacing an axis takes without setTickDensity, by side and label
// angle (the windows 15..165 and 75.1..104.9 degrees, angles taken modulo 180
// by magnitude), and for a free axis by its own direction.
TEST_F(AxisDrawingTest, DefaultTickSpacingFollowsTheLabelDirection)
{
    struct Row {
        int side;
        double axisAngle, labelAngle;
        int spacing;
    } rows[] = {
        {2, 0, 0, 50},    {2, 0, 14.9, 50},  {2, 0, 15, 20},    {2, 0, 90, 20},    {2, 0, 165, 20},
        {2, 0, 165.1, 50}, {2, 0, 180, 50},  {2, 0, -45, 20},   {2, 0, 200, 20},   {8, 0, 0, 50},
        {4, 0, 0, 20},    {4, 0, 75, 20},    {4, 0, 75.1, 50},  {4, 0, 90, 50},    {4, 0, 104.9, 50},
        {4, 0, 105, 20},  {6, 0, 270, 50},   {5, 30, 0, 20},    {5, 30, 90, 50},   {5, 90, 0, 50},
        {5, 90, 90, 20},  {5, 200, 0, 20},   {5, 300, 0, 20},   {5, 299, 0, 50},
    };
    for (const Row& r : rows) {
        AxisImpl axis(nullptr, &area, nullptr);
        axis.setSide(r.side);
        axis.setAngle(r.axisAngle);
        axis.setLabelStyle("", 8, 0xFFFF0002u, r.labelAngle);
        EXPECT_EQ(axis.defaultTickSpacing(), r.spacing) << r.side << " " << r.axisAngle << " " << r.labelAngle;
    }
}

// The corner of a tick label that sits at its tick, by side and label angle.
TEST_F(AxisDrawingTest, LabelAnchorsFollowTheAngle)
{
    struct Row {
        int side;
        double angle;
        int anchor;
    } rows[] = {
        {2, 0, 8}, {2, 15, 8}, {2, 45, 9}, {2, 75, 8}, {2, 90, 8}, {2, 135, 7}, {2, -45, 7},
        {8, 0, 2}, {8, 45, 1}, {8, 135, 3}, {4, 0, 6}, {4, 45, 9}, {4, 135, 3}, {6, 0, 4}, {6, 45, 1}, {6, 135, 7},
    };
    for (const Row& r : rows) {
        AxisImpl axis(nullptr, &area, nullptr);
        axis.setSide(r.side);
        axis.setPosition(200, 150);
        axis.setLength(100);
        axis.setLinearScale(0, 10, 10);
        axis.setLabelStyle("", 8, 0xFFFF0002u, r.angle);
        axis.autoScale(0, 10);
        axis.drawAxis();
        const LabelEntry* e = axis.findLabel(10);
        ASSERT_TRUE(e && e->drawn) << r.side << " " << r.angle;
        EXPECT_EQ(e->drawn->box->getAlignment(), r.anchor) << r.side << " " << r.angle;
    }
}

TEST_F(AxisDrawingTest, IndentedCategoriesShowOneTickMoreThanLabels)
{
    AxisImpl axis(nullptr, &area, nullptr);
    categoryAxis(axis, {"A", "B", "C", "D"});
    axis.setIndent(true);
    axis.setTickOffset(0.5);
    axis.drawAxis();
    EXPECT_EQ(ticksAt(251, 254).size(), 5u);
    // Ticks on the slot borders, at 0, 50, 100, 150 and 200.
    std::vector<int> xs;
    for (const DrawnLine& l : ticksAt(251, 254)) xs.push_back(l.x1 - 50);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<int>{0, 50, 100, 150, 200}));
    EXPECT_EQ(axis.getGridTicks(false), (std::vector<int>{0, 50, 100, 150, 200}));
}

TEST_F(AxisDrawingTest, GridTicksResolveOffsetsInTickSteps)
{
    AxisImpl axis(nullptr, &area, nullptr);
    bottomAxis(axis);
    axis.setTickOffset(0.5 * kTickInc);
    // Half a step of 20: every tick moves by 10, the last leaves the range.
    EXPECT_EQ(axis.getGridTicks(false), (std::vector<int>{20, 60, 100, 140, 180}));
    std::vector<double> values;
    std::vector<bool> minor;
    axis.getTickValues(values, minor);
    EXPECT_EQ(values, (std::vector<double>{10, 30, 50, 70, 90}));
}

TEST_F(AxisDrawingTest, GridTicksCarryMinorFlag)
{
    AxisImpl axis(nullptr, &area, nullptr);
    axis.setSide(2);
    axis.setLength(200);
    axis.setLinearScale(0, 100, 50, 25);
    const std::vector<int> all = axis.getGridTicks(true);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], 0);
    EXPECT_EQ(static_cast<unsigned>(all[1]), 0x80000000u | 50u);
    EXPECT_EQ(axis.getGridTicks(false), (std::vector<int>{0, 100, 200}));
}

// Offsets and the minor flag share one integer: offsets that the flag would
// swallow (an axis of negative length) are not handed out.
TEST_F(AxisDrawingTest, GridTicksOfANegativeLengthStayReadable)
{
    AxisImpl axis(nullptr, &area, nullptr);
    axis.setSide(4);
    axis.setLength(-200);
    axis.setLinearScale(0, 100, 50, 25);
    EXPECT_EQ(axis.getGridTicks(true), (std::vector<int>{0}));

    // The plot area's grid pass over such an axis (a plot area of negative
    // height) draws without overflowing.
    test::ChartPtr chart = test::newChart(330, 248);
    chart->setPlotArea(14, -8, 50, -2);
    chart->yAxis()->setLogScale(1, 1000);
    const double y[] = {1, 2, 3};
    chart->addLineLayer(y, 3);
    EXPECT_NE(chart->makeChart3(), nullptr);
    EXPECT_EQ(dynamic_cast<AxisImpl*>(chart->yAxis())->getGridTicks(true), (std::vector<int>{0}));
}

TEST_F(AxisDrawingTest, HtmlImageMapHasAnAreaPerDrawnLabel)
{
    AxisImpl axis(nullptr, &area, nullptr);
    bottomAxis(axis);
    EXPECT_EQ(areaCount(axis.getHTMLImageMap("x.php")), 0);
    axis.drawAxis();
    const std::string map = axis.getHTMLImageMap("x.php", "", "title='{value}'");
    EXPECT_EQ(areaCount(map.c_str()), 6);
    EXPECT_NE(map.find("href=\"x.php?value=40&label=40\""), std::string::npos) << map;
    EXPECT_NE(map.find("title='40'"), std::string::npos);
    EXPECT_EQ(axis.getHTMLImageMap("x.php", "{disable}"), nullptr);
}

TEST_F(AxisDrawingTest, AxisImageMapSplitsTheAxisIntoSegments)
{
    AxisImpl axis(nullptr, &area, nullptr);
    bottomAxis(axis);
    const std::string map = axis.getAxisImageMap(4, 6, "a.php", "v={value}");
    EXPECT_EQ(areaCount(map.c_str()), 4);
    // The first quarter, 6 pixels thick around the line; its middle is 12.5.
    EXPECT_NE(map.find("coords=\"50,247,100,253\""), std::string::npos) << map;
    EXPECT_NE(map.find("href=\"a.php?v=12.5\""), std::string::npos) << map;
    EXPECT_EQ(axis.getAxisImageMap(4, 6, "a.php", "{disable}"), nullptr);

    // Text labels: a segment's middle snaps to its label index.
    AxisImpl texts(nullptr, &area, nullptr);
    texts.setSide(4);
    texts.setLength(300);
    texts.setLabels({"a", "b", "c"});
    // Three segments of 100 pixels: only the middle one's centre is a label.
    const std::string labels = texts.getAxisImageMap(3, 4, "t.php", "{label}");
    EXPECT_NE(labels.find("coords=\"-2,-100,2,0\" href=\"t.php?\""), std::string::npos) << labels;
    EXPECT_NE(labels.find("coords=\"-2,-200,2,-100\" href=\"t.php?b\""), std::string::npos) << labels;
    texts.setIndent(true);
    const std::string slots = texts.getAxisImageMap(3, 4, "t.php", "{label}");
    EXPECT_NE(slots.find("t.php?a\""), std::string::npos) << slots;
    EXPECT_NE(slots.find("t.php?c\""), std::string::npos) << slots;
}

TEST_F(AxisDrawingTest, LabelTableTakesTheLabelsPlace)
{
    AxisImpl axis(nullptr, &area, nullptr);
    categoryAxis(axis, {"Jan", "Feb", "Mar", "Apr"});
    VxMLTable* table = axis.makeLabelTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getColCount(), 4);
    const AxisBox box = axis.measure();
    // Each column spans its category's slot of 50 pixels.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(table->getColWidth(c), 50) << c;
    EXPECT_EQ(axis.getThickness(), table->getHeight());
    EXPECT_EQ(box.minX, 0);
    EXPECT_EQ(box.maxX, 200);
    axis.drawAxis();
    EXPECT_EQ(areaCount(axis.getHTMLImageMap("m.php", "{label}")), 4);
}

// Cells of a label table sit at the exact positions of their labels, also
// where six significant digits would not tell them apart (chart times).
TEST_F(AxisDrawingTest, LabelTableKeepsExactPositions)
{
    constexpr double kNov1st2010 = 63424166400;  // Python: (datetime(2010, 11, 1) - datetime(1, 1, 1)).total_seconds()
    AxisImpl axis(nullptr, &area, nullptr);
    axis.setSide(2);
    axis.setPosition(50, 250);
    axis.setLength(200);
    axis.setDateScale2(kNov1st2010, kNov1st2010 + 3 * 3600, {"00h", "01h", "02h", "03h"});
    VxMLTable* table = axis.makeLabelTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getColCount(), 4);
    for (int c = 0; c < 4; ++c) {
        const char* style = table->getColStyle(c)->getText();
        ASSERT_EQ(std::strncmp(style, "*!", 2), 0);
        EXPECT_EQ(std::strtod(style + 2, nullptr), kNov1st2010 + 3600 * c) << c;
    }
    // Each later cell spans the hour before its label: a third of 200 pixels.
    axis.measure();
    for (int c = 1; c < 4; ++c) EXPECT_NEAR(table->getColWidth(c), 200.0 / 3, 1) << c;
    // A category table keeps its plain texts.
    AxisImpl categories(nullptr, &area, nullptr);
    categoryAxis(categories, {"A", "B"});
    EXPECT_STREQ(categories.makeLabelTable()->getColStyle(1)->getText(), "*!                   1");
}

TEST_F(AxisDrawingTest, MarkAlignmentMovesItsLabelIntoThePlot)
{
    AxisImpl axis(nullptr, &area, nullptr);
    leftAxis(axis);
    Mark* mark = axis.addMark(50, 0x0000FF, "mean");
    auto* box = dynamic_cast<TextBoxImpl2*>(mark);
    const int y = 250 - axis.getCoor(50);

    // Default: at the axis, left of it, with a tick.
    axis.drawAxis();
    EXPECT_EQ(box->getLeftX() + box->getWidth() - 1, 50 - 5);
    EXPECT_GT(axis.getThickness(), 0);

    // Alignment 7: inside the plot, above the line at the left edge.
    mark->setAlignment(7);
    area.lines.clear();
    axis.drawVerticalAxisMarks(50, 250, 300, 0, 0, true, false);
    EXPECT_EQ(box->getLeftX(), 51);
    EXPECT_EQ(box->getTopY() + box->getHeight() - 1, y);
    ASSERT_EQ(area.lines.size(), 1u);
    EXPECT_EQ(area.lines[0].y1, y);
    EXPECT_EQ(area.lines[0].x2, 350);
    EXPECT_EQ(area.lines[0].color, 0x0000FFu);

    mark->setAlignment(-1);
    axis.drawAxis();
    EXPECT_EQ(box->getLeftX() + box->getWidth() - 1, 50 - 5);

    // A mark behind the layers lies on the back wall, with a connecting line.
    mark->setDrawOnTop(false);
    area.lines.clear();
    axis.drawVerticalAxisMarks(50, 250, 300, 10, 8, true, false);
    EXPECT_TRUE(area.lines.empty());
    axis.drawVerticalAxisMarks(50, 250, 300, 10, 8, false, false);
    ASSERT_EQ(area.lines.size(), 2u);
    EXPECT_EQ(area.lines[0].x1, 60);
    EXPECT_EQ(area.lines[0].y1, y - 8);
    EXPECT_EQ(area.lines[1].x1, 50);
    EXPECT_EQ(area.lines[1].y2, y - 8);
}

TEST_F(AxisDrawingTest, MarkOutOfRangeIsNeitherDrawnNorMapped)
{
    AxisImpl axis(nullptr, &area, nullptr);
    bottomAxis(axis);
    Mark* mark = axis.addMark(150, 0xFF0000, "far");
    EXPECT_FALSE(mark->markInRange());
    axis.drawHorizontalAxisMarks(50, 250, 200, 0, 0, true, false);
    EXPECT_TRUE(area.lines.empty());
    EXPECT_STREQ(mark->getImageCoor(), "");
    EXPECT_EQ(axis.getMark(1), nullptr);
    EXPECT_EQ(axis.getMark(-1), nullptr);
    EXPECT_EQ(axis.getMark(0), mark);
}

TEST_F(AxisDrawingTest, MarkLineFollowsTheMarkPosition)
{
    AxisImpl vertical(nullptr, &area, nullptr);
    leftAxis(vertical);
    Mark* mark = vertical.addMark(25, 0xFF0000);
    // From the plot region's top on a vertical axis.
    EXPECT_EQ(mark->getLine()->value(0), 200 - 50);
    AxisImpl horizontal(nullptr, &area, nullptr);
    bottomAxis(horizontal);
    EXPECT_EQ(horizontal.addMark(25, 0xFF0000)->getLine()->value(7), 50);

    EXPECT_TRUE(mark->isLineVisible());
    mark->setLineWidth(0);
    EXPECT_FALSE(mark->isLineVisible());
    mark->setLineWidth(2);
    mark->setMarkColor(kTransparent, 0x00FF00);
    EXPECT_FALSE(mark->isLineVisible());
}

TEST_F(AxisDrawingTest, ZonesFillTheSameBandInEitherOrderAndAreCut)
{
    AxisImpl axis(nullptr, &area, nullptr);
    leftAxis(axis);
    axis.addZone(10, 5, 0x112233);
    axis.addZone(5, 10, 0x445566);
    axis.addZone(80, 130, 0x778899);
    axis.drawVerticalAxisZones(50, 250, 300, 0, 0);
    ASSERT_EQ(area.rects.size(), 3u);
    EXPECT_EQ(area.rects[0].y1, area.rects[1].y1);
    EXPECT_EQ(area.rects[0].y2, area.rects[1].y2);
    EXPECT_EQ(area.rects[0].y1, 250 - 20);
    EXPECT_EQ(area.rects[0].y2, 250 - 10);
    // Cut at the top of the plot.
    EXPECT_EQ(area.rects[2].y1, 50);
    EXPECT_EQ(area.rects[2].y2, 250 - 160);
    EXPECT_EQ(area.rects[2].x2, 350);
}

TEST_F(AxisDrawingTest, HostileRangesAndPositionsDrawWithoutOverflow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Non-finite limits leave the ends free: the data range decides.
    AxisImpl free(nullptr, &area, nullptr);
    free.setSide(4);
    free.setLinearScale(nan, inf, nan, nan);
    free.autoScale(0, 10);
    EXPECT_EQ(free.getMinValue(), 0);
    EXPECT_GE(free.getMaxValue(), 10);
    free.setLogScale(-inf, nan);
    free.setDateScale2(nan, 5, {"a"});
    free.setLinearScale2(0, inf, {"a"});
    EXPECT_GE(free.getMaxValue(), 10);

    // Where an axis stands, how long it is and how its first tick is offset
    // change what it covers, not the room its ticks, labels and title take
    // beside the plot: each hostile axis below needs exactly the room of the
    // same axis set up plainly.

    // A range as wide as doubles go, drawn at the ends of the int range.
    for (int side : {2, 4, 6, 8}) {
        const auto wideAxis = [&](AxisImpl& axis, bool farOff) {
            axis.setSide(side);
            if (farOff) {
                axis.setPosition(INT_MAX, INT_MIN);
                axis.setOffset(INT_MAX, INT_MIN);
            }
            axis.setLength(INT_MAX);
            axis.setHasData(true);
            axis.setTitle("far");
            axis.addMark(1e308, 0xFF0000, "mark");
            axis.autoScale(-1e308, 1e308);
        };
        AxisImpl wide(nullptr, &area, nullptr), plain(nullptr, &area, nullptr);
        wideAxis(wide, true);
        wideAxis(plain, false);
        wide.drawAxis();
        wide.drawVerticalAxisMarks(INT_MAX, INT_MIN, INT_MAX, 0, 0, true, false);
        wide.drawHorizontalAxisMarks(INT_MAX, INT_MIN, INT_MAX, 0, 0, true, true);
        EXPECT_EQ(wide.getThickness(), plain.getThickness()) << side;
        if (side == 2) {
            EXPECT_EQ(wide.getThickness(), 1 + 4 + textSize("0").second + 3 + textSize("far", "bold").second);
        }
        wide.getHTMLImageMap("x");
        // A billion segments ask for no more areas than the cap.
        if (side == 2) {
            EXPECT_EQ(areaCount(wide.getAxisImageMap(1000000000, 5, "x")), 65536);
        }
    }

    // A margin at the bottom of the int range puts the first tick there;
    // placing labels and marks turns such positions round.
    for (int side : {2, 4}) {
        const auto marginedAxis = [&](AxisImpl& axis, int margin) {
            axis.setSide(side);
            axis.setPosition(50, 250);
            axis.setMargin(0, margin);
            axis.setLinearScale(0, 10, 10);
            axis.addMark(0, 0xFF0000, "mark");
            axis.autoScale(0, 10);
        };
        AxisImpl margined(nullptr, &area, nullptr), plain(nullptr, &area, nullptr);
        marginedAxis(margined, INT_MIN);
        marginedAxis(plain, 0);
        EXPECT_EQ(margined.getCoor(0), -INT_MAX);
        margined.drawAxis();
        EXPECT_EQ(margined.getThickness(), plain.getThickness()) << side;
        // The mark's label, wider than the tick labels, sets the room on the left.
        EXPECT_EQ(margined.getThickness(),
                  side == 2 ? 1 + 4 + textSize("mark").second : 1 + 4 + textSize("mark").first - 1);
        // The same with a label table, whose cells span those positions.
        for (AxisImpl* a : {&margined, &plain}) {
            a->setLabels({"a", "b"});
            a->setMargin(0, a == &margined ? INT_MIN : 0);
            ASSERT_NE(a->makeLabelTable(), nullptr);
            a->setTickOffset(1.5);  // the first cell's edge at the margin
        }
        margined.drawAxis();
        EXPECT_EQ(margined.getThickness(), plain.getThickness()) << side;
    }

    // Lengths and line widths at the bottom of the int range.
    for (int side : {2, 4, 6, 8}) {
        for (const bool table : {false, true}) {
            const auto extremeAxis = [&](AxisImpl& axis, int size) {
                axis.setSide(side);
                axis.setLength(size);
                axis.setWidth(size);
                axis.setLabels({"a", "b", "c"});
                axis.setTitle("t");
                if (table) axis.makeLabelTable();
            };
            AxisImpl extreme(nullptr, &area, nullptr), plain(nullptr, &area, nullptr);
            extremeAxis(extreme, INT_MIN);
            extremeAxis(plain, 0);
            extreme.drawAxis();
            EXPECT_EQ(extreme.getThickness(), plain.getThickness()) << side << (table ? " table" : "");
            EXPECT_GT(extreme.getThickness(), textSize("t", "bold").second) << side;
            EXPECT_EQ(extreme.getLength(), -INT_MAX);
        }
    }
}

}  // namespace
}  // namespace pv

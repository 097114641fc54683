// An XY chart built and rendered only through the C exports: the plot area
// takes its place and size in order, values map to the pixels a hand
// computation gives, layers, legend and date axis come out in the picture,
// and bad input does nothing harmful.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

using capitest::kFont;
using capitest::kWhite;
using capitest::kRed;
using capitest::kBlue;
using capitest::kTransparent;
using capitest::kNaN;
using capitest::XYChartPtr;
using capitest::pixelsOf;

// The smart pointer owns the chart, so tests release it by leaving scope or by reset, never by an
// explicit destroy.
XYChartPtr makeXYChart(int width, int height) { return XYChartPtr(CXYChart_create(width, height, kWhite, kTransparent, 0)); }

// A 400 x 300 chart whose plot area is 300 x 200 at (50, 20), y scaled 0 to
// 10 and x 0 to 4.
struct Fixture : ::testing::Test {
    // Runs before each test of the fixture. The fixed scales make one x unit 300 / 4 = 75 pixels
    // and one y unit 200 / 10 = 20 pixels, and the pixel checks below are computed from these two
    // numbers.
    void SetUp() override
    {
        plot = CXYChart_setPlotArea(c.get(), 50, 20, 300, 200, kWhite, -1, -1, kTransparent, kTransparent);
        CAxis_setLinearScale(CXYChart_yAxis(c.get()), 0, 10, 2, 0);
        CAxis_setLinearScale(CXYChart_xAxis(c.get()), 0, 4, 1, 0);
    }
    // Built by its initializer, before SetUp uses it, so each test starts from a new chart that no
    // earlier test has changed.
    XYChartPtr c = makeXYChart(400, 300);
    // Belongs to the chart above and is never freed here.
    PlotArea* plot = nullptr;
};

using XYChartExports = Fixture;

// The four numbers all differ, so any two arguments passed in the wrong order would show up in the
// getters.
TEST_F(XYChartExports, PlotAreaTakesPositionThenSize)
{
    // Stops the test early, because the size and position getters answer 0 for a null plot area
    // and would only add misleading failures.
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(CXYChart_getPlotArea(c.get()), plot);
    EXPECT_EQ(CPlotArea_getLeftX(plot), 50);
    EXPECT_EQ(CPlotArea_getTopY(plot), 20);
    EXPECT_EQ(CPlotArea_getWidth(plot), 300);
    EXPECT_EQ(CPlotArea_getHeight(plot), 200);
}

TEST_F(XYChartExports, ValuesMapToPixels)
{
    const double data[] = {1, 2, 3};
    Layer* layer = LineLayer2Layer(CXYChart_addLineLayer(c.get(), data, 3, kRed, "a", 0));
    ASSERT_NE(layer, nullptr);
    // Settles the scales without drawing, so the coordinates can be asked for straight away.
    CXYChart_layoutAxes(c.get());
    // The data only span 1 to 3; the range stays 0 to 10 because the fixture set it explicitly.
    EXPECT_EQ(CAxis_getMinValue(CXYChart_yAxis(c.get())), 0);
    EXPECT_EQ(CAxis_getMaxValue(CXYChart_yAxis(c.get())), 10);
    // x: 300 pixels for 4 units from the left edge at 50.
    EXPECT_EQ(CXYChart_getXCoor(c.get(), 0), 50);
    // 50 + 2 * 75 = 200.
    EXPECT_EQ(CXYChart_getXCoor(c.get(), 2), 200);
    // y: 200 pixels for 10 units up from the bottom edge at 20 + 200.
    EXPECT_EQ(CXYChart_getYCoor(c.get(), 10, nullptr), 20);
    // 220 - 5 * 20 = 120. The following calls must agree: a null axis gives the same result as the
    // main y axis, and so do both ways of asking the layer.
    EXPECT_EQ(CXYChart_getYCoor(c.get(), 5, nullptr), 120);
    EXPECT_EQ(CXYChart_getYCoor(c.get(), 5, CXYChart_yAxis(c.get())), 120);
    EXPECT_EQ(CLayer_getYCoor(layer, 5, true), 120);
    EXPECT_EQ(CLayer_getYCoor2(layer, 5, CXYChart_yAxis(c.get())), 120);
    EXPECT_EQ(CLayer_getXCoor(layer, 2), 200);
}

TEST_F(XYChartExports, LayersLegendAndDateAxisComeOutInThePicture)
{
    const double rising[] = {1, 3, 5, 7, 9};
    const double flat[] = {2, 2, 2, 2, 2};
    LineLayer* first = CXYChart_addLineLayer(c.get(), rising, 5, kRed, "rising", 0);
    // Created empty, unlike the first layer, which gets its data from the factory. The data set is
    // added separately below, so both ways of building a layer end up in one picture.
    LineLayer* second = CXYChart_addLineLayer2(c.get(), 0, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    CDataSet_setLineWidth(CLayer_addDataSet(LineLayer2Layer(second), flat, 5, kBlue, "flat"), 3);
    CLayer_setLineWidth(LineLayer2Layer(first), 2);
    // Five samples one hour apart from 2010-11-01 00:00 (chart time from Python).
    const double start = 63424166400;
    // Chart time counts in seconds, so an hour is 3600. Over the 14400 seconds of the axis the
    // five samples fall 75 pixels apart.
    const double times[] = {start, start + 3600, start + 7200, start + 10800, start + 14400};
    CLayer_setXData(LineLayer2Layer(first), times, 5);
    CLayer_setXData(LineLayer2Layer(second), times, 5);
    Axis* x = CXYChart_xAxis(c.get());
    // Replaces the fixture's x scale of 0 to 4, which would leave these large time values far
    // outside the plot area.
    CAxis_setDateScale(x, start, start + 14400, 3600, 0);
    CAxis_setLabelFormat(x, "{value|hh:nn}");
    CAxis_setLabelStyle(x, kFont, 8, 0, 0);
    LegendBox* legend = CBaseChart_addLegend(XYChart2BaseChart(c.get()), 60, 25, false, kFont, 9);
    ASSERT_NE(legend, nullptr);

    BaseChart* b = XYChart2BaseChart(c.get());
    DrawArea* d = CBaseChart_makeChart3(b);
    ASSERT_NE(d, nullptr);
    // Red rises across the plot area, blue lies flat at y = 2.
    const int blueY = CXYChart_getYCoor(c.get(), 2, nullptr);
    // 220 - 2 * 20 = 180.
    EXPECT_EQ(blueY, 180);
    // A band of five rows round the flat line. The red line passes the value 2 halfway between its
    // first two samples, at x = 50 + 37.5 = 87.5, so from x = 100 on it has already left the band
    // and does not cover the blue.
    EXPECT_GT(pixelsOf(d, kBlue, 100, blueY - 2, 300, blueY + 2), 200);
    // 349 and 219 are the last column and row of the plot area: 50 + 300 - 1 and 20 + 200 - 1.
    EXPECT_GT(pixelsOf(d, kRed, 50, 20, 349, 219), 200);
    // 7200 seconds after midnight is two o'clock, written with the format set above.
    EXPECT_STREQ(CAxis_getLabel(x, start + 7200), "02:00");
    // The data set name is filled in for each legend entry, so both names must appear in the map.
    const std::string map = CLegendBox_getHTMLImageMap(legend, "u", "n={dataSetName}", "", 0, 0);
    EXPECT_NE(map.find("n=rising"), std::string::npos) << map;
    EXPECT_NE(map.find("n=flat"), std::string::npos) << map;
    EXPECT_EQ(std::string(CBaseChart_getChartMetrics(b)), "w=400&h=300&vl=50&vt=20&vw=300&vh=200");

    const char* png = nullptr;
    int length = 0;
    // The test stops here on failure, because the next check reads four bytes through the pointer.
    ASSERT_TRUE(CBaseChart_makeChart2(b, 0, &png, &length));
    EXPECT_EQ(std::memcmp(png, "\x89PNG", 4), 0);
}

TEST_F(XYChartExports, OtherLineKindsAndTheFillBetweenLines)
{
    const double a[] = {1, 4, 2, 5};
    const double b[] = {2, 2, 3, 3};
    SplineLayer* spline = CXYChart_addSplineLayer(c.get(), a, 4, kRed, "s");
    StepLineLayer* step = CXYChart_addStepLineLayer(c.get(), b, 4, kBlue, "t");
    ASSERT_NE(spline, nullptr);
    ASSERT_NE(step, nullptr);
    // Spline and step layers have to be cast to a line layer first; index 0 is their single data
    // set.
    LineObj* l1 = CLineLayer_getLine(SplineLayer2LineLayer(spline), 0);
    LineObj* l2 = CLineLayer_getLine(StepLineLayer2LineLayer(step), 0);
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l2, nullptr);
    // The lines cross: the first starts at 1 below 2, then reaches 4 above 2. The fill therefore
    // has parts of either kind, one for each colour, and the count below adds the two colours
    // together.
    InterLineLayer* fill = CXYChart_addInterLineLayer(c.get(), l1, l2, 0x00FF00, 0xFFFF00);
    ASSERT_NE(fill, nullptr);
    const double xs[] = {0.5, 1.5, 2.5};
    const double ys[] = {8, 9, 8};
    LineLayer* scatter = CXYChart_addScatterLayer(c.get(), xs, 3, ys, 3, "pts", 1, 9, kRed, kBlue);
    ASSERT_NE(scatter, nullptr);
    DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c.get()));
    EXPECT_GT(pixelsOf(d, 0x00FF00, 50, 20, 349, 219) + pixelsOf(d, 0xFFFF00, 50, 20, 349, 219), 100);
    // The scatter symbol at (1.5, 9), x = 50 + 1.5 * 75: 9 pixels wide, red filled.
    EXPECT_GT(pixelsOf(d, kRed, 162 - 3, 40 - 3, 162 + 3, 40 + 3), 20);
}

// A fill up to the line of another chart: drawn while that chart lives,
// nothing once it has died first.
TEST_F(XYChartExports, AFillUpToTheLineOfAChartThatDiedDrawsNothing)
{
    const double low[] = {1, 1, 1, 1}, high[] = {8, 8, 8, 8};
    for (bool otherDiesFirst : {false, true}) {
        // Each round makes its own pair of charts and leaves the fixture's chart alone, since one
        // of them may have to be destroyed halfway through.
        XYChartPtr other = makeXYChart(400, 300), c2 = makeXYChart(400, 300);
        for (XYChart* chart : {other.get(), c2.get()}) {
            // Both charts get the same plot area and y scale, so the line of the other chart has
            // pixel positions that fit this one: the value 8 is row 60 and the value 1 is row 200.
            CXYChart_setPlotArea(chart, 50, 20, 300, 200, kWhite, -1, -1, kTransparent, kTransparent);
            CAxis_setLinearScale(CXYChart_yAxis(chart), 0, 10, 2, 0);
        }
        LineLayer* far = CXYChart_addLineLayer(other.get(), high, 4, kRed, "far", 0);
        LineLayer* near = CXYChart_addLineLayer(c2.get(), low, 4, kBlue, "near", 0);
        // The layer belongs to the second chart but refers to a line of the first, which it does
        // not own. That is the dependency this test is about.
        ASSERT_NE(CXYChart_addInterLineLayer(c2.get(), CLineLayer_getLine(near, 0), CLineLayer_getLine(far, 0),
                                             0x00FF00, -1),
                  nullptr);
        CBaseChart_makeChart3(XYChart2BaseChart(other.get()));  // lays the other line out
        // Destroys the far line after it was laid out but before the second chart is drawn. The
        // fill layer must then find the line gone instead of using its old positions.
        if (otherDiesFirst) other.reset();
        DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c2.get()));
        // Scans the whole 400 x 300 image, not just the plot area, so a stray fill anywhere would
        // be counted. While the other chart lives, the band is about 140 rows high, far more than
        // the 1000 pixels required.
        const int filled = pixelsOf(d, 0x00FF00, 0, 0, 399, 299);
        if (otherDiesFirst)
            EXPECT_EQ(filled, 0);
        else
            EXPECT_GT(filled, 1000);
    }
}

TEST_F(XYChartExports, BarAreaAndBoxFactories)
{
    // Bars of 8 at x = 0..3 (items spread over x 0 to 4) fill up to y = 8.
    const double bars[] = {8, 8, 8, 8};
    BarLayer* bar = CXYChart_addBarLayer(c.get(), bars, 4, kRed, "bars", 0);
    ASSERT_NE(bar, nullptr);
    CBarLayer_setBarGap(bar, 0.5, 0);
    const double low[] = {1, 1, 1, 1};
    // The area reaches up to the value 1, which is row 200, well below the top of the bars at row
    // 60. Each layer thus has rows where its own colour can be looked for.
    AreaLayer* area = CXYChart_addAreaLayer(c.get(), low, 4, kBlue, "area", 0);
    ASSERT_NE(area, nullptr);
    const double top[] = {6, 6}, bottom[] = {4, 4};
    // The box runs from 4 to 6, rows 140 up to 100, and so stays clear of both bands of rows
    // counted below.
    EXPECT_NE(CXYChart_addBoxLayer(c.get(), top, 2, bottom, 2, 0x00FF00, "box"), nullptr);
    EXPECT_NE(CXYChart_addBarLayer2(c.get(), 3, 0), nullptr);
    EXPECT_NE(CXYChart_addAreaLayer2(c.get(), 1, 0), nullptr);
    const int colours[] = {kRed, kBlue};
    const char* const names[] = {"a", "b"};
    // Only the first two bars are used, matching the two colours and two names.
    EXPECT_NE(CXYChart_addBarLayer3(c.get(), bars, 2, colours, 2, names, 2, 0), nullptr);
    // The five arrays are the same two reused; only their presence and counts matter to the
    // factory here.
    EXPECT_NE(CXYChart_addBoxWhiskerLayer(c.get(), top, 2, bottom, 2, top, 2, bottom, 2, top, 2, 0x00FF00, kRed, kBlue),
              nullptr);
    EXPECT_NE(CXYChart_addBoxWhiskerLayer2(c.get(), top, 2, bottom, 2, top, 2, bottom, 2, top, 2, colours, 2, 0.5,
                                           names, 2),
              nullptr);
    DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c.get()));
    ASSERT_NE(d, nullptr);
    // y = 7 is pixel 20 + 200 * 0.3 = 80: inside the bars, above the area.
    EXPECT_GT(pixelsOf(d, kRed, 50, 78, 349, 82), 100);
    // y = 0.5 is pixel 210: inside the area.
    EXPECT_GT(pixelsOf(d, kBlue, 50, 208, 349, 212), 50);

    // From here on each call has one null array with a count above zero, and the factory must
    // return null instead of a layer without data.
    EXPECT_EQ(CXYChart_addBarLayer(c.get(), nullptr, 3, kRed, nullptr, 0), nullptr);
    EXPECT_EQ(CXYChart_addBarLayer3(c.get(), bars, 2, nullptr, 2, names, 2, 0), nullptr);
    EXPECT_EQ(CXYChart_addAreaLayer(c.get(), nullptr, 3, kRed, nullptr, 0), nullptr);
    EXPECT_EQ(CXYChart_addBoxLayer(c.get(), top, 2, nullptr, 2, 0, nullptr), nullptr);
    // The null array is the third of five, so checking only the first one would not be enough.
    EXPECT_EQ(CXYChart_addBoxWhiskerLayer(c.get(), top, 2, bottom, 2, nullptr, 2, bottom, 2, top, 2, 0, 0, 0),
              nullptr);
    EXPECT_EQ(CXYChart_addBoxWhiskerLayer2(c.get(), top, 2, bottom, 2, top, 2, bottom, 2, top, 2, nullptr, 2, 0.5,
                                           names, 2),
              nullptr);
    EXPECT_EQ(CXYChart_addBarLayer2(nullptr, 0, 0), nullptr);
    EXPECT_EQ(CXYChart_addAreaLayer2(nullptr, 0, 0), nullptr);
}

TEST(XYChartExportsBadInput, NullChartAndBadArrays)
{
    // A typed null for the calls below. Functions returning objects must give null, those
    // returning numbers or colours 0, and the rest must simply return.
    XYChart* n = nullptr;
    EXPECT_EQ(XYChart2BaseChart(nullptr), nullptr);
    EXPECT_EQ(CXYChart_addAxis(n, 2, 0), nullptr);
    EXPECT_EQ(CXYChart_yAxis(n), nullptr);
    EXPECT_EQ(CXYChart_yAxis2(n), nullptr);
    EXPECT_EQ(CXYChart_xAxis(n), nullptr);
    EXPECT_EQ(CXYChart_xAxis2(n), nullptr);
    CXYChart_syncYAxis(n, 1, 0);
    CXYChart_setYAxisOnRight(n, true);
    CXYChart_setXAxisOnTop(n, true);
    CXYChart_swapXY(n, true);
    CXYChart_setAxisAtOrigin(n, 3, 0);
    EXPECT_EQ(CXYChart_getXCoor(n, 1), 0);
    EXPECT_EQ(CXYChart_getYCoor(n, 1, nullptr), 0);
    EXPECT_EQ(CXYChart_xZoneColor(n, 1, 0, 0), 0);
    EXPECT_EQ(CXYChart_yZoneColor(n, 1, 0, 0, nullptr), 0);
    EXPECT_EQ(CXYChart_setPlotArea(n, 0, 0, 1, 1, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(CXYChart_getPlotArea(n), nullptr);
    CXYChart_setClipping(n, 0);
    CXYChart_setTrimData(n, 0, 1);
    EXPECT_EQ(CXYChart_addLineLayer2(n, 0, 0), nullptr);
    // Null arrays with a zero count are valid as empty input, so the refusal comes from the null
    // chart.
    EXPECT_EQ(CXYChart_addLineLayer(n, nullptr, 0, 0, nullptr, 0), nullptr);
    EXPECT_EQ(CXYChart_addScatterLayer(n, nullptr, 0, nullptr, 0, nullptr, 1, 5, 0, 0), nullptr);
    EXPECT_EQ(CXYChart_addSplineLayer(n, nullptr, 0, 0, nullptr), nullptr);
    EXPECT_EQ(CXYChart_addStepLineLayer(n, nullptr, 0, 0, nullptr), nullptr);
    EXPECT_EQ(CXYChart_addInterLineLayer(n, nullptr, nullptr, 0, 0), nullptr);
    CXYChart_layoutAxes(n);
    CXYChart_packPlotArea(n, 0, 0, 1, 1, 0, 0);
    // The plot area functions are checked separately, because they take their own object and not
    // the chart.
    PlotArea* p = nullptr;
    CPlotArea_setBackground2(p, "x", 5);
    CPlotArea_setBackground(p, 0, 0, 0);
    CPlotArea_set4QBgColor(p, 0, 0, 0, 0, 0);
    CPlotArea_setAltBgColor(p, true, 0, 0, 0);
    CPlotArea_setGridColor(p, 0, 0, 0, 0);
    CPlotArea_setGridWidth(p, 1, 1, 1, 1);
    CPlotArea_setGridAxis(p, nullptr, nullptr);
    CPlotArea_moveGridBefore(p, nullptr);
    EXPECT_EQ(CPlotArea_getLeftX(p), 0);
    EXPECT_EQ(CPlotArea_getTopY(p), 0);
    EXPECT_EQ(CPlotArea_getWidth(p), 0);
    EXPECT_EQ(CPlotArea_getHeight(p), 0);

    // With a real chart the cause is turned round: now the null array with 4 items must lead to
    // the refusal.
    XYChartPtr c = makeXYChart(200, 150);
    EXPECT_EQ(CXYChart_addLineLayer(c.get(), nullptr, 4, 0, nullptr, 0), nullptr);
    EXPECT_EQ(CXYChart_addScatterLayer(c.get(), nullptr, 4, nullptr, 0, nullptr, 1, 5, 0, 0), nullptr);
    EXPECT_EQ(CXYChart_addSplineLayer(c.get(), nullptr, 4, 0, nullptr), nullptr);
    EXPECT_EQ(CXYChart_addStepLineLayer(c.get(), nullptr, 4, 0, nullptr), nullptr);
    EXPECT_EQ(CXYChart_addAxis(c.get(), 5, 0), nullptr) << "sides are 2, 4, 6 and 8";
}

TEST(XYChartExportsBadInput, WildValuesRenderWithoutHarm)
{
    // Counts, colours, codes and trim windows take the extremes; geometry
    // (positions, depths, offsets) stays within what pixel sums can hold.
    for (int v : {INT_MIN, -1, 0, INT_MAX}) {
        // Brings the extremes into a range that geometry can take: INT_MIN becomes -32768, INT_MAX
        // becomes 32767, and both -1 and 0 become 0.
        const int g = v / 65536;
        // Infinite data and non-finite scales still reach the layers' pixel
        // arithmetic unchecked; NaN data (a missing value) and large finite
        // values must already pass.
        for (double f : {kNaN, -1e9}) {
            XYChartPtr c = makeXYChart(120, 90);
            XYChart* x = c.get();
            // When the scaled value is 0 the plot area gets a usable 100 x 70 size, so half of the
            // rounds draw into a normal area and the others into a huge or negative one.
            CXYChart_setPlotArea(x, g, g, g == 0 ? 100 : g, g == 0 ? 70 : g, kWhite, -1, -1, 0, 0);
            // For -1e9 the values are -1e9, 1, 1e9, a missing one and 3; for NaN only 1 and 3
            // remain.
            const double data[] = {f, 1, -f, kNaN, 3};
            // Negative extremes are passed as the count, but a large positive one is not: the
            // array has five items, and a count beyond that would make the layer read past its
            // end.
            LineLayer* line = CXYChart_addLineLayer(x, data, v < 0 ? v : 5, v, nullptr, g);
            CLayer_setXData(LineLayer2Layer(line), data, 5);
            // The largest value is replaced by 9 for the symbol size, while the symbol code still
            // takes all four extremes.
            CXYChart_addScatterLayer(x, data, 5, data, v < 0 ? v : 5, nullptr, v, v == INT_MAX ? 9 : v, 0, 0);
            CXYChart_addSplineLayer(x, data, 5, v, nullptr);
            CXYChart_addStepLineLayer(x, data, v < 0 ? v : 5, v, nullptr);
            CXYChart_addInterLineLayer(x, CLineLayer_getLine(line, 0), nullptr, v, v);
            CXYChart_setTrimData(x, v, v);
            CXYChart_setClipping(x, g);
            CXYChart_setAxisAtOrigin(x, v, v);
            CXYChart_syncYAxis(x, f, f);
            CXYChart_addAxis(x, 4, g);
            // NaN is the only value that differs from itself, so this test picks 1 for NaN and
            // keeps -1e9 as it is.
            const double limit = f == f ? f : 1;
            // With NaN the limit is 1 and the axis runs backwards from 1 to -1; otherwise it runs
            // from -1e9 to 1e9 with a negative tick step.
            CAxis_setLinearScale(CXYChart_yAxis(x), limit, -limit, limit, limit);
            CXYChart_xZoneColor(x, f, kRed, kBlue);
            CXYChart_yZoneColor(x, f, kRed, kBlue, nullptr);
            // The complement gives a size of opposite sign: 32767 becomes -32768, -32768 becomes
            // 32767, and 0 becomes -1.
            CXYChart_packPlotArea(x, g, g, ~g, ~g, g, g);
            CXYChart_layoutAxes(x);
            // The coordinates are thrown away, since no particular result is expected; the call
            // only has to return.
            CXYChart_getXCoor(x, f);
            CXYChart_getYCoor(x, f, nullptr);
            const char* bytes = nullptr;
            int length = 0;
            // Rendering comes last so that all the settings above reach the drawing code together.
            // Its result is not checked: the test passes when every round runs to the end.
            CBaseChart_makeChart2(XYChart2BaseChart(x), 0, &bytes, &length);
        }
    }
}

}  // namespace

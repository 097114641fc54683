// The XY chart's own operations: added axes, the trim window, coordinates,
// the sides of the standard axes, the chart metrics and zone colours.

#include "chartlib/chart/PlotArea.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/layers/AreaLayer.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"
#include "chartlib/layers/TrendLayer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <limits>
#include <vector>

namespace pv {
namespace {

using test::newChart;
using test::painterOf;

TEST(XYChart, AddAxisTakesOnlyTheFourSidesAndMovesAwayFromThePlot)
{
    struct Case {
        int align, offset;
        bool made;
        int offsetX, offsetY;
    } cases[] = {
        {5, 10, false, 0, 0},  {0, 10, false, 0, 0},           {3, 10, false, 0, 0},
        {2, 30, true, 0, 30},  {4, 30, true, -30, 0},          {6, 30, true, 30, 0},
        {8, 30, true, 0, -30}, {4, INT_MIN, true, INT_MAX, 0},  // held at the int range
    };
    for (const Case& c : cases) {
        auto chart = newChart();
        Axis* a = chart->addAxis(c.align, c.offset);
        ASSERT_EQ(a != nullptr, c.made) << c.align;
        if (!a) continue;
        EXPECT_EQ(a->getSide(), c.align);
        EXPECT_EQ(painterOf(a).offsetX, c.offsetX) << c.align;
        EXPECT_EQ(painterOf(a).offsetY, c.offsetY) << c.align;
        // Placed like the standard axis of that side.
        chart->setPlotArea(20, 10, 150, 120);
        chart->layoutAxes();
        if (c.align == 2 || c.align == 4) {
            EXPECT_EQ(painterOf(a).originX, 20);
            EXPECT_EQ(painterOf(a).originY, 130);
        }
    }
}

TEST(XYChart, TrimWindowKeepsItsPartOfLaterArrays)
{
    std::vector<double> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        int start, length, count;
        int firstKept, kept;
    } cases[] = {
        {-5, 0, 4, 0, 0},            // nothing kept
        {2, 3, 4, 2, 2},             // items 2 and 3
        {2, 3, 10, 2, 3},            // items 2, 3 and 4
        {0, 0x7FFFFFFF, 10, 0, 10},  // the whole array
        {-3, 4, 10, 0, 4},           // a negative start counts as 0
        {12, 5, 10, 0, 0},           // start past the end
        {8, 0x7FFFFFFF, 10, 8, 2},   // no overflow near the int limit
    };
    for (const Case& c : cases) {
        auto chart = newChart();
        chart->setTrimData(c.start, c.length);
        auto [data, n] = chart->trimNumberArray(ten.data(), c.count);
        EXPECT_EQ(n, c.kept) << c.start << "," << c.length << " of " << c.count;
        if (c.kept > 0)
            EXPECT_EQ(data, ten.data() + c.firstKept);
        else
            EXPECT_EQ(data, nullptr);
    }
}

TEST(XYChart, TrimWindowLeavesArraysGivenBeforeIt)
{
    std::vector<double> ten = {5, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto chart = newChart();
    chart->setPlotArea(10, 10, 180, 180);
    chart->addLineLayer(ten.data(), 10);  // 10 items: x index range 0..9
    chart->setTrimData(2, 3);
    chart->addLineLayer(ten.data(), 10);  // 3 items
    chart->layoutAxes();
    EXPECT_EQ(chart->xAxis()->getMinValue(), 0);
    EXPECT_EQ(chart->xAxis()->getMaxValue(), 9);

    auto trimmed = newChart();
    trimmed->setPlotArea(10, 10, 180, 180);
    trimmed->setTrimData(2, 3);
    trimmed->addLineLayer(ten.data(), 10);  // 3 items: x index range 0..2
    trimmed->layoutAxes();
    EXPECT_EQ(trimmed->xAxis()->getMinValue(), 0);
    EXPECT_EQ(trimmed->xAxis()->getMaxValue(), 2);
}

TEST(XYChart, FactoriesAddConfiguredLayers)
{
    std::vector<double> y = {3, 5, 4}, x = {1, 2, 4};
    auto chart = newChart();
    LineLayer* line = chart->addLineLayer(y.data(), 3, 0xFF0000u, "line");
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->getDataSet(0), nullptr);
    EXPECT_EQ(line->getDataSet(1), nullptr);
    // Spline and step-line factories add no data set for empty data.
    EXPECT_EQ(chart->addSplineLayer(nullptr, 0)->getDataSet(0), nullptr);
    EXPECT_EQ(chart->addStepLineLayer(y.data(), 0)->getDataSet(0), nullptr);
    EXPECT_NE(chart->addStepLineLayer(y.data(), 3)->getDataSet(0), nullptr);
    EXPECT_NE(chart->addTrendLayer2(x.data(), 3, y.data(), 3), nullptr);

    // A bar layer indents the x axis when nobody set it; one data set per
    // item for the coloured-bars form.
    auto bars = newChart();
    const uint32_t colours[] = {0xFF0000u, 0x00FF00u};
    BarLayer* coloured = bars->addBarLayer3(y.data(), 3, colours, 2, nullptr, 0);
    ASSERT_NE(coloured, nullptr);
    EXPECT_EQ(bars->xAxis()->getIndent(), 1);
    EXPECT_NE(coloured->getDataSet(2), nullptr);
    EXPECT_EQ(coloured->getDataSet(3), nullptr);
    // Box layers keep fixed data-set positions: a missing array is an empty
    // data set; the box layer names its first data set.
    auto boxes = newChart();
    BoxWhiskerLayer* box = boxes->addBoxLayer(y.data(), 3, x.data(), 3, 0xFF0000u, "range");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->getDataSet(4), nullptr);
    EXPECT_EQ(box->getDataSet(5), nullptr);
    HLOCLayer* hloc = boxes->addHLOCLayer(y.data(), 3, nullptr, 0, nullptr, 0, x.data(), 3);
    EXPECT_NE(hloc->getDataSet(3), nullptr);
    EXPECT_EQ(hloc->getDataSet(4), nullptr);
    EXPECT_EQ(boxes->addHLOCLayer2()->getDataSet(0), nullptr);
    AreaLayer* area = boxes->addAreaLayer(y.data(), 3, 0x00FF00u, "area");
    EXPECT_NE(area->getDataSet(0), nullptr);

    auto notIndented = newChart();
    notIndented->xAxis()->setIndent(false);
    notIndented->addBarLayer(y.data(), 3);
    EXPECT_EQ(notIndented->xAxis()->getIndent(), 0);
}

TEST(XYChart, ImageMapOfTheLayersFirstLayerFirst)
{
    std::vector<double> a = {10, 20, 30}, b = {15, 25, 5};
    auto one = newChart();
    one->setPlotArea(20, 20, 160, 160);
    LineLayer* only = one->addLineLayer(a.data(), 3, 0xFF0000u, "a");
    only->getDataSet(0)->setDataSymbol(1, 7);
    one->makeChart3();
    std::string whole = one->getHTMLImageMap("v.html");
    EXPECT_EQ(whole, only->getHTMLImageMap("v.html"));
    EXPECT_NE(whole.find("<area"), std::string::npos);

    auto two = newChart();
    two->setPlotArea(20, 20, 160, 160);
    LineLayer* first = two->addLineLayer(a.data(), 3, 0xFF0000u, "a");
    LineLayer* second = two->addLineLayer(b.data(), 3, 0x0000FFu, "b");
    two->makeChart3();
    std::string firstMap = first->getHTMLImageMap("v.html");
    std::string secondMap = second->getHTMLImageMap("v.html");
    EXPECT_EQ(std::string(two->getHTMLImageMap("v.html")), firstMap + secondMap);
}

TEST(XYChart, CoordinatesRoundHalfUpAndFollowSwapping)
{
    for (bool swap : {false, true}) {
        auto chart = newChart();
        chart->setPlotArea(0, 0, 100, 100);
        chart->swapXY(swap);
        chart->xAxis()->setLinearScale(0, 100);
        chart->yAxis()->setLinearScale(0, 100);
        chart->layoutAxes();
        if (!swap) {
            EXPECT_DOUBLE_EQ(chart->getExactXCoor(12.5), 12.5);
            EXPECT_EQ(chart->getXCoor(12.5), 13);
            EXPECT_EQ(chart->getXCoor(-2.5), -2);
            EXPECT_EQ(chart->getYCoor(25), 75);
        } else {
            // x runs up from the bottom edge, y right from the left edge.
            EXPECT_DOUBLE_EQ(chart->getExactXCoor(12.5), 87.5);
            EXPECT_EQ(chart->getXCoor(12.5), 88);
            EXPECT_EQ(chart->getYCoor(25), 25);
        }
        // Values off any scale still give a defined pixel.
        for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
            chart->getXCoor(v);
            chart->getYCoor(v);
        }
    }
}

TEST(XYChart, SidesOfTheStandardAxesFollowTheFlags)
{
    // sides of x, second x, y, second y
    struct Case {
        bool swap, xOnTop, yOnRight;
        int x, x2, y, y2;
    } cases[] = {
        {false, false, false, 2, 8, 4, 6}, {false, true, false, 8, 2, 4, 6}, {false, false, true, 2, 8, 6, 4},
        {true, false, false, 4, 6, 2, 8},  {true, true, false, 6, 4, 2, 8},  {true, false, true, 4, 6, 8, 2},
        {true, true, true, 6, 4, 8, 2},
    };
    for (const Case& c : cases) {
        auto chart = newChart();
        chart->swapXY(c.swap);
        chart->setXAxisOnTop(c.xOnTop);
        chart->setYAxisOnRight(c.yOnRight);
        EXPECT_EQ(chart->xAxis()->getSide(), c.x);
        EXPECT_EQ(chart->xAxis2()->getSide(), c.x2);
        EXPECT_EQ(chart->yAxis()->getSide(), c.y);
        EXPECT_EQ(chart->yAxis2()->getSide(), c.y2);
    }
    auto chart = newChart();
    chart->swapXY(true);
    chart->swapXY(false);
    EXPECT_EQ(chart->xAxis()->getSide(), 2);
    EXPECT_EQ(chart->xAxis2()->getSide(), 8);
    EXPECT_EQ(chart->yAxis()->getSide(), 4);
    EXPECT_EQ(chart->yAxis2()->getSide(), 6);
}

TEST(XYChart, MetricsDescribeThePlotArea)
{
    auto chart = newChart(700, 325);
    PlotArea* p = chart->setPlotArea(65, 25, 600, 175);
    EXPECT_EQ(p, chart->getPlotArea());
    EXPECT_EQ(p->getLeftX(), 65);
    EXPECT_EQ(p->getTopY(), 25);
    EXPECT_EQ(p->getWidth(), 600);
    EXPECT_EQ(p->getHeight(), 175);
    EXPECT_EQ(chart->getFrameMetric(0x202), 200);
    EXPECT_EQ(chart->getFrameMetric(0x204), 65);
    EXPECT_EQ(chart->getFrameMetric(0x206), 665);
    EXPECT_EQ(chart->getFrameMetric(0x208), 25);
    EXPECT_EQ(chart->getFrameMetric(0x2FF), 0);
    // Codes outside the plot family still reach the chart frame.
    chart->setRoundedFrame(0xFFFFFFu, 7, 0, 0, 0);
    EXPECT_EQ(chart->getFrameMetric(0x107), 7);
    chart->makeChart3();
    EXPECT_STREQ(chart->getChartMetrics(), "w=700&h=325&vl=65&vt=25&vw=600&vh=175");
}

TEST(XYChart, ZoneColoursSplitAtTheFinalScale)
{
    // The plot background is red below y = 30 and blue above it; x = 50
    // splits a second zone colour used for a layer-free band check.
    auto chart = newChart(120, 120, 0xFFFFFFu);
    chart->setPlotArea(10, 10, 100, 100, chart->yZoneColor(30, 0xFF0000u, 0x0000FFu), 0xFFFFFFFFu, 0xFF000000u,
                       0xFF000000u, 0xFF000000u);
    chart->xAxis()->setLinearScale(0, 100);
    chart->yAxis()->setLinearScale(0, 100);
    chart->xAxis()->setColors(0xFF000000u, 0xFF000000u);
    chart->yAxis()->setColors(0xFF000000u, 0xFF000000u);
    EXPECT_EQ(test::pixel(chart.get(), 60, 100), 0xFF0000u);  // y = 10
    EXPECT_EQ(test::pixel(chart.get(), 60, 50), 0x0000FFu);   // y = 60
    EXPECT_EQ(test::pixel(chart.get(), 60, 85), 0xFF0000u);   // y = 25

    auto swapped = newChart(120, 120, 0xFFFFFFu);
    swapped->swapXY(true);
    swapped->setPlotArea(10, 10, 100, 100, swapped->xZoneColor(30, 0xFF0000u, 0x0000FFu), 0xFFFFFFFFu, 0xFF000000u,
                         0xFF000000u, 0xFF000000u);
    swapped->xAxis()->setLinearScale(0, 100);
    swapped->yAxis()->setLinearScale(0, 100);
    // With swapped axes x runs upward: below x = 30 is the bottom part.
    EXPECT_EQ(test::pixel(swapped.get(), 60, 100), 0xFF0000u);
    EXPECT_EQ(test::pixel(swapped.get(), 60, 50), 0x0000FFu);
}

}  // namespace
}  // namespace pv

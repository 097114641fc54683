// The XY chart's layout: ranges gathered from the layers, default scale
// extensions by layer kind, symmetric ranges, logarithmic ranges that touch
// 0, index and copied x scales, percentage axes, axes at the origin and the
// packing of the plot area. Expected ranges are worked out by hand from the
// extension rule: with rounding off, a range [lo, hi] grows by t and b of
// its final size, (hi - lo) * t / (1 - t - b) on top, and starts at 0 when
// lo <= affinity * hi.

#include "chartlib/chart/PlotArea.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pv {
namespace {

using test::ChartPtr;
using test::newChart;
using test::painterOf;

struct Range {
    double lo, hi;
};

void expectRange(Axis* a, double lo, double hi, const std::string& what)
{
    EXPECT_NEAR(a->getMinValue(), lo, 1e-9 * (1 + std::fabs(lo))) << what;
    EXPECT_NEAR(a->getMaxValue(), hi, 1e-9 * (1 + std::fabs(hi))) << what;
}

ChartPtr unroundedChart()
{
    auto chart = newChart(300, 250);
    chart->setPlotArea(40, 20, 220, 180);
    for (Axis* a : {chart->xAxis(), chart->yAxis(), chart->xAxis2(), chart->yAxis2()}) a->setRounding(false, false);
    return chart;
}

TEST(XYChartLayout, LayersWithoutXValuesFixTheXAxisToTheirIndexes)
{
    std::vector<double> y = {3, 7, 5, 9, 4};
    auto chart = newChart();
    chart->setPlotArea(30, 10, 150, 150);
    chart->addLineLayer(y.data(), 5);
    chart->layoutAxes();
    expectRange(chart->xAxis(), 0, 4, "x");
    // The second x axis shows exactly the x axis' limits.
    expectRange(chart->xAxis2(), 0, 4, "x2");
}

TEST(XYChartLayout, DefaultExtensionsFollowTheLayerKind)
{
    std::vector<double> x = {10, 15, 20}, y = {10, 14, 20};
    {
        // Line: y (0.1, 0.1, affinity 0.8): 10 <= 16 starts at 0; 20 + 20 * 0.1 / 0.9.
        // x from explicit values: no extension at all.
        auto chart = unroundedChart();
        chart->addLineLayer(y.data(), 3)->setXData(x.data(), 3);
        chart->layoutAxes();
        expectRange(chart->yAxis(), 0, 20 + 2.0 / 0.9, "line y");
        expectRange(chart->xAxis(), 10, 20, "line x");
    }
    {
        // Scatter: x (0.05, 0.05, 0.25): 10 > 5, so both ends grow by 10 * 0.05 / 0.9.
        auto chart = unroundedChart();
        chart->addScatterLayer(x.data(), 3, y.data(), 3);
        chart->layoutAxes();
        expectRange(chart->xAxis(), 10 - 0.5 / 0.9, 20 + 0.5 / 0.9, "scatter x");
        expectRange(chart->yAxis(), 0, 20 + 2.0 / 0.9, "scatter y");
    }
    {
        // An x axis at the origin gives the y axis the (0.05, 0.05, 0.25) set.
        auto chart = unroundedChart();
        chart->addLineLayer(y.data(), 3)->setXData(x.data(), 3);
        chart->setAxisAtOrigin(kXAxisAtOrigin);
        chart->layoutAxes();
        expectRange(chart->yAxis(), 10 - 0.5 / 0.9, 20 + 0.5 / 0.9, "origin y");
    }
    // Price layers: y (0.1, 0.1, no zero affinity): both ends grow by
    // 10 * 0.1 / 0.8. A box-whisker layer sets no hint: the line defaults.
    const double high[] = {20, 18}, low[] = {10, 12}, open[] = {12, 15}, close[] = {15, 16};
    {
        auto chart = unroundedChart();
        chart->addHLOCLayer(high, 2, low, 2, open, 2, close, 2);
        chart->layoutAxes();
        expectRange(chart->yAxis(), 10 - 1.25, 20 + 1.25, "HLOC y");
        EXPECT_EQ(chart->xAxis()->getIndent(), 1);
    }
    {
        auto chart = unroundedChart();
        chart->addCandleStickLayer(high, 2, low, 2, open, 2, close, 2);
        chart->layoutAxes();
        expectRange(chart->yAxis(), 10 - 1.25, 20 + 1.25, "candlestick y");
    }
    {
        auto chart = unroundedChart();
        chart->addBoxWhiskerLayer(high, 2, low, 2, nullptr, 0, nullptr, 0, nullptr, 0);
        chart->layoutAxes();
        expectRange(chart->yAxis(), 0, 20 + 2.0 / 0.9, "box-whisker y");
    }
}

TEST(XYChartLayout, SymmetricRanges)
{
    struct Case {
        int symmetry;
        std::vector<double> x, y;
        Range xRange, yRange;
    } cases[] = {
        {kXYAxisSymmetric, {-3, 1}, {-1, 8}, {-8, 8}, {-8, 8}},
        {kYAxisSymmetricIfNeeded, {0, 1}, {0, 10}, {0, 1}, {0, 10}},
        {kYAxisSymmetricIfNeeded, {0, 1}, {-1, 10}, {0, 1}, {-10, 10}},
        {kXAxisSymmetric, {2, 5}, {1, 2}, {-5, 5}, {1, 2}},
        {kXAxisSymmetricIfNeeded, {2, 5}, {1, 2}, {2, 5}, {1, 2}},
        {kXYAxisSymmetricIfNeeded, {1, 2}, {-4, 3}, {1, 2}, {-4, 4}},
    };
    for (const Case& c : cases) {
        auto chart = unroundedChart();
        chart->xAxis()->setAutoScale(0, 0, 0);
        chart->yAxis()->setAutoScale(0, 0, 0);
        chart->addLineLayer(c.y.data(), 2)->setXData(c.x.data(), 2);
        chart->setAxisAtOrigin(0, c.symmetry);
        chart->layoutAxes();
        std::string what = "symmetry " + std::to_string(c.symmetry);
        expectRange(chart->xAxis(), c.xRange.lo, c.xRange.hi, what + " x");
        expectRange(chart->yAxis(), c.yRange.lo, c.yRange.hi, what + " y");
    }
}

TEST(XYChartLayout, LogarithmicRangesNeverTouchZero)
{
    struct Case {
        std::vector<double> y;
        Range expected;
    } cases[] = {
        {{0, 5, 1000}, {0.1, 1000}},      // 1000 / 10000 is below the smallest positive value
        {{0, 0.01, 1000}, {0.01, 1000}},  // the smallest positive value is lower still
        {{-1, 5, 1000}, {0.1, 1000}},     // the smaller negative side is dropped
        {{-1000, -5, 1}, {-1000, -0.1}},  // the smaller positive side is dropped
        {{-1000, -0.02, 0}, {-1000, -0.02}},
    };
    for (const Case& c : cases) {
        auto chart = unroundedChart();
        chart->yAxis()->setLogScaleMode(true);
        chart->yAxis()->setAutoScale(0, 0, 0);
        chart->addLineLayer(c.y.data(), int(c.y.size()));
        chart->layoutAxes();
        expectRange(chart->yAxis(), c.expected.lo, c.expected.hi, "log y from " + std::to_string(c.y[0]));
    }
}

TEST(XYChartLayout, PercentageLayerGivesItsOwnRangeAndLabelFormat)
{
    std::vector<double> a = {1, 2, 3}, b = {3, 2, 1}, big = {500, 900, 700};
    auto chart = newChart();
    chart->setPlotArea(30, 10, 150, 150);
    chart->addLineLayer(big.data(), 3);
    BarLayer* percent = chart->addBarLayer2(kPercentage);
    percent->addDataSet(a.data(), 3);
    percent->addDataSet(b.data(), 3);
    chart->addLineLayer(big.data(), 3);  // after the percentage layer: ignored for the y range
    chart->layoutAxes();
    // The percentage layer replaces what was gathered before it.
    expectRange(chart->yAxis(), 0, 100, "percentage y");
    auto format = chart->yAxis()->getFirstFormat();
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(*format, "{value}%");

    // A format the user gave stays.
    auto formatted = newChart();
    formatted->setPlotArea(30, 10, 150, 150);
    formatted->yAxis()->setLabelFormat("{value|1}");
    formatted->addBarLayer2(kPercentage)->addDataSet(a.data(), 3);
    formatted->layoutAxes();
    EXPECT_EQ(formatted->yAxis()->getFirstFormat().value_or(""), "{value|1}");
}

TEST(XYChartLayout, XAxisAtOriginSitsAtZeroOrAtTheEndNearestIt)
{
    std::vector<double> y = {-5, 10};
    {
        auto chart = newChart();
        chart->setPlotArea(20, 20, 160, 150);
        chart->yAxis()->setLinearScale(-5, 10);
        chart->addLineLayer(y.data(), 2);
        chart->setAxisAtOrigin(kXAxisAtOrigin);
        chart->layoutAxes();
        AxisPainter& x = painterOf(chart->xAxis());
        EXPECT_EQ(x.originY, chart->getYCoor(0));
        EXPECT_EQ(x.originY, 20 + 100);  // 10 of 15 units down a 150-pixel axis
        EXPECT_EQ(chart->xAxis()->getSide(), 2);
        // The y axis is active (it has data): the x axis' labels keep clear
        // of the left edge; no second y axis.
        EXPECT_EQ(x.crossingPos1, 20);
        EXPECT_EQ(x.crossingPos2, 0x7FFFFFFF);
    }
    {
        auto chart = newChart();
        chart->setPlotArea(20, 20, 160, 150);
        chart->yAxis()->setLinearScale(3, 10);
        chart->addLineLayer(y.data(), 2);
        chart->setAxisAtOrigin(kXAxisAtOrigin);
        chart->layoutAxes();
        AxisPainter& x = painterOf(chart->xAxis());
        EXPECT_EQ(x.originY, 170);  // the bottom edge: y = 3
        EXPECT_EQ(chart->xAxis()->getSide(), 2);
        EXPECT_EQ(x.crossingPos1, 0x7FFFFFFF);
    }
}

TEST(XYChartLayout, PackedPlotAreaLeavesRoomForTheAxes)
{
    std::vector<double> y = {12345, 67890, 23456};
    auto chart = newChart(400, 300);
    chart->addLineLayer(y.data(), 3);
    chart->yAxis()->setTitle("Counts");
    chart->xAxis()->setTitle("Index");
    chart->packPlotArea(10, 10, 390, 290);
    PlotArea* p = chart->getPlotArea();
    int leftRoom = chart->yAxis()->getThickness(), bottomRoom = chart->xAxis()->getThickness();
    EXPECT_GT(leftRoom, 0);
    EXPECT_EQ(p->getLeftX(), 10 + leftRoom);
    EXPECT_EQ(p->getLeftX() + p->getWidth(), 390 - chart->yAxis2()->getThickness());
    EXPECT_EQ(p->getTopY(), 10 + chart->xAxis2()->getThickness());
    EXPECT_EQ(p->getTopY() + p->getHeight(), 290 - bottomRoom);

    // A box too small for the axes and the minimum size grows outward; the
    // plot area keeps at least the minimum.
    auto tiny = newChart(400, 300);
    tiny->addLineLayer(y.data(), 3);
    tiny->packPlotArea(100, 100, 105, 105, 50, 40);
    EXPECT_GE(tiny->getPlotArea()->getWidth(), 50);
    EXPECT_GE(tiny->getPlotArea()->getHeight(), 40);
    // An inverted box leaves that dimension as it was.
    auto inverted = newChart(400, 300);
    inverted->setPlotArea(20, 30, 200, 100);
    inverted->packPlotArea(300, 300, 100, 100);
    EXPECT_EQ(inverted->getPlotArea()->getWidth(), 200);
    EXPECT_EQ(inverted->getPlotArea()->getHeight(), 100);
}

TEST(XYChartLayout, BadDataNeitherCrashesNorHangs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<double> x, y;
        bool symbols = true;
    } cases[] = {
        {"empty", {}, {}},
        {"one point", {5}, {7}},
        {"all NaN", {nan, nan, nan}, {nan, nan, nan}},
        {"x out of order", {5, 1, 9, 3}, {1, 2, 3, 4}},
        // Symbols of points far off the chart wait for the symbol drawing to
        // hold such positions (requested of its owner).
        {"infinite values", {1, 2, 3}, {inf, -inf, 2}, false},
        {"no-value marker", {1, 2}, {1.7e308, 1.7e308}},
    };
    for (const Case& c : cases) {
        for (bool log : {false, true}) {
            auto chart = newChart(200, 150);
            chart->setPlotArea(30, 10, 150, 110);
            if (log) chart->yAxis()->setLogScaleMode(true);
            LineLayer* l = chart->addLineLayer(c.y.data(), int(c.y.size()));
            if (!c.x.empty()) l->setXData(c.x.data(), int(c.x.size()));
            if (c.symbols) chart->addScatterLayer(c.x.data(), int(c.x.size()), c.y.data(), int(c.y.size()));
            const unsigned char* bytes = nullptr;
            int length = 0;
            EXPECT_TRUE(chart->makeChart2(kPNG, bytes, length)) << c.name;
            EXPECT_GT(length, 0) << c.name;
        }
    }
    // No layers at all.
    auto empty = newChart(200, 150);
    empty->setPlotArea(30, 10, 150, 110);
    const unsigned char* bytes = nullptr;
    int length = 0;
    EXPECT_TRUE(empty->makeChart2(kPNG, bytes, length));
    EXPECT_EQ(empty->getHTMLImageMap("x.html"), nullptr);
}

}  // namespace
}  // namespace pv

// Trend and vector layers inside an XY chart: where the trend line and its
// bands land, the end-point arrows that need the axes, and their hot spots
// in the chart's image map.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/layers/TrendLayerImpl.h"
#include "chartlib/layers/VectorLayerImpl.h"
#include "chartlib/layers/tests/LayerTestSupport.h"

namespace pv {
namespace {

using testing::kRed;
using testing::kWhite;
using testing::kTrendX;
using testing::kTrendY;

using test::pixel;
constexpr uint32_t kBand = 0x80C0FF;

// A 300x200 chart, plot area 50,20 200x150 without grid, x 0..6, y 0..12:
// 1 x unit = 200/6 px, 1 y unit = 12.5 px.
test::ChartPtr chartWithScales()
{
    test::ChartPtr c = test::newChart(300, 200, 0xFFFFFF);
    c->setPlotArea(50, 20, 200, 150, 0xFFFFFF, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF000000u);
    c->xAxis()->setLinearScale(0, 6, 1);
    c->yAxis()->setLinearScale(0, 12, 2);
    return c;
}

TrendLayer* addTrend(XYChart* c)
{
    TrendLayer* t = createTrendLayer();
    c->addLayer(t);
    t->addDataSet(kTrendY.data(), 5, kRed, "fit")->setLineWidth(3);
    t->setXData(kTrendX.data(), 5);
    return t;
}

TEST(TrendLayerChart, StraightLineRunsThroughTheFitAcrossThePlot)
{
    test::ChartPtr c = chartWithScales();
    addTrend(c.get());
    c->makeChart3();  // coordinates exist once the chart is laid out
    // y = 1.99 x + 0.05 at the plot's edges and in the middle.
    for (double x : {0.3, 3.0, 5.7}) {
        const int px = c->getXCoor(x), py = c->getYCoor(1.99 * x + 0.05);
        EXPECT_EQ(pixel(c.get(), px, py), kRed) << "x " << x;
        EXPECT_EQ(pixel(c.get(), px, py - 6), kWhite) << "x " << x;
    }
}

TEST(TrendLayerChart, LongSeriesLineFollowsEveryPointThere)
{
    // y = 2 x + 1 over 5000 points, with what is not a point at the ends of
    // the first block of 2048 and past the x values: an outlier without x,
    // a missing y, and a last item that has no x at all.
    constexpr int kCount = 5000;
    std::vector<double> x(kCount - 1), y(kCount);
    for (int i = 0; i < kCount; ++i) {
        if (i < kCount - 1) x[i] = i;
        y[i] = 2.0 * i + 1;
    }
    x[2047] = std::nan("");
    y[2047] = 1e6;
    y[2048] = kNoValue;
    y[kCount - 1] = -1e6;
    test::ChartPtr c = test::newChart(300, 200, 0xFFFFFF);
    c->setPlotArea(50, 20, 200, 150);
    c->xAxis()->setLinearScale(0, 5000, 1000);
    c->yAxis()->setLinearScale(0, 10000, 2000);
    TrendLayer* t = createTrendLayer();
    c->addLayer(t);
    t->addDataSet(y.data(), kCount, kRed);
    t->setXData(x.data(), kCount - 1);
    c->makeChart3();
    // 25 x units and 66.7 y units to the pixel: the line of the exact fit.
    for (int column : {0, 60, 199}) {
        const double v = 2.0 * column * 25 + 1;
        EXPECT_NEAR(t->getLine()->value(column), 150 - v * 150 / 10000, 1e-6) << "column " << column;
    }
}

TEST(TrendLayerChart, PredictionBandIsFilledAroundTheLine)
{
    test::ChartPtr c = chartWithScales();
    TrendLayer* t = addTrend(c.get());
    t->addPredictionBand(0.95, kBand);
    c->makeChart3();
    // Half width at the mean x: 0.149443 * sqrt(1.2) * t(0.975, 3) = 0.521 = 6.5 px.
    const int px = c->getXCoor(3), py = c->getYCoor(1.99 * 3 + 0.05);
    EXPECT_EQ(pixel(c.get(), px, py - 4), kBand);
    EXPECT_EQ(pixel(c.get(), px, py + 4), kBand);
    EXPECT_EQ(pixel(c.get(), px, py - 9), kWhite);
    EXPECT_EQ(pixel(c.get(), px, py + 9), kWhite);
    EXPECT_EQ(pixel(c.get(), px, py), kRed);  // the line stays on top
}

TEST(TrendLayerChart, HotSpotBandFollowsTheLine)
{
    test::ChartPtr c = chartWithScales();
    TrendLayer* t = addTrend(c.get());
    t->setImageMapWidth(4);
    c->makeChart3();
    const std::string map = c->getHTMLImageMap("u", "", "");
    EXPECT_NE(map.find("shape=\"poly\""), std::string::npos) << map;
    EXPECT_NE(map.find("dataSetName=fit"), std::string::npos) << map;
    EXPECT_EQ(map.find("<area", map.find("<area") + 1), std::string::npos) << "one area only: " << map;
}

TEST(TrendLayerChart, CurvedModelsDrawAndFewPointsDrawNoBands)
{
    for (int type : {2, 3, -1, -2}) {
        test::ChartPtr c = chartWithScales();
        TrendLayer* t = addTrend(c.get());
        t->setRegressionType(type);
        t->addConfidenceBand(0.95, kBand);
        c->makeChart3();  // no crash, whatever the model answers
        const int px = c->getXCoor(3);
        bool red = false;
        for (int y = 20; y < 170; ++y) red = red || pixel(c.get(), px, y) == kRed;
        EXPECT_TRUE(red) << "type " << type;
    }
    test::ChartPtr c = chartWithScales();
    TrendLayer* t = createTrendLayer();
    c->addLayer(t);
    const std::vector<double> two = {1, 3};
    t->addDataSet(two.data(), 2, kRed);
    t->addConfidenceBand(0.95, kBand);  // no degree of freedom: no band
    c->makeChart3();
    for (int y = 20; y < 170; ++y) ASSERT_NE(pixel(c.get(), c->getXCoor(0.5), y), kBand) << y;
}

// Orders up to 255 are allowed: every one draws a curve that follows the
// data and reports finite statistics, on small x values and on chart times.
TEST(TrendLayerChart, EveryAllowedOrderDrawsAndGivesFiniteStatistics)
{
    constexpr int kPoints = 300;
    std::vector<double> index(kPoints), times(kPoints), y(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        index[i] = i;
        times[i] = 63424166400.0 + 10.0 * i;
        y[i] = 6 + 4 * std::sin(i / 40.0) + 0.05 * ((i * 7919) % 13 - 6) / 6.0;
    }
    for (const std::vector<double>* x : {&index, &times}) {
        double lowOrderCorrelation = 0;
        for (int order : {2, 100, 200, 255}) {
            SCOPED_TRACE(::testing::Message() << "order " << order << (x == &times ? ", chart times" : ""));
            test::ChartPtr c = test::newChart(300, 200, 0xFFFFFF);
            c->setPlotArea(50, 20, 200, 150, 0xFFFFFF, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF000000u);
            c->xAxis()->setLinearScale(x->front(), x->back());
            c->yAxis()->setLinearScale(0, 12, 2);
            TrendLayer* t = createTrendLayer();
            c->addLayer(t);
            t->addDataSet(y.data(), kPoints, kRed);
            t->setXData(x->data(), kPoints);
            t->setRegressionType(order);
            DrawArea* d = c->makeChart3();
            d->resolvePixels();
            // The curve passes near every third point (a parabola cannot
            // follow this data, but it is drawn).
            int near = 0;
            for (int i = 0; i < kPoints; i += 3) {
                const int px = c->getXCoor((*x)[i]), py = c->getYCoor(y[i]);
                bool found = false;
                for (int dy = -6; dy <= 6 && !found; ++dy) {
                    // The anti-aliased curve: mostly red, whatever the blend.
                    const uint32_t p = d->getPixel(px, py + dy);
                    found = (p >> 16 & 0xFF) > 0xC0 && (p >> 8 & 0xFF) < 0x90 && (p & 0xFF) < 0x90;
                }
                near += found;
            }
            EXPECT_GE(near, order == 2 ? 5 : 95) << near;
            const double r = t->getCorrelation(), s = t->getStdError();
            EXPECT_TRUE(std::isfinite(r) && r >= 0 && r <= 1) << r;
            EXPECT_TRUE(std::isfinite(s) && s >= 0) << s;
            for (int i : {0, 1, order}) EXPECT_FALSE(std::isnan(t->getCoefficient(i))) << i;
            // A higher order fits at least as well as a lower one.
            if (order == 2) lowOrderCorrelation = r;
            else EXPECT_GE(r, lowOrderCorrelation - 1e-9);
        }
    }
}

TEST(TrendLayerChart, StraightFitsWithoutAnyPointDrawNothing)
{
    for (int type : {0, 1}) {
        test::ChartPtr c = chartWithScales();
        TrendLayer* t = createTrendLayer();
        c->addLayer(t);
        const std::vector<double> missing = {kNoValue, kNoValue, kNoValue};
        t->addDataSet(missing.data(), 3, kRed);
        t->setRegressionType(type);
        DrawArea* d = c->makeChart3();
        d->resolvePixels();
        int red = 0;
        for (int y = 20; y < 170; ++y)
            for (int x = 50; x < 250; ++x) red += (d->getPixel(x, y) & 0xFFFFFFu) == kRed;
        EXPECT_EQ(red, 0) << "type " << type;
        EXPECT_EQ(t->getIntercept(), kNoValue) << "type " << type;
    }
}

TEST(VectorLayerChart, EndPointArrowsRunToTheNextItem)
{
    test::ChartPtr c = chartWithScales();
    auto* v = new VectorLayerImpl();
    c->addLayer(v);
    const std::vector<double> y = {2, 2, 8};
    v->addDataSet(y.data(), 3, kRed);
    v->setXData(kTrendX.data(), 3);
    v->setVector(nullptr, 0, nullptr, 0, kEndPoints);
    c->makeChart3();
    VectorLayerImpl::Arrow a{};
    ASSERT_TRUE(v->computeArrow(0, 0, a));
    EXPECT_DOUBLE_EQ(a.direction, 90);  // to the right
    EXPECT_NEAR(a.length, c->getXCoor(2) - c->getXCoor(1), 1e-9);
    ASSERT_TRUE(v->computeArrow(0, 1, a));
    const double dx = c->getXCoor(3) - c->getXCoor(2), dy = c->getYCoor(2) - c->getYCoor(8);
    EXPECT_NEAR(a.direction, std::atan2(dx, dy) * 180 / M_PI, 1e-9);
    EXPECT_FALSE(v->computeArrow(0, 2, a));  // the last item has no end point
}

// An end-point arrow's label stands beside the middle of the arrow: across
// from x 1 to 5 (pixels 83 to 217), up from y 2 to 10 (pixels 145 to 45).
TEST(VectorLayerChart, EndPointArrowLabelIsBesideTheArrowsMiddle)
{
    struct Case {
        double x0, y0, x1, y1;
        bool across;
        double middle;
    };
    for (const Case& k : {Case{1, 6, 5, 6, true, 150}, Case{3, 2, 3, 10, false, 95}}) {
        test::ChartPtr c = chartWithScales();
        VectorLayer* v = createVectorLayer();
        c->addLayer(v);
        const std::vector<double> y = {k.y0, k.y1}, x = {k.x0, k.x1};
        v->addDataSet(y.data(), 2, kRed);
        v->setXData(x.data(), 2);
        v->setVector(nullptr, 0, nullptr, 0, kEndPoints);
        v->setDataLabelFormat("MMM");
        v->setDataLabelStyle("", 8, 0x0000FF);
        DrawArea* d = c->makeChart3();
        d->resolvePixels();
        int from = 300, to = -1;
        for (int py = 21; py < 169; ++py)
            for (int px = 51; px < 250; ++px)
                if ((d->getPixel(px, py) & 0xFFFFFFu) == 0x0000FF) {
                    const int at = k.across ? px : py;
                    from = std::min(from, at), to = std::max(to, at);
                }
        ASSERT_GE(to, from);
        EXPECT_NEAR((from + to) / 2.0, k.middle, 1.5) << (k.across ? "across" : "up");
    }
}

TEST(VectorLayerChart, PixelArrowTipIsAboveThePoint)
{
    test::ChartPtr c = chartWithScales();
    VectorLayer* v = createVectorLayer();
    c->addLayer(v);
    const std::vector<double> y = {4}, x = {3}, len = {40}, dir = {0};
    v->addDataSet(y.data(), 1, kRed);
    v->setXData(x.data(), 1);
    v->setVector(len.data(), 1, dir.data(), 1, kPixelScale);
    c->makeChart3();
    const int px = c->getXCoor(3), py = c->getYCoor(4);
    EXPECT_EQ(pixel(c.get(), px, py - 20), kRed);  // the stem
    EXPECT_EQ(pixel(c.get(), px, py - 38), kRed);  // near the tip
    EXPECT_EQ(pixel(c.get(), px, py - 45), kWhite);
}

}  // namespace
}  // namespace pv

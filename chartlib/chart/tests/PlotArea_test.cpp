// The plot area as painted: default and explicit grids, one-colour and band
// backgrounds, quadrant colours, background images, the layers' order
// relative to the grid and to each other, clipping and the border.
// Positions come from the chart's own coordinates of round values on fixed
// scales; colours are the ones asked for.

#include "chartlib/chart/PlotArea.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/draw/raster/LineImpl.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace pv {
namespace {

using pv::testing::kRed;
using pv::testing::kGreen;
using pv::testing::kBlue;

using test::ChartPtr;
using test::newChart;
using test::pixel;

constexpr uint32_t kNone = 0xFF000000u;
constexpr uint32_t kYellow = 0xFFFF00u;

// A 200 x 200 chart, plot area 20..180 both ways, scales -- unless given --
// 0..100 with ticks every 25 (offsets 0, 40, 80, 120, 160 pixels).
ChartPtr scaledChart(uint32_t chartBg = 0xFFFFFFu, bool viaSetPlotArea = false, double lo = 0, double hi = 100,
                     double step = 25)
{
    auto chart = newChart(200, 200, chartBg);
    if (viaSetPlotArea)
        chart->setPlotArea(20, 20, 160, 160);
    else
        chart->packPlotArea(20, 20, 180, 180);  // sets the rectangle, keeps the plot area's own defaults
    for (Axis* a : {chart->xAxis(), chart->yAxis()}) {
        a->setLinearScale(lo, hi, step);
        a->setColors(kNone, kNone);  // axes out of the way of the pixels looked at
    }
    return chart;
}

TEST(PlotArea, NewPlotAreaHasALightGridBothWaysAndALineColourBorder)
{
    auto chart = scaledChart();
    // packPlotArea placed the plot inside the box less the axes' room.
    PlotArea* p = chart->getPlotArea();
    int left = p->getLeftX(), top = p->getTopY(), right = left + p->getWidth(), bottom = top + p->getHeight();
    chart->layoutAxes();
    int y50 = chart->getYCoor(50), x50 = chart->getXCoor(50);
    EXPECT_EQ(pixel(chart.get(), left + 5, y50), 0xE0E0E0u);
    EXPECT_EQ(pixel(chart.get(), x50, top + 5), 0xE0E0E0u);
    int x12 = chart->getXCoor(12), y62 = chart->getYCoor(62);
    EXPECT_EQ(pixel(chart.get(), x12, y62), 0xFFFFFFu);    // no background
    EXPECT_EQ(pixel(chart.get(), right, y62), 0x000000u);  // border
    EXPECT_EQ(pixel(chart.get(), x12, top), 0x000000u);
    EXPECT_EQ(pixel(chart.get(), left, y62), 0x000000u);
    EXPECT_EQ(pixel(chart.get(), x12, bottom), 0x000000u);
}

TEST(PlotArea, SetPlotAreaDefaultsGiveHorizontalGridLinesOnly)
{
    auto chart = scaledChart(0xFFFFFFu, true);
    chart->layoutAxes();
    int y50 = chart->getYCoor(50), x50 = chart->getXCoor(50);
    EXPECT_EQ(pixel(chart.get(), 25, y50), 0xC0C0C0u);
    EXPECT_EQ(pixel(chart.get(), x50, 40), 0xFFFFFFu);
}

TEST(PlotArea, GridColoursAndWidthsFollowTheirDefaults)
{
    // Vertical lines take the horizontal colour and width while unset;
    // minor lines take the major ones.
    auto chart = scaledChart(0xFFFFFFu, true);
    chart->getPlotArea()->setGridColor(kRed, 0xFFFFFFFFu);
    chart->getPlotArea()->setGridWidth(3);
    chart->layoutAxes();
    int y50 = chart->getYCoor(50), x50 = chart->getXCoor(50);
    for (int d : {-1, 0, 1}) {
        EXPECT_EQ(pixel(chart.get(), 30, y50 + d), kRed) << d;
        EXPECT_EQ(pixel(chart.get(), x50 + d, 30), kRed) << d;
    }
    EXPECT_EQ(pixel(chart.get(), 30, y50 + 3), 0xFFFFFFu);

    // A grid axis replaces the standard axis' ticks: ticks every 50 only.
    auto byAxis = scaledChart(0xFFFFFFu, true);
    Axis* extra = byAxis->addAxis(4, 30);
    extra->setLinearScale(0, 100, 50);
    byAxis->getPlotArea()->setGridAxis(nullptr, extra);
    byAxis->getPlotArea()->setGridColor(kBlue);
    byAxis->layoutAxes();
    EXPECT_EQ(pixel(byAxis.get(), 30, byAxis->getYCoor(50)), kBlue);
    EXPECT_EQ(pixel(byAxis.get(), 30, byAxis->getYCoor(25)), 0xFFFFFFu);
}

TEST(PlotArea, AlternatingBandsFollowTheTicks)
{
    struct Case {
        bool horizontal;
        uint32_t c1, c2;
        uint32_t lowerOrLeft, upperOrRight;
    } cases[] = {
        {true, 0xFFFFFFu, 0xEEEEEEu, 0xFFFFFFu, 0xEEEEEEu},
        {true, kNone, 0xEEEEEEu, 0x808080u, 0xEEEEEEu},  // a transparent band shows the chart
        {false, kRed, kBlue, kRed, kBlue},
    };
    for (const Case& c : cases) {
        // Ticks at 0, 50 and 100: two bands.
        auto chart = scaledChart(0x808080u, true, 0, 100, 50);
        chart->getPlotArea()->setAltBgColor(c.horizontal, c.c1, c.c2);
        chart->getPlotArea()->setGridColor(kNone, kNone);
        if (c.horizontal) {
            EXPECT_EQ(pixel(chart.get(), 100, 140), c.lowerOrLeft);
            EXPECT_EQ(pixel(chart.get(), 100, 60), c.upperOrRight);
        } else {
            EXPECT_EQ(pixel(chart.get(), 60, 100), c.lowerOrLeft);
            EXPECT_EQ(pixel(chart.get(), 140, 100), c.upperOrRight);
        }
    }
}

TEST(PlotArea, QuadrantColoursSplitAtTheZeroValues)
{
    {
        auto chart = scaledChart(0xFFFFFFu, true, -10, 10, 5);
        chart->xAxis()->setLinearScale(-5, 5, 5);
        chart->getPlotArea()->set4QBgColor(kRed, kGreen, kBlue, kYellow);
        chart->getPlotArea()->setGridColor(kNone, kNone);
        EXPECT_EQ(pixel(chart.get(), 140, 60), kRed);
        EXPECT_EQ(pixel(chart.get(), 60, 60), kGreen);
        EXPECT_EQ(pixel(chart.get(), 60, 140), kBlue);
        EXPECT_EQ(pixel(chart.get(), 140, 140), kYellow);
    }
    {
        // 0 left of the x range: the whole plot is the right-hand pair.
        auto chart = scaledChart(0xFFFFFFu, true, -10, 10, 5);
        chart->xAxis()->setLinearScale(1, 5, 1);
        chart->getPlotArea()->set4QBgColor(kRed, kGreen, kBlue, kYellow);
        chart->getPlotArea()->setGridColor(kNone, kNone);
        EXPECT_EQ(pixel(chart.get(), 40, 60), kRed);
        EXPECT_EQ(pixel(chart.get(), 40, 140), kYellow);
    }
}

TEST(PlotArea, BackgroundImageIsPlacedOrTiledInsideThePlot)
{
    // A 10 x 10 image: red left half, blue right half.
    test::ScratchDir dir;
    std::string file = dir.file("half.png");
    {
        test::SurfacePtr image = test::newSurface(10, 10, kBlue);
        image->rect(0, 0, 4, 9, kRed, kRed, 0);
        ASSERT_TRUE(image->out(file.c_str()));
    }
    {
        // Tiled from the plot's top-left corner: every 10 pixels red then blue.
        auto chart = scaledChart(0xFFFFFFu, true);
        chart->getPlotArea()->setBackground2(file.c_str(), 0);
        chart->getPlotArea()->setGridColor(kNone, kNone);
        for (int x : {22, 32, 92}) EXPECT_EQ(pixel(chart.get(), x, 50), kRed) << x;
        for (int x : {27, 37, 97}) EXPECT_EQ(pixel(chart.get(), x, 50), kBlue) << x;
    }
    {
        // Centred (alignment 5): only the middle of the plot is covered.
        auto chart = scaledChart(0xFFFFFFu, true);
        chart->getPlotArea()->setBackground2(file.c_str(), 5);
        chart->getPlotArea()->setGridColor(kNone, kNone);
        EXPECT_EQ(pixel(chart.get(), 97, 100), kRed);
        EXPECT_EQ(pixel(chart.get(), 103, 100), kBlue);
        EXPECT_EQ(pixel(chart.get(), 40, 40), 0xFFFFFFu);
    }
    {
        // A file that does not load leaves the plain background.
        auto chart = scaledChart(0xFFFFFFu, true);
        chart->getPlotArea()->setBackground2(dir.file("missing.png").c_str(), 0);
        EXPECT_EQ(pixel(chart.get(), 40, 40), 0xFFFFFFu);
    }
}

// Three thick horizontal lines at y = 50 in red, green and black: the one
// painted last shows.
struct ThreeLayers {
    ChartPtr chart = scaledChart(0xFFFFFFu, true);
    LineLayer* layers[3];
    ThreeLayers()
    {
        std::vector<double> y = {50, 50};
        uint32_t colours[3] = {kRed, kGreen, 0x000000u};
        for (int i = 0; i < 3; ++i) {
            layers[i] = chart->addLineLayer(y.data(), 2, colours[i]);
            layers[i]->setLineWidth(7);
        }
        chart->getPlotArea()->setGridColor(kBlue);
        chart->layoutAxes();
    }
    uint32_t onTheLines() { return pixel(chart.get(), chart->getXCoor(0.6), chart->getYCoor(50)); }
};

TEST(PlotArea, FirstLayerIsPaintedLastAndTheGridLiesUnderTheLayers)
{
    ThreeLayers t;
    EXPECT_EQ(t.onTheLines(), kRed);
}

TEST(PlotArea, LayersKeptBeforeTheGridLieUnderIt)
{
    ThreeLayers t;
    t.chart->getPlotArea()->moveGridBefore(t.layers[0]);
    EXPECT_EQ(t.onTheLines(), kBlue);

    ThreeLayers none;
    none.chart->getPlotArea()->moveGridBefore();
    EXPECT_EQ(none.onTheLines(), kRed);

    // Only the last layer is kept before the grid: the first still covers it.
    ThreeLayers last;
    last.chart->getPlotArea()->moveGridBefore(last.layers[2]);
    EXPECT_EQ(last.onTheLines(), kRed);
}

TEST(PlotArea, LayersMoveToTheFrontAndToTheBack)
{
    ThreeLayers front;
    front.chart->getPlotArea()->moveLayerFront(front.layers[2], nullptr);
    EXPECT_EQ(front.onTheLines(), 0x000000u);

    ThreeLayers back;
    back.chart->getPlotArea()->moveLayerBack(back.layers[0], nullptr);  // green is now first
    EXPECT_EQ(back.onTheLines(), kGreen);

    ThreeLayers before;
    // Green goes in front of black, which is behind red: red stays on top.
    before.chart->getPlotArea()->moveLayerFront(before.layers[1], before.layers[2]);
    EXPECT_EQ(before.onTheLines(), kRed);
}

TEST(PlotArea, FreeObjectsArePaintedInTheirBandsOfTheBody)
{
    // A green vertical chart line at x = 62 against a grey plot background,
    // blue grid lines (one at y = 25) and a red layer line at y = 50.
    struct Case {
        int z;
        uint32_t plain, onGrid, onLayer;
    } cases[] = {
        {0x100, 0x808080u, kBlue, kRed},   // under the plot background
        {0x1000, kGreen, kBlue, kRed},     // over the background, under the grid
        {0x2000, kGreen, kGreen, kRed},    // over the grid, under the layers
        {0xFFFF, kGreen, kGreen, kGreen},  // over everything
    };
    for (const Case& c : cases) {
        auto chart = scaledChart(0xFFFFFFu, true);
        chart->getPlotArea()->setBackground(0x808080u);
        chart->getPlotArea()->setGridColor(kBlue, kNone);
        std::vector<double> x = {0, 100}, y = {50, 50};
        LineLayer* l = chart->addLineLayer(y.data(), 2, kRed);
        l->setXData(x.data(), 2);
        l->setLineWidth(7);
        chart->layoutAxes();
        int x62 = chart->getXCoor(62);
        chart->addLine(x62, 10, x62, 190, kGreen, 5)->setZOrder(c.z);
        EXPECT_EQ(pixel(chart.get(), x62, chart->getYCoor(85)), c.plain) << c.z;
        EXPECT_EQ(pixel(chart.get(), x62, chart->getYCoor(25)), c.onGrid) << c.z;
        EXPECT_EQ(pixel(chart.get(), x62, chart->getYCoor(50)), c.onLayer) << c.z;
    }
}

TEST(PlotArea, DepthShiftsTheBackPlaneAndDrawsTheWalls)
{
    // A 3-D line layer of depth 10 pushes the back plane 10 up and right: the
    // background fills the shifted rectangle and the left wall and floor.
    auto chart = scaledChart(0xFFFFFFu, true);
    chart->getPlotArea()->setBackground(0xDDDDDDu, 0xFFFFFFFFu, kRed);
    chart->getPlotArea()->setGridColor(kNone, kNone);
    std::vector<double> y = {150, 150};  // off the scale: nothing of the layer shows
    chart->addLineLayer(y.data(), 2, kBlue, "", 10);
    chart->setClipping(0);
    EXPECT_EQ(pixel(chart.get(), 100, 15), 0xDDDDDDu);   // back plane above the front top edge
    EXPECT_EQ(pixel(chart.get(), 185, 100), 0xDDDDDDu);  // and right of the front right edge
    EXPECT_EQ(pixel(chart.get(), 24, 100), 0xDDDDDDu);   // left wall
    EXPECT_EQ(pixel(chart.get(), 100, 176), 0xDDDDDDu);  // floor
    EXPECT_EQ(pixel(chart.get(), 194, 100), 0xFFFFFFu);  // outside the back plane
    EXPECT_EQ(pixel(chart.get(), 20, 100), kRed);        // front left edge
    EXPECT_EQ(pixel(chart.get(), 190, 60), kRed);        // back right edge
}

TEST(PlotArea, ClippingCutsLayersAtThePlotEdge)
{
    for (bool clip : {false, true}) {
        auto chart = scaledChart(0xFFFFFFu, true);
        std::vector<double> x = {0, 100}, y = {50, 150};  // leaves the plot at x = 50
        LineLayer* l = chart->addLineLayer(y.data(), 2, kRed);
        l->setXData(x.data(), 2);
        l->setLineWidth(5);
        if (clip) chart->setClipping(0);
        chart->layoutAxes();
        uint32_t outside = pixel(chart.get(), chart->getXCoor(60), chart->getYCoor(110));
        EXPECT_EQ(outside, clip ? 0xFFFFFFu : kRed) << clip;
        EXPECT_EQ(pixel(chart.get(), chart->getXCoor(30), chart->getYCoor(80)), kRed) << clip;
    }
}

TEST(PlotArea, AxesAtTheOriginDrawNoBorderUnlessOneIsGiven)
{
    struct Case {
        int origin;
        uint32_t edge;
        uint32_t expected;
    } cases[] = {
        {0, 0xFFFFFFFFu, 0x000000u},
        {kXYAxisAtOrigin, 0xFFFFFFFFu, 0xFFFFFFu},
        {kXYAxisAtOrigin, kRed, kRed},
    };
    for (const Case& c : cases) {
        auto chart = scaledChart(0xFFFFFFu, true, -100, 100, 50);
        chart->getPlotArea()->setBackground(kNone, 0xFFFFFFFFu, c.edge);
        chart->getPlotArea()->setGridColor(kNone, kNone);
        chart->setAxisAtOrigin(c.origin);
        // The right edge, away from both axes.
        EXPECT_EQ(pixel(chart.get(), 180, 60), c.expected) << c.origin;
    }
}

}  // namespace
}  // namespace pv

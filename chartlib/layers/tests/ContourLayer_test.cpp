// The contour layer inside a real XY chart: grid and scattered data, the
// grid test, missing x data, contour lines at ticks and marks, the colour
// axis it owns, and bad data.

#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxisImpl.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/ContourLayerImpl.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::kWhite;

constexpr int kContourLeft = 40, kContourTop = 20, kContourWidth = 180, kContourHeight = 80;

// A chart whose plot runs x 0..9 and y 0..4.
struct ContourChart {
    XYChart* c;
    ContourLayerImpl* layer;
    ContourChart(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z)
    {
        c = createXYChart(300, 140, kWhite);
        c->setPlotArea(kContourLeft, kContourTop, kContourWidth, kContourHeight, kWhite, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent);
        c->xAxis()->setLinearScale(0, 9, 1);
        c->yAxis()->setLinearScale(0, 4, 1);
        layer = static_cast<ContourLayerImpl*>(createContourLayer());
        c->addLayer(layer);
        layer->setDataCombineMethod(0);
        layer->set3D(0, 0);
        layer->addDataSet(y.data(), static_cast<int>(y.size()));
        if (!x.empty()) layer->setXData(x.data(), static_cast<int>(x.size()));
        layer->setZData(z.data(), static_cast<int>(z.size()));
    }
    ~ContourChart() { c->destroy(); }
    DrawArea* render()
    {
        DrawArea* s = c->makeChart3();
        s->resolvePixels();
        return s;
    }
    // The raster cell at a value pair.
    double rasterAt(double x, double y)
    {
        const int cx = c->getXCoor(x) - kContourLeft, cy = c->getYCoor(y) - kContourTop;
        return layer->raster()[static_cast<std::size_t>(cy * (kContourWidth + 1) + cx)];
    }
};

std::vector<double> range(int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

// z = 10 x + y on x 0..9, y 0..4, row by row.
std::vector<double> plane(int count)
{
    std::vector<double> z;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 10; ++i) z.push_back(10 * i + j);
    z.resize(static_cast<std::size_t>(count));
    return z;
}

TEST(ContourLayer, ChartFactoryFillsThePlotWithTheData)
{
    // Without fixed scales the contour hint adds no extensions: the axes
    // only round out to their ticks (x 0..9 to 0..10, y stays 0..4), where
    // a line chart's y axis would grow by a tenth first.
    XYChart* c = createXYChart(300, 140, kWhite);
    c->setPlotArea(kContourLeft, kContourTop, kContourWidth, kContourHeight);
    std::vector<double> x, y;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 10; ++i) x.push_back(i), y.push_back(j);
    const std::vector<double> z = plane(50);
    ContourLayer* layer = c->addContourLayer(x.data(), 50, y.data(), 50, z.data(), 50);
    ASSERT_NE(layer, nullptr);
    c->makeChart3();
    EXPECT_EQ(c->xAxis()->getMinValue(), 0);
    EXPECT_EQ(c->xAxis()->getMaxValue(), 10);
    EXPECT_EQ(c->yAxis()->getMinValue(), 0);
    EXPECT_EQ(c->yAxis()->getMaxValue(), 4);
    c->destroy();
}

TEST(ContourLayer, GridIsInterpolatedOverThePlot)
{
    ContourChart chart(range(10), range(5), plane(50));
    chart.layer->setSmoothInterpolation(false);
    chart.render();
    EXPECT_NEAR(chart.rasterAt(0, 0), 0, 1e-9);
    EXPECT_NEAR(chart.rasterAt(9, 4), 94, 1e-9);
    EXPECT_NEAR(chart.rasterAt(4.5, 2), 47, 0.6);  // linear between grid lines
    EXPECT_EQ(chart.layer->zMin(), 0);
    EXPECT_EQ(chart.layer->zMax(), 94);
    // The colour axis took the z range.
    ColorAxis* axis = chart.layer->colorAxis();
    ASSERT_NE(axis, nullptr);
    EXPECT_LE(axis->getLevels().front(), 0);
    EXPECT_GE(axis->getLevels().back(), 94);
}

TEST(ContourLayer, TooFewZValuesMakeScatteredPoints)
{
    // 49 z values: not a grid; only the first five triples remain, which
    // lie on the diagonal (i, i, 10 i): the raster is filled along a line at
    // most.
    ContourChart chart(range(10), range(5), plane(49));
    chart.render();
    int filled = 0;
    for (double v : chart.layer->raster()) filled += v != kNoValue;
    EXPECT_LT(filled, (kContourWidth + 1) * (kContourHeight + 1) / 10);
}

TEST(ContourLayer, WithoutXDataColumnsAreIndexes)
{
    ContourChart chart({}, range(5), plane(50));
    chart.layer->setSmoothInterpolation(false);
    chart.render();
    EXPECT_NEAR(chart.rasterAt(9, 0), 90, 1e-9);
    EXPECT_NEAR(chart.rasterAt(3, 2), 32, 1e-9);
}

TEST(ContourLayer, ScatteredPointsOnAFullGridAreAGrid)
{
    std::vector<double> x, y, z;
    for (int j = 4; j >= 0; --j)
        for (int i = 9; i >= 0; --i) {
            x.push_back(i);
            y.push_back(j);
            z.push_back(10 * i + j);
        }
    ContourChart chart(x, y, z);
    chart.layer->setSmoothInterpolation(false);
    chart.render();
    // A triangulation leaves the corners of the hull alone; a grid fills
    // every cell up to its edges.
    EXPECT_NEAR(chart.rasterAt(0, 0), 0, 1e-9);
    EXPECT_NEAR(chart.rasterAt(9, 4), 94, 1e-9);
    EXPECT_NEAR(chart.rasterAt(5, 1), 51, 1e-9);
}

// Counts the pixels of the plot within 0x30 of colour c in every channel
// (the lines are anti-aliased against light grey zones).
int countColor(DrawArea* s, uint32_t c)
{
    int n = 0;
    for (int y = kContourTop; y <= kContourTop + kContourHeight; ++y)
        for (int x = kContourLeft; x <= kContourLeft + kContourWidth; ++x) {
            const uint32_t p = s->getPixel(x, y);
            bool near = true;
            for (int shift : {0, 8, 16})
                near = near && std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((c >> shift) & 0xFF)) <= 0x30;
            n += near;
        }
    return n;
}

TEST(ContourLayer, LinesAtTicksAndMarks)
{
    constexpr uint32_t kLine = 0x123456, kMarkLine = 0x654321;
    {
        // Transparent contours and no marks: filled zones only.
        ContourChart chart(range(10), range(5), plane(50));
        chart.layer->setContourColor(kTransparent);
        chart.layer->colorAxis()->setColorGradient(false, {0xE0E0E0, 0xC0C0C0});
        DrawArea* s = chart.render();
        EXPECT_EQ(countColor(s, kLine), 0);
    }
    {
        ContourChart chart(range(10), range(5), plane(50));
        chart.layer->setContourColor(kLine);
        chart.layer->colorAxis()->setColorGradient(false, {0xE0E0E0, 0xC0C0C0});
        DrawArea* s = chart.render();
        EXPECT_GT(countColor(s, kLine), kContourHeight);
    }
    {
        // A mark inside the z range is drawn in its own colour even with
        // transparent contours; one outside draws nothing.
        ContourChart chart(range(10), range(5), plane(50));
        chart.layer->setContourColor(kTransparent);
        chart.layer->colorAxis()->setColorGradient(false, {0xE0E0E0, 0xC0C0C0});
        chart.layer->colorAxis()->addMark(45, kMarkLine)->setLineWidth(1);
        chart.layer->colorAxis()->addMark(500, 0x00FF00);
        DrawArea* s = chart.render();
        EXPECT_GE(countColor(s, kMarkLine), kContourHeight / 2);
        EXPECT_EQ(countColor(s, 0x00FF00), 0);
    }
}

TEST(ContourLayer, EachPixelTakesTheColourOfItsValueInBothOrientations)
{
    // z = 10 x + y interpolated linearly is exact; away from the levels the
    // pixel at (x, y) shows the colour axis's colour of that z, also when
    // the axes are swapped (x running up the screen, y across).
    for (const bool swapped : {false, true}) {
        ContourChart chart(range(10), range(5), plane(50));
        if (swapped) chart.c->swapXY();
        chart.layer->setSmoothInterpolation(false);
        chart.layer->setContourColor(kTransparent);
        DrawArea* s = chart.render();
        ColorAxis* axis = chart.layer->colorAxis();
        const std::vector<double> levels = axis->getLevels();
        int probed = 0;
        for (double x : {0.3, 1.7, 2.5, 4.2, 6.6, 8.8})
            for (double y : {0.4, 1.5, 3.6}) {
                const double z = 10 * x + y;
                bool nearLevel = false;
                for (double l : levels) nearLevel = nearLevel || std::fabs(z - l) < 2;
                if (nearLevel) continue;
                const int sx = swapped ? chart.c->getYCoor(y) : chart.c->getXCoor(x);
                const int sy = swapped ? chart.c->getXCoor(x) : chart.c->getYCoor(y);
                EXPECT_EQ(s->getPixel(sx, sy) & 0xFFFFFF, axis->getColor(z) & 0xFFFFFF)
                    << "swapped " << swapped << " x " << x << " y " << y;
                ++probed;
            }
        EXPECT_GE(probed, 10);
    }
}

TEST(ContourLayer, ColourAxisIsPlacedAndDrawn)
{
    ContourChart chart(range(10), range(5), plane(50));
    ContourLayer* contour = chart.layer;
    ColorAxis* axis = contour->setColorAxis(240, 20, 7, 80, 6);
    ASSERT_EQ(axis, contour->colorAxis());
    EXPECT_EQ(axis->getLength(), 80);
    EXPECT_EQ(axis->getSide(), 6);
    DrawArea* s = chart.render();
    // The bar starts right of x 240 (its labels beyond): some colour there.
    EXPECT_NE(s->getPixel(245, 60) & 0xFFFFFF, kWhite);
}

TEST(ContourLayer, SettersFollowTheirRules)
{
    ContourLayerImpl layer;
    EXPECT_EQ(layer.colorAxis(), nullptr);
    EXPECT_EQ(layer.setColorAxis(0, 0, 7, 10, 6), nullptr);
    layer.setContourColor(0x111111);
    layer.setContourWidth(3);
    layer.setContourWidth(-5, 2);  // a negative width is ignored
    layer.setSmoothInterpolation(false);
    layer.drawLayer();  // nothing attached: nothing happens
    layer.resolveColors();
}

TEST(ContourLayer, BadDataDrawsNothingOrWhatIsThere)
{
    const double nan = std::nan("");
    {
        ContourChart chart(range(10), range(5), {});
        DrawArea* s = chart.render();
        EXPECT_EQ(s->getPixel(kContourLeft + 10, kContourTop + 10) & 0xFFFFFF, kWhite);
    }
    {
        std::vector<double> z = plane(50);
        z[7] = nan;
        z[13] = kNoValue;
        ContourChart chart(range(10), range(5), z);
        chart.render();  // an incomplete grid: its full cells as scattered points
        EXPECT_NEAR(chart.rasterAt(9, 4), 94, 1e-6);
    }
    {
        // Huge counts of x and y with few z: the product does not overflow.
        std::vector<double> many(70000);
        for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<double>(i % 10);
        std::vector<double> ys(70000, 2);
        ContourChart chart(many, ys, plane(50));
        chart.render();
    }
}

}  // namespace
}  // namespace pv

// Polar charts given what a careless caller gives: no data, one point,
// missing, negative and extreme radii, an angular scale of no span, a plot
// area far off the image, a million points. Each renders, maps and ends.
#include <gtest/gtest.h>

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayer.h"
#include "chartlib/charttypes/PolarVectorLayer.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TextBox.h"
#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace pv {
namespace {

test::Owned<PolarChart> smallPolarChart()
{
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    test::Owned<PolarChart> c(createPolarChart(200, 200, 0xFFFFFF));
    c->setPlotArea(100, 100, 80);
    return c;
}

// One layer of every kind over the same data.
void addEveryKind(PolarChart* c, const std::vector<double>& data)
{
    const double* d = data.data();
    const int n = static_cast<int>(data.size());
    c->addLineLayer(d, n, 0xFF0000, "line");
    c->addSplineLineLayer(d, n, 0x00AA00, "spline");
    c->addAreaLayer(d, n, 0x800000FF, "area");
    c->addSplineAreaLayer(d, n, 0x80AA00AA, "spline area");
    c->addVectorLayer(d, n, nullptr, 0, d, n, d, n, 0, 0x333333, "vector");
}

// Renders the chart and makes its image map.
void renderPolar(PolarChart* c, bool imageMap = true)
{
    DrawArea* d = c->makeChart3();
    ASSERT_NE(d, nullptr);
    d->resolvePixels();
    if (imageMap) {
        EXPECT_NE(c->getHTMLImageMap("x.html"), nullptr);
    }
}

TEST(PolarBadInput, EmptyOneOrMissingData)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> cases = {
        {},
        {5},
        {nan, kNoValue, nan},
        {3, nan, -7, kNoValue, 2},
        {-1, -2, -3},
        {1e300, -1e300, 1},
        {std::numeric_limits<double>::infinity(), 2, 3},
    };
    for (const auto& data : cases) {
        SCOPED_TRACE(data.size());
        test::Owned<PolarChart> c = smallPolarChart();
        c->addLegend(5, 5);
        addEveryKind(c.get(), data);
        renderPolar(c.get());
        // Coordinates of the extremes are pixels held in range.
        c->getXCoor(1e308, 1e308);
        c->getYCoor(-1e308, std::numeric_limits<double>::quiet_NaN());
    }
}

// Arrows whose direction is not a number or infinite point nowhere: none is
// drawn, where a direction read as an int once sent the stem off the image.
TEST(PolarBadInput, ArrowsWithoutADirectionAreNotDrawn)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (double direction : {inf, -inf, nan}) {
        test::Owned<PolarChart> c = smallPolarChart();
        c->setPlotAreaBg(0xFFFFFF, 0xFFFFFF, 0);
        const double radii[] = {5, 5}, angles[] = {30, 200}, lengths[] = {40, 40};
        const double directions[] = {direction, direction};
        c->addVectorLayer(radii, 2, angles, 2, lengths, 2, directions, 2, kPolarPixelLength, 0x00C000, "");
        DrawArea* d = c->makeChart3();
        ASSERT_NE(d, nullptr);
        d->resolvePixels();
        int arrow = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) arrow += (d->getPixel(x, y) & 0xFFFFFF) == 0x00C000;
        EXPECT_EQ(arrow, 0) << direction;
    }
}

TEST(PolarBadInput, AngularScalesOfNoSpan)
{
    for (auto [lo, hi] : {std::pair{5.0, 5.0}, std::pair{0.0, -0.0}, std::pair{1e308, -1e308}}) {
        test::Owned<PolarChart> c = smallPolarChart();
        c->angularAxis()->setLinearScale(lo, hi, 1, 0.5);
        c->angularAxis()->addZone2(0, 3, 0x80FF0000);
        const double data[] = {1, 2, 3};
        c->addLineLayer(data, 3, 0xFF0000);
        renderPolar(c.get());
        EXPECT_EQ(c->angularAxis()->getAngle(3), c->angularAxis()->getAngle(-3));
        EXPECT_NE(c->angularAxis()->getAxisImageMap(5, 10, "a.html"), nullptr);
    }
}

// The plot area far off the image, and far larger than it: the parts that
// show are drawn, the rest not at all.
TEST(PolarBadInput, PlotAreasFarOffOrFarLarger)
{
    const struct {
        int x, y, r;
        bool polygon;
    } areas[] = {{100, 100, 2000000000, false}, {-1999999900, 100, 2000000000, false},
                 {100, 100, 2000000000, true},  {2000000000, -2000000000, 5, false}, {100, 100, -50, true}};
    for (const auto& a : areas) {
        test::Owned<PolarChart> c = smallPolarChart();
        c->setPlotArea(a.x, a.y, a.r, 0xE0E0FF, 0x000000, 3);
        c->setPlotAreaBg(0xE0E0FF, 0xFFE0E0, true);
        c->setGridStyle(a.polygon);
        c->radialAxis()->addZone(1, 2, 0x8000FF00);
        c->angularAxis()->setLinearScale(0, 360, 60);
        c->angularAxis()->addZone(30, 90, 1, 3, 0x80FF0000, 0x000000);
        const double data[] = {1, 2, 3, 4, 5, 6};
        c->addAreaLayer(data, 6, 0x800000FF);
        renderPolar(c.get());
    }
}

// Symbols sized far beyond any image, at points far off it, with labels
// beside them: drawn (or not) with every position in range.
TEST(PolarBadInput, SymbolsOfAnySizeAnywhere)
{
    for (int x : {100, -1999999900, 2000000000}) {
        test::Owned<PolarChart> c = smallPolarChart();
        c->setPlotArea(x, 100, 80);
        const double data[] = {1, 2, 3, 4};
        PolarLayer* layer = c->addLineLayer(data, 4, 0xFF0000);
        layer->setDataSymbol(2, 9);
        const double sizes[] = {1e300, -5e9, 2.1e9, 1e6};
        layer->setSymbolScale(sizes, 4);
        layer->setDataLabelFormat("{value}");
        layer->addCustomDataLabel(1, "low", "", 8, 0xFF0000)->setAlignment(8);
        layer->addCustomDataLabel(2, "left", "", 8, 0xFF0000)->setAlignment(4);
        renderPolar(c.get());
    }
}

// Outlines denser than the pixels, with radii at the ends of the doubles,
// not numbers or infinite among them: each kind draws what it can place.
TEST(PolarBadInput, DenseDataWithExtremes)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> extremes = {{1e300, -1e300, 1e-300}, {nan, kNoValue, 0}, {inf, -inf, 7}};
    for (const auto& odd : extremes) {
        std::vector<double> data(3000);
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = i % 97 == 0 ? odd[i / 97 % odd.size()] : 5 + std::sin(0.05 * static_cast<double>(i));
        SCOPED_TRACE(odd[0]);
        test::Owned<PolarChart> c = smallPolarChart();
        addEveryKind(c.get(), data);
        renderPolar(c.get(), false);
    }
}

// A million points in a line layer of a small chart, and in each area
// kind: radii swinging between 4 and 6 a hundred times a turn, so the line
// covers that band.
TEST(PolarBadInput, AMillionPoints)
{
    std::vector<double> data(1000000), angles(1000000);
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = 5 + std::sin(0.01 * static_cast<double>(i)) + 0.001 * static_cast<double>(i % 97);
        angles[i] = 360.0 * static_cast<double>(i) / static_cast<double>(data.size());
    }
    const int n = static_cast<int>(data.size());
    test::Owned<PolarChart> c = smallPolarChart();
    PolarLineLayer* line = c->addLineLayer(data.data(), n, 0xFF0000);
    line->setAngles(angles.data(), n);
    renderPolar(c.get(), false);
    // The radial scale is 0 to 8 over 80 pixels: radius 5 at 3 o'clock.
    DrawArea* d = c->makeChart3();
    EXPECT_EQ(d->getPixel(150, 100) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(d->getPixel(175, 100) & 0xFFFFFF, 0xFFFFFFu);

    // The area kinds fill the same band's inside, edged in half the fill's
    // brightness, and leave the outside alone.
    for (bool spline : {false, true}) {
        SCOPED_TRACE(spline);
        test::Owned<PolarChart> a = smallPolarChart();
        PolarLayer* area = spline ? static_cast<PolarLayer*>(a->addSplineAreaLayer(data.data(), n, 0x00C000))
                                  : static_cast<PolarLayer*>(a->addAreaLayer(data.data(), n, 0x00C000));
        area->setAngles(angles.data(), n);
        renderPolar(a.get(), false);
        DrawArea* s = a->makeChart3();
        EXPECT_EQ(s->getPixel(135, 100) & 0xFFFFFF, 0x00C000u);
        EXPECT_EQ(s->getPixel(150, 100) & 0xFFFFFF, 0x006000u);
        EXPECT_EQ(s->getPixel(175, 100) & 0xFFFFFF, 0xFFFFFFu);
    }
}

}  // namespace
}  // namespace pv

// The polar chart: angle and radius to pixels, radial scaling over its
// layers, background rings and wedges, spokes and the spider grid, data
// colours and the chart's image map.
#include <gtest/gtest.h>

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLayerImpl.h"
#include "chartlib/charttypes/PolarLineLayer.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace pv {
namespace {

test::Owned<PolarChart> newPolarChart(int w = 400, int h = 400)
{
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    return test::Owned<PolarChart>(createPolarChart(w, h, 0xFFFFFF));
}

uint32_t pixelAt(PolarChart* chart, int x, int y)
{
    DrawArea* d = chart->makeChart3();
    d->resolvePixels();
    return d->getPixel(x, y) & 0xFFFFFF;
}

// A pixel a black line covers more than half of (lines are anti-aliased).
bool dark(uint32_t pixel) { return (pixel & 0xFF) < 0x80; }

// A chart centred at (200, 200), radius 100, radial scale 0 to 50 (2 pixels
// a unit).
test::Owned<PolarChart> mappedChart()
{
    test::Owned<PolarChart> c = newPolarChart();
    c->setPlotArea(200, 200, 100);
    c->radialAxis()->setLinearScale(0, 50, 10);
    const double data[] = {10};
    c->addLineLayer(data, 1);
    c->layout();
    return c;
}

// Python (pi = 3.14159265358979): x = cx + sin(t) d, y = cy - cos(t) d with
// t the compass angle of a and d = 2 r, rounded by floor(v + 0.5).
TEST(PolarChart, AngleAndRadiusMapToPixels)
{
    struct Case {
        double r, a, x, y;
        int ix, iy;
    };
    const Case clockwise[] = {
        {25, 0, 200, 150, 200, 150},
        {25, 90, 250, 199.99999999999991, 250, 200},
        {50, 45, 270.7106781186547, 129.2893218813452, 271, 129},
        {10, 200, 193.1595971334867, 218.7938524157182, 193, 219},
        {-10, 30, 190, 217.3205080756888, 190, 217},  // negative radii lie beyond the centre
        {0, 123, 200, 200, 200, 200},                  // the radial minimum is the centre
        {37.5, 359, 198.6910695172032, 125.01142286327067, 199, 125},
    };
    test::Owned<PolarChart> c = mappedChart();
    for (const Case& k : clockwise) {
        SCOPED_TRACE(k.a);
        EXPECT_NEAR(c->polarToX(k.r, k.a), k.x, 1e-9);
        EXPECT_NEAR(c->polarToY(k.r, k.a), k.y, 1e-9);
        EXPECT_EQ(c->getXCoor(k.r, k.a), k.ix);
        EXPECT_EQ(c->getYCoor(k.r, k.a), k.iy);
    }
    // Start angle 90 puts 0 at 3 o'clock; anticlockwise, 90 lies at 9.
    c->setStartAngle(90);
    EXPECT_EQ(c->getXCoor(25, 0), 250);
    EXPECT_EQ(c->getYCoor(25, 0), 200);
    c->setStartAngle(0, false);
    EXPECT_EQ(c->getXCoor(25, 90), 150);
    EXPECT_EQ(c->getYCoor(25, 90), 200);
    // Twelve labels make the scale 0 to 12: 3 is at 3 o'clock, 7.5 at 225.
    c->setStartAngle(0);
    const char* months[] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    c->angularAxis()->setLabels(months, 12);
    EXPECT_EQ(c->getXCoor(20, 3), 240);
    EXPECT_EQ(c->getXCoor(20, 7.5), 172);
    EXPECT_EQ(c->getYCoor(20, 7.5), 228);
}

// Layers of the same angles share the turning of them into directions:
// every layer's points still lie where polarToX and polarToY put them,
// whatever the angles of the layers before.
TEST(PolarChart, EveryLayerIsPlacedByItsOwnAngles)
{
    test::Owned<PolarChart> c = newPolarChart();
    c->setPlotArea(200, 200, 100);
    c->setStartAngle(30, false);
    const double r[] = {10, 20, 30};
    const std::vector<std::vector<double>> angles = {{0, 90, 180}, {0, 90, 180}, {0, 90, -0.0}, {}, {}, {45, 90}};
    const int counts[] = {3, 3, 3, 3, 2, 3};
    std::vector<PolarLayer*> layers;
    for (std::size_t k = 0; k < angles.size(); ++k) {
        PolarLayer* layer = c->addLineLayer(r, counts[k]);
        if (!angles[k].empty()) layer->setAngles(angles[k].data(), static_cast<int>(angles[k].size()));
        layers.push_back(layer);
    }
    c->layout();
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const auto& points = dynamic_cast<PolarLayerImpl*>(layers[k])->points();
        ASSERT_EQ(points.size(), angles[k].empty() ? static_cast<std::size_t>(counts[k]) : angles[k].size()) << k;
        for (std::size_t j = 0; j < points.size(); ++j) {
            const int item = dynamic_cast<PolarLayerImpl*>(layers[k])->itemOf(j);
            const double a = angles[k].empty() ? item : angles[k][static_cast<std::size_t>(item)];
            EXPECT_EQ(points[j].x, c->polarToX(r[item], a)) << k << " " << item;
            EXPECT_EQ(points[j].y, c->polarToY(r[item], a)) << k << " " << item;
        }
    }
}

// The radial scale runs from 0 to at least the largest absolute value of
// any layer; missing values (kNoValue, NaN) take no part.
TEST(PolarChart, RadialScaleCoversTheLargestAbsoluteValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> first, second;
        double atLeast;
    };
    const Case cases[] = {
        {{3, -7, 5}, {}, 7},
        {{kNoValue, 2, nan}, {1.5}, 2},
        {{}, {0.25, -0.5}, 0.5},
    };
    for (const Case& k : cases) {
        test::Owned<PolarChart> c = newPolarChart();
        c->addLineLayer(k.first.data(), static_cast<int>(k.first.size()));
        c->addAreaLayer(k.second.data(), static_cast<int>(k.second.size()));
        c->layout();
        EXPECT_EQ(c->radialAxis()->getMinValue(), 0);
        EXPECT_GE(c->radialAxis()->getMaxValue(), k.atLeast);
        EXPECT_LT(c->radialAxis()->getMaxValue(), 2 * k.atLeast);
    }
    // A logarithmic radius axis spans the smallest to the largest value.
    test::Owned<PolarChart> log = newPolarChart();
    log->radialAxis()->setLogScaleMode(true);
    const double data[] = {0.5, 50, -500};
    log->addLineLayer(data, 3);
    log->layout();
    EXPECT_LE(log->radialAxis()->getMinValue(), 0.5);
    EXPECT_GE(log->radialAxis()->getMaxValue(), 500);
    const double d1 = log->radialAxis()->getExactCoor(5), d2 = log->radialAxis()->getExactCoor(50);
    const double d3 = log->radialAxis()->getExactCoor(500);
    EXPECT_NEAR(d2 - d1, d3 - d2, 1e-9);
    // Without any data the axis is not scaled and nothing breaks.
    test::Owned<PolarChart> empty = newPolarChart();
    empty->addLineLayer(nullptr, 0);
    EXPECT_TRUE(empty->makeChart3() != nullptr);
}

TEST(PolarChart, LayersWithoutColourTakeTheNextDataColours)
{
    test::Owned<PolarChart> c = newPolarChart();
    const double data[] = {1, 2, 3};
    auto colourOf = [](PolarLayer* l) { return dynamic_cast<PolarLayerImpl*>(l)->color(); };
    EXPECT_EQ(colourOf(c->addLineLayer(data, 3)), 0xFFFF0008u);
    EXPECT_EQ(colourOf(c->addAreaLayer(data, 3, 0x123456)), 0x123456u);
    EXPECT_EQ(colourOf(c->addSplineLineLayer(data, 3)), 0xFFFF0009u);
}

// Bands between the radial ticks alternate from the first colour outward;
// with altRings off the wedges alternate, the one ending at the first spoke
// in the second colour. The same colour twice, or -1, fills the whole disc.
TEST(PolarChart, BackgroundRingsAndWedges)
{
    const uint32_t c1 = 0xFFE0E0, c2 = 0xE0E0FF;
    test::Owned<PolarChart> rings = newPolarChart();
    rings->setPlotArea(200, 200, 90);
    rings->setGridColor(0xFF000000u, 1, 0xFF000000u, 1);
    rings->setPlotAreaBg(c1, c2);
    rings->radialAxis()->setLinearScale(0, 60, 20);
    rings->radialAxis()->setColors(0xFF000000u, 0xFF000000u);
    EXPECT_EQ(pixelAt(rings.get(), 215, 200), c1);  // radius 15: 0-20
    EXPECT_EQ(pixelAt(rings.get(), 245, 200), c2);  // radius 45: 20-40
    EXPECT_EQ(pixelAt(rings.get(), 275, 200), c1);  // radius 75: 40-60

    test::Owned<PolarChart> wedges = newPolarChart();
    wedges->setPlotArea(200, 200, 90);
    wedges->setGridStyle(false);
    wedges->setGridColor(0xFF000000u, 1, 0xFF000000u, 1);
    wedges->setPlotAreaBg(c1, c2, false);
    wedges->radialAxis()->setColors(0xFF000000u, 0xFF000000u);
    wedges->angularAxis()->setLinearScale(0, 360, 60);
    // Wedge 0 runs from spoke 300 to spoke 0: the second colour; wedge 1
    // from 0 to 60: the first.
    EXPECT_EQ(pixelAt(wedges.get(), 200 - 30, 200 - 60), c2);  // angle 333
    EXPECT_EQ(pixelAt(wedges.get(), 200 + 30, 200 - 60), c1);  // angle 27

    for (uint32_t second : {c1, 0xFFFFFFFFu}) {
        test::Owned<PolarChart> whole = newPolarChart();
        whole->setPlotArea(200, 200, 90);
        whole->setGridColor(0xFF000000u, 1, 0xFF000000u, 1);
        whole->setPlotAreaBg(c1, second);
        whole->radialAxis()->setColors(0xFF000000u, 0xFF000000u);
        whole->radialAxis()->setLinearScale(0, 60, 20);
        EXPECT_EQ(pixelAt(whole.get(), 245, 200), c1);
        EXPECT_EQ(pixelAt(whole.get(), 285, 200), c1);
    }
}

// A default chart shows no fill, edge or spokes, half-transparent rings at
// the radial ticks (circles) and its radial axis straight up; twelve
// labels give twelve spokes and a twelve-sided ring.
TEST(PolarChart, DefaultGridAndSpiderGrid)
{
    test::Owned<PolarChart> c = newPolarChart();
    c->setPlotArea(200, 200, 100);
    const double data[] = {50};
    c->addLineLayer(data, 1, 0xFF000000u);
    c->radialAxis()->setLinearScale(0, 50, 25);
    EXPECT_EQ(pixelAt(c.get(), 250, 200), 0x808080u);  // ring at 25, on the circle: black at half
    EXPECT_EQ(pixelAt(c.get(), 253, 147), 0xFFFFFFu);  // radius 75 at 45 degrees: between the rings
    EXPECT_EQ(pixelAt(c.get(), 300, 200), 0x808080u);  // the ring at 50 on the rim, no edge over it

    test::Owned<PolarChart> spider = newPolarChart();
    spider->setPlotArea(200, 200, 100);
    spider->addLineLayer(data, 1, 0xFF000000u);
    spider->radialAxis()->setLinearScale(0, 50, 50);
    spider->radialAxis()->setColors(0xFF000000u, 0xFF000000u);
    spider->setGridColor(0x000000, 1, 0x000000, 1);
    const char* months[] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    spider->angularAxis()->setLabels(months, 12);
    spider->angularAxis()->setLabelStyle("bold", 8, 0xFF000000u);
    // A spoke every 30 degrees: at 60 degrees, radius 50 (Python: 243.3, 175).
    EXPECT_TRUE(dark(pixelAt(spider.get(), 243, 175)));
    EXPECT_EQ(pixelAt(spider.get(), 200 + 25, 200 - 43 - 6), 0xFFFFFFu);  // off the spokes
    // The outer ring is a polygon: its chord crosses 15 degrees at
    // 100 cos 15 = 96.6, inside the circle (Python: 225.0, 106.7).
    EXPECT_TRUE(dark(pixelAt(spider.get(), 225, 107)));
    EXPECT_EQ(pixelAt(spider.get(), 226, 103), 0xFFFFFFu);
}

// An angular zone of the whole scale starts and ends on one angle: it
// covers the whole disc (or band between its radii), on either grid.
TEST(PolarChart, AZoneOfAWholeTurnGoesRound)
{
    const uint32_t band = 0x40C040, disc = 0xC04040;
    const auto at = [](double r, double a, int& x, int& y) {
        x = static_cast<int>(std::floor(200 + r * std::sin(a * M_PI / 180) + 0.5));
        y = static_cast<int>(std::floor(200 - r * std::cos(a * M_PI / 180) + 0.5));
    };
    for (bool spider : {false, true}) {
        SCOPED_TRACE(spider);
        test::Owned<PolarChart> c = newPolarChart();
        c->setPlotArea(200, 200, 100);
        c->setGridStyle(spider);
        c->setGridColor(0xFF000000u, 1, 0xFF000000u, 1);
        c->radialAxis()->setLinearScale(0, 50, 10);
        c->radialAxis()->setColors(0xFF000000u, 0xFF000000u);
        c->angularAxis()->setLinearScale(0, 360, 45);
        c->angularAxis()->setLabelStyle("bold", 8, 0xFF000000u);
        c->angularAxis()->addZone(0, 360, 20, 40, band, band);
        int x, y;
        for (double a : {22.5, 200.0, 359.0}) {
            at(60, a, x, y);  // radius 30: in the band
            EXPECT_EQ(pixelAt(c.get(), x, y), band) << a;
            at(20, a, x, y);  // radius 10: inside it
            EXPECT_EQ(pixelAt(c.get(), x, y), 0xFFFFFFu) << a;
        }
        test::Owned<PolarChart> whole = newPolarChart();
        whole->setPlotArea(200, 200, 100);
        whole->setGridStyle(spider);
        whole->setGridColor(0xFF000000u, 1, 0xFF000000u, 1);
        whole->radialAxis()->setColors(0xFF000000u, 0xFF000000u);
        whole->angularAxis()->setLinearScale(0, 360, 45);
        whole->angularAxis()->setLabelStyle("bold", 8, 0xFF000000u);
        whole->angularAxis()->addZone2(-90, 270, disc);
        at(80, 22.5, x, y);
        EXPECT_EQ(pixelAt(whole.get(), x, y), disc);
        at(10, 300, x, y);
        EXPECT_EQ(pixelAt(whole.get(), x, y), disc);
    }
}

std::string areaCount(const char* map)
{
    if (!map) return "null";
    int n = 0;
    for (const char* p = std::strstr(map, "<area"); p; p = std::strstr(p + 1, "<area")) ++n;
    return std::to_string(n);
}

TEST(PolarChart, ImageMapJoinsTheLayersMaps)
{
    test::Owned<PolarChart> none = newPolarChart();
    none->layout();
    EXPECT_EQ(areaCount(none->getHTMLImageMap("a.html")), "null");

    test::Owned<PolarChart> one = newPolarChart();
    const double data[] = {1, 2, 3};
    PolarLayer* layer = one->addLineLayer(data, 3);
    one->layout();
    const std::string own = layer->getHTMLImageMap("a.html");
    EXPECT_EQ(one->getHTMLImageMap("a.html"), own);
    EXPECT_EQ(areaCount(own.c_str()), "3");

    test::Owned<PolarChart> two = newPolarChart();
    two->addLineLayer(data, 3);
    two->addLineLayer(data, 2)->setHTMLImageMap("{disable}");
    two->addAreaLayer(data, 1);
    two->layout();
    EXPECT_EQ(areaCount(two->getHTMLImageMap("a.html")), "4");
}

}  // namespace
}  // namespace pv

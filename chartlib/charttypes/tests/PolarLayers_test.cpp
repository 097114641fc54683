// Polar layers: which items are plotted, symbols, labels, template fields,
// legend entries and hot spots of the common layer; the shapes of the line,
// spline and area layers; the arrows of the vector layer.
#include <gtest/gtest.h>

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/charttypes/PolarAreaLayerImpl.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayerImpl.h"
#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/charttypes/PolarVectorLayerImpl.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TextBoxImpl2.h"
#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pv {
namespace {

struct PolarSegment {
    double x1, y1, x2, y2;
    uint32_t color;
    int width;
};

// Records joined lines and polygons, and draws them.
class PolarLayerRecorder : public DrawAreaImpl {
public:
    void joinedLine(double x1, double y1, double x2, double y2, uint32_t c, int w) override
    {
        segments.push_back({x1, y1, x2, y2, c, w});
        DrawAreaImpl::joinedLine(x1, y1, x2, y2, c, w);
    }
    void polygon(int n, const double x[], int m, const double y[], uint32_t edge, uint32_t fill) override
    {
        polygons.push_back({std::vector<double>(x, x + n), std::vector<double>(y, y + m), edge, fill});
        DrawAreaImpl::polygon(n, x, m, y, edge, fill);
    }
    struct Polygon {
        std::vector<double> x, y;
        uint32_t edge, fill;
    };
    std::vector<PolarSegment> segments;
    std::vector<Polygon> polygons;
};

// A chart centred at (200, 200), radius 100, radial scale 0 to 50 (two
// pixels a unit), laid out; layers under test are attached to a recording
// surface of the same size.
class PolarLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
        chart.reset(createPolarChart(400, 400, 0xFFFFFF));
        chart->setPlotArea(200, 200, 100);
        chart->radialAxis()->setLinearScale(0, 50, 10);
        chart->layout();
        area.setSize(400, 400, 0xFFFFFF);
    }
    template <typename Layer>
    Layer& attach(Layer& layer, std::vector<double> data, uint32_t color = 0x0000FF, const char* name = "")
    {
        layer.setData(data.data(), static_cast<int>(data.size()), color, name);
        layer.attachToChart(0, chart.get(), &area, chart->getFormatSettings());
        return layer;
    }
    void layOut(PolarLayerImpl& layer)
    {
        layer.addLegendEntry();
        layer.computeCoordinates();
    }
    std::vector<int> items(const PolarLayerImpl& layer)
    {
        std::vector<int> out;
        for (std::size_t k = 0; k < layer.points().size(); ++k) out.push_back(layer.itemOf(k));
        return out;
    }

    test::Owned<PolarChart> chart;
    PolarLayerRecorder area;
};

TEST_F(PolarLayerTest, OnlyItemsWithDataAndAngleArePlotted)
{
    PolarLineLayerImpl gaps;
    layOut(attach(gaps, {5, kNoValue, 7}));
    EXPECT_EQ(items(gaps), (std::vector<int>{0, 2}));
    EXPECT_DOUBLE_EQ(gaps.points()[1].x, chart->polarToX(7, 2));

    PolarLineLayerImpl shortAngles;
    attach(shortAngles, {1, 2, 3, 4});
    const double angles[] = {0, 90, 180};
    shortAngles.setAngles(angles, 3);
    layOut(shortAngles);
    EXPECT_EQ(items(shortAngles), (std::vector<int>{0, 1, 2}));

    PolarLineLayerImpl missingAngle;
    attach(missingAngle, {-9, 40, 4});
    const double withGap[] = {0, kNoValue, 180};
    missingAngle.setAngles(withGap, 3);
    layOut(missingAngle);
    EXPECT_EQ(items(missingAngle), (std::vector<int>{0, 2}));
    EXPECT_EQ(missingAngle.getImageCoor(1), nullptr);
    EXPECT_EQ(missingAngle.getMaxAbsValue(), 40);
    EXPECT_EQ(missingAngle.getMinAbsValue(), 4);

    // Extremes anywhere in a longer series; only kNoValue itself is missing,
    // its negative is a value.
    PolarLineLayerImpl longer;
    attach(longer, {kNoValue, 3, -8, 2, 0.5, 7, kNoValue, 6, 1});
    EXPECT_EQ(longer.getMaxAbsValue(), 8);
    EXPECT_EQ(longer.getMinAbsValue(), 0.5);
    attach(longer, {1, 2, 3, 4, 5, -kNoValue, 9});
    EXPECT_EQ(longer.getMaxAbsValue(), kNoValue);
    EXPECT_EQ(longer.getMinAbsValue(), 1);

    PolarLineLayerImpl empty;
    attach(empty, {});
    EXPECT_EQ(empty.getMaxAbsValue(), 0);
    EXPECT_EQ(empty.getMinAbsValue(), 1e304);
}

// Hot spots: the item's rounded pixel position with its symbol size (or
// the hot-spot size) around it. Python: (25, 0) -> (200, 150), (50, 45) ->
// (271, 129), (10, 200) -> (193, 219); a symbol scale of 4 radial units
// is 8 pixels.
TEST_F(PolarLayerTest, HotSpotsSurroundTheItemsBySymbolSize)
{
    PolarLineLayerImpl layer;
    attach(layer, {25, 50, 10});
    const double angles[] = {0, 45, 200};
    layer.setAngles(angles, 3);
    layOut(layer);
    EXPECT_STREQ(layer.getImageCoor(0), "shape=\"rect\" coords=\"195,145,205,155\"");
    EXPECT_STREQ(layer.getImageCoor(2, 10, 20), "shape=\"rect\" coords=\"198,234,208,244\"");
    layer.setImageMapWidth(4);
    EXPECT_STREQ(layer.getImageCoor(1), "shape=\"rect\" coords=\"269,127,273,131\"");

    layer.setDataSymbol(1, 7);
    layOut(layer);
    EXPECT_STREQ(layer.getImageCoor(1), "shape=\"rect\" coords=\"268,126,275,133\"");
    const double scale[] = {4};
    layer.setSymbolScale(scale, 1, kPolarRadialScale);
    EXPECT_STREQ(layer.getImageCoor(0), "shape=\"rect\" coords=\"196,146,204,154\"");
    // Angular units: 10 degrees of arc, also for the item on the start angle,
    // whose edges lie either side of 0.
    const double arcs[] = {10, 10};
    layer.setSymbolScale(arcs, 2, kPolarAngularScale);
    EXPECT_STREQ(layer.getImageCoor(0), "shape=\"rect\" coords=\"195,145,205,155\"");
    EXPECT_STREQ(layer.getImageCoor(1), "shape=\"rect\" coords=\"266,124,276,134\"");

    const std::string map = layer.getHTMLImageMap("a.php");
    EXPECT_NE(map.find("href=\"a.php?x=45&label=&name=&value=50\""), std::string::npos) << map;
    layer.setHTMLImageMap("{disable}");
    EXPECT_EQ(layer.getHTMLImageMap("a.php"), nullptr);
}

TEST_F(PolarLayerTest, TemplateFieldsOfAnItem)
{
    PolarLineLayerImpl layer;
    attach(layer, {5, 7.5, 9}, 0x0000FF, "wind");
    const double angles[] = {0, 120, 240};
    layer.setAngles(angles, 3);
    const double scale[] = {3};
    layer.setSymbolScale(scale, 1);
    chart->angularAxis()->addLabel(120, "ESE");
    const char* extra[] = {"first", "second", "third"};
    chart->addExtraField(extra, 3);
    struct Case {
        const char* tmpl;
        int item;
        const char* text;
    };
    const Case cases[] = {
        {"{value}", 1, "7.5"},     {"{value2}", 0, "9"},        {"{value1}", 2, "7.5"},
        {"{radius}", 1, "7.5"},    {"{x}/{angle}", 1, "120/120"}, {"{i}{dataItem}", 1, "11"},
        {"{label}", 1, "ESE"},     {"{xLabel}", 0, ""},         {"{z}", 0, "3"}, {"{z}", 1, "0"},
        {"{name}", 2, "wind"},     {"{dataSetName}", -1, "wind"}, {"{field0}", 2, "third"},
        {"{dsField0}", 1, "first"},  // a layer not in the chart's list: one past its end, here 0
        {"{x}", -1, "{x}"},        {"{unknown}", 1, "{unknown}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmpl);
        EXPECT_EQ(layer.expandTemplate(c.tmpl, c.item, TemplateExpander::kNoEscape), c.text);
    }
}

// The label sits on the side of its alignment, clear of the symbol: with a
// 7-pixel symbol and the default bottom-centre alignment, the box's bottom
// row is 3 pixels above the point.
TEST_F(PolarLayerTest, LabelsClearTheSymbolAndStayOffUntilAsked)
{
    const uint32_t boxColor = 0x00FF00;
    auto greenRows = [&](int x) {
        area.resolvePixels();
        std::vector<int> rows;
        for (int y = 0; y < 400; ++y)
            if ((area.getPixel(x, y) & 0xFFFFFF) == boxColor) rows.push_back(y);
        return rows;
    };
    PolarLineLayerImpl layer;
    attach(layer, {25, 25, 25});
    const double angles[] = {0, 120, 240};
    layer.setAngles(angles, 3);
    layer.setDataSymbol(1, 7, 0x0000FF);
    layer.setDataLabelStyle("", 8, 0xFF000000u)->setBackground(boxColor);
    layOut(layer);
    layer.paint();
    EXPECT_TRUE(greenRows(200).empty());  // a transparent font: no labels

    layer.setDataLabelFormat("{value}");
    layer.addCustomDataLabel(1, "hidden", "", 8, 0xFF000000u);
    layer.paint();
    const std::vector<int> rows = greenRows(200);  // item 0 at (200, 150)
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), 147);
    // Item 1's own style hides its label: nothing green above (243, 225).
    EXPECT_TRUE(greenRows(243).empty());
    // The format does not overrule a colour set before.
    auto* style = dynamic_cast<TextBoxImpl2*>(layer.setDataLabelStyle("", 8, 0xFF0000));
    layer.setDataLabelFormat("{value}");
    EXPECT_EQ(style->getFontColor(), 0xFF0000u);
}

TEST_F(PolarLayerTest, LegendEntriesForNamedLayersAndDerivedBorders)
{
    PolarAreaLayerImpl area1;
    layOut(attach(area1, {1, 2, 3}, 0x804020));
    EXPECT_EQ(area1.borderColor(), area.halfColor(0x804020));
    area1.paint();
    ASSERT_EQ(area.polygons.size(), 1u);
    EXPECT_EQ(area.polygons[0].edge, area.halfColor(0x804020));
    EXPECT_EQ(area.polygons[0].fill, 0x804020u);
    // The vector layer's border is the layer colour itself.
    PolarVectorLayerImpl arrows;
    layOut(attach(arrows, {1}, 0x123456));
    EXPECT_EQ(arrows.borderColor(), 0x123456u);

    // Only named layers have legend entries.
    test::Owned<PolarChart> c(createPolarChart(300, 300, 0xFFFFFF));
    LegendBox* legend = c->addLegend(10, 10);
    const double data[] = {1, 2, 3};
    c->addLineLayer(data, 3, 0xFF0000, "named");
    c->addAreaLayer(data, 3, 0x00FF00);
    c->addVectorLayer(data, 3, nullptr, 0, data, 3, data, 3, 0, 0x0000FF, "arrows");
    c->makeChart3();
    const std::string map = legend->getHTMLImageMap("l.html", "{dataSetName}");
    EXPECT_NE(map.find("l.html?named"), std::string::npos) << map;
    EXPECT_NE(map.find("l.html?arrows"), std::string::npos) << map;
    int entries = 0;
    for (std::size_t p = map.find("<area"); p != std::string::npos; p = map.find("<area", p + 1)) ++entries;
    EXPECT_EQ(entries, 2);
}

TEST_F(PolarLayerTest, LineSegmentsBridgeGapsOnlyInTheGapColour)
{
    PolarLineLayerImpl layer;
    layOut(attach(layer, {10, 20, kNoValue, 30, 20, 10}, 0x0000FF));
    layer.drawShape();
    // 0-1, 1-3 (bridging 2), 3-4, 4-5, then 5-0 closing the loop.
    ASSERT_EQ(area.segments.size(), 5u);
    const uint32_t colors[] = {0x0000FF, 0xFF000000u, 0x0000FF, 0x0000FF, 0x0000FF};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(area.segments[k].color, colors[k]) << k;
    EXPECT_DOUBLE_EQ(area.segments[1].x2, chart->polarToX(30, 3));

    area.segments.clear();
    layer.setGapColor(0xFF0000, 1);
    layer.setLineWidth(3);
    layer.drawShape();
    EXPECT_EQ(area.segments[1].color, 0xFF0000u);
    EXPECT_EQ(area.segments[1].width, 1);
    EXPECT_EQ(area.segments[0].width, 3);
    // An unset gap width is the line's own.
    area.segments.clear();
    layer.setGapColor(0xFF0000, -1);
    layer.drawShape();
    EXPECT_EQ(area.segments[1].width, 3);

    // A missing last item: the closing segment is a gap.
    PolarLineLayerImpl lastMissing;
    layOut(attach(lastMissing, {10, 20, 30, kNoValue}, 0x0000FF));
    area.segments.clear();
    lastMissing.drawShape();
    EXPECT_EQ(area.segments.back().color, 0xFF000000u);
    // No loop: no closing segment; two points closed: there and back.
    lastMissing.setCloseLoop(false);
    area.segments.clear();
    lastMissing.drawShape();
    EXPECT_EQ(area.segments.size(), 2u);
    PolarLineLayerImpl two;
    layOut(attach(two, {10, 20}, 0x0000FF));
    area.segments.clear();
    two.drawShape();
    EXPECT_EQ(area.segments.size(), 2u);
}

using PlottedPoints = std::vector<PolarLayerImpl::PlottedPoint>;

PlottedPoints regularPolygon(int n, double r)
{
    PlottedPoints p;
    for (int i = 0; i < n; ++i)
        p.push_back({200 + r * std::sin(2 * M_PI * i / n), 200 - r * std::cos(2 * M_PI * i / n)});
    return p;
}

double chordDistance(const SplinePoint& q, const PolarLayerImpl::PlottedPoint& a, const PolarLayerImpl::PlottedPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs(dx * (q.y - a.y) - dy * (q.x - a.x)) / std::hypot(dx, dy);
}

TEST_F(PolarLayerTest, SplineSectionsWrapTheirNeighboursRound)
{
    EXPECT_TRUE(polarSplinePoints(regularPolygon(2, 80), {}, 0, true, true, 1).empty());
    // Points a pixel apart make straight sections: only the points.
    const PlottedPoints close = {{100, 100}, {101, 100}, {101, 101}};
    EXPECT_EQ(polarSplinePoints(close, {}, 0, false, true, 2).size(), 3u);

    const PlottedPoints hexagon = regularPolygon(6, 80);
    const std::vector<SplinePoint> closed = polarSplinePoints(hexagon, {}, 0, true, true, 5);
    EXPECT_DOUBLE_EQ(closed.back().x, hexagon[0].x);
    EXPECT_DOUBLE_EQ(closed.back().y, hexagon[0].y);
    // A Catmull-Rom spline through a regular polygon bulges out of it: the
    // middle of every section lies off its chord, the first one too even
    // when the loop is open.
    const std::vector<SplinePoint> open = polarSplinePoints(hexagon, {}, 0, false, true, 5);
    EXPECT_DOUBLE_EQ(open.back().x, hexagon[5].x);
    EXPECT_GT(chordDistance(open[20], hexagon[0], hexagon[1]), 2);
    // The first section of the open line has the last point as its tail
    // neighbour: the textbook Catmull-Rom form with P5, P0, P1, P2 at
    // u = 17 / 35 (35 steps: half of the 69.3-pixel extent, rounded up).
    const auto catmullRom = [](double a, double b, double c, double d, double u) {
        return 0.5 * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u * u + (3 * b - a - 3 * c + d) * u * u * u);
    };
    const double u = 17.0 / 35;
    EXPECT_NEAR(open[17].x, catmullRom(hexagon[5].x, hexagon[0].x, hexagon[1].x, hexagon[2].x, u), 1e-9);
    EXPECT_NEAR(open[17].y, catmullRom(hexagon[5].y, hexagon[0].y, hexagon[1].y, hexagon[2].y, u), 1e-9);
    EXPECT_GT(open.size(), 5u * 30);
    EXPECT_LT(open.size(), closed.size());
    // Tension 1 keeps every point on the polygon's edges.
    const std::vector<SplinePoint> straight = polarSplinePoints(hexagon, {}, 1, true, false, 5);
    for (const SplinePoint& q : straight) {
        double best = 1e9;
        for (int k = 0; k < 6; ++k) best = std::min(best, chordDistance(q, hexagon[k], hexagon[(k + 1) % 6]));
        EXPECT_LT(best, 1e-9);
    }
    // Sections across a missing item are gaps: items 0, 1, 2, 4, 5, 6 of 7
    // make the section from the third point a gap, and the closing one too
    // when the data goes on to an item 7.
    const auto gapsAtPoints = [&](int lastItem) {
        const std::vector<SplinePoint> q = polarSplinePoints(hexagon, {0, 1, 2, 4, 5, 6}, 0, true, false, lastItem);
        std::vector<bool> gaps;
        for (const auto& h : hexagon)
            for (const SplinePoint& p : q)
                if (p.x == h.x && p.y == h.y) gaps.push_back(p.gap);
        return gaps;
    };
    EXPECT_EQ(gapsAtPoints(6), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(gapsAtPoints(7), (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(PolarLayerTest, SplineLayersDrawFromThreePoints)
{
    PolarSplineLineLayerImpl line;
    layOut(attach(line, {10, 20}, 0x0000FF));
    line.drawShape();
    EXPECT_TRUE(area.segments.empty());
    PolarSplineAreaLayerImpl fill;
    layOut(attach(fill, {10, 20, 30}, 0x0000FF));
    fill.drawShape();
    ASSERT_EQ(area.polygons.size(), 1u);
    EXPECT_GT(area.polygons[0].x.size(), 3u);
}

// A spline line of thousands of sections (its spline made a batch at a
// time) draws each of them in order, in the gap colour across the missing
// item, as one pass over the whole spline does.
TEST_F(PolarLayerTest, SplineLinesDrawEverySectionInOrder)
{
    std::vector<double> data(5000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = 25 + 20 * std::sin(0.37 * static_cast<double>(i));
    data[2500] = kNoValue;
    PolarSplineLineLayerImpl line;
    layOut(attach(line, data, 0x0000FF));
    line.setGapColor(0xFF0000, 2);
    line.drawShape();
    const std::vector<SplinePoint> spline = polarSplinePoints(line.points(), line.plottedItems(), 0, true, true, 4999);
    ASSERT_GT(spline.size(), 10000u);
    ASSERT_EQ(area.segments.size(), spline.size() - 1);
    int gaps = 0;
    for (std::size_t k = 0; k + 1 < spline.size(); ++k) {
        const PolarSegment& s = area.segments[k];
        const SplinePoint &a = spline[k], &b = spline[k + 1];
        ASSERT_TRUE(s.x1 == a.x && s.y1 == a.y && s.x2 == b.x && s.y2 == b.y) << k;
        ASSERT_EQ(s.color, a.gap ? 0xFF0000u : 0x0000FFu) << k;
        gaps += a.gap;
    }
    EXPECT_GT(gaps, 0);
}

// Python for the end points: (10, 0) on the two-pixel scale is (200, 180),
// (10, 90) is (220, 200), (10, 180) is (200, 220), (10, 270) is (180, 200).
TEST_F(PolarLayerTest, VectorArrowsByLengthDirectionAlignmentAndMargins)
{
    PolarVectorLayerImpl layer;
    attach(layer, {10, 10, 10, 10}, 0x0000FF);
    const double angles[] = {0, 90, 180, 270};
    layer.setAngles(angles, 4);
    const double len[] = {20, -20, 8, 20};
    const double dir[] = {90, 90, 0, 0};
    layer.setVector(len, 4, dir, 4, kPolarPixelLength);
    PolarVectorLayerImpl::Arrow a{};
    ASSERT_TRUE(layer.computeArrow(0, a));
    EXPECT_EQ(a.x, 200);
    EXPECT_EQ(a.y, 180);
    EXPECT_EQ(a.direction, 90);
    EXPECT_EQ(a.length, 20);
    ASSERT_TRUE(layer.computeArrow(1, a));
    EXPECT_EQ(a.direction, 270);  // a negative length turns the arrow round
    EXPECT_EQ(a.length, 20);
    layer.setVectorMargin(5, 5);
    EXPECT_FALSE(layer.computeArrow(2, a));  // 8 - 5 - 5 < 0
    layer.setVectorMargin(3, kNoValue);
    ASSERT_TRUE(layer.computeArrow(3, a));   // 20 - 3 - 3, starting 3 up
    EXPECT_EQ(a.length, 14);
    EXPECT_EQ(a.y, 197);
    layer.setVectorMargin(0, 0);
    layer.setArrowAlignment(8);  // the head ends at the point
    ASSERT_TRUE(layer.computeArrow(0, a));
    EXPECT_EQ(a.x, 180);
    layer.setArrowAlignment(5);  // centred on it
    ASSERT_TRUE(layer.computeArrow(0, a));
    EXPECT_EQ(a.x, 190);

    // Radial units: 5 units outward from radius 10, on a scale of 0 to 20
    // over 100 pixels, are 25 pixels.
    test::Owned<PolarChart> c(createPolarChart(300, 300, 0xFFFFFF));
    c->setPlotArea(150, 150, 100);
    c->radialAxis()->setLinearScale(0, 20, 5);
    const double ten[] = {10}, five[] = {5}, up[] = {0};
    PolarVectorLayer* radial = c->addVectorLayer(ten, 1, nullptr, 0, five, 1, up, 1, 1);
    c->layout();
    ASSERT_TRUE(dynamic_cast<PolarVectorLayerImpl*>(radial)->computeArrow(0, a));
    EXPECT_NEAR(a.length, 25, 1e-9);
    EXPECT_EQ(a.y, 100);
}

TEST_F(PolarLayerTest, EndPointArrowsRunToTheNextPoint)
{
    PolarVectorLayerImpl layer;
    attach(layer, {10, 10, 10, 10});
    const double angles[] = {0, 90, 180, 270};
    layer.setAngles(angles, 4);
    layer.setVector(nullptr, 0, nullptr, 0, kPolarEndPoints);
    int arrows = 0;
    PolarVectorLayerImpl::Arrow a{};
    for (int i = 0; i < 4; ++i) arrows += layer.computeArrow(i, a) ? 1 : 0;
    EXPECT_EQ(arrows, 3);
    EXPECT_EQ(layer.expandTemplate("{dir}:{len}", 0, TemplateExpander::kNoEscape), "90:10");
    // From (200, 220) to (180, 200): down-left is 315... and straight left
    // from (220, 200) is not this layer's; item 2 to 3 runs up-left.
    ASSERT_TRUE(layer.computeArrow(1, a));
    EXPECT_NEAR(a.direction, 225, 1e-9);
    EXPECT_NEAR(a.length, std::hypot(20, 20), 1e-9);

    PolarVectorLayerImpl left;
    attach(left, {10, 10});
    const double side[] = {90, 270};
    left.setAngles(side, 2);
    left.setVector(nullptr, 0, nullptr, 0, kPolarEndPoints);
    ASSERT_TRUE(left.computeArrow(0, a));
    EXPECT_EQ(a.direction, 270);
    EXPECT_EQ(a.length, 40);
}

}  // namespace
}  // namespace pv

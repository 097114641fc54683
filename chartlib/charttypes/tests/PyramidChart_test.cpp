// Pyramid charts: settings and their sentinels, facets and the flat view,
// label templates with "{skip}" and "{none}", legend entries, painted
// pixels, side labels moved off each other, detached layers and hostile
// input.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/charttypes/Scene3D.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {
namespace {

using test::kFontPathSet;

using Pyramid = test::Owned<PyramidChartImpl>;

Pyramid pyramid(int w = 300, int h = 300) {
    return Pyramid(static_cast<PyramidChartImpl*>(createPyramidChart(w, h, 0xFFFFFF)));
}

PyramidLayerImpl& layer(PyramidChartImpl& c, int i) { return *static_cast<PyramidLayerImpl*>(c.getLayer(i)); }

std::string boxText(TextBoxTemplate& box) {
    const char* t = box.getText();
    return t ? t : "<null>";
}

TEST(PyramidChart, SettingsAndTheirSentinels) {
    auto c = pyramid();
    c->setPyramidSides(6);
    c->setConeSize(1, 2, 3, 4);
    EXPECT_EQ(c->sides, 0);
    EXPECT_EQ(c->facetCount(), 120);
    c->setPyramidSides(-8);
    EXPECT_EQ(c->facetCount(), 8);
    c->setPyramidSides(5000);
    EXPECT_EQ(c->facetCount(), 1024);
    c->setPyramidSides(INT32_MIN);
    EXPECT_EQ(c->facetCount(), 1024);
    c->setLayerGap(-0.1);
    EXPECT_EQ(c->layerGap, 0);
    c->setLayerGap(0.2);
    c->setLayerGap(kNoValue);
    EXPECT_EQ(c->layerGap, 0);
    c->setJoinLineGap(-9999, 5, 2);
    EXPECT_EQ(c->pyramidGap, 3);
    EXPECT_EQ(c->pyramidMargin, 5);
    EXPECT_EQ(c->textGap, 2);
    c->setViewAngle(kNoValue, 30, kNoValue);
    EXPECT_EQ(c->elevation, 0);
    EXPECT_EQ(c->rotation, 30);
    c->setJoinLine(0x123456);
    EXPECT_EQ(c->joinLineWidth, 1);
    c->setLayerGap(0.1);

    const double data[] = {1, 2, 3};
    c->setData(data, 3);
    PyramidLayerImpl& l = layer(*c, 1);
    l.setJoinLineGap(-10000, 4, kPyramidGapUnset);
    EXPECT_EQ(l.pyramidGap, -10000);
    EXPECT_EQ(l.effectivePyramidGap(), 3);
    EXPECT_EQ(l.effectivePyramidMargin(), 4);
    EXPECT_EQ(l.effectiveTextGap(), 2);
    EXPECT_DOUBLE_EQ(l.effectiveLayerGap(), 0.1);
    l.setLayerGap(0);
    EXPECT_EQ(l.effectiveLayerGap(), 0);
    l.setLayerGap(kNoValue);
    EXPECT_DOUBLE_EQ(l.effectiveLayerGap(), 0.1);
    l.setColor(0xFFFFFFFFu);
    EXPECT_EQ(l.color, 0xFFFF0009u);
    EXPECT_EQ(c->getLayer(3), nullptr);
    EXPECT_EQ(c->getLayer(-1), nullptr);
}

TEST(PyramidChart, FlatViews) {
    struct Case {
        int sides;
        double elevation, rotation;
        bool flat;
    };
    const Case cases[] = {
        {4, 0, 0, true},   {4, 0, 90, true},   {4, 0, 45, false}, {4, 15, 0, false}, {4, 180, 270, true},
        {0, 0, 33, true},  {0, 20, 0, false},  {-8, 0, 40, true}, {-8, 180, 45, true},
        // Past 360 facets no rotation step is whole: never flat, no division by 0.
        {400, 0, 0, false}, {360, 0, 0, true},
    };
    for (const Case& k : cases) {
        auto c = pyramid();
        c->setPyramidSides(k.sides);
        c->setViewAngle(k.elevation, k.rotation);
        EXPECT_EQ(c->isFlatView(), k.flat) << k.sides << " sides at " << k.elevation << ", " << k.rotation;
    }
}

TEST(PyramidChart, LabelTemplatesAndSentinels) {
    ASSERT_TRUE(kFontPathSet);
    auto c = pyramid();
    const double data[] = {1, 1, 2};
    const char* const labels[] = {"A", "B", "C"};
    c->setData(data, 3, labels, 3);
    c->setCenterLabel("{label}:{percent}");
    c->setRightLabel("{index}={value|1} {percent|0}%");
    EXPECT_EQ(boxText(*layer(*c, 0).centerLabel), "A:25.00");
    EXPECT_EQ(boxText(*layer(*c, 2).centerLabel), "C:50.00");
    EXPECT_EQ(boxText(*layer(*c, 1).rightLabel), "1=1.0 25%");
    layer(*c, 1).setCenterLabel("{none}");
    EXPECT_EQ(boxText(*layer(*c, 1).centerLabel), "<null>");
    EXPECT_EQ(boxText(*layer(*c, 0).centerLabel), "A:25.00");
    layer(*c, 0).setCenterLabel("{skip}", "arialbd.ttf");
    EXPECT_EQ(boxText(*layer(*c, 0).centerLabel), "A:25.00");
    EXPECT_EQ(layer(*c, 0).centerLabel->getFontName(), "arialbd.ttf");
    EXPECT_EQ(layer(*c, 2).centerLabel->getFontName(), c->centerPrototype.getFontName());
    // The setter with its defaults empties the chart's template.
    c->setRightLabel();
    EXPECT_EQ(boxText(*layer(*c, 1).rightLabel), "<null>");
    layer(*c, 2).setRightLabel("own {label}", "{skip}", 12, 0x112233);
    EXPECT_EQ(boxText(*layer(*c, 2).rightLabel), "own C");
    EXPECT_EQ(layer(*c, 2).rightLabel->getFontColor(), 0x112233u);
    layer(*c, 2).setRightLabel(nullptr);
    EXPECT_EQ(boxText(*layer(*c, 2).rightLabel), "<null>");
    // A transparent font colour hides a label that has a text.
    c->setLeftLabel("x", "", -1, 0xFF000000u);
    EXPECT_FALSE(isLabelVisible(*layer(*c, 0).leftLabel));
    EXPECT_TRUE(isLabelVisible(*layer(*c, 0).centerLabel));

    // With nothing drawable the percentages are 0, not a division by 0.
    const double zeros[] = {0, 0};
    c->setData(zeros, 2, labels, 2);
    EXPECT_EQ(boxText(*layer(*c, 1).centerLabel), "B:0.00");
}

TEST(PyramidChart, LegendHasLayersWithLabelsExceptMissingOnes) {
    ASSERT_TRUE(kFontPathSet);
    auto c = pyramid();
    const double data[] = {30, 0, std::nan(""), kNoValue, 30};
    const char* const labels[] = {"A", "X", "N", "M", ""};
    c->setData(data, 5, labels, 5);
    LegendBox* legend = c->addLegend(200, 10);
    c->makeChart3();
    const std::string map = legend->getHTMLImageMap("l", "{index}:{label}:{percent}");
    EXPECT_NE(map.find("l?0:A:50.00"), std::string::npos) << map;
    EXPECT_NE(map.find("l?1:X:0.00"), std::string::npos) << map;
    EXPECT_NE(map.find("l?2:N:"), std::string::npos) << map;
    EXPECT_EQ(map.find(":M:"), std::string::npos) << map;
    EXPECT_EQ(map.find("l?4"), std::string::npos) << map;
    // A layer of value 0 has no solid.
    EXPECT_TRUE(layer(*c, 1).faces.empty());
}

TEST(PyramidChart, DefaultFlatPyramidFillsItsTriangle) {
    ASSERT_TRUE(kFontPathSet);
    auto c = pyramid(300, 300);
    c->setPyramidSize(150, 150, 100, 200);
    const double data[] = {1};
    c->setData(data, 1);
    for (int i = 0; i < 1; ++i) layer(*c, i).setColor(0x808080);
    DrawArea* s = c->makeChart3();
    EXPECT_EQ(c->drawnFacets, 2);
    EXPECT_EQ(layer(*c, 0).startCap, nullptr);
    // The triangle (50, 250), (250, 250), (150, 50): inside it the face,
    // brighter towards the right (2.0) than the left (0.75).
    const uint32_t leftSide = s->getPixel(70, 240) & 0xFF, middle = s->getPixel(150, 240) & 0xFF,
                   rightSide = s->getPixel(230, 240) & 0xFF;
    EXPECT_LT(leftSide, 0x70u);
    EXPECT_LT(leftSide, middle);
    EXPECT_LT(middle, rightSide);
    EXPECT_GT(rightSide, 0xB0u);
    EXPECT_EQ(s->getPixel(60, 100) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(s->getPixel(150, 40) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(s->getPixel(150, 60) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PyramidChart, SideLabelsAttachAtTheSilhouette) {
    ASSERT_TRUE(kFontPathSet);
    auto c = pyramid(400, 300);
    c->setPyramidSize(200, 150, 100, 200);
    const double data[] = {1, 1};
    c->setData(data, 2);
    c->setRightLabel("R{index}");
    c->setLeftLabel("L{index}");
    c->setJoinLine(0x0000FF);
    c->makeChart3();
    // Layer 0 spans the lower half (axis y from 250 to 150): its silhouette
    // edges meet its middle at x = 200 -/+ 75; labels stand past the widest
    // extent plus margin and text gap: 300 + 10 + 3 and 100 - 13.
    TextBoxTemplate& right = *layer(*c, 0).rightLabel;
    TextBoxTemplate& left = *layer(*c, 0).leftLabel;
    EXPECT_EQ(right.getLeftX(), 313);
    EXPECT_EQ(left.getLeftX() + left.getWidth() - 1, 87);
    EXPECT_NEAR(right.getTopY() + right.getHeight() / 2.0, 200, 1.0);
    // The join line runs from the edge plus the gap (3) to the margin.
    DrawArea* s = c->makeChart3();
    EXPECT_EQ(s->getPixel(290, 200) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(s->getPixel(110, 200) & 0xFFFFFF, 0x0000FFu);
}

TEST(PyramidChart, OverlappingSideLabelsMoveOffTheOnePlacedBefore) {
    ASSERT_TRUE(kFontPathSet);
    // Layers 1 and 2 sit 9 pixels apart at the narrow end, closer than a
    // label is high. On a pyramid (narrow end up) the later label moves up
    // until its bottom row is the earlier one's top row; on a funnel (wide
    // end up, narrow end down) it moves down until its top row is the
    // earlier one's bottom row. Labels are placed in layer order.
    for (const bool funnel : {false, true}) {
        SCOPED_TRACE(funnel ? "funnel" : "pyramid");
        auto c = pyramid(400, 300);
        if (funnel)
            c->setFunnelSize(200, 150, 100, 200, 0.2, 0.3);
        else
            c->setPyramidSize(200, 150, 100, 200);
        const double data[] = {20, 1, 1};
        c->setData(data, 3);
        c->setRightLabel("R{index}");
        c->setLeftLabel("L{index}");
        c->makeChart3();
        for (const auto side : {&PyramidLayerImpl::rightLabel, &PyramidLayerImpl::leftLabel}) {
            TextBoxTemplate& before = *(layer(*c, 1).*side);
            TextBoxTemplate& after = *(layer(*c, 2).*side);
            ASSERT_GT(before.getHeight(), 9);
            const int beforeBottom = before.getTopY() + before.getHeight() - 1;
            const int afterBottom = after.getTopY() + after.getHeight() - 1;
            if (funnel)
                EXPECT_EQ(after.getTopY(), beforeBottom);
            else
                EXPECT_EQ(afterBottom, before.getTopY());
        }
        // The widest layer's label stands at its own height, far from both.
        TextBoxTemplate& first = *layer(*c, 0).rightLabel;
        const double middle = funnel ? 50 + 200 * 10 / 22.0 : 250 - 200 * 10 / 22.0;
        EXPECT_NEAR(first.getTopY() + first.getHeight() / 2.0, middle, 1.0);
    }
}

TEST(PyramidChart, LaterSetDataKeepsOnlyTheLayersItHandedOut) {
    auto c = pyramid();
    const double data[] = {1, 2, 3};
    c->setData(data, 2);
    PyramidLayer* old = c->getLayer(1);
    TextBox* oldLabel = old->setCenterLabel("{value}");
    c->setData(data, 1);
    ASSERT_EQ(c->detachedLayers.size(), 1u);
    EXPECT_EQ(c->detachedLayers[0].get(), old);
    EXPECT_NE(c->layers[0], old);
    // The old layer and its label are valid objects whose settings reach nothing.
    old->setColor(0x123456);
    oldLabel->setFontColor(0x654321);
    EXPECT_NE(c->layers[0]->color, 0x123456u);
    c->makeChart3();
    // Layers nobody was given go at once: repeated data keeps no earlier set.
    for (int i = 0; i < 100; ++i) c->setData(data, 3);
    EXPECT_EQ(c->detachedLayers.size(), 1u);
    EXPECT_EQ(c->layers.size(), 3u);
}

TEST(PyramidChart, LongSeriesAreDrawnWithFewerFacets) {
    // Up to 2^18 side faces; past that the facets thin, never below 8 (nor
    // below a smaller count asked for).
    struct Case {
        int facets, layers, drawn;
    };
    const Case cases[] = {{1024, 0, 1024}, {120, 2184, 120},  {120, 2185, 119},   {1024, 4000, 65},
                          {4, 1000000, 4}, {1024, 1000000, 8}, {6, 100000, 6}, {2, 300000, 2}};
    for (const Case& k : cases)
        EXPECT_EQ(PyramidChartImpl::thinnedFacetCount(k.facets, k.layers), k.drawn) << k.facets << " " << k.layers;

    // A 1024-sided funnel of 300 layers: 873 facets, and the layer across
    // the neck still gets its two areas.
    ASSERT_TRUE(kFontPathSet);
    auto c = pyramid(300, 300);
    std::vector<double> values(300, 1.0);
    values[220] = 30;
    c->setData(values.data(), static_cast<int>(values.size()));
    c->setFunnelSize(150, 150, 100, 200, 0.2, 0.3);
    c->setPyramidSides(1024);
    c->setViewAngle(20);
    c->makeChart3();
    EXPECT_EQ(c->drawnFacets, 873);
    // One ring of points per layer, one more for the neck, and the first.
    EXPECT_LE(c->scene->pointCount(), static_cast<size_t>(kMaxSideFaces + 3 * 873 + 2));
    EXPECT_EQ(layer(*c, 220).sectionCount, 2);
    const std::string map = c->getHTMLImageMap("x");
    size_t areas = 0;
    for (size_t at = map.find("index=220&"); at != std::string::npos; at = map.find("index=220&", at + 1)) ++areas;
    EXPECT_EQ(areas, 2u);
}

TEST(PyramidChart, HostileInputDrawsWithoutFailing) {
    ASSERT_TRUE(kFontPathSet);
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    std::vector<double> many(400);
    for (size_t i = 0; i < many.size(); ++i) many[i] = 1 + static_cast<double>(i % 7);
    struct Setup {
        std::vector<double> values;
        int sides;
        double elevation, gap, tr, th;
    };
    const Setup setups[] = {
        {{}, 4, 10, 0, 0, 0},
        {many, 3, 20, 0.0005, 0, 0},
        {many, 400, 0, 0, 0, 0},
        {{1, 2}, 4, 10, 0.7, 0, 0},
        {{nan, inf, -inf, 1e308, 1e308}, -2, 30, 0, 0, 0},
        {{1, -2, 3}, 2, 45, 0, 1, 1},
        {{1, 2, 3}, 1, -60, 0, 5, 0.5},
        {{5, 5}, 4, 90, 0, -1, 2},
    };
    for (const Setup& k : setups) {
        auto c = pyramid(200, 200);
        c->setFunnelSize(100, 100, 80, 150, k.tr, k.th);
        c->setPyramidSides(k.sides);
        c->setViewAngle(k.elevation, 37, nan);
        c->setLayerGap(k.gap);
        c->setData(k.values.data(), static_cast<int>(k.values.size()));
        c->setCenterLabel("{value}");
        c->setLeftLabel("{label}");
        c->setRightLabel("{percent}");
        c->setLayerBorder(0x80000000u, 3);
        c->setGradientShading(nan, 1e300);
        const unsigned char* bytes = nullptr;
        int length = 0;
        EXPECT_TRUE(c->makeChart2(kPNG, bytes, length));
        c->getHTMLImageMap("u");
    }
    auto c = pyramid(200, 200);
    const double data[] = {1, 2};
    c->setData(data, 2);
    c->setPyramidSize(2147483647, -2147483647, 0, 2147483647);
    c->makeChart3();
    c->setPyramidSize(2147483647, -2147483647, 2147483647, -2147483647);
    auto e = pyramid(200, 200);
    e->setData(data, 2);
    e->setPyramidSize(0, 0, INT32_MIN, 100);
    e->makeChart3();
    auto d = pyramid(200, 200);
    d->setData(data, 2);
    d->setPyramidSize(2147483647, -2147483647, 2147483647, -2147483647);
    d->setViewAngle(1e300, -1e300, 1e300);
    const unsigned char* bytes = nullptr;
    int length = 0;
    EXPECT_TRUE(d->makeChart2(kPNG, bytes, length));
}

}  // namespace
}  // namespace pv

// The bar layer on a plot of its own: x positions 40 pixels apart (item i at
// 40 i + 20, so ten items span 400 pixels) and 10 pixels per unit of value
// above a base row of 150. Widths, gaps, arrangements, shapes, edge colours,
// hot spots and hostile input, with hand-computed pixel positions.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chartlib/draw/raster/ShapeOutline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/layers/BarIcons.h"
#include "chartlib/layers/BarLayerImpl.h"

namespace pv {
namespace {

using testing::Canvas;

class TestBarLayer : public BarLayerImpl {
public:
    double baseRow = 150;
    double unit = 10;     // pixels per unit of value
    double spacing = 40;  // pixels between x positions
    double getExactXCoor(double value) override
    {
        const double x = spacing * (value + 0.5);
        return swapXY_ ? 400 - x : x;
    }
    double getExactYCoor(double value, Axis*) override
    {
        return swapXY_ ? baseRow + unit * value : baseRow - unit * value;
    }
};

struct LayerFixture {
    Canvas canvas{400, 400, false};
    TestBarLayer layer;
    explicit LayerFixture(bool swapped = false)
    {
        layer.attachToChart(0, nullptr, &canvas.s, nullptr);
        layer.setPlotRegion(0, 0, 400, swapped ? 400 : 300, swapped);
    }
    void add(std::vector<double> v, uint32_t colour = 0x00336699)
    {
        layer.addDataSet(v.data(), static_cast<int>(v.size()), colour);
    }
    void draw()
    {
        layer.prepareDataSets();
        layer.drawLayer();
    }
    const Bar* bar(int dataSet, int item) const
    {
        const BarItemRecord* r = layer.itemRecord(dataSet, item);
        return r ? r->bar : nullptr;
    }
    std::pair<int, int> extent(int dataSet, int item) const
    {
        const Bar* b = bar(dataSet, item);
        return b ? std::pair{b->low(), b->high()} : std::pair{-1, -1};
    }
};

const std::vector<double> kTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(BarLayer, DefaultGapGivesThirtyPixelBars)
{
    LayerFixture f;
    f.add(kTen);
    f.draw();
    // W = trunc(0.75 x 400 / 10) = 30 around c = 20: columns 5 to 34.
    EXPECT_EQ(f.extent(0, 0), (std::pair{5, 34}));
    EXPECT_EQ(f.extent(0, 9), (std::pair{365, 394}));
    EXPECT_EQ(f.layer.bars().size(), 10u);
}

TEST(BarLayer, ACrowdOnOnePixelDrawsItsHighestLowestAndLast)
{
    // Ten items per pixel: item i at 0.1 i + 0.05, so items 0 to 4 stand on
    // pixel 0, 5 to 14 on pixel 1, 15 to 24 on pixel 2 ... The 9s are at the
    // items ending in 3, the -4s at those ending in 6; the others hold 2.
    LayerFixture f;
    f.layer.spacing = 0.1;
    std::vector<double> v(4000);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = i % 10 == 3 ? 9 : i % 10 == 6 ? -4 : 2;
    f.add(v, 0x00336699);
    f.draw();
    // Pixel 0: highest 3, lowest (none below 0) the first, last 4.
    for (int item : {0, 3, 4, 6, 13, 14, 16, 23, 24}) EXPECT_NE(f.bar(0, item), nullptr) << item;
    for (int item : {1, 2, 5, 7, 12, 15, 17, 22}) EXPECT_EQ(f.bar(0, item), nullptr) << item;
    // Pixel 2 shows the bar from 9 (row 60) down to -4 (row 190), nothing above.
    EXPECT_EQ(f.extent(0, 23), (std::pair{2, 2}));
    EXPECT_EQ(f.canvas.at(2, 55), testing::kWhite);
    EXPECT_NE(f.canvas.at(2, 62), testing::kWhite);
    EXPECT_NE(f.canvas.at(2, 188), testing::kWhite);
    EXPECT_EQ(f.canvas.at(2, 195), testing::kWhite);
    EXPECT_LT(f.layer.bars().size(), 1300u);
}

TEST(BarLayer, TwoGroupsSplitTheBarWithAGap)
{
    for (const bool side : {false, true}) {
        LayerFixture f;
        if (side) {
            f.layer.setDataCombineMethod(kSide);
        } else {
            f.layer.setDataCombineMethod(kStack);
            f.layer.addDataGroup("a");
        }
        f.add(kTen);
        if (!side) f.layer.addDataGroup("b");
        f.add(kTen);
        f.draw();
        // S = trunc(30 / 2.2) = 13, G = 4, left = t = 5.
        EXPECT_EQ(f.extent(0, 0), (std::pair{5, 17})) << side;
        EXPECT_EQ(f.extent(1, 0), (std::pair{22, 34})) << side;
        EXPECT_EQ(f.layer.getAlignOffset(0), -8) << side;
        EXPECT_EQ(f.layer.getAlignOffset(1), 9) << side;
    }
}

TEST(BarLayer, OverlappingSubBarsDrawTheFirstLastWhenOnTop)
{
    for (const bool firstOnTop : {true, false}) {
        LayerFixture f;
        f.layer.setDataCombineMethod(kSide);
        f.layer.setOverlapRatio(0.5, firstOnTop);
        f.add(kTen);
        f.add(kTen);
        f.draw();
        // S = trunc(30 / 1.5) = 20, G = -10: 10 pixels of overlap.
        EXPECT_EQ(f.extent(0, 0), (std::pair{5, 24}));
        EXPECT_EQ(f.extent(1, 0), (std::pair{15, 34}));
        const Bar* lastDrawn = f.layer.bars()[1].get();
        EXPECT_EQ(lastDrawn, f.bar(firstOnTop ? 0 : 1, 0)) << firstOnTop;
        EXPECT_EQ(f.layer.reverseHotSpotOrder(), !firstOnTop);
    }
}

TEST(BarLayer, TouchingBarsMeetAtMidpointsAndReachNearPlotEdges)
{
    LayerFixture f;
    f.layer.setBarGap(kTouchBar);
    f.add(kTen);
    f.draw();
    // Slots from midpoint to midpoint (0-40, 40-80, ..., 360-400: the outer
    // ones reach the plot's edges), each holding a 40-pixel bar.
    EXPECT_EQ(f.extent(0, 0), (std::pair{0, 39}));
    EXPECT_EQ(f.extent(0, 1), (std::pair{40, 79}));
    EXPECT_EQ(f.extent(0, 9), (std::pair{360, 399}));
}

TEST(BarLayer, TouchingBarsLeaveNoHairlineWhereSpacingIsUneven)
{
    // Six positions 440 / 6 pixels apart (centres 37, 110, 183, 257, 330,
    // 403), W = 73: the midpoints make slots of 74 or 75 pixels, and every
    // bar fills its slot up to the next bar's first column.
    LayerFixture f;
    f.layer.spacing = 440.0 / 6;
    f.layer.setPlotRegion(0, 0, 440, 300, false);
    f.layer.setBarGap(kTouchBar);
    f.add({1, 2, 3, 4, 5, 6});
    f.draw();
    const std::pair<int, int> expected[] = {{0, 72}, {73, 145}, {146, 219}, {220, 292}, {293, 365}, {366, 439}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.extent(0, i), expected[i]) << "item " << i;
}

TEST(BarLayer, FixedWidths)
{
    LayerFixture f;
    f.layer.setBarWidth(20);
    f.add(kTen);
    f.draw();
    EXPECT_EQ(f.extent(0, 0), (std::pair{10, 29}));

    LayerFixture g;
    g.layer.setBarWidth(20, 8);
    g.layer.setDataCombineMethod(kSide);
    g.add(kTen);
    g.add(kTen);
    g.draw();
    // Sub-bars of 8 with the rest, 4 pixels, between them.
    EXPECT_EQ(g.extent(0, 0), (std::pair{10, 17}));
    EXPECT_EQ(g.extent(1, 0), (std::pair{22, 29}));
}

struct RecordCase {
    const char* name;
    int method;
    double unit;
    std::vector<std::vector<double>> sets;  // one value per data set at item 0
    std::vector<std::pair<int, int>> spans;  // low, high of each record
};

TEST(BarLayer, ArrangementsPlaceSegments)
{
    const RecordCase cases[] = {
        // Positive values stack upward, negative ones downward.
        {"stack", kStack, 10, {{3}, {-2}, {4}}, {{120, 150}, {150, 170}, {80, 120}}},
        // 1 and 3 of 4: 25 % and 100 % at 1 pixel per percent.
        {"percentage", kPercentage, 1, {{1}, {3}}, {{125, 150}, {50, 125}}},
        // All zero: equal shares, 50 % and 100 %.
        {"zero percentage", kPercentage, 1, {{0}, {0}}, {{100, 150}, {50, 100}}},
        // The shorter value is drawn first; the longer adds the rest.
        {"overlay", kOverlay, 10, {{5}, {3}}, {{100, 120}, {120, 150}}},
        {"overlay across", kOverlay, 10, {{-4}, {2}}, {{150, 190}, {130, 150}}},
    };
    for (const auto& c : cases) {
        LayerFixture f;
        f.layer.setDataCombineMethod(c.method);
        f.layer.unit = c.unit;
        for (const auto& v : c.sets) f.add(v);
        f.draw();
        for (size_t i = 0; i < c.spans.size(); ++i) {
            const BarItemRecord* r = f.layer.itemRecord(static_cast<int>(i), 0);
            ASSERT_TRUE(r && r->bar) << c.name << " " << i;
            EXPECT_EQ(r->low, c.spans[i].first) << c.name << " " << i;
            EXPECT_EQ(r->high, c.spans[i].second) << c.name << " " << i;
        }
    }
}

// Records the data set and value of every label that expands "{probe}".
class ProbeBarLayer : public TestBarLayer {
public:
    std::vector<std::pair<int, double>> labels;
    bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                           double value) override
    {
        if (field != nullptr && std::string(field) == "probe") {
            labels.emplace_back(dataSet, value);
            return true;
        }
        return TestBarLayer::resolveLayerField(expander, field, dataSet, item, value);
    }
};

TEST(BarLayer, AggregateLabelsCarryTheStackTotals)
{
    struct Case {
        const char* name;
        int method;
        std::vector<double> values;  // one data set each, item 0
        std::vector<double> totals;  // the aggregate labels' values, in order
    };
    const Case cases[] = {
        {"stack", kStack, {3, -2, 4}, {7, -2}},
        {"stack of zeros", kStack, {0, 0}, {0}},
        {"percentage", kPercentage, {1, 3}, {4}},
        {"percentage of zeros", kPercentage, {0, 0}, {0}},
        {"overlay", kOverlay, {5, 3}, {5}},
        {"overlay across", kOverlay, {-4, 2}, {2, -4}},
    };
    for (const Case& c : cases) {
        Canvas canvas{400, 400, false};
        ProbeBarLayer layer;
        layer.attachToChart(0, nullptr, &canvas.s, nullptr);
        layer.setPlotRegion(0, 0, 400, 300, false);
        layer.setDataCombineMethod(c.method);
        for (double v : c.values) layer.addDataSet(&v, 1, 0x336699);
        layer.setAggregateLabelFormat("{probe}");
        layer.prepareDataSets();
        layer.drawLayer();
        std::vector<double> totals;
        for (const auto& [dataSet, value] : layer.labels) {
            EXPECT_EQ(dataSet, -2) << c.name;  // the group label of group 0
            totals.push_back(value);
        }
        EXPECT_EQ(totals, c.totals) << c.name;
    }
}

TEST(BarLayer, OverlaidBandsTakeTheColourOfTheirDataSet)
{
    LayerFixture f;
    f.layer.setDataCombineMethod(kOverlay);
    f.add({5}, 0x00AA0000);
    f.add({3}, 0x000000AA);
    f.draw();
    f.canvas.s.resolvePixels();
    EXPECT_EQ(f.canvas.at(20, 135), 0x000000AAu);  // base to 3: data set 1
    EXPECT_EQ(f.canvas.at(20, 110), 0x00AA0000u);  // 3 to 5: data set 0
}

TEST(BarLayer, MissingValuesAndXValuesDrawNothing)
{
    LayerFixture f;
    f.add({1, kNoValue, std::numeric_limits<double>::quiet_NaN(), 4});
    const double x[] = {0, 1, 2, kNoValue};
    f.layer.setXData(x, 4);
    f.draw();
    EXPECT_NE(f.bar(0, 0), nullptr);
    EXPECT_EQ(f.bar(0, 1), nullptr);
    EXPECT_EQ(f.bar(0, 2), nullptr);
    EXPECT_EQ(f.bar(0, 3), nullptr);
    EXPECT_EQ(f.layer.bars().size(), 1u);
    EXPECT_EQ(f.layer.getItemOutline(0, 1).count, 0);
}

TEST(BarLayer, ShapeKeysFallBackFromSpecificToGeneral)
{
    LayerFixture f;
    f.layer.setDataCombineMethod(kStack);
    f.layer.addDataGroup("a");
    f.add({1, 1, 1, 1});
    f.layer.addDataGroup("b");
    f.add({1, 1, 1, 1});
    f.layer.setBarShape(kDiamondShape, 1, -1);
    EXPECT_EQ(f.layer.lookupBarShape(1, 0).first, 8);
    EXPECT_EQ(f.layer.lookupBarShape(1, 0).second[0], 0);  // the diamond starts at (0, 0)
    f.layer.setBarShape(0, 1, -1);                          // no shape: the key is removed
    EXPECT_EQ(f.layer.lookupBarShape(1, 0).second[0], -500);  // the default square
    f.layer.setBarShape(kTriangleShape, -1, 3);
    EXPECT_EQ(f.layer.lookupBarShape(0, 3).first, 6);
    EXPECT_EQ(f.layer.lookupBarShape(1, 3).first, 6);
    f.layer.setBarShape(kCircleShape, 1, 3);
    EXPECT_EQ(f.layer.lookupBarShape(1, 3).first, 4);
    EXPECT_EQ(f.layer.lookupBarShape(0, 3).first, 6);
    EXPECT_EQ(f.layer.lookupBarShape(0, 2).first, 8);
}

TEST(BarLayer, EdgesAreTheLineColourUnlessShaped)
{
    LayerFixture plain;
    plain.add({1});
    plain.layer.prepareDataSets();
    EXPECT_EQ(static_cast<DataSetImpl*>(plain.layer.getDataSet(0))->edgeColor, kLineColor);

    LayerFixture shaped;
    shaped.add({1});
    shaped.layer.setBarShape(kDiamondShape);
    shaped.layer.prepareDataSets();
    EXPECT_EQ(static_cast<DataSetImpl*>(shaped.layer.getDataSet(0))->edgeColor, kShadedEdgeColor);

    LayerFixture bordered;
    bordered.add({1});
    bordered.layer.setBorderColor(0x00123456);
    bordered.layer.setBarShape(kDiamondShape);
    bordered.layer.prepareDataSets();
    EXPECT_EQ(static_cast<DataSetImpl*>(bordered.layer.getDataSet(0))->edgeColor, 0x00123456u);
}

TEST(BarLayer, WholePositionHotSpotIsTheBoxAroundItsSegments)
{
    LayerFixture f;
    f.layer.setDataCombineMethod(kSide);
    f.add({3});
    f.add({-2});
    f.draw();
    const AreaOutline o = f.layer.getItemOutline(-1, 0);
    ASSERT_EQ(o.count, 4);
    EXPECT_EQ(std::vector<int>(o.values, o.values + 4), (std::vector<int>{5, 120, 34, 170}));
    EXPECT_EQ(f.layer.getItemOutline(-1, 5).count, 0);
    EXPECT_EQ(f.layer.getItemOutline(7, 0).count, 0);
}

TEST(BarLayer, SwappedAxesMakeHorizontalBars)
{
    LayerFixture f(true);
    f.add(kTen);
    f.draw();
    // x of item 0 is row 380; the bar spans rows 365 to 394 and grows right.
    EXPECT_EQ(f.extent(0, 0), (std::pair{365, 394}));
    const BarItemRecord* r = f.layer.itemRecord(0, 0);
    EXPECT_EQ(r->low, 150);
    EXPECT_EQ(r->high, 160);
}

TEST(BarLayer, IconsOnlyForCylindersIn2DAndForEveryShapeIn3D)
{
    LayerFixture flat;
    flat.add({1});
    flat.layer.prepareDataSets();
    EXPECT_EQ(flat.layer.makeBarIcon(0), nullptr);
    flat.layer.setBarShape(kCircleShape);
    std::unique_ptr<Shape> cylinder(flat.layer.makeBarIcon(0));
    ASSERT_NE(cylinder, nullptr);
    EXPECT_EQ(cylinder->getWidth(), 10);  // no legend: a 10-pixel key
    flat.layer.setIconSize(0);
    EXPECT_EQ(flat.layer.makeBarIcon(0), nullptr);

    LayerFixture solid;
    solid.layer.set3D(8);
    solid.add({1});
    solid.layer.setIconSize(12, 20);
    solid.layer.prepareDataSets();
    std::unique_ptr<Shape> icon(solid.layer.makeBarIcon(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getWidth(), 20);
    EXPECT_EQ(icon->getHeight(), 12);
}

TEST(BarLayer, HostileSettingsAndDataDoNotCrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> data{{}, {5}, {2, 2, 2}, {nan, nan}, {1e308, -1e308, 3}};
    for (const auto& v : data) {
        for (int method = 0; method <= 5; ++method) {
            LayerFixture f;
            f.layer.setDataCombineMethod(method);
            f.add(v);
            f.add(v);
            f.layer.setBarWidth(-5, -3);
            f.draw();
            f.layer.setBarGap(nan, nan);
            f.draw();
            f.layer.setBarGap(-50);
            f.layer.setOverlapRatio(5);
            f.layer.set3D(6);
            f.layer.setPlotRegion(0, 0, 400, 300, false);
            f.draw();
            f.layer.getItemOutline(-1, 0);
            f.layer.getItemOutline(0, 0);
            f.layer.getAlignOffset(1);
        }
    }
}

}  // namespace
}  // namespace pv

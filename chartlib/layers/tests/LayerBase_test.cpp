// The layer base without a chart: data arrival, x values, ranges with the
// stacking and percentage rules, 3-D depths and legend order keys.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

DataSet* addValues(LayerImpl& layer, std::vector<double> v) { return layer.addDataSet(v.data(), static_cast<int>(v.size())); }

TEST(LayerRanges, EmptyLayerGivesNeutralValues)
{
    LayerImpl layer;
    EXPECT_EQ(layer.getMinY(nullptr), kNoValue);
    EXPECT_EQ(layer.getMaxY(nullptr), -kNoValue);
    EXPECT_EQ(layer.getMinX(), kNoValue);
    EXPECT_EQ(layer.getMaxX(), -kNoValue);
    EXPECT_EQ(layer.getMinPositiveY(nullptr), kNoValue);
    EXPECT_EQ(layer.getMaxNegativeY(nullptr), -kNoValue);
    EXPECT_FALSE(layer.isPercentageAxis(nullptr));
    EXPECT_TRUE(layer.hasNoXData());
    EXPECT_EQ(layer.getDataSet(0), nullptr);
    EXPECT_EQ(layer.getDataSet(-1), nullptr);
}

TEST(LayerRanges, StackFoldsSingleValuesAndStackHeights)
{
    LayerImpl layer;  // kStack by default
    addValues(layer, {3, 5});
    addValues(layer, {-2, 4});
    EXPECT_EQ(layer.getMaxY(nullptr), 9);   // 5 + 4
    EXPECT_EQ(layer.getMinY(nullptr), -2);  // the single negative value
    EXPECT_EQ(layer.getMinPositiveY(nullptr), 3);
    EXPECT_EQ(layer.getMaxNegativeY(nullptr), -2);
}

TEST(LayerRanges, EachGroupStacksOnItsOwn)
{
    LayerImpl layer;
    layer.addDataGroup("a");
    addValues(layer, {1, 2});
    addValues(layer, {3, 4});
    layer.addDataGroup("b");
    addValues(layer, {10, 1});
    addValues(layer, {20, 1});
    EXPECT_EQ(layer.getMaxY(nullptr), 30);  // group b at item 0, not 1 + 3 + 10 + 20
    EXPECT_EQ(layer.firstDataSetOfGroup(1), 2);
    EXPECT_EQ(layer.endOfGroup(0), 2);
    EXPECT_EQ(layer.endOfGroup(5), 4);
    EXPECT_EQ(layer.firstDataSetOfGroup(5), 4);
}

TEST(LayerRanges, GroupOnAnotherAxisIsIgnored)
{
    LayerImpl layer;
    // Axes are only compared here, never called.
    alignas(8) static char axisA[8], axisB[8];
    Axis* a = reinterpret_cast<Axis*>(axisA);
    Axis* b = reinterpret_cast<Axis*>(axisB);
    layer.addDataGroup("on a");
    addValues(layer, {1})->setUseYAxis(a);
    layer.addDataGroup("on b");
    addValues(layer, {50})->setUseYAxis(b);
    addValues(layer, {7})->setUseYAxis(a);  // later data set names a, but the group's first decides
    EXPECT_EQ(layer.getMaxY(a), 1);
    EXPECT_EQ(layer.getMaxY(b), 57);
}

TEST(LayerRanges, PercentageAxisSpansZeroToHundred)
{
    LayerImpl layer;
    layer.setDataCombineMethod(kPercentage);
    addValues(layer, {3, -5});
    addValues(layer, {1, 2});
    EXPECT_TRUE(layer.isPercentageAxis(nullptr));
    EXPECT_EQ(layer.getMinY(nullptr), 0);
    EXPECT_EQ(layer.getMaxY(nullptr), 100);
    EXPECT_EQ(layer.getMinPositiveY(nullptr), 100);
    EXPECT_EQ(layer.getMaxNegativeY(nullptr), -kNoValue);
}

TEST(LayerRanges, OverlayFoldsEveryValueAndSkipsMissingOnes)
{
    LayerImpl layer;
    layer.setDataCombineMethod(kOverlay);
    addValues(layer, {4, NaN, -3, 0.5});
    addValues(layer, {kNoValue, 12, INFINITY, -INFINITY});
    EXPECT_EQ(layer.getValue(0, 1), kNoValue);  // NaN is stored as a missing value
    EXPECT_EQ(layer.getValue(1, 2), kNoValue);  // and so are infinities
    EXPECT_EQ(layer.getValue(1, 3), kNoValue);
    EXPECT_EQ(layer.getMinY(nullptr), -3);
    EXPECT_EQ(layer.getMaxY(nullptr), 12);
    EXPECT_EQ(layer.getMinPositiveY(nullptr), 0.5);
    EXPECT_EQ(layer.getMaxNegativeY(nullptr), -3);
}

TEST(LayerRanges, AllMissingSeriesIsNeutral)
{
    LayerImpl layer;
    layer.setDataCombineMethod(kOverlay);
    addValues(layer, {NaN, NaN, kNoValue});
    EXPECT_EQ(layer.getMinY(nullptr), kNoValue);
    EXPECT_EQ(layer.getMaxY(nullptr), -kNoValue);
    LayerImpl stacked;
    addValues(stacked, {NaN, NaN});
    EXPECT_EQ(stacked.getMaxY(nullptr), -kNoValue);
}

TEST(LayerXValues, IndexRangeExplicitDataAndRange)
{
    LayerImpl layer;
    addValues(layer, {1, 2, 3});
    EXPECT_EQ(layer.getMinX(), 0);
    EXPECT_EQ(layer.getMaxX(), 2);
    EXPECT_EQ(layer.getXValue(2), 2);

    layer.setXData2(10, 20);
    EXPECT_FALSE(layer.hasNoXData());
    EXPECT_EQ(layer.getXValue(0), 10);
    EXPECT_EQ(layer.getXValue(1), 15);
    EXPECT_EQ(layer.getXValue(2), 20);
    EXPECT_EQ(layer.getMinX(), 10);
    EXPECT_EQ(layer.getMaxX(), 20);

    const double x[] = {-4, 7};
    layer.setXData(x, 2);  // drops the range
    EXPECT_EQ(layer.getXValue(0), -4);
    EXPECT_EQ(layer.getXValue(2), kNoValue);
    EXPECT_EQ(layer.getMinX(), -4);
    EXPECT_EQ(layer.getMaxNegativeX(), -4);
    EXPECT_EQ(layer.getMinPositiveX(), 7);
}

// Ranges are found as the values are copied, a block at a time: extremes
// deep in a long series, values replaced, and which of two zeros comes first.
TEST(LayerRanges, RangesFollowLongSeriesAndReplacedValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> y(10000, 1.0);
    y[3] = NaN;
    y[5000] = 40;
    y[9000] = -25;
    y[9500] = -inf;
    std::vector<double> x(10000, 3.0);
    x[4096] = 70;
    x[8191] = -6;
    x[9999] = inf;

    LayerImpl layer;
    layer.setDataCombineMethod(kOverlay);  // each series' own range
    DataSet* ds = addValues(layer, y);
    layer.setXData(x.data(), static_cast<int>(x.size()));
    EXPECT_EQ(layer.getMinY(nullptr), -25);
    EXPECT_EQ(layer.getMaxY(nullptr), 40);
    EXPECT_EQ(layer.getMinX(), -6);
    EXPECT_EQ(layer.getMaxX(), 70);

    const double shorter[] = {2, NaN, 9};
    ds->setData(shorter, 3);
    layer.setXData(shorter, 3);
    EXPECT_EQ(layer.getMinY(nullptr), 2);
    EXPECT_EQ(layer.getMaxY(nullptr), 9);
    EXPECT_EQ(layer.getMinX(), 2);
    EXPECT_EQ(layer.getMaxX(), 9);
    layer.setXData2(-1, 1);
    EXPECT_EQ(layer.getMinX(), -1);
    EXPECT_EQ(layer.getMaxX(), 1);

    // Of equal zeros the first one in the series is the minimum, whichever
    // block it lies in.
    for (const bool negativeFirst : {false, true}) {
        std::vector<double> zeros(9000, 5.0);
        zeros[100] = negativeFirst ? -0.0 : 0.0;
        zeros[8500] = negativeFirst ? 0.0 : -0.0;
        ds->setData(zeros.data(), static_cast<int>(zeros.size()));
        EXPECT_EQ(std::signbit(layer.getMinY(nullptr)), negativeFirst);
    }
}

// The plain fold of a series runs in lanes: each value taken in every
// position of a few lengths, among 1s and among missing values (which must
// not displace it in its lane).
TEST(LayerRanges, MinMaxFoldTakesEachValueInEveryPosition)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value, low, high;  // low / high when the value is alone
    };
    // (The folds start from the neutral values: an infinity alone reaches
    // only its own end.)
    const Case cases[] = {{kNoValue, kNoValue, -kNoValue}, {NaN, kNoValue, -kNoValue}, {-inf, -inf, -kNoValue},
                          {inf, kNoValue, inf},             {-7, -7, -7},              {7, 7, 7}};
    for (const double rest : {1.0, kNoValue})
        for (const Case& c : cases)
            for (std::size_t n = 1; n <= 40; ++n)
                for (std::size_t p = 0; p < n; ++p) {
                    std::vector<double> v(n, rest);
                    v[p] = c.value;
                    double low = 0, high = 0;
                    foldMinMax(v.data(), n, low, high);
                    const bool alone = n == 1 || rest == kNoValue;
                    EXPECT_EQ(low, alone ? c.low : std::min(c.low, 1.0))
                        << c.value << " at " << p << " of " << n << " among " << rest;
                    EXPECT_EQ(high, alone ? c.high : std::max(c.high, 1.0))
                        << c.value << " at " << p << " of " << n << " among " << rest;
                }
}

// Stacks far past the first block of items, where the ends are folded
// apart from the order of the items: each case gives the lowest and highest
// ends worked out by hand.
TEST(LayerRanges, LongStacksFoldHeightsInEveryBlock)
{
    struct Case {
        const char* name;
        std::vector<double> a, b;
        double low, high;
    };
    std::vector<Case> cases;
    auto flat = [](double v, int n) { return std::vector<double>(static_cast<std::size_t>(n), v); };
    {
        Case c{"signed stacks late", flat(1, 700), flat(2, 700), -7, 11};
        c.a[600] = -3, c.b[600] = -4;
        c.a[650] = 5, c.b[650] = 6;
        cases.push_back(c);
    }
    cases.push_back({"all positive", flat(1, 700), flat(2, 700), 1, 3});
    {
        // An item with no value in either set stands at 0 once the range holds
        // a value.
        Case c{"empty item", flat(1, 700), flat(2, 700), 0, 3};
        c.a[300] = c.b[300] = NaN;
        cases.push_back(c);
    }
    {
        // The last few items, past the whole vectors of items.
        Case c{"extremes in the last items", flat(1, 703), flat(2, 703), -17, 52};
        c.a[701] = 50;
        c.a[702] = -9, c.b[702] = -8;
        cases.push_back(c);
    }
    {
        Case c{"negative, second set shorter", flat(-1, 700), flat(-2, 400), -10, -1};
        c.a[620] = -10;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        LayerImpl layer;  // kStack by default
        addValues(layer, c.a);
        addValues(layer, c.b);
        EXPECT_EQ(layer.getMinY(nullptr), c.low) << c.name;
        EXPECT_EQ(layer.getMaxY(nullptr), c.high) << c.name;
    }
}

TEST(LayerXValues, SingleItemOnARangeSitsAtItsLowerEnd)
{
    LayerImpl layer;
    addValues(layer, {5});
    layer.setXData2(10, 20);
    EXPECT_EQ(layer.getXValue(0), 10);
}

TEST(LayerXValues, NonPositiveRangesBecomeNeutral)
{
    LayerImpl layer;
    addValues(layer, {1, 2});  // x 0 and 1
    EXPECT_EQ(layer.getMinPositiveX(), 1);
    EXPECT_EQ(layer.getMaxNegativeX(), -kNoValue);
}

TEST(LayerData, ItemCountGrowsOnlyWhenDataSetsAreAdded)
{
    LayerImpl layer;
    DataSet* ds = addValues(layer, {1, 2});
    const double more[] = {1, 2, 3, 4, 5};
    ds->setData(more, 5);
    EXPECT_EQ(layer.itemCount(), 2);
    EXPECT_EQ(layer.getMaxX(), 1);
    EXPECT_EQ(layer.getValue(0, 4), 5);
    EXPECT_EQ(layer.getValue(0, 5), kNoValue);
    EXPECT_EQ(layer.getValue(0, -1), kNoValue);
    EXPECT_EQ(layer.getValue(3, 0), kNoValue);
}

TEST(LayerData, NullAndEmptyArraysGiveEmptyDataSets)
{
    LayerImpl layer;
    DataSet* ds = layer.addDataSet(nullptr, 5);
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(static_cast<DataSetImpl*>(ds)->count(), 0);
    layer.addDataSet(nullptr, -3);
    EXPECT_EQ(layer.itemCount(), 0);
    EXPECT_EQ(layer.dataGroupCount(), 1);  // a nameless group made for them
}

TEST(LayerData, SumsAndZeroCountsSkipMissingValues)
{
    LayerImpl layer;
    addValues(layer, {0, 5});
    addValues(layer, {kNoValue, -5});
    addValues(layer, {0, 1});
    EXPECT_EQ(layer.sumValues(0, 3, 1), 1);
    EXPECT_EQ(layer.countZeroValues(0, 3, 0), 2);
    EXPECT_EQ(layer.countZeroValues(0, 3, 1), -1);
    layer.setDataCombineMethod(kPercentage);
    EXPECT_EQ(layer.sumValues(0, 3, 1), 11);  // absolute values
}

TEST(LayerDepth, AutomaticDepthAndOffsets)
{
    struct Case {
        int width, height, d, gap, expectedOffset;
    };
    const Case cases[] = {
        {400, 300, -1, 0, 7},   // 300 / 40
        {100, 100, -1, 0, 5},   // 2, then 3, then 100 / 20
        {400, 300, -1, 4, 11},  // resolved depth plus the gap
        {400, 300, 10, 5, 15},
        {1, 1, -1, 0, 1},       // never below 1
    };
    for (const Case& c : cases) {
        LayerImpl layer;
        layer.set3D(c.d, c.gap);
        layer.setPlotRegion(0, 0, c.width, c.height, false);
        EXPECT_EQ(layer.getDepthX(), c.expectedOffset) << c.width << "x" << c.height << " d " << c.d;
        EXPECT_EQ(layer.getDepthY(), c.expectedOffset);
    }
}

TEST(LayerDepth, SwappedAxesExchangeDepthsBothWays)
{
    LayerImpl layer;
    layer.setPlotRegion(10, 20, 400, 300, true);
    EXPECT_EQ(layer.plotLeft(), 20);
    EXPECT_EQ(layer.plotWidth(), 300);
    layer.set3DOffsets(10, 3, 1, 2);
    EXPECT_EQ(layer.depthX(), 3);  // the layer's own orientation
    EXPECT_EQ(layer.depthY(), 10);
    EXPECT_EQ(layer.getDepthX(), 11);  // back in the plot area's directions
    EXPECT_EQ(layer.getDepthY(), 5);
}

TEST(LayerLegend, OrderKeys)
{
    LayerImpl first, second;
    first.attachToChart(0, nullptr, nullptr, nullptr);
    second.attachToChart(1, nullptr, nullptr, nullptr);
    for (LayerImpl* l : {&first, &second}) {
        addValues(*l, {1});
        addValues(*l, {2});
    }
    EXPECT_EQ(first.getLegendOrder(0), 10010);
    EXPECT_EQ(first.getLegendOrder(1), 10020);
    EXPECT_EQ(second.getLegendOrder(0), 20010);
    EXPECT_EQ(second.getLegendOrder(1), 20020);

    LayerImpl three;
    for (double v : {1.0, 2.0, 3.0}) addValues(three, {v});
    three.setLegendOrder(kReverseLegend, 5);
    EXPECT_EQ(three.getLegendOrder(0), 35);
    EXPECT_EQ(three.getLegendOrder(1), 25);
    EXPECT_EQ(three.getLegendOrder(2), 15);
    three.setLegend(kReverseLegend);  // the layer order becomes automatic again
    EXPECT_EQ(three.getLegendOrder(0), 10030);
    EXPECT_EQ(three.getLegendOrder(2), 10010);

    LayerImpl empty;
    empty.setLegend(kReverseLegend);
    EXPECT_EQ(empty.getLegendOrder(2), 10000 - 20);
}

TEST(LayerData, TenMillionPointsFoldInLinearTime)
{
    std::vector<double> v(10'000'000);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<double>(i % 1000) - 500;
    LayerImpl layer;
    layer.addDataSet(v.data(), static_cast<int>(v.size()));
    layer.addDataSet(v.data(), static_cast<int>(v.size()));
    EXPECT_EQ(layer.getMaxY(nullptr), 998);
    EXPECT_EQ(layer.getMinY(nullptr), -1000);
    EXPECT_EQ(layer.getMaxX(), 9'999'999);
}

}  // namespace
}  // namespace pv

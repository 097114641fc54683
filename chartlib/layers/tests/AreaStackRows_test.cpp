// A stacked area far denser than the pixels, on a chart's own linear axis
// (where items inside a column's run are passed over unplaced): every
// pixel column still inks each band's edge from its highest to its lowest
// row, as the edges through every item do.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/AreaLayerImpl.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::kWhite;
using testing::kBlack;

constexpr int kStackLeft = 20, kStackTop = 20, kStackWidth = 200, kStackHeight = 150, kPerColumn = 40, kCrowdPerColumn = 1500;

// Band 0 between 10 and 30, band 1 between 40 and 60 on top of it (so the
// stack's top between 50 and 90), perColumn items on each pixel column, x
// rising with the items or falling: the two edges ink two spans with white
// between. Each column's first and last items hold the middle values, so
// the lines joining columns stay inside the spans.
void expectEdgesSpanEachColumnsRows(int perColumn, bool falling)
{
    const int columns = kStackWidth - 1, n = columns * perColumn;
    std::mt19937 rng(5);
    std::vector<double> x(static_cast<std::size_t>(n)), a(x.size()), b(x.size());
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(falling ? n - 1 - i : i);
        const int place = i % perColumn;
        x[k] = i / perColumn + (place + 0.5) / perColumn - 0.5;  // on column i / perColumn
        const bool middle = place == 0 || place == perColumn - 1;
        a[k] = middle ? 20 : 10 + static_cast<double>(rng() % 2001) / 100;
        b[k] = middle ? 50 : 40 + static_cast<double>(rng() % 2001) / 100;
    }
    XYChart* c = createXYChart(kStackLeft + kStackWidth + 20, kStackTop + kStackHeight + 20, kWhite);
    c->setPlotArea(kStackLeft, kStackTop, kStackWidth, kStackHeight, kWhite, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent);
    c->yAxis()->setLinearScale(0, 100);
    c->xAxis()->setLinearScale(0, kStackWidth - 1);
    c->xAxis()->setIndent(false);
    AreaLayer* layer = c->addAreaLayer2(kStack);
    layer->addDataSet(a.data(), n)->setDataColor(kTransparent, kBlack);
    layer->addDataSet(b.data(), n)->setDataColor(kTransparent, kBlack);
    layer->setXData(x.data(), n);
    DrawArea* s = c->makeChart3();
    s->resolvePixels();

    auto* impl = dynamic_cast<AreaLayerImpl*>(layer);
    ASSERT_NE(impl, nullptr);
    int checked = 0;
    for (int column = 1; column + 1 < columns; ++column) {
        // The rows of every item on this column, from the layer's own axes.
        int topLow = 1 << 30, topHigh = -1, baseLow = 1 << 30, baseHigh = -1, px = -1;
        for (int i = column * perColumn; i < (column + 1) * perColumn; ++i) {
            const auto k = static_cast<std::size_t>(falling ? n - 1 - i : i);
            px = impl->getXCoor(x[k]);
            const int base = impl->getYCoor2(a[k], nullptr), top = impl->getYCoor2(a[k] + b[k], nullptr);
            topLow = std::min(topLow, top), topHigh = std::max(topHigh, top);
            baseLow = std::min(baseLow, base), baseHigh = std::max(baseHigh, base);
        }
        const auto inked = [&](int row) { return (s->getPixel(px, row) & 0xFFFFFF) != kWhite; };
        EXPECT_FALSE(inked(topLow - 1)) << column;
        for (int row = topLow; row <= topHigh; ++row) EXPECT_TRUE(inked(row)) << column << " " << row;
        EXPECT_FALSE(inked(topHigh + 1)) << column;
        EXPECT_FALSE(inked(baseLow - 1)) << column;
        for (int row = baseLow; row <= baseHigh; ++row) EXPECT_TRUE(inked(row)) << column << " " << row;
        EXPECT_FALSE(inked(baseHigh + 1)) << column;
        ++checked;
    }
    EXPECT_EQ(checked, columns - 2);
    c->destroy();
}

TEST(AreaStackRows, DenseStackedEdgesSpanEachColumnsRowsOnALinearAxis)
{
    expectEdgesSpanEachColumnsRows(kPerColumn, false);
}

// Far more items on a column than are placed at a time (so whole blocks
// lie on one column, and some across two), the x values rising or falling.
TEST(AreaStackRows, BlocksOnOneColumnSpanItsRowsWithXRisingOrFalling)
{
    for (const bool falling : {false, true}) {
        SCOPED_TRACE(falling ? "falling" : "rising");
        expectEdgesSpanEachColumnsRows(kCrowdPerColumn, falling);
    }
    expectEdgesSpanEachColumnsRows(kPerColumn, true);
}

// A chart whose plot starts at (20, 20), y from 0 to 100 and x from 0 to
// xMax on linear axes without indent.
XYChart* plainPlot(int plotWidth, int plotHeight, double xMax)
{
    XYChart* c = createXYChart(plotWidth + 50, plotHeight + 40, kWhite);
    c->setPlotArea(20, 20, plotWidth, plotHeight, kWhite, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent);
    c->yAxis()->setLinearScale(0, 100);
    c->xAxis()->setLinearScale(0, xMax);
    c->xAxis()->setIndent(false);
    return c;
}

// Within one block the x values step away from the column of the first
// and last item and come back, each step on one lane of the vector
// comparisons: the block is not on one column. Past a few items on one
// column only its first, last, lowest and highest stay, so were the items
// away placed on the ends' column, the area at x 50 would not reach 75
// (out and back) or would reach 100 (after a gap).
TEST(AreaStackRows, BlockThatLeavesItsEndsColumnIsPlacedItemByItem)
{
    struct StepCase {
        const char* name;
        std::vector<double> x, v;
    };
    std::vector<StepCase> cases = {
        // From (10, 100) to (90, 50), the steps on the last lane.
        {"out and back",
         {10, 10, 10, 10, 10, 10, 10, 10, 90, 90, 90, 90, 10, 10, 10, 10},
         {50, 50, 50, 50, 50, 50, 0, 100, 50, 50, 50, 50, 50, 50, 50, 50}},
        // After a missing x value, from (10, 50) to (90, 100).
        {"after a gap",
         {90, 90, 90, kNoValue, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 90},
         {50, 50, 50, 50, 50, 50, 0, 100, 50, 50, 50, 50, 50, 50, 50, 100}},
    };
    // The steps out and back one to three items later: on each other lane.
    const StepCase outAndBack = cases[0];
    const char* lanes[] = {"out and back, first lane", "out and back, second lane", "out and back, third lane"};
    for (int by = 1; by <= 3; ++by) {
        StepCase moved = outAndBack;
        moved.name = lanes[by - 1];
        moved.x.insert(moved.x.begin(), static_cast<std::size_t>(by), 10.0);
        moved.v.insert(moved.v.begin(), static_cast<std::size_t>(by), 50.0);
        moved.x.resize(outAndBack.x.size());
        moved.v.resize(outAndBack.v.size());
        cases.push_back(moved);
    }
    for (const StepCase& sc : cases) {
        SCOPED_TRACE(sc.name);
        const int n = static_cast<int>(sc.x.size());
        XYChart* c = plainPlot(200, 150, 100);
        AreaLayer* layer = c->addAreaLayer2(kStack);
        layer->addDataSet(sc.v.data(), n)->setDataColor(kBlack, kBlack);
        layer->setXData(sc.x.data(), n);
        DrawArea* s = c->makeChart3();
        s->resolvePixels();
        // x 50 is column 120; value v is row 170 - 1.5 v.
        EXPECT_EQ(s->getPixel(120, 65) & 0xFFFFFF, kBlack) << "70 filled";
        EXPECT_EQ(s->getPixel(120, 50) & 0xFFFFFF, kWhite) << "80 clear";
        c->destroy();
    }
}

// An item without an x value breaks an area whose gaps are left clear, on
// whichever lane of the vector steps it falls: 16 items at x 0 to 15, 10
// pixels apart, all at 50, one without its x; x k is column 20 + 10 k, 25
// is row 145.
TEST(AreaStackRows, AnItemWithoutAnXValueBreaksTheAreaOnEveryLane)
{
    for (int missing = 4; missing < 8; ++missing) {
        std::vector<double> x(16), v(16, 50);
        for (std::size_t k = 0; k < x.size(); ++k) x[k] = static_cast<double>(k);
        x[static_cast<std::size_t>(missing)] = kNoValue;
        XYChart* c = plainPlot(150, 150, 15);
        AreaLayer* layer = c->addAreaLayer2(kStack);
        layer->addDataSet(v.data(), 16)->setDataColor(kBlack, kBlack);
        layer->setXData(x.data(), 16);
        layer->setGapColor(kTransparent);
        DrawArea* s = c->makeChart3();
        s->resolvePixels();
        const int column = 20 + 10 * missing;
        EXPECT_EQ(s->getPixel(column, 145) & 0xFFFFFF, kWhite) << "item " << missing;
        EXPECT_EQ(s->getPixel(column - 20, 145) & 0xFFFFFF, kBlack) << "item " << missing;
        c->destroy();
    }
}

// The top band of a percentage stack on a linear axis reaches 100 at every
// item with a value in some band (one band missing, all values zero), but
// not where the total runs past the double range: its share is then not a
// number, placed far off. Rows from y = 0 at 120 up to 100 at 20.
TEST(AreaStackRows, PercentageTopBandReachesOneHundredUnlessTheTotalOverflows)
{
    constexpr double kMissing = 1.7e308;
    const std::vector<double> below = {3, kMissing, 0, 1e308, 2, 6}, top = {1, 2, 0, 1.5e308, 2, 2};
    const std::vector<double> x = {0, 1, 2, 3, 4, 5};
    XYChart* c = plainPlot(250, 100, 5);
    AreaLayer* layer = c->addAreaLayer2(kPercentage);
    layer->addDataSet(below.data(), 6);
    layer->addDataSet(top.data(), 6);
    layer->setXData(x.data(), 6);
    c->makeChart3();
    auto* impl = dynamic_cast<AreaLayerImpl*>(layer);
    ASSERT_NE(impl, nullptr);
    struct Expected {
        int belowRow, topRow;
    };
    // 75 %, one band missing (below stands at 0), 50 % each of zeros, an
    // overflowing total (below 1e308 / infinity = 0 %), 50 %, 75 %.
    const Expected expected[] = {{45, 20}, {120, 20}, {70, 20}, {120, 1 << 28}, {70, 20}, {45, 20}};
    for (int item = 0; item < 6; ++item) {
        // The top band's hot spot around the item holds both its rows at
        // the item's own column.
        const int column = 20 + 50 * item;
        const AreaOutline o = impl->getItemOutline(1, item);
        std::vector<int> rows;
        for (int k = 0; k + 1 < o.count; k += 2)
            if (o.values[k] == column) rows.push_back(o.values[k + 1]);
        std::sort(rows.begin(), rows.end());
        const Expected& e = expected[item];
        EXPECT_EQ(rows, (std::vector<int>{std::min(e.belowRow, e.topRow), std::max(e.belowRow, e.topRow)}))
            << "item " << item;
    }
    c->destroy();
}

}  // namespace
}  // namespace pv

// A stacked area far denser than the pixels, on a chart's own linear axis
// (where items inside a column's run are passed over unplaced): every
// pixel column still inks each band's edge from its highest to its lowest
// row, as the edges through every item do.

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

namespace pv {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kEdge = 0x000000;
constexpr int kLeft = 20, kTop = 20, kWidth = 200, kHeight = 150, kPerColumn = 40;

TEST(AreaStackRows, DenseStackedEdgesSpanEachColumnsRowsOnALinearAxis)
{
    // Band 0 between 10 and 30, band 1 between 40 and 60 on top of it (so
    // the stack's top between 50 and 90): the two edges ink two spans with
    // white between. Each column's first and last items hold the middle
    // values, so the lines joining columns stay inside the spans.
    const int columns = kWidth - 1, n = columns * kPerColumn;
    std::mt19937 rng(5);
    std::vector<double> x(static_cast<std::size_t>(n)), a(x.size()), b(x.size());
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int place = i % kPerColumn;
        x[k] = i / kPerColumn + (place + 0.5) / kPerColumn - 0.5;  // on column i / kPerColumn
        const bool middle = place == 0 || place == kPerColumn - 1;
        a[k] = middle ? 20 : 10 + static_cast<double>(rng() % 2001) / 100;
        b[k] = middle ? 50 : 40 + static_cast<double>(rng() % 2001) / 100;
    }
    XYChart* c = createXYChart(kLeft + kWidth + 20, kTop + kHeight + 20, kWhite);
    c->setPlotArea(kLeft, kTop, kWidth, kHeight, kWhite, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent);
    c->yAxis()->setLinearScale(0, 100);
    c->xAxis()->setLinearScale(0, kWidth - 1);
    c->xAxis()->setIndent(false);
    AreaLayer* layer = c->addAreaLayer2(kStack);
    layer->addDataSet(a.data(), n)->setDataColor(kTransparent, kEdge);
    layer->addDataSet(b.data(), n)->setDataColor(kTransparent, kEdge);
    layer->setXData(x.data(), n);
    DrawArea* s = c->makeChart3();
    s->resolvePixels();

    auto* impl = dynamic_cast<AreaLayerImpl*>(layer);
    ASSERT_NE(impl, nullptr);
    int checked = 0;
    for (int column = 1; column + 1 < columns; ++column) {
        // The rows of every item on this column, from the layer's own axes.
        int topLow = 1 << 30, topHigh = -1, baseLow = 1 << 30, baseHigh = -1, px = -1;
        for (int i = column * kPerColumn; i < (column + 1) * kPerColumn; ++i) {
            const auto k = static_cast<std::size_t>(i);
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

}  // namespace
}  // namespace pv

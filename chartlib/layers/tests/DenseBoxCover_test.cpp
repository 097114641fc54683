// A box layer's items crowded on one pixel column must ink every pixel row
// that drawing each of them would ink, however few of them are drawn. The
// reference draws the same items as one-item layers, which are never
// thinned, into the same plot.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/CandleStickLayer.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/engine/tests/NumericConstants.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::kWhite;

using pv::testing::NV;
constexpr uint32_t kInk = 0x000080;

constexpr int kCoverLeft = 20, kCoverTop = 10, kCoverWidth = 4, kCoverHeight = 80;

// Items as x and high, low, a third and a fourth value (open and close, or
// box top and bottom). Columns 0 and 2 are crowded: their spans step up
// (column 0) and down (column 2) so that the first reaching highest and
// lowest and the last leave rows open between them, with a hole no item
// spans, ties, missing values, an item without any value and one without
// x. Column 1 holds three items; x 2.51 and 2.49 stand on either side of
// the edge of columns 2 and 3.
struct CoverItem {
    double x, high, low, third, fourth;
};
const std::vector<CoverItem> kCoverItems = {
    {0.0, 2, 0, 1, 1},    {0.1, 4, 2, 3, 3},     {0.2, 6, 4, 5, 5},     {0.1, 6, 4, 5, 5},
    {0.0, 8, 6, NV, 7},    {0.3, 12, 10, 11, 11}, {0.2, NV, 13, 13, NV},   {-0.3, 31, 30, 30, 30},
    {0.0, NV, NV, NV, NV},    {0.1, 16, 14, 15, 15}, {1.0, 20, 10, 15, 15}, {1.1, 38, 36, 37, 37},
    {0.9, 2, 1, 1, 1},    {2.0, 39, 37, 38, 38}, {2.2, 33, 31, 32, 32}, {NV, 30, 20, 25, 25},
    {2.1, 29, 27, 28, 28}, {2.4, 29, 27, 28, 28}, {2.49, 25, 23, 24, 24}, {2.0, 3, 1, 2, 2},
    {2.51, 21, 19, 20, 20}, {2.2, 17, 15, 16, 16}, {2.3, 20, 18, 19, 19}, {3.0, 9, 8, 8, 8},
};

struct BoxKind {
    std::string name;
    // Adds a layer of the items; sets its colours and a one-pixel width.
    std::function<void(XYChart*, const std::vector<CoverItem>&)> add;
};

std::vector<double> field(const std::vector<CoverItem>& items, double CoverItem::*f)
{
    std::vector<double> v;
    for (const CoverItem& i : items) v.push_back(i.*f);
    return v;
}

template <class L>
L* finish(L* layer, const std::vector<CoverItem>& items)
{
    const std::vector<double> x = field(items, &CoverItem::x);
    layer->setXData(x.data(), static_cast<int>(x.size()));
    layer->setDataWidth(1);
    return layer;
}

const std::vector<BoxKind>& kinds()
{
    static const std::vector<BoxKind> all = {
        {"hloc",
         [](XYChart* c, const std::vector<CoverItem>& items) {
             const auto h = field(items, &CoverItem::high), l = field(items, &CoverItem::low), o = field(items, &CoverItem::third),
                        cl = field(items, &CoverItem::fourth);
             const int n = static_cast<int>(items.size());
             finish(c->addHLOCLayer(h.data(), n, l.data(), n, o.data(), n, cl.data(), n, kInk), items);
         }},
        {"candlestick",
         [](XYChart* c, const std::vector<CoverItem>& items) {
             const auto h = field(items, &CoverItem::high), l = field(items, &CoverItem::low), o = field(items, &CoverItem::third),
                        cl = field(items, &CoverItem::fourth);
             const int n = static_cast<int>(items.size());
             finish(c->addCandleStickLayer(h.data(), n, l.data(), n, o.data(), n, cl.data(), n, kInk, kInk, kInk),
                    items);
         }},
        {"box-whisker",
         [](XYChart* c, const std::vector<CoverItem>& items) {
             const auto h = field(items, &CoverItem::high), l = field(items, &CoverItem::low), t = field(items, &CoverItem::third),
                        b = field(items, &CoverItem::fourth);
             const int n = static_cast<int>(items.size());
             finish(c->addBoxWhiskerLayer(t.data(), n, b.data(), n, h.data(), n, l.data(), n, nullptr, 0, kInk, kInk,
                                          kInk),
                    items);
         }},
    };
    return all;
}

// Which pixels of the plot are inked, with the items in one layer or in a
// layer each.
std::vector<bool> inkedRows(const BoxKind& kind, bool layerEach, bool swapped)
{
    XYChart* c = swapped ? createXYChart(kCoverLeft + kCoverHeight + 10, kCoverTop + kCoverWidth + 10, kWhite)
                         : createXYChart(kCoverLeft + kCoverWidth + 10, kCoverTop + kCoverHeight + 10, kWhite);
    swapped ? c->setPlotArea(kCoverLeft, kCoverTop, kCoverHeight, kCoverWidth, kTransparent, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent)
            : c->setPlotArea(kCoverLeft, kCoverTop, kCoverWidth, kCoverHeight, kTransparent, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent);
    c->xAxis()->setLinearScale(-0.5, 3.5);
    c->yAxis()->setLinearScale(0, 40);
    if (swapped) c->swapXY();
    if (layerEach) {
        for (const CoverItem& item : kCoverItems) kind.add(c, {item});
    } else {
        kind.add(c, kCoverItems);
    }
    DrawArea* s = c->makeChart3();
    s->resolvePixels();
    std::vector<bool> ink;
    const int columns = swapped ? kCoverHeight : kCoverWidth, rows = swapped ? kCoverWidth : kCoverHeight;
    for (int y = kCoverTop; y < kCoverTop + rows; ++y)
        for (int x = kCoverLeft; x < kCoverLeft + columns; ++x) ink.push_back((s->getPixel(x, y) & kWhite) != kWhite);
    c->destroy();
    return ink;
}

TEST(DenseBoxCover, CrowdedColumnsInkEveryRowTheirItemsSpan)
{
    for (const BoxKind& kind : kinds())
        for (bool swapped : {false, true}) {
            const std::vector<bool> every = inkedRows(kind, true, swapped);
            EXPECT_EQ(inkedRows(kind, false, swapped), every) << kind.name << (swapped ? ", swapped" : "");
            EXPECT_GT(std::count(every.begin(), every.end(), true), 60) << kind.name;
        }
}

// The rows inked on the plot's third column (x 1, clear of the y axis on
// its first) by the items on a log scale from 1 to 1000.
std::vector<int> inkedOnLogScale(const BoxKind& kind, const std::vector<CoverItem>& items)
{
    XYChart* c = createXYChart(kCoverLeft + kCoverWidth + 10, kCoverTop + kCoverHeight + 10, kWhite);
    c->setPlotArea(kCoverLeft, kCoverTop, kCoverWidth, kCoverHeight, kTransparent, 0xFFFFFFFFu, kTransparent,
                   kTransparent, kTransparent);
    c->xAxis()->setLinearScale(-0.5, 3.5);
    c->yAxis()->setLogScale(1, 1000);
    kind.add(c, items);
    DrawArea* s = c->makeChart3();
    s->resolvePixels();
    std::vector<int> inked;
    for (int y = kCoverTop; y < kCoverTop + kCoverHeight; ++y)
        if ((s->getPixel(kCoverLeft + 2, y) & kWhite) != kWhite) inked.push_back(y);
    c->destroy();
    return inked;
}

// More items on one column than are read at a time, on a log scale (whose
// spans are read item by item): the only item joining the lowest span to
// the highest is the last of the first thousand and twenty-four. The
// column is inked from the top of the highest span to the bottom of the
// lowest without a hole.
TEST(DenseBoxCover, ItemClosingTheGapAtTheEndOfAReadBlockIsDrawn)
{
    constexpr int kItems = 1100, kJoining = 1023;
    // At x 1, 21.5 pixels in, drawn on the plot's third column: clear of
    // the y axis on its first.
    std::vector<CoverItem> items(kItems, CoverItem{1, 2, 1, 1, 1});
    items[1] = {1, 1000, 500, 500, 500};
    items[kJoining] = {1, 600, 1.5, 1.5, 1.5};
    for (const BoxKind& kind : kinds()) {
        const std::vector<int> inked = inkedOnLogScale(kind, items);
        ASSERT_FALSE(inked.empty()) << kind.name;
        // 1 to 1000 spans the plot's 80 rows.
        EXPECT_LE(inked.front(), kCoverTop + 1) << kind.name;
        EXPECT_GE(inked.back(), kCoverTop + kCoverHeight - 2) << kind.name;
        EXPECT_EQ(static_cast<int>(inked.size()), inked.back() - inked.front() + 1) << kind.name;
    }
}

// A crowded column on a log scale, its items reaching 100 at most, and the
// item after them on the next column reaching 1000: that item is no part of
// the column, which is inked from the row of 100 down only.
TEST(DenseBoxCover, TheNextColumnsItemClosesNoGapOnThisOne)
{
    const std::vector<CoverItem> items = {
        {1, 100, 50, 50, 50}, {1, 20, 4, 4, 4}, {1, 2, 1, 1, 1}, {1, 2, 1, 1, 1}, {2, 1000, 1.5, 1.5, 1.5}};
    for (const BoxKind& kind : kinds()) {
        const std::vector<int> inked = inkedOnLogScale(kind, items);
        ASSERT_FALSE(inked.empty()) << kind.name;
        // 100 is two thirds up the plot's 80 rows.
        EXPECT_GE(inked.front(), kCoverTop + 26) << kind.name;
        EXPECT_LE(inked.front(), kCoverTop + 28) << kind.name;
    }
}

}  // namespace
}  // namespace pv

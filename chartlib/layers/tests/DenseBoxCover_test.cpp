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

namespace pv {
namespace {

constexpr double N = kNoValue;
constexpr uint32_t kWhite = 0xFFFFFF, kInk = 0x000080;
constexpr int kLeft = 20, kTop = 10, kWidth = 4, kHeight = 80;

// Items as x and high, low, a third and a fourth value (open and close, or
// box top and bottom). Columns 0 and 2 are crowded: their spans step up
// (column 0) and down (column 2) so that the first reaching highest and
// lowest and the last leave rows open between them, with a hole no item
// spans, ties, missing values, an item without any value and one without
// x. Column 1 holds three items; x 2.51 and 2.49 stand on either side of
// the edge of columns 2 and 3.
struct Item {
    double x, high, low, third, fourth;
};
const std::vector<Item> kItems = {
    {0.0, 2, 0, 1, 1},    {0.1, 4, 2, 3, 3},     {0.2, 6, 4, 5, 5},     {0.1, 6, 4, 5, 5},
    {0.0, 8, 6, N, 7},    {0.3, 12, 10, 11, 11}, {0.2, N, 13, 13, N},   {-0.3, 31, 30, 30, 30},
    {0.0, N, N, N, N},    {0.1, 16, 14, 15, 15}, {1.0, 20, 10, 15, 15}, {1.1, 38, 36, 37, 37},
    {0.9, 2, 1, 1, 1},    {2.0, 39, 37, 38, 38}, {2.2, 33, 31, 32, 32}, {N, 30, 20, 25, 25},
    {2.1, 29, 27, 28, 28}, {2.4, 29, 27, 28, 28}, {2.49, 25, 23, 24, 24}, {2.0, 3, 1, 2, 2},
    {2.51, 21, 19, 20, 20}, {2.2, 17, 15, 16, 16}, {2.3, 20, 18, 19, 19}, {3.0, 9, 8, 8, 8},
};

struct Kind {
    std::string name;
    // Adds a layer of the items; sets its colours and a one-pixel width.
    std::function<void(XYChart*, const std::vector<Item>&)> add;
};

std::vector<double> field(const std::vector<Item>& items, double Item::*f)
{
    std::vector<double> v;
    for (const Item& i : items) v.push_back(i.*f);
    return v;
}

template <class L>
L* finish(L* layer, const std::vector<Item>& items)
{
    const std::vector<double> x = field(items, &Item::x);
    layer->setXData(x.data(), static_cast<int>(x.size()));
    layer->setDataWidth(1);
    return layer;
}

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = {
        {"hloc",
         [](XYChart* c, const std::vector<Item>& items) {
             const auto h = field(items, &Item::high), l = field(items, &Item::low), o = field(items, &Item::third),
                        cl = field(items, &Item::fourth);
             const int n = static_cast<int>(items.size());
             finish(c->addHLOCLayer(h.data(), n, l.data(), n, o.data(), n, cl.data(), n, kInk), items);
         }},
        {"candlestick",
         [](XYChart* c, const std::vector<Item>& items) {
             const auto h = field(items, &Item::high), l = field(items, &Item::low), o = field(items, &Item::third),
                        cl = field(items, &Item::fourth);
             const int n = static_cast<int>(items.size());
             finish(c->addCandleStickLayer(h.data(), n, l.data(), n, o.data(), n, cl.data(), n, kInk, kInk, kInk),
                    items);
         }},
        {"box-whisker",
         [](XYChart* c, const std::vector<Item>& items) {
             const auto h = field(items, &Item::high), l = field(items, &Item::low), t = field(items, &Item::third),
                        b = field(items, &Item::fourth);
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
std::vector<bool> inked(const Kind& kind, bool layerEach, bool swapped)
{
    XYChart* c = swapped ? createXYChart(kLeft + kHeight + 10, kTop + kWidth + 10, kWhite)
                         : createXYChart(kLeft + kWidth + 10, kTop + kHeight + 10, kWhite);
    swapped ? c->setPlotArea(kLeft, kTop, kHeight, kWidth, kTransparent, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent)
            : c->setPlotArea(kLeft, kTop, kWidth, kHeight, kTransparent, 0xFFFFFFFFu, kTransparent, kTransparent, kTransparent);
    c->xAxis()->setLinearScale(-0.5, 3.5);
    c->yAxis()->setLinearScale(0, 40);
    if (swapped) c->swapXY();
    if (layerEach) {
        for (const Item& item : kItems) kind.add(c, {item});
    } else {
        kind.add(c, kItems);
    }
    DrawArea* s = c->makeChart3();
    s->resolvePixels();
    std::vector<bool> ink;
    const int columns = swapped ? kHeight : kWidth, rows = swapped ? kWidth : kHeight;
    for (int y = kTop; y < kTop + rows; ++y)
        for (int x = kLeft; x < kLeft + columns; ++x) ink.push_back((s->getPixel(x, y) & kWhite) != kWhite);
    c->destroy();
    return ink;
}

TEST(DenseBoxCover, CrowdedColumnsInkEveryRowTheirItemsSpan)
{
    for (const Kind& kind : kinds())
        for (bool swapped : {false, true}) {
            const std::vector<bool> every = inked(kind, true, swapped);
            EXPECT_EQ(inked(kind, false, swapped), every) << kind.name << (swapped ? ", swapped" : "");
            EXPECT_GT(std::count(every.begin(), every.end(), true), 60) << kind.name;
        }
}

}  // namespace
}  // namespace pv

// Box layers over far more items than pixel columns, without x data: items
// then stand at their index, and the chart must be the one drawn with the
// indices handed over as x data, which places every item one by one.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/CandleStickLayer.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/layers/tests/LayerTestSupport.h"

namespace pv {
namespace {

using testing::kWhite;
using testing::count;

constexpr int kBoxItems = 60'000;
constexpr int kBoxesLeft = 20, kBoxesTop = 20, kBoxesWidth = 12, kBoxesHeight = 100;

// Whole values 0-20 so that columns hold ties, each data set missing at
// other items; the third ends early.
std::vector<std::vector<double>> columns(int sets)
{
    std::mt19937 rng(5);
    std::vector<std::vector<double>> v(static_cast<std::size_t>(sets));
    for (int s = 0; s < sets; ++s) {
        const int n = s == 2 ? kBoxItems - 7'000 : kBoxItems;
        for (int i = 0; i < n; ++i)
            v[static_cast<std::size_t>(s)].push_back(rng() % (9 + s) == 0 ? kNoValue : static_cast<double>(rng() % 21));
    }
    return v;
}

using AddLayer = std::function<Layer*(XYChart*, const std::vector<std::vector<double>>&)>;

std::vector<uint32_t> renderBoxes(const AddLayer& add, int sets, bool indicesAsX, bool reversed, bool swapped)
{
    // A narrow plot: more than 4,000 items share a column.
    XYChart* c = createXYChart(kBoxesLeft + kBoxesWidth + 20, kBoxesTop + kBoxesHeight + 20, kWhite);
    c->setPlotArea(kBoxesLeft, kBoxesTop, kBoxesWidth, kBoxesHeight);
    c->yAxis()->setLinearScale(0, 20);
    // The same x scale for both: x data would otherwise scale the axis anew.
    c->xAxis()->setLinearScale(-0.5, kBoxItems - 0.5);
    if (reversed) c->xAxis()->setReverse();
    if (swapped) c->swapXY();
    const std::vector<std::vector<double>> v = columns(sets);
    Layer* layer = add(c, v);
    std::vector<double> x;
    for (int i = 0; i < kBoxItems; ++i) x.push_back(i);
    if (indicesAsX) layer->setXData(x.data(), kBoxItems);
    DrawArea* s = c->makeChart3();
    s->resolvePixels();
    std::vector<uint32_t> pixels;  // the plot area's
    for (int y = kBoxesTop; y < kBoxesTop + kBoxesHeight; ++y)
        for (int px = kBoxesLeft; px < kBoxesLeft + kBoxesWidth; ++px) pixels.push_back(s->getPixel(px, y));
    c->destroy();
    return pixels;
}

TEST(DenseBoxLayers, ItemsAtTheirIndexDrawAsWithIndicesForX)
{
    const std::vector<std::pair<std::string, std::pair<int, AddLayer>>> kinds = {
        {"box-whisker",
         {5,
          [](XYChart* c, const std::vector<std::vector<double>>& v) -> Layer* {
              return c->addBoxWhiskerLayer(v[0].data(), count(v[0]), v[1].data(), count(v[1]), v[2].data(),
                                           count(v[2]), v[3].data(), count(v[3]), v[4].data(), count(v[4]));
          }}},
        {"hloc",
         {4,
          [](XYChart* c, const std::vector<std::vector<double>>& v) -> Layer* {
              return c->addHLOCLayer(v[0].data(), count(v[0]), v[1].data(), count(v[1]), v[2].data(), count(v[2]),
                                     v[3].data(), count(v[3]));
          }}},
        {"candlestick",
         {4,
          [](XYChart* c, const std::vector<std::vector<double>>& v) -> Layer* {
              return c->addCandleStickLayer(v[0].data(), count(v[0]), v[1].data(), count(v[1]), v[2].data(),
                                            count(v[2]), v[3].data(), count(v[3]));
          }}},
    };
    for (const auto& [name, kind] : kinds)
        for (bool reversed : {false, true})
            for (bool swapped : {false, true}) {
                const std::vector<uint32_t> walked = renderBoxes(kind.second, kind.first, false, reversed, swapped);
                EXPECT_EQ(walked, renderBoxes(kind.second, kind.first, true, reversed, swapped))
                    << name << (reversed ? ", reversed" : "") << (swapped ? ", swapped" : "");
                const auto inked = std::count_if(walked.begin(), walked.end(), [](uint32_t p) { return (p & kWhite) != kWhite; });
                EXPECT_GT(inked, kBoxesWidth * kBoxesHeight / 4) << name;
            }
}

}  // namespace
}  // namespace pv

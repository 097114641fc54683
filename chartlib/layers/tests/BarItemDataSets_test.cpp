// A bar per item (addBarLayer3) makes one data set per item that holds only
// that item. Each stores its one value: drawn, mapped and ranged as the
// same data sets made in full, in every arrangement and with the chart's
// trimming; and the memory of many bars grows with the items, not with
// their square.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/engine/tests/ChildPeak.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LayerImpl.h"

// A sanitizer build holds freed memory in quarantine; kept small, so that
// the peak shows what is held rather than what was.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=4"; }

namespace pv {
namespace {

const std::vector<double> kData = {3, -2, 5, std::nan(""), 1.5, 4, -1, 2};
const std::vector<uint32_t> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF};
const char* const kNames[] = {"a", "b", "c", "d", "e", "f"};

struct Built {
    test::ChartPtr chart;
    LayerImpl* layer;
};

// The chart with the bars added by the factory, or by hand as full-length
// data sets that hold one item each.
Built build(bool byFactory, int method, bool trimmed, bool swapped, const std::vector<double>& data = kData,
            const std::vector<uint32_t>& colours = kColours)
{
    Built b{test::newChart(320, 240, 0xFFFFFF), nullptr};
    XYChart* c = b.chart.get();
    c->setPlotArea(40, 20, 260, 180);
    c->addLegend(300, 10);
    c->swapXY(swapped);
    if (trimmed) c->setTrimData(2, 5);
    const int n = static_cast<int>(data.size());
    BarLayer* layer;
    if (byFactory) {
        layer = c->addBarLayer3(data.data(), n, colours.data(), static_cast<int>(colours.size()), kNames, 6);
    } else {
        layer = c->addBarLayer2(kOverlay, 0);
        for (int i = 0; i < n; ++i) {
            std::vector<double> one(data.size(), kNoValue);
            one[static_cast<size_t>(i)] = data[static_cast<size_t>(i)];
            layer->addDataSet(one.data(), n, i < static_cast<int>(colours.size()) ? colours[i] : 0xFFFFFFFFu,
                              i < 6 ? kNames[i] : nullptr);
        }
    }
    layer->setDataCombineMethod(method);
    layer->setDataLabelFormat("{value}");
    b.layer = dynamic_cast<LayerImpl*>(layer);
    return b;
}

std::string text(const char* s) { return s ? s : "(null)"; }

std::vector<uint32_t> pixels(XYChart* c)
{
    DrawArea* d = c->makeChart3();
    std::vector<uint32_t> out;
    for (int y = 0; y < d->getHeight(); ++y)
        for (int x = 0; x < d->getWidth(); ++x) out.push_back(d->getPixel(x, y));
    return out;
}

TEST(BarItemDataSets, DrawMapAndRangeAsTheFullDataSetsWould)
{
    const struct {
        const char* name;
        int method;
    } methods[] = {{"overlay", kOverlay}, {"stack", kStack}, {"percentage", kPercentage},
                   {"side", kSide},       {"depth", kDepth}};
    for (const auto& m : methods)
        for (const bool trimmed : {false, true})
            for (const bool swapped : {false, true}) {
                SCOPED_TRACE(std::string(m.name) + (trimmed ? ", trimmed" : "") + (swapped ? ", swapped" : ""));
                Built made = build(true, m.method, trimmed, swapped);
                Built full = build(false, m.method, trimmed, swapped);
                ASSERT_NE(made.layer, nullptr);
                ASSERT_EQ(made.layer->dataSetCount(), full.layer->dataSetCount());
                ASSERT_EQ(made.layer->itemCount(), full.layer->itemCount());
                for (int d = 0; d < full.layer->dataSetCount(); ++d)
                    for (int item = -1; item <= full.layer->itemCount(); ++item) {
                        const double a = made.layer->getValue(d, item), b = full.layer->getValue(d, item);
                        EXPECT_TRUE(a == b) << d << " " << item << ": " << a << " " << b;
                    }
                EXPECT_EQ(pixels(made.chart.get()), pixels(full.chart.get()));
                EXPECT_EQ(made.chart->yAxis()->getMinValue(), full.chart->yAxis()->getMinValue());
                EXPECT_EQ(made.chart->yAxis()->getMaxValue(), full.chart->yAxis()->getMaxValue());
                const std::string map = text(made.chart->getHTMLImageMap("x"));
                EXPECT_EQ(map, text(full.chart->getHTMLImageMap("x")));
                EXPECT_NE(map.find("dataSet="), std::string::npos);
                for (int item = 0; item < made.layer->itemCount(); ++item)
                    EXPECT_EQ(text(made.layer->getImageCoor(-1, item)), text(full.layer->getImageCoor(-1, item)))
                        << item;
            }
}

TEST(BarItemDataSets, CrowdedBarsPastTheFirstBlockOfItemsDrawAsTheFullDataSetsWould)
{
    // Over 1300 items the 260 pixels of the plot take five each, so only the
    // bars reaching highest and lowest of a pixel are drawn; the items are
    // scanned 512 at a time. The first 512 reach far up and down, the rest a
    // little, so a reach left over from an earlier block picks other bars.
    std::vector<double> data(1300);
    std::vector<uint32_t> colours(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const double far = 100.0 - static_cast<double>(i % 50);
        data[i] = i < 512 ? (i % 2 ? far : -far) : static_cast<double>(i * 37 % 23) - 11;
        colours[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    }
    for (const int method : {kOverlay, kStack}) {
        SCOPED_TRACE(method == kOverlay ? "overlay" : "stack");
        Built made = build(true, method, false, false, data, colours);
        Built full = build(false, method, false, false, data, colours);
        EXPECT_EQ(pixels(made.chart.get()), pixels(full.chart.get()));
    }
}

TEST(BarItemDataSets, ManyBarsTakeMemoryInProportionToTheirCount)
{
    // Full-length data sets took n x n values: 200 MB for these 5000 bars,
    // 40 KB a bar.
    constexpr int kBars = 5000;
    const long rise = test::childPeakRise([] {
        std::vector<double> data(kBars);
        std::vector<uint32_t> colours(kBars);
        for (int i = 0; i < kBars; ++i) {
            data[static_cast<size_t>(i)] = 1 + i % 37;
            colours[static_cast<size_t>(i)] = 0x010101u * static_cast<uint32_t>(i % 200);
        }
        auto c = test::newChart(640, 480, 0xFFFFFF);
        c->setPlotArea(40, 20, 560, 420);
        c->addBarLayer3(data.data(), kBars, colours.data(), kBars, nullptr, 0);
        c->makeChart3();
        c->getHTMLImageMap("x");
    });
    std::printf("%ld bytes a bar\n", rise / kBars);
    ASSERT_GE(rise, 0);
    EXPECT_LT(rise / kBars, 8000);
}

}  // namespace
}  // namespace pv

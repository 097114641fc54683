// The main chart's price layers: their legend key, tool tips and candle
// widths, and the volume bars split by the change of the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartlib/layers/BaseBoxLayerImpl.h"
#include "chartlib/plugin/finance/tests/CompositeSupport.h"

namespace finance_test {

namespace {

// Four bars whose last one is (open, high, low, close).
Bars lastBar(double open, double high, double low, double close, double previousClose)
{
    Bars b = sampleBars(4);
    b.close[2] = previousClose;
    b.open[3] = open;
    b.high[3] = high;
    b.low[3] = low;
    b.close[3] = close;
    return b;
}

} // namespace

TEST(PriceLayers, ToolTipsTakeTheDateFormatOfTheAverageSpacing)
{
    struct Case {
        const char* what;
        int points;
        double step;
        int extraPoints;
        const char* date;
    };
    const Case cases[] = {
        {"trading days", 30, 0, 0, "[{xLabel|mmm d, yyyy}]"},
        {"three years of months", 36, 31 * kDay, 0, "[{xLabel|mmm yyyy}]"},
        {"intraday", 100, 300, 0, "[{xLabel|mmm d, yyyy hh:nn:ss}]"},
        // The span is divided by the count, not by the gaps between them:
        // calendar days fall below a day, a year of months below 30 days.
        {"calendar days", 30, kDay, 0, "[{xLabel|mmm d, yyyy hh:nn:ss}]"},
        {"a year of months", 12, 31 * kDay, 0, "[{xLabel|mmm d, yyyy}]"},
        {"every point extra", 30, 0, 30, "[{xLabel|mmm d, yyyy hh:nn:ss}]"},
        {"no stamps", 0, 0, 0, "[{xLabel|mmm d, yyyy hh:nn:ss}]"},
    };
    for (const Case& c : cases) {
        auto fc = composite();
        setBars(*fc, sampleBars(c.points, c.step), c.extraPoints);
        EXPECT_EQ(fc->getToolTipDateFormat(), c.date) << c.what;
    }
    auto fc = composite();
    setBars(*fc, sampleBars(30));
    EXPECT_EQ(fc->hlocToolTip(),
              "title='[{xLabel|mmm d, yyyy}] Op:{open|P3}, Hi:{high|P3}, Lo:{low|P3}, Cl:{close|P3}'");
    fc->setToolTipDateFormat(nullptr, "<{xLabel|d.m.yy}>", nullptr);
    fc->setNumberLabelFormat("{value|2}");
    EXPECT_EQ(fc->hlocToolTip(),
              "title='<{xLabel|d.m.yy}> Op:{open|{value|2}}, Hi:{high|{value|2}}, Lo:{low|{value|2}}, "
              "Cl:{close|{value|2}}'");
}

TEST(PriceLayers, TheLegendKeyShowsTheLatestBarInItsDirection)
{
    struct Case {
        const char* what;
        bool candles;
        Bars bars;
        std::vector<Key> keys;
    };
    Bars noClose = sampleBars(3);
    noClose.close = {M, NAN, M};
    const Case cases[] = {
        // HLOC: by the change of the close; no change counts as up.
        {"HLOC, unchanged close", false, lastBar(10.2, 10.9, 9.8, 10.5, 10.5),
         {{"Op:10.2, Hi:10.9, Lo:9.8, Cl:10.5", 0x00FF00u}}},
        // Candlesticks: by open against close; a missing open is left out and counts as down.
        {"candles, no open", true, lastBar(M, 10.9, 9.8, 10.5, 9), {{"Hi:10.9, Lo:9.8, Cl:10.5", 0xFF0000u}}},
        {"candles, no valid close", true, noClose, {}},
        {"HLOC, no valid close", false, noClose, {}},
    };
    for (const Case& c : cases) {
        auto fc = composite();
        setBars(*fc, c.bars);
        XYChartBinding* main = fc->addMainChart(200);
        if (c.candles)
            fc->addCandleStick(0x00FF00, 0xFF0000);
        else
            fc->addHLOC(0x00FF00, 0xFF0000);
        const std::vector<Key> keys = legendKeys(main);
        ASSERT_EQ(keys.size(), c.keys.size()) << c.what;
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].text, c.keys[i].text) << c.what;
            EXPECT_EQ(keys[i].color, c.keys[i].color) << c.what;
        }
    }
}

TEST(PriceLayers, CandlesNarrowToOddWidthsWhenPointsCrowd)
{
    struct Case {
        int points;
        int width; // 0: the engine's own width
        bool touching;
    };
    const Case cases[] = {{200, 3, true}, {100, 5, true}, {80, 0, true}, {40, 0, false}};
    for (const Case& c : cases) {
        auto fc = composite();
        setBars(*fc, sampleBars(c.points));
        fc->addMainChart(200);
        pv::plugin::CandleStickLayerBinding* layer = fc->addCandleStick(1, 2);
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(render(*fc));
        auto* box = dynamic_cast<pv::BaseBoxLayerImpl*>(layer->layer);
        const pv::BoxItemHalves halves = box->itemHalves();
        const int width = halves.left + halves.right + 1;
        const int slot = 560 / c.points; // pixels per point
        if (c.width)
            EXPECT_EQ(width, c.width) << c.points;
        else if (c.touching)
            EXPECT_GE(width, slot - 1) << c.points;
        else
            EXPECT_LT(width, slot - 1) << c.points;
    }
}

TEST(PriceLayers, CandleToolTipsReachTheImageMap)
{
    auto fc = composite();
    Bars b = sampleBars(10); // two weeks: more than a day apart on average
    b.open[0] = 98.5;
    b.high[0] = 103.5;
    b.low[0] = 97;
    b.close[0] = 101;
    setBars(*fc, b);
    fc->addMainChart(200);
    fc->addCandleStick(1, 2);
    ASSERT_TRUE(render(*fc));
    const std::string map = CBaseChart_getHTMLImageMap(fc->baseChart, "", "", "", 0, 0);
    EXPECT_NE(map.find("title='[Jan 1, 2024] Op:98.5, Hi:103.5, Lo:97, Cl:101'"), std::string::npos) << map;
}

TEST(PriceLayers, VolumeBarsSplitByTheChangeOfTheClose)
{
    auto fc = composite();
    Bars b = sampleBars(5);
    b.close = {10, 11, 11, M, 9};
    b.volume = {1e6, 2e6, 3e6, 4e6, 2.5e6};
    setBars(*fc, b);
    XYChartBinding* main = fc->addMainChart(200);
    ASSERT_NE(fc->addVolBars(main, 60, 1, 2, 3), nullptr);
    const std::vector<pv::DataSetImpl*> sets = dataSetsOf(main);
    ASSERT_EQ(sets.size(), 3u);
    // The first bar counts as unchanged; no close, no bar.
    EXPECT_EQ(sets[0]->values(), (std::vector<double>{0, 2, 0, M, 0}));
    EXPECT_EQ(sets[1]->values(), (std::vector<double>{0, 0, 0, M, 2.5}));
    EXPECT_EQ(sets[2]->values(), (std::vector<double>{1, 0, 3, M, 0}));
    EXPECT_EQ(sets[0]->name(), "");
    EXPECT_EQ(sets[1]->name(), "Vol: 2.5M");
    EXPECT_EQ(sets[2]->name(), "");

    // Every volume missing: all three missing, the flat one named "Vol".
    auto empty = composite();
    b.volume = {M, M, M, M, M};
    setBars(*empty, b);
    XYChartBinding* chart = empty->addVolIndicator(60, 1, 2, 3);
    const std::vector<pv::DataSetImpl*> none = dataSetsOf(chart);
    ASSERT_EQ(none.size(), 3u);
    for (pv::DataSetImpl* set : none) EXPECT_EQ(set->values(), b.volume);
    EXPECT_EQ(none[2]->name(), "Vol");
}

} // namespace finance_test

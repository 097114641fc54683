#pragma once
// What the composite's tests share: sample price bars, and what they read
// back from the engine objects the composite made (the data sets of a
// chart's layers in order with their names and values, legend keys, marks
// and where the multi chart placed each chart).

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chartlib/engine/ChartTime.h"

#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/chart/LegendEntry.h"
#include "chartlib/chart/LegendText.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/chart/MultiChartImpl.h"
#include "chartlib/chart/PlotAreaImpl.h"
#include "chartlib/chart/XYChartImpl.h"
#include "chartlib/layers/DataSetImpl.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/plugin/finance/FinanceChart.h"

namespace finance_test {

using pv::plugin::FinanceChart;
using pv::plugin::XYChartBinding;
using pv::plugin::finance::SeriesView;

constexpr double kDay = 86400;
constexpr double M = pv::plugin::finance::kNoValue;

inline std::unique_ptr<FinanceChart> composite(int width = 640)
{
    return std::unique_ptr<FinanceChart>(FinanceChart::create(width));
}

inline SeriesView view(const std::vector<double>& v) { return {v.data(), static_cast<int>(v.size())}; }

inline const double kNewYear2024 = pv::chartTime(2024, 1, 1, 0, 0, 0);

inline std::vector<double> dailyStamps(int n, double step = kDay, double first = kNewYear2024)
{
    std::vector<double> t(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) t[static_cast<size_t>(i)] = first + i * step;
    return t;
}

// n trading days from the first (Monday 1 January 2024 unless given),
// weekends skipped: chart time 0 is a Monday.
inline std::vector<double> tradingDays(int n, double first = kNewYear2024)
{
    std::vector<double> t;
    for (double day = first; static_cast<int>(t.size()) < n; day += kDay)
        if (static_cast<int64_t>(day / kDay) % 7 < 5) t.push_back(day);
    return t;
}

struct Bars {
    std::vector<double> t, high, low, open, close, volume;
};

// Bars around 100 that rise and fall, one at each time stamp.
inline Bars barsAt(std::vector<double> stamps)
{
    Bars b;
    b.t = std::move(stamps);
    const int n = static_cast<int>(b.t.size());
    for (int i = 0; i < n; ++i) {
        const double c = 100 + 10 * std::sin(i / 7.0) + i * 0.1;
        b.close.push_back(c);
        b.open.push_back(c - std::cos(i / 3.0));
        b.high.push_back(std::max(c, b.open.back()) + 1.5);
        b.low.push_back(std::min(c, b.open.back()) - 1.5);
        b.volume.push_back(1000000 + 500000 * std::sin(i / 5.0));
    }
    return b;
}

// n such bars, one every `step` seconds or, for no step, one every trading day.
inline Bars sampleBars(int n, double step = 0) { return barsAt(step > 0 ? dailyStamps(n, step) : tradingDays(n)); }

inline void setBars(FinanceChart& fc, const Bars& b, int extraPoints = 0)
{
    fc.setData(view(b.t), view(b.high), view(b.low), view(b.open), view(b.close), view(b.volume), extraPoints);
}

inline std::vector<pv::LayerImpl*> layersOf(XYChartBinding* chart)
{
    std::vector<pv::LayerImpl*> layers;
    auto* xy = dynamic_cast<pv::XYChartImpl*>(chart->xyChart);
    for (pv::Layer* layer : xy->plotAreaImpl()->layers) layers.push_back(dynamic_cast<pv::LayerImpl*>(layer));
    return layers;
}

inline std::vector<pv::DataSetImpl*> dataSetsOf(XYChartBinding* chart)
{
    std::vector<pv::DataSetImpl*> sets;
    for (pv::LayerImpl* layer : layersOf(chart))
        for (int i = 0; i < layer->dataSetCount(); ++i) sets.push_back(layer->dataSetAt(i));
    return sets;
}

// The names of the chart's data sets that have one, in layer order.
inline std::vector<std::string> legendNames(XYChartBinding* chart)
{
    std::vector<std::string> names;
    for (pv::DataSetImpl* set : dataSetsOf(chart))
        if (!set->name().empty()) names.push_back(set->name());
    return names;
}

// The texts and colours of the keys added to the chart's legend by hand.
struct Key {
    std::string text;
    uint32_t color;
};
inline std::vector<Key> legendKeys(XYChartBinding* chart)
{
    std::vector<Key> keys;
    auto* legend = dynamic_cast<pv::LegendBoxImpl*>(CBaseChart_getLegend(chart->baseChart));
    for (const auto& entry : legend->entries()) keys.push_back({entry->text->getText("", 0), entry->color});
    return keys;
}

// The values of the marks on the chart's y axis.
inline std::vector<double> markValues(XYChartBinding* chart)
{
    std::vector<double> values;
    pv::Axis* y = CXYChart_yAxis(chart->xyChart);
    for (int i = 0; pv::Mark* mark = y->getMark(i); ++i) values.push_back(mark->getValue());
    return values;
}

inline std::vector<int> chartTops(FinanceChart& fc)
{
    std::vector<int> tops;
    for (const auto& sub : dynamic_cast<pv::MultiChartImpl*>(fc.baseChart)->subCharts) tops.push_back(sub.y);
    return tops;
}

inline int heightOf(pv::BaseChart* chart) { return CDrawArea_getHeight(CBaseChart_getDrawArea(chart)); }

// Lays the charts out (and draws them); false when no image is made.
inline bool render(FinanceChart& fc)
{
    const char* data = nullptr;
    int length = 0;
    return CBaseChart_makeChart2(fc.baseChart, 4, &data, &length) && length > 0;
}

} // namespace finance_test

// The layers the composite puts on its charts: the line and bar series that
// every overlay and indicator uses, with legend names showing the latest
// value; the high-low-open-close and candlestick layers of the main chart
// with their legend key and tool tips; and the volume bars.
#include <algorithm>
#include <cstdint>

#include "chartlib/plugin/finance/BuildingBlocks.h"
#include "chartlib/plugin/finance/ChartCodes.h"
#include "chartlib/plugin/finance/FinanceChart.h"

namespace pv::plugin {

using finance::kNoValue;
using finance::Series;

// The value is the latest valid one, which may lie before the end of the data. An empty or null
// name stays empty, even when there is a value, and data without valid values leaves the bare
// name.
std::string FinanceChart::formatLegendName(const char* name, SeriesView data) const
{
    const std::string text = name ? name : "";
    const int i = finance::lastValidIndex(data);
    if (text.empty() || i < 0) return text;
    return text + ": " + formatValue(data.values[i]);
}

// A null chart gives null back, which lets mainLine pass on mainChart unchecked. The chart's owned
// store keeps the binding, so callers hold a pointer they do not own.
LineLayerBinding* FinanceChart::addLineIndicator(XYChartBinding* chart, SeriesView data, int color, const char* name)
{
    if (!chart) return nullptr;
    const std::string legend = formatLegendName(name, data);
    LineLayer* layer = CXYChart_addLineLayer(chart->xyChart, data.values, data.count, color, legend.c_str(), 0);
    return chart->owned.keep<LineLayerBinding>(layer);
}

BarLayerBinding* FinanceChart::addBarIndicator(XYChartBinding* chart, SeriesView data, int color, const char* name)
{
    if (!chart) return nullptr;
    const std::string legend = formatLegendName(name, data);
    BarLayer* layer = CXYChart_addBarLayer(chart->xyChart, data.values, data.count, color, legend.c_str(), 0);
    // The transparent border leaves the bars with their fill colour alone.
    if (layer) CLayer_setBorderColor(BarLayer2Layer(layer), finance::kTransparent, 0);
    return chart->owned.keep<BarLayerBinding>(layer);
}

// When addIndicator gives no chart, the inner call returns at once and the null goes back to the
// caller.
XYChartBinding* FinanceChart::addLineIndicator(int height, SeriesView data, int color, const char* name)
{
    XYChartBinding* chart = addIndicator(height);
    addLineIndicator(chart, data, color, name);
    return chart;
}

XYChartBinding* FinanceChart::addBarIndicator(int height, SeriesView data, int color, const char* name)
{
    XYChartBinding* chart = addIndicator(height);
    addBarIndicator(chart, data, color, name);
    return chart;
}

// Builds an indicator chart in a fixed order: the chart, its plots, the threshold zones, then the
// axis scale. The zones need a line to fill against, so they come after the plots.
XYChartBinding* FinanceChart::indicatorChart(int height, const std::vector<Plot>& plots, std::optional<Levels> levels,
                                             std::optional<Scale> scale)
{
    XYChartBinding* chart = addIndicator(height);
    if (!chart) return nullptr;
    LineLayerBinding* first = nullptr;
    for (const Plot& plot : plots) {
        if (plot.bars) {
            addBarIndicator(chart, plot.data, plot.color, plot.name.c_str());
            continue;
        }
        LineLayerBinding* line = addLineIndicator(chart, plot.data, plot.color, plot.name.c_str());
        // The first line drawn carries the threshold zones; bars never do. For the stochastic
        // charts, which list %K first, that would be %K.
        if (!first) first = line;
    }
    // With bars alone first is still null, and addThreshold then adds nothing.
    if (levels) addThreshold(chart, first, levels->top, levels->topColor, levels->bottom, levels->bottomColor);
    if (scale) CAxis_setLinearScale(CXYChart_yAxis(chart->xyChart), scale->lower, scale->upper, 0, 0);
    return chart;
}

LineLayerBinding* FinanceChart::mainLine(SeriesView data, int color, const std::string& name)
{
    return addLineIndicator(mainChart, data, color, name.c_str());
}

// The text is formatted in two stages. Here only the date and number formats are filled in; the
// fields in braces remain for the chart to fill for each bar.
std::string FinanceChart::hlocToolTip() const
{
    const char* number = numberFormat.c_str();
    return formatText("title='%s Op:{open|%s}, Hi:{high|%s}, Lo:{low|%s}, Cl:{close|%s}'",
                      getToolTipDateFormat().c_str(), number, number, number, number);
}

// The latest valid close picks the position, and the open, high and low are read there rather than
// at their own latest positions. The main chart is used unchecked, so callers must test it first,
// as both do.
void FinanceChart::addLatestPriceLegend(int upColor, int downColor, bool byOpenClose)
{
    const finance::Prices p = prices();
    const int i = finance::lastValidIndex(p.close);
    if (i < 0) return;
    const double values[] = {finance::at(p.open, i), finance::at(p.high, i), finance::at(p.low, i),
                             p.close.values[i]};
    static const char* const kLabels[] = {"Op:", "Hi:", "Lo:", "Cl:"};
    std::string text;
    for (int k = 0; k < 4; ++k) {
        if (!finance::isUsable(values[k])) continue;
        // The comma depends on the text so far, not on k, so a missing open does not leave one at
        // the front.
        if (!text.empty()) text += ", ";
        text += kLabels[k] + formatValue(values[k]);
    }
    bool up;
    if (byOpenClose) {
        // A missing open counts as the no-value number, above any close.
        const double open = finance::isUsable(values[0]) ? values[0] : kNoValue;
        // An open equal to the close counts as up.
        up = open <= values[3];
    } else {
        Series change(p.close);
        change.delta(1);
        const SeriesView d = change.view();
        const int last = finance::lastValidIndex(d);
        // With a single close there is no change to read, and that counts as up, as does an
        // unchanged close.
        up = last < 0 || d.values[last] >= 0;
    }
    LegendBox* legend = CBaseChart_getLegend(mainChart->baseChart);
    CLegendBox_addKey(legend, text.c_str(), up ? upColor : downColor, 0, nullptr);
}

CandleStickLayerBinding* FinanceChart::addCandleStick(int upColor, int downColor)
{
    if (!mainChart) return nullptr;
    // The legend colour follows open against close here, while addHLOC passes false and compares
    // the close with the previous one.
    addLatestPriceLegend(upColor, downColor, true);
    const finance::Prices p = prices();
    CandleStickLayer* layer = CXYChart_addCandleStickLayer(mainChart->xyChart, p.high.values, p.high.count,
                                                           p.low.values, p.low.count, p.open.values, p.open.count,
                                                           p.close.values, p.close.count, upColor, downColor,
                                                           finance::kPaletteLine);
    if (!layer) return nullptr;
    BaseBoxLayer* box = CandleStickLayer2BaseBoxLayer(layer);
    const std::string toolTip = hlocToolTip();
    CLayer_setHTMLImageMap(BaseBoxLayer2Layer(box), "", "", toolTip.c_str());
    // The leading extra points are not visible and must not count towards the space for each
    // candle.
    const int64_t visible = int64_t{p.high.count} - extraPoints;
    // Above 60 visible points the gap between candles is dropped, which leaves more width for
    // each.
    if (visible > 60) CBaseBoxLayer_setDataGap(box, 0);
    // Guards the division below against a zero or negative count.
    if (visible > 0 && plotWidth() > 0) {
        // Few pixels per point: an odd width puts the candle's centre line on a pixel.
        const int64_t pixels = plotWidth() / visible;
        // Even widths go up to the next odd one and odd widths stay: 4 becomes 5, 3 stays 3, and 0
        // becomes 1, so a candle never vanishes. Above 5 pixels the layer keeps its own width.
        if (pixels <= 5) CBaseBoxLayer_setDataWidth(box, finance::clampToInt(pixels - pixels % 2 + 1));
    }
    return mainChart->owned.keep<CandleStickLayerBinding>(layer);
}

HLOCLayerBinding* FinanceChart::addHLOC(int upColor, int downColor)
{
    if (!mainChart) return nullptr;
    addLatestPriceLegend(upColor, downColor, false);
    const finance::Prices p = prices();
    HLOCLayer* layer = CXYChart_addHLOCLayer(mainChart->xyChart, p.high.values, p.high.count, p.low.values,
                                             p.low.count, p.open.values, p.open.count, p.close.values, p.close.count,
                                             -1);
    if (!layer) return nullptr;
    CHLOCLayer_setColorMethod(layer, 2, upColor, downColor, -kNoValue);
    const std::string toolTip = hlocToolTip();
    CLayer_setHTMLImageMap(BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(layer)), "", "", toolTip.c_str());
    CBaseBoxLayer_setDataGap(HLOCLayer2BaseBoxLayer(layer), 0);
    return mainChart->owned.keep<HLOCLayerBinding>(layer);
}

// Draws the volumes as one layer with three data sets for rising, falling and unchanged closes,
// since each set has one colour. Each volume is shown by the set that matches the change of its
// close.
BarLayerBinding* FinanceChart::addVolBars(XYChartBinding* chart, int height, int upColor, int downColor,
                                          int flatColor)
{
    if (!chart) return nullptr;
    BarLayer* bars = CXYChart_addBarLayer2(chart->xyChart, 0, 0);
    if (!bars) return nullptr;
    Layer* layer = BarLayer2Layer(bars);
    CLayer_setBorderColor(layer, finance::kTransparent, 0);

    Axis* axis = CXYChart_yAxis(chart->xyChart);
    if (chart == mainChart) {
        // The volumes take the lower part of the price chart, on its second axis.
        axis = CXYChart_yAxis2(chart->xyChart);
        applyYAxisStyle(axis, height);
        const int mainHeight = CDrawArea_getHeight(CBaseChart_getDrawArea(chart->baseChart));
        // The margin pushes the top of the volume axis down so that the bars take only the given
        // height. With a draw area of 300, margins of 20 and 30, an axis margin of 5 and a height
        // of 60, it is 300 + 5 − 30 − 20 − 60 = 195. A height larger than the space gives 0, the
        // full plot.
        const int64_t margin = int64_t{mainHeight} + yAxisMargin - bottomMargin - topMargin - height;
        CAxis_setMargin(axis, finance::clampToInt(std::max<int64_t>(0, margin)), 0);
        CLayer_setUseYAxis2(layer, true);
    }
    const finance::Prices p = prices();
    Series volumes(p.volume);
    // Volumes that all stay below 10 get one decimal, as whole numbers would make neighbouring
    // axis labels look alike.
    const std::string labels = formatText(volumes.max() < 10 ? "{value|1}%s" : "{value}%s", volUnit.c_str());
    CAxis_setLabelFormat(axis, labels.c_str());

    // The change of the close decides each bar's colour; it is read at the
    // volumes' positions, missing where there is no close.
    Series change(p.close);
    change.delta(1);
    std::vector<double> d = change.toVector();
    // Gives d the length of the volumes, so that an index into the volumes is also valid for d
    // further down. Extra closes are cut off.
    d.resize(static_cast<size_t>(p.volume.count), kNoValue);

    const int i = finance::lastValidIndex(p.volume);
    std::string name = "Vol";
    if (i >= 0) {
        name = formatText("%s: %s%s", "Vol", formatValue(p.volume.values[i]).c_str(), volUnit.c_str());
        if (!d.empty()) d[0] = 0; // the first bar counts as unchanged
    }
    // Taken only after the first entry is set to 0; built earlier, it would leave the first bar
    // out of the unchanged set.
    const Series decision(d);
    using Select = Series& (Series::*)(const Series&, double);
    // Every part starts from a fresh copy of the volumes, because the select methods work in place
    // and would otherwise filter an already filtered series.
    auto addPart = [&](Select select, int color) {
        Series part(p.volume);
        (part.*select)(decision, 0);
        const SeriesView v = part.view();
        return CLayer_addDataSet(layer, v.values, v.count, color, nullptr);
    };
    DataSet* up = addPart(&Series::selectGTZ, upColor);
    DataSet* down = addPart(&Series::selectLTZ, downColor);
    DataSet* flat = addPart(&Series::selectEQZ, flatColor);
    // One set carries the legend name, and it is the one holding the latest volume, so the legend
    // key has the colour of that bar. A zero or missing change leaves the name with the unchanged
    // set.
    DataSet* named = flat;
    if (i >= 0 && d[static_cast<size_t>(i)] != kNoValue && d[static_cast<size_t>(i)] != 0)
        named = d[static_cast<size_t>(i)] > 0 ? up : down;
    CDataSet_setDataName(named, name.c_str());
    return chart->owned.keep<BarLayerBinding>(bars);
}

} // namespace pv::plugin

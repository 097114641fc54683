// Overlays of the main price chart (price lines, moving averages, bands,
// the Parabolic SAR, a comparison series) and the threshold zones that the
// indicators put on their own charts.
#include "chartlib/plugin/finance/Overlays.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chartlib/plugin/finance/BuildingBlocks.h"
#include "chartlib/plugin/finance/ChartCodes.h"
#include "chartlib/plugin/finance/FinanceChart.h"

namespace pv::plugin::finance {

namespace {

// The common start of the three derived prices; each caller owns the returned sum and goes on
// changing it in place.
Series highPlusLow(const Prices& p)
{
    Series sum(p.high);
    sum.add(Series(p.low));
    return sum;
}

} // namespace

Series weightedClose(const Prices& p)
{
    Series s = highPlusLow(p);
    const Series close(p.close);
    // The close goes in twice, hence the divisor 4: a high of 12, a low of 8 and a close of 11
    // give 42 / 4 = 10.5.
    s.add(close).add(close).div2(4);
    return s;
}

// The money flow index and the commodity channel index are built on this series too, so a change
// here moves them as well as the overlay.
Series typicalPrice(const Prices& p)
{
    Series s = highPlusLow(p);
    s.add(Series(p.close)).div2(3);
    return s;
}

Series medianPrice(const Prices& p)
{
    Series s = highPlusLow(p);
    s.div2(2);
    return s;
}

Series triMovingAvg(const Series& data, int period)
{
    // Two passes of length n reach over 2n − 1 values with weights that rise and fall. A period of
    // 5 gives 3, so five values weigh 1, 2, 3, 2, 1 over 9. The integer division makes a period of
    // 4 give 3 too.
    const int half = period / 2 + 1;
    Series s = data.copy();
    s.movAvg(half).movAvg(half);
    return s;
}

Series weightedMovingAvg(const Series& data, int period)
{
    // The weighted sum as the sum of i × movAvg(i) for i = 1 … period: each
    // plain average keeps its own running sum, so a spike or a long walk
    // leaves far less residue than one running weighted sum would. A period
    // below 1 would divide by a weight sum of 0: it counts as 1.
    const int n = atLeastOne(period);
    const SeriesView values = data.view();
    // Counting the valid values first bounds the loop below, so a huge period costs no more rounds
    // than the data has values.
    const int valid = static_cast<int>(
        std::count_if(values.values, values.values + values.count, [](double x) { return x != kNoValue; }));
    // The data itself is the term for i = 1, which is why the loop starts at 2.
    Series sum = data.copy();
    // An average longer than the valid values is missing everywhere, and so
    // is the sum from then on: one such average is enough.
    const int last = static_cast<int>(std::min<int64_t>(n, int64_t{valid} + 1));
    // For a period of 3 and the values 10, 20, 30, the terms at the last one are 30, 50 and 60.
    // Their sum 140 equals 3 × 30 + 2 × 20 + 10, and 140 / 6 is about 23.3.
    for (int i = 2; i <= last; ++i) {
        // Each average starts from the untouched data, since movAvg works in place and a reused
        // series would be averaged twice.
        Series average = data.copy();
        average.movAvg(i).mul2(i);
        sum.add(average);
    }
    // The product is formed in 64 bits, as in 32 bits it would overflow from n = 46341 on. It uses
    // the full n, not the shortened loop end.
    const int64_t weights = int64_t{n} * (int64_t{n} + 1) / 2;
    sum.div2(static_cast<double>(weights));
    return sum;
}

Band bollingerBand(const Prices& p, int period, double bandWidth)
{
    const Series close(p.close);
    Series average = sma(close.copy(), period);
    Series spread = close.copy();
    spread.movStdDev(period).mul2(bandWidth);
    // Braces evaluate their items from left to right, so the copy for the upper edge is taken
    // before the average is moved into the lower one. The reverse order would copy an emptied
    // series.
    Band band{average.copy(), std::move(average)};
    band.upper.add(spread);
    // The cut at 0 has to follow the subtraction: an average of 10 with a spread of 12 would put
    // the lower edge at −2.
    band.lower.sub(spread).selectGTZ(0);
    return band;
}

Band donchianChannel(const Prices& p, int period)
{
    Band band{Series(p.high), Series(p.low)};
    band.upper.movMax(period);
    band.lower.movMin(period);
    return band;
}

// The range is a fraction, not a percentage: 0.05 around an average of 200 gives 210 and 190.
Band envelope(const Prices& p, int period, double range)
{
    Series average = sma(Series(p.close), period);
    Band band{average.copy(), std::move(average)};
    band.upper.mul2(1 + range);
    band.lower.mul2(1 - range);
    return band;
}

// Walks the bars once, carrying the trend direction, the extreme price ep of the current trend and
// the factor af. Each stop is computed from the one at the previous valid bar, so the result array
// is also the memory of the walk.
Series parabolicSAR(const Prices& p, double accInitial, double accIncrement, double accMaximum)
{
    const Series highs(p.high), lows(p.low);
    const SeriesView hv = highs.view(), lv = lows.view();
    std::vector<double> r(static_cast<size_t>(lv.count), kNoValue);
    bool up = true;
    double af = accInitial, ep = 0;
    int m = -1, a = -1; // the last valid position and the one before it
    for (int i = 0; i < lv.count; ++i) {
        const double h = at(hv, i), l = lv.values[i];
        // A bar without a high or a low keeps its missing value and leaves the state alone, so the
        // bars on both sides of a gap follow each other directly.
        if (h == kNoValue || l == kNoValue) continue;
        double& out = r[static_cast<size_t>(i)];
        // One bar gives no direction, so the first valid one is only remembered and gets no point.
        if (m < 0) {
            m = i;
            continue;
        }
        const double hm = hv.values[m], lm = lv.values[m];
        if (a < 0) {
            // The second valid bar sets the trend by its low alone. A low that has not fallen
            // starts a rise, with the stop at the earlier low and the extreme at the higher of the
            // two highs. Otherwise the stop starts at that higher high and the extreme is the new
            // low.
            up = l >= lm;
            out = up ? lm : std::max(h, hm);
            ep = up ? std::max(h, hm) : l;
        } else {
            // The increments further down may carry af past the maximum; it is capped here, before
            // it is used.
            af = std::min(af, accMaximum);
            // The stop moves from its last place towards the extreme by the share af: from 100
            // towards 110 with af at 0.02, it comes to 100.2.
            const double s = r[static_cast<size_t>(m)] + af * (ep - r[static_cast<size_t>(m)]);
            out = s;
            // The reversal test takes the plain stop s, before the limit by earlier lows. On a
            // reversal the stop jumps to the old trend's extreme, so out must read ep before ep is
            // set to the new low, and af starts over.
            if (up && s > l) {
                up = false;
                out = ep;
                af = accInitial;
                ep = l;
            } else if (!up && s < h) {
                up = true;
                out = ep;
                af = accInitial;
                ep = h;
            } else if (up) {
                // A new extreme changes ep and af for the next bar only, since this bar's stop is
                // already computed.
                if (h > ep) {
                    ep = h;
                    af += accIncrement;
                }
                // In a rise the stop may not lie above the lows of the two valid bars before this
                // one: 100.2 with lows of 99.8 and 101 becomes 99.8. The falling branch mirrors
                // this with the highs.
                out = std::min({out, lm, lv.values[a]});
            } else {
                if (l < ep) {
                    ep = l;
                    af += accIncrement;
                }
                out = std::max({out, hm, hv.values[a]});
            }
        }
        // The older position must take m before m moves on. After the first bar it is still −1,
        // which marks the starting step above.
        a = m;
        m = i;
    }
    return Series(r);
}

} // namespace pv::plugin::finance

namespace pv::plugin {

using namespace finance;

LineLayerBinding* FinanceChart::addCloseLine(int color)
{
    return mainLine(prices().close, color, "Closing Price");
}

LineLayerBinding* FinanceChart::addWeightedClose(int color)
{
    // The temporary Series lives until the end of this statement, so its view holds throughout the
    // call. The other price overlays rely on the same rule.
    return mainLine(weightedClose(prices()).view(), color, "Weighted Close");
}

LineLayerBinding* FinanceChart::addTypicalPrice(int color)
{
    return mainLine(typicalPrice(prices()).view(), color, "Typical Price");
}

LineLayerBinding* FinanceChart::addMedianPrice(int color)
{
    return mainLine(medianPrice(prices()).view(), color, "Median Price");
}

LineLayerBinding* FinanceChart::addSimpleMovingAvg(int period, int color)
{
    return mainLine(sma(Series(prices().close), period).view(), color, formatText("SMA (%d)", period));
}

LineLayerBinding* FinanceChart::addExpMovingAvg(int period, int color)
{
    return mainLine(ema(Series(prices().close), period).view(), color, formatText("EMA (%d)", period));
}

LineLayerBinding* FinanceChart::addTriMovingAvg(int period, int color)
{
    return mainLine(triMovingAvg(Series(prices().close), period).view(), color, formatText("TMA (%d)", period));
}

LineLayerBinding* FinanceChart::addWeightedMovingAvg(int period, int color)
{
    return mainLine(weightedMovingAvg(Series(prices().close), period).view(), color,
                    formatText("WMA (%d)", period));
}

InterLineLayerBinding* FinanceChart::addBand(SeriesView upper, SeriesView lower, int lineColor, int fillColor,
                                             const char* name)
{
    if (!mainChart) return nullptr;
    std::string text = name ? name : "";
    // Searches backwards for the latest position where both edges are usable, so the two numbers
    // in the legend belong to the same bar. If there is none, the name stays without values.
    for (int i = std::min(upper.count, lower.count) - 1; i >= 0; --i) {
        if (!isUsable(upper.values[i]) || !isUsable(lower.values[i])) continue;
        // The lower bound first.
        text = formatText("%s: %s - ", text.c_str(), formatValue(lower.values[i]).c_str()) +
               formatValue(upper.values[i]);
        break;
    }
    XYChart* xy = mainChart->xyChart;
    // Only the upper line carries the text, so the band has one named line.
    LineLayer* top = CXYChart_addLineLayer(xy, upper.values, upper.count, lineColor, text.c_str(), 0);
    LineLayer* bottom = CXYChart_addLineLayer(xy, lower.values, lower.count, lineColor, nullptr, 0);
    InterLineLayer* fill =
        CXYChart_addInterLineLayer(xy, CLineLayer_getLine(top, 0), CLineLayer_getLine(bottom, 0), fillColor, -1);
    return mainChart->owned.keep<InterLineLayerBinding>(fill);
}

InterLineLayerBinding* FinanceChart::addBollingerBand(int period, double bandWidth, int lineColor, int fillColor)
{
    const Band band = bollingerBand(prices(), period, bandWidth);
    return addBand(band.upper.view(), band.lower.view(), lineColor, fillColor,
                   formatText("Bollinger (%d, %g)", period, bandWidth).c_str());
}

InterLineLayerBinding* FinanceChart::addDonchianChannel(int period, int lineColor, int fillColor)
{
    const Band band = donchianChannel(prices(), period);
    return addBand(band.upper.view(), band.lower.view(), lineColor, fillColor,
                   formatText("Donchian (%d)", period).c_str());
}

InterLineLayerBinding* FinanceChart::addEnvelop(int period, double range, int lineColor, int fillColor)
{
    const Band band = envelope(prices(), period, range);
    // The fraction is shown as a percentage: 0.1 reads as 10%.
    return addBand(band.upper.view(), band.lower.view(), lineColor, fillColor,
                   formatText("Envelop (SMA %d +/- %g%%)", period, range * 100).c_str());
}

InterLineLayerBinding* FinanceChart::addThreshold(XYChartBinding* chart, LineLayerBinding* layer, double topRange,
                                                  int topColor, double bottomRange, int bottomColor)
{
    // The layer is null when indicatorChart has drawn bars only; no zones are added then.
    if (!chart || !layer) return nullptr;
    XYChart* xy = chart->xyChart;
    Axis* y = CXYChart_yAxis(xy);
    Mark* top = CAxis_addMark(y, topRange, topColor, formatValue(topRange).c_str(), nullptr, 8);
    Mark* bottom = CAxis_addMark(y, bottomRange, bottomColor, formatValue(bottomRange).c_str(), nullptr, 8);
    LineObj* line = CLineLayer_getLine(layer->lineLayer, 0);
    // The first colour applies where the line is above the mark, the second where it is below.
    // Each of the two layers therefore has one transparent side, leaving the space between the
    // levels unfilled. Only the lower zone is returned; the chart keeps both.
    InterLineLayer* above = CXYChart_addInterLineLayer(xy, line, CMark_getLine(top), topColor, kTransparent);
    chart->owned.keep<InterLineLayerBinding>(above);
    InterLineLayer* below = CXYChart_addInterLineLayer(xy, line, CMark_getLine(bottom), kTransparent, bottomColor);
    return chart->owned.keep<InterLineLayerBinding>(below);
}

LineLayerBinding* FinanceChart::addParabolicSAR(double accInitial, double accIncrement, double accMaximum,
                                                int symbolType, int symbolSize, int fillColor, int edgeColor)
{
    if (!mainChart) return nullptr;
    const Series sar = parabolicSAR(prices(), accInitial, accIncrement, accMaximum);
    const SeriesView v = sar.view();
    LineLayerBinding* layer = mainLine(v, fillColor, "Parabolic SAR");
    if (!layer) return nullptr;
    // The points alone: no connecting line, symbols on a second data set.
    CLayer_setLineWidth(layer->layer, 0);
    // The same values again, unnamed, because the legend entry already comes from the first data
    // set.
    DataSet* points = CLayer_addDataSet(layer->layer, v.values, v.count, -1, nullptr);
    CDataSet_setDataSymbol(points, symbolType, symbolSize, fillColor, edgeColor, 1);
    return layer;
}

LineLayerBinding* FinanceChart::addComparison(SeriesView data, int color, const char* name)
{
    if (!mainChart) return nullptr;
    const SeriesView close = prices().close;
    const int end = std::min(data.count, close.count);
    // The search for a common base starts after the leading extra points, so the two series meet
    // at the first visible bar where both are usable.
    int i = extraPoints;
    // Zero is refused because the ratio is divided by the data value and is itself inverted for
    // the axis.
    auto usable = [](double v) { return isUsable(v) && v != 0; };
    while (i < end && !(usable(data.values[i]) && usable(close.values[i]))) ++i;
    if (i >= end) return nullptr;
    // A close of 50 and a data value of 200 give 0.25. The scaled copy then starts at 50, and the
    // axis factor 1 / 0.25 = 4 puts 200 of the comparison beside 50 of the price.
    const double ratio = close.values[i] / data.values[i];

    // A transparent copy on the price scale lets the main axis cover the
    // comparison; the visible line is drawn on an invisible axis in step with it.
    XYChart* xy = mainChart->xyChart;
    Series scaled(data);
    scaled.mul2(ratio);
    const SeriesView s = scaled.view();
    LineLayer* hidden = CXYChart_addLineLayer(xy, s.values, s.count, kTransparent, nullptr, 0);
    // Keeps the transparent line out of the image map, so that it does not react to the pointer.
    if (hidden) CLayer_setHTMLImageMap(LineLayer2Layer(hidden), "{disable}", nullptr, nullptr);
    Axis* axis = CXYChart_addAxis(xy, 6, 0);
    CAxis_setColors(axis, kTransparent, kTransparent, -1, -1);
    CAxis_syncAxis(axis, CXYChart_yAxis(xy), 1 / ratio, 0);
    // The line is added with its own unscaled values, so the legend shows the real latest value;
    // only afterwards is it moved to the synchronised axis.
    LineLayerBinding* layer = addLineIndicator(mainChart, data, color, name);
    if (layer) CLayer_setUseYAxis(layer->layer, axis);
    return layer;
}

} // namespace pv::plugin

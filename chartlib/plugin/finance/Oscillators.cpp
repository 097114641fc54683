// The bounded oscillators of the composite, each in a chart of its own,
// most with reference levels and a fixed scale.
#include "chartlib/plugin/finance/Oscillators.h"

#include "chartlib/plugin/finance/BuildingBlocks.h"
#include "chartlib/plugin/finance/FinanceChart.h"
#include "chartlib/plugin/finance/MeanDeviation.h"
#include "chartlib/plugin/finance/Overlays.h"

namespace pv::plugin::finance {

namespace {

// 100 × (x − lowest) / (highest − lowest), 50 where the window is flat.
Series stochastic(const Series& x, const Series& lowest, const Series& highest)
{
    Series above = x.copy(), range = highest.copy();
    above.sub(lowest);
    range.sub(lowest);
    above.financeDiv(range, 0.5).mul2(100);
    return above;
}

Series fastK(const Prices& p, int period)
{
    Series lowest(p.low), highest(p.high);
    lowest.movMin(period);
    highest.movMax(period);
    return stochastic(Series(p.close), lowest, highest);
}

// weight × (average buying pressure / average true range) over the period.
Series pressure(const Series& buying, const Series& trueRange, int period, double weight)
{
    Series ratio = fdiv(sma(buying.copy(), period), sma(trueRange.copy(), period), 0.5);
    ratio.mul2(weight);
    return ratio;
}

} // namespace

Series stochRSI(const Prices& p, int period)
{
    const Series rsi = computeRSI(p, period);
    Series lowest = rsi.copy(), highest = rsi.copy();
    lowest.movMin(period);
    highest.movMax(period);
    return stochastic(rsi, lowest, highest);
}

Series moneyFlowIndex(const Prices& p, int period)
{
    const Series tp = typicalPrice(p);
    Series flow = tp.copy(), change = tp.copy();
    flow.mul(Series(p.volume));
    change.delta(1);
    Series positive = flow.copy(), negative = flow.copy();
    positive.selectGTZ(change).movAvg(period);
    negative.selectLTZ(change).movAvg(period);
    Series total = negative.copy();
    total.add(positive);
    positive.financeDiv(total, 0.5).mul2(100);
    return positive;
}

Series ultimateOscillator(const Prices& p, int period1, int period2, int period3)
{
    Series buying(p.close);
    buying.sub(computeTrueLow(p));
    const Series trueRange = computeTrueRange(p);
    Series u = pressure(buying, trueRange, period1, 4);
    u.add(pressure(buying, trueRange, period2, 2));
    u.add(pressure(buying, trueRange, period3, 1));
    u.mul2(14.285714285714286); // 100 / 7
    return u;
}

Series williamR(const Prices& p, int period)
{
    Series highest(p.high), lowest(p.low);
    highest.movMax(period);
    lowest.movMin(period);
    Series below = highest.copy(), range = highest.copy();
    below.sub(Series(p.close));
    range.sub(lowest);
    below.financeDiv(range, 0.5).mul2(-100);
    return below;
}

Stochastic fastStochastic(const Prices& p, int period1, int period2)
{
    Series k = fastK(p, period1);
    Series d = sma(k.copy(), period2);
    return {std::move(k), std::move(d)};
}

Stochastic slowStochastic(const Prices& p, int period1, int period2)
{
    Series k = sma(fastK(p, period1), 3);
    Series d = sma(k.copy(), period2);
    return {std::move(k), std::move(d)};
}

Series aroonOscillator(const Prices& p, int period)
{
    Series up = computeAroonUp(p, period);
    up.sub(computeAroonDown(p, period));
    return up;
}

Series commodityChannelIndex(const Prices& p, int period)
{
    period = atLeastOne(period);
    const Series tp = typicalPrice(p);
    const Series average = sma(tp.copy(), period);
    Series cci = tp.copy();
    cci.sub(average).financeDiv(meanDeviation(tp, average, period), 0).div2(0.015);
    return cci;
}

} // namespace pv::plugin::finance

namespace pv::plugin {

using namespace finance;

namespace {

// The reference levels of the oscillators that keep them only strictly inside 0..50.
bool levelsInside(double range) { return range > 0 && range < 50; }

} // namespace

void FinanceChart::fixScale(XYChartBinding* chart, double lower, double upper)
{
    if (chart) CAxis_setLinearScale(CXYChart_yAxis(chart->xyChart), lower, upper, 0, 0);
}

XYChartBinding* FinanceChart::addRSI(int height, int period, int color, double range, int upColor, int downColor)
{
    const Series rsi = computeRSI(prices(), period);
    XYChartBinding* chart = addIndicator(height);
    LineLayerBinding* line = addLineIndicator(chart, rsi.view(), color, formatText("RSI (%d)", period).c_str());
    if (levelsInside(range)) addThreshold(chart, line, 50 + range, upColor, 50 - range, downColor);
    fixScale(chart, 0, 100);
    return chart;
}

XYChartBinding* FinanceChart::addStochRSI(int height, int period, int color, double range, int upColor,
                                          int downColor)
{
    const Series k = stochRSI(prices(), period);
    XYChartBinding* chart = addIndicator(height);
    LineLayerBinding* line = addLineIndicator(chart, k.view(), color, formatText("StochRSI (%d)", period).c_str());
    if (levelsInside(range)) addThreshold(chart, line, 50 + range, upColor, 50 - range, downColor);
    fixScale(chart, 0, 100);
    return chart;
}

XYChartBinding* FinanceChart::addMFI(int height, int period, int color, double range, int upColor, int downColor)
{
    const Series mfi = moneyFlowIndex(prices(), period);
    XYChartBinding* chart = addIndicator(height);
    LineLayerBinding* line =
        addLineIndicator(chart, mfi.view(), color, formatText("Money Flow Index (%d)", period).c_str());
    addThreshold(chart, line, 50 + range, upColor, 50 - range, downColor);
    fixScale(chart, 0, 100);
    return chart;
}

XYChartBinding* FinanceChart::addUltimateOscillator(int height, int period1, int period2, int period3, int color,
                                                    double range, int upColor, int downColor)
{
    const Series u = ultimateOscillator(prices(), period1, period2, period3);
    XYChartBinding* chart = addIndicator(height);
    const std::string name = formatText("Ultimate Oscillator (%d, %d, %d)", period1, period2, period3);
    LineLayerBinding* line = addLineIndicator(chart, u.view(), color, name.c_str());
    addThreshold(chart, line, 50 + range, upColor, 50 - range, downColor);
    fixScale(chart, 0, 100);
    return chart;
}

XYChartBinding* FinanceChart::addWilliamR(int height, int period, int color, double range, int upColor,
                                          int downColor)
{
    const Series w = williamR(prices(), period);
    XYChartBinding* chart = addIndicator(height);
    LineLayerBinding* line = addLineIndicator(chart, w.view(), color, "William %R");
    addThreshold(chart, line, range - 50, upColor, -50 - range, downColor);
    fixScale(chart, -100, 0);
    return chart;
}

XYChartBinding* FinanceChart::addFastStochastic(int height, int period1, int period2, int color1, int color2)
{
    const Stochastic s = fastStochastic(prices(), period1, period2);
    XYChartBinding* chart = addIndicator(height);
    addLineIndicator(chart, s.k.view(), color1, formatText("Fast Stochastic %%K (%d)", period1).c_str());
    addLineIndicator(chart, s.d.view(), color2, formatText("%%D (%d)", period2).c_str());
    fixScale(chart, 0, 100);
    return chart;
}

XYChartBinding* FinanceChart::addSlowStochastic(int height, int period1, int period2, int color1, int color2)
{
    const Stochastic s = slowStochastic(prices(), period1, period2);
    XYChartBinding* chart = addIndicator(height);
    addLineIndicator(chart, s.k.view(), color1, formatText("Slow Stochastic %%K (%d)", period1).c_str());
    addLineIndicator(chart, s.d.view(), color2, formatText("%%D (%d)", period2).c_str());
    fixScale(chart, 0, 100);
    return chart;
}

XYChartBinding* FinanceChart::addAroon(int height, int period, int upColor, int downColor)
{
    const Series up = computeAroonUp(prices(), period), down = computeAroonDown(prices(), period);
    XYChartBinding* chart = addIndicator(height);
    addLineIndicator(chart, up.view(), upColor, "Aroon Up");
    addLineIndicator(chart, down.view(), downColor, "Aroon Down");
    fixScale(chart, 0, 100);
    return chart;
}

XYChartBinding* FinanceChart::addAroonOsc(int height, int period, int color)
{
    XYChartBinding* chart =
        lineChart(height, aroonOscillator(prices(), period).view(), color, formatText("Aroon Oscillator (%d)", period));
    fixScale(chart, -100, 100);
    return chart;
}

XYChartBinding* FinanceChart::addCCI(int height, int period, int color, double range, int upColor, int downColor)
{
    const Series cci = commodityChannelIndex(prices(), period);
    XYChartBinding* chart = addIndicator(height);
    LineLayerBinding* line = addLineIndicator(chart, cci.view(), color, formatText("CCI (%d)", period).c_str());
    addThreshold(chart, line, range, upColor, -range, downColor);
    return chart;
}

} // namespace pv::plugin

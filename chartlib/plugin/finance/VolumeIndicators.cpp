// Volume indicators of the composite, each in a chart of its own with the
// automatic scale. Volumes are in the unit setData chose for them.
#include "chartlib/plugin/finance/VolumeIndicators.h"

#include <vector>

#include "chartlib/plugin/finance/BuildingBlocks.h"
#include "chartlib/plugin/finance/FinanceChart.h"
#include "chartlib/plugin/finance/TrendIndicators.h"

namespace pv::plugin::finance {

namespace {

// C × 2 − L − H: where the close lies in the bar's range, before the division.
Series closeLocation(const Prices& p)
{
    // A close of 9 in a bar from 6 to 10 gives 18 - 6 - 10 = 2, which over the range of 4 is 0.5.
    // A close at the high gives the whole range and one at the low its negative, so the quotient
    // runs from -1 to 1.
    Series numerator(p.close);
    numerator.mul2(2).sub(Series(p.low)).sub(Series(p.high));
    return numerator;
}

// Weights the close location by volume before dividing by the range. In a bar whose high, low and
// close are equal, the numerator and the range are both 0, and the flow is 0 rather than missing.
Series moneyFlowVolume(const Prices& p)
{
    Series flow = closeLocation(p);
    flow.mul(Series(p.volume)).financeDiv(priceRange(p), 0);
    return flow;
}

// Walks the valid volumes; where `moves` holds for the volume against the
// previous one, the index follows the close's relative change. A missing or
// zero previous close leaves it as it is.
template <class Moves> Series volumeIndex(const Prices& p, Moves moves)
{
    // The two series are named because the views below borrow their values for the whole loop.
    const Series closes(p.close), volumes(p.volume);
    const SeriesView c = closes.view(), v = volumes.view();
    // Every position starts as missing, so those the loop skips need no further handling.
    std::vector<double> out(static_cast<size_t>(v.count), kNoValue);
    double index = 100, previousClose = kNoValue, previousVolume = kNoValue;
    for (int i = 0; i < v.count; ++i) {
        const double volume = v.values[i];
        // Skipping also leaves the previous close and volume alone, so the next valid bar is
        // compared with the last bar that had a volume.
        if (volume == kNoValue) continue;
        // The close series may be the shorter one; positions past its end count as missing.
        const double close = i < c.count ? c.values[i] : kNoValue;
        // The first valid volume has nothing to compare with and gets the starting value 100. When
        // the condition holds and the close goes from 50 to 55, the index becomes 100 + 100 × 5 /
        // 50 = 110.
        if (previousVolume != kNoValue && moves(volume, previousVolume) && previousClose != kNoValue &&
            previousClose != 0 && close != kNoValue)
            index = index + index * (close - previousClose) / previousClose;
        out[static_cast<size_t>(i)] = index;
        // Stored even when it is missing, so a bar without a close holds the index still both at
        // that bar and at the next valid one.
        previousClose = close;
        previousVolume = volume;
    }
    return Series(out);
}

} // namespace

Series closeLocationValue(const Prices& p)
{
    Series clv = closeLocation(p);
    clv.financeDiv(priceRange(p), 0);
    return clv;
}

// The running sum of the money flow volume. chaikinOscillator() builds on this line.
Series accumulationDistribution(const Prices& p)
{
    Series flow = moneyFlowVolume(p);
    flow.acc();
    return flow;
}

// Divides the average flow by the average volume over the same window. With the same valid
// positions in both, the window length cancels, which leaves summed flow over summed volume. A
// window without volume or flow gives 0.
Series chaikinMoneyFlow(const Prices& p, int period)
{
    Series flow = sma(moneyFlowVolume(p), period);
    flow.financeDiv(sma(Series(p.volume), period), 0);
    return flow;
}

Series chaikinOscillator(const Prices& p)
{
    // A 3-point against a 10-point exponential average: both factors are fixed.
    const Series ad = accumulationDistribution(p);
    // The factors are 2 / (3 + 1) and 2 / (10 + 1). Slow is smoothed inside the argument, so it is
    // ready before sub() reads it.
    Series fast = ad.copy(), slow = ad.copy();
    fast.expAvg(0.5).sub(slow.expAvg(0.18181818181818182));
    return fast;
}

// Multiplies the change of the bar's midpoint by its range per unit of volume. A midpoint going
// from 10 to 11 with a range of 2 and a volume of 4 gives 1 × 0.5 = 0.5.
Series easeOfMovement(const Prices& p)
{
    Series box = priceRange(p);
    box.financeDiv(Series(p.volume), 0);
    Series mid(p.high);
    mid.add(Series(p.low)).div2(2).delta(1).mul(box);
    return mid;
}

Series onBalanceVolume(const Prices& p)
{
    Series change(p.close);
    change.delta(1);
    Series up(p.volume), down(p.volume);
    // Volume counts as positive where the close rose and as negative where it fell; an unchanged
    // close adds 0 through the default fill. Changes of 1, -2 and 0 with volumes 5, 3 and 4 sum to
    // 5, 2 and 2.
    up.selectGTZ(change).sub(down.selectLTZ(change)).acc();
    return up;
}

// Weights the volume by the relative change of the close and sums the products. A close going from
// 100 to 102 on a volume of 50 adds 0.02 × 50 = 1.
Series priceVolumeTrend(const Prices& p)
{
    Series trend(p.close);
    trend.rate(1).sub2(1).mul(Series(p.volume)).acc();
    return trend;
}

// The comparison is strict here and in positiveVolumeIndex(), so a bar with unchanged volume moves
// neither index.
Series negativeVolumeIndex(const Prices& p)
{
    return volumeIndex(p, [](double volume, double previous) { return volume < previous; });
}

Series positiveVolumeIndex(const Prices& p)
{
    return volumeIndex(p, [](double volume, double previous) { return volume > previous; });
}

} // namespace pv::plugin::finance

namespace pv::plugin {

using namespace finance;

XYChartBinding* FinanceChart::addCLV(int height, int color)
{
    return indicatorChart(height, {{closeLocationValue(prices()).view(), color, "Close Location Value"}});
}

XYChartBinding* FinanceChart::addAccDist(int height, int color)
{
    return indicatorChart(height, {{accumulationDistribution(prices()).view(), color, "Accumulation/Distribution"}});
}

XYChartBinding* FinanceChart::addChaikinMoneyFlow(int height, int period, int color)
{
    return indicatorChart(height, {{chaikinMoneyFlow(prices(), period).view(), color,
                                    formatText("Chaikin Money Flow (%d)", period), true}});
}

XYChartBinding* FinanceChart::addChaikinOscillator(int height, int color)
{
    return indicatorChart(height, {{chaikinOscillator(prices()).view(), color, "Chaikin Oscillator"}});
}

XYChartBinding* FinanceChart::addEaseOfMovement(int height, int period, int color1, int color2)
{
    const Series emv = easeOfMovement(prices());
    // A simple average, though the name says EMA.
    const Series average = sma(emv.copy(), period);
    return indicatorChart(height,
                          {{emv.view(), color1, "EMV"}, {average.view(), color2, formatText("EMV EMA (%d)", period)}});
}

XYChartBinding* FinanceChart::addOBV(int height, int color)
{
    return indicatorChart(height, {{onBalanceVolume(prices()).view(), color, "OBV"}});
}

XYChartBinding* FinanceChart::addPVT(int height, int color)
{
    return indicatorChart(height, {{priceVolumeTrend(prices()).view(), color, "PVT"}});
}

XYChartBinding* FinanceChart::volumeIndexChart(int height, const Series& index, int period, int color,
                                               int signalColor, const char* name)
{
    std::vector<Plot> plots = {{index.view(), color, name}};
    // Declared outside the branch because plots keeps a view of its values until the chart is
    // made; inside, it would be destroyed too early.
    Series average;
    // A period as long as the volume series or longer leaves out the average together with its
    // legend entry.
    if (period < prices().volume.count) {
        average = sma(index.copy(), period);
        plots.push_back({average.view(), signalColor, formatText("%s SMA (%d)", name, period)});
    }
    return indicatorChart(height, plots);
}

XYChartBinding* FinanceChart::addNVI(int height, int period, int color, int signalColor)
{
    return volumeIndexChart(height, negativeVolumeIndex(prices()), period, color, signalColor, "NVI");
}

XYChartBinding* FinanceChart::addPVI(int height, int period, int color, int signalColor)
{
    return volumeIndexChart(height, positiveVolumeIndex(prices()), period, color, signalColor, "PVI");
}

// The calculation and layout of addPPO(), fed with the volume in place of the close.
XYChartBinding* FinanceChart::addPVO(int height, int period1, int period2, int period3, int color, int signalColor,
                                     int divColor)
{
    return signalChart(height, percentageOscillator(Series(prices().volume), period1, period2, period3), color,
                       signalColor, divColor, formatText("PVO (%d, %d)", period1, period2),
                       formatText("EMA (%d)", period3));
}

XYChartBinding* FinanceChart::addVolIndicator(int height, int upColor, int downColor, int flatColor)
{
    XYChartBinding* chart = addIndicator(height);
    addVolBars(chart, height, upColor, downColor, flatColor);
    return chart;
}

} // namespace pv::plugin

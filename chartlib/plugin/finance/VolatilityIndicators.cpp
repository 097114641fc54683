// Volatility indicators of the composite, each in a chart of its own with
// the automatic scale.
#include "chartlib/plugin/finance/VolatilityIndicators.h"

#include "chartlib/plugin/finance/BuildingBlocks.h"
#include "chartlib/plugin/finance/FinanceChart.h"
#include "chartlib/plugin/finance/Overlays.h"

namespace pv::plugin::finance {

Series averageTrueRange(const Prices& p, int period) { return ema(computeTrueRange(p), period); }

Series movingStdDev(const Prices& p, int period)
{
    Series deviation(p.close);
    deviation.movStdDev(period);
    return deviation;
}

// The bands lie width deviations above and below the same average, so the average cancels out and
// is not computed. Width 2 with a deviation of 1.5 gives 4 × 1.5 = 6.
Series bollingerWidth(const Prices& p, int period, double width)
{
    Series deviation = movingStdDev(p, period);
    deviation.mul2(width + width);
    return deviation;
}

Series donchianWidth(const Prices& p, int period)
{
    Band channel = donchianChannel(p, period);
    channel.upper.sub(channel.lower);
    // The explicit move is required: a member of a local variable is not moved on return by
    // itself, and a Series cannot be copied.
    return std::move(channel.upper);
}

// Smooths the high-low range over period1, then takes its change over period2 positions in per
// cent. A smoothed range that goes from 2 to 2.5 gives 25.
Series chaikinVolatility(const Prices& p, int period1, int period2)
{
    Series average = ema(priceRange(p), period1);
    average.rate(period2).sub2(1).mul2(100);
    return average;
}

Series massIndex(const Prices& p)
{
    // A 9-point average of the range over a 9-point average of itself, summed
    // over 25 points: the factor and the window are fixed.
    Series single = priceRange(p);
    // The factor is 2 / (9 + 1), what ema() would use for period 9. The copy below has to come
    // after this step, as twice is the average of the average.
    single.expAvg(0.2);
    Series twice = single.copy();
    twice.expAvg(0.2);
    // Multiplying the 25-point average by 25 turns it into a sum. Where the two averages are equal
    // the ratio is 1, and a zero-by-zero quotient also counts as 1, so a window of such ratios
    // gives 25.
    single.financeDiv(twice, 1).movAvg(25).mul2(25);
    return single;
}

} // namespace pv::plugin::finance

namespace pv::plugin {

using namespace finance;

XYChartBinding* FinanceChart::addATR(int height, int period, int color1, int color2)
{
    // The range is computed here rather than through averageTrueRange() because it is plotted too.
    // Both series are named so that their views outlast the call that reads them.
    const Series trueRange = computeTrueRange(prices());
    const Series average = ema(trueRange.copy(), period);
    return indicatorChart(height, {{trueRange.view(), color1, "True Range"},
                                   {average.view(), color2, formatText("Average True Range (%d)", period)}});
}

XYChartBinding* FinanceChart::addStdDev(int height, int period, int color)
{
    return indicatorChart(height,
                          {{movingStdDev(prices(), period).view(), color, formatText("Moving StdDev (%d)", period)}});
}

XYChartBinding* FinanceChart::addBollingerWidth(int height, int period, double width, int color)
{
    return indicatorChart(height, {{bollingerWidth(prices(), period, width).view(), color,
                                    formatText("Bollinger Width (%d, %g)", period, width)}});
}

XYChartBinding* FinanceChart::addDonchianWidth(int height, int period, int color)
{
    return indicatorChart(height,
                          {{donchianWidth(prices(), period).view(), color, formatText("Donchian Width (%d)", period)}});
}

XYChartBinding* FinanceChart::addChaikinVolatility(int height, int period1, int period2, int color)
{
    return indicatorChart(height, {{chaikinVolatility(prices(), period1, period2).view(), color,
                                    formatText("Chaikin Volatility (%d, %d)", period1, period2)}});
}

XYChartBinding* FinanceChart::addMassIndex(int height, int color, int upColor, int downColor)
{
    XYChartBinding* chart = indicatorChart(height, {{massIndex(prices()).view(), color, "Mass Index"}});
    // Without a chart there is no axis to mark, so this test has to come before chart is
    // dereferenced.
    if (!chart) return nullptr;
    // Plain lines at the bulge levels: no text, no zones.
    Axis* y = CXYChart_yAxis(chart->xyChart);
    // Both marks lie a little above 25, the value the index takes while the range keeps steady.
    CAxis_addMark(y, 27.0, upColor, nullptr, nullptr, 8);
    CAxis_addMark(y, 26.5, downColor, nullptr, nullptr, 8);
    return chart;
}

} // namespace pv::plugin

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
    // Series methods change the object they are called on, so the numerator and the range are
    // built on copies and the const inputs stay as they are.
    Series above = x.copy(), range = highest.copy();
    above.sub(lowest);
    range.sub(lowest);
    // A flat window has a range of 0 and takes the ratio 0.5, which the scaling turns into 50.
    // With a low of 10, a high of 20 and x at 15, it is 5 / 10 × 100 = 50 as well.
    above.financeDiv(range, 0.5).mul2(100);
    return above;
}

// The window spans the lows and highs, not the closes, so the result stays within 0 to 100 as long
// as each close lies between its own low and high.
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
    // The copies keep buying and trueRange intact, because ultimateOscillator passes the same two
    // series in again for its next period. A zero average range counts as the ratio 0.5, which is
    // half the weight.
    Series ratio = fdiv(sma(buying.copy(), period), sma(trueRange.copy(), period), 0.5);
    ratio.mul2(weight);
    return ratio;
}

} // namespace

// The RSI is ranked within its own recent extremes, with one period for both the RSI and the
// window. If the RSI ran between 30 and 70 and is now 60, the result is 30 / 40 × 100 = 75.
Series stochRSI(const Prices& p, int period)
{
    const Series rsi = computeRSI(p, period);
    Series lowest = rsi.copy(), highest = rsi.copy();
    lowest.movMin(period);
    highest.movMax(period);
    return stochastic(rsi, lowest, highest);
}

// Each position's flow, typical price × volume, goes to the rising or the falling side by the sign
// of the price change. The result is the rising share of both sides.
Series moneyFlowIndex(const Prices& p, int period)
{
    const Series tp = typicalPrice(p);
    Series flow = tp.copy(), change = tp.copy();
    flow.mul(Series(p.volume));
    change.delta(1);
    // Averages serve as well as sums here: both sides use the same period, so the divisor cancels
    // in the ratio. Averages of 300 rising and 100 falling give 300 / 400 × 100 = 75.
    Series positive = flow.copy(), negative = flow.copy();
    positive.selectGTZ(change).movAvg(period);
    negative.selectLTZ(change).movAvg(period);
    // The total needs a series of its own, since positive is still the numerator of the division
    // below.
    Series total = negative.copy();
    total.add(positive);
    positive.financeDiv(total, 0.5).mul2(100);
    return positive;
}

// Buying pressure is the close less the true low. The weights 4, 2 and 1 add up to 7, so the final
// factor brings a sum of full ratios to 100. Ratios of 0.6, 0.5 and 0.4 give 2.4 + 1 + 0.4 = 3.8,
// or about 54.3. With no true range in any period, the halves 2 + 1 + 0.5 give 50.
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

// Measures how far the close lies below the highest high, as a negative share of the range: 0 at
// the top, −100 at the bottom. A high of 50, a low of 40 and a close of 48 give 2 / 10 × −100 =
// −20; a flat window gives −50.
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

// %D is averaged from a copy, so that %K is still whole when it is moved into the result.
Stochastic fastStochastic(const Prices& p, int period1, int period2)
{
    Series k = fastK(p, period1);
    Series d = sma(k.copy(), period2);
    return {std::move(k), std::move(d)};
}

// %D averages the %K already smoothed over 3, not the raw one, so the smoothing has to come first.
Stochastic slowStochastic(const Prices& p, int period1, int period2)
{
    Series k = sma(fastK(p, period1), 3);
    Series d = sma(k.copy(), period2);
    return {std::move(k), std::move(d)};
}

// The up series is reused as the result. Up at 80 and down at 30 give 50; a negative value means
// that down leads.
Series aroonOscillator(const Prices& p, int period)
{
    Series up = computeAroonUp(p, period);
    up.sub(computeAroonDown(p, period));
    return up;
}

// The period is raised to at least one before use, so the average and the mean deviation cover the
// same period.
Series commodityChannelIndex(const Prices& p, int period)
{
    period = atLeastOne(period);
    const Series tp = typicalPrice(p);
    const Series average = sma(tp.copy(), period);
    Series cci = tp.copy();
    // A mean deviation of 0 gives 0 instead of a division by zero; a period of 1 always ends
    // there, as its deviation sums no values. A price of 103, an average of 100 and a deviation of
    // 2 give 1.5 / 0.015 = 100.
    cci.sub(average).financeDiv(meanDeviation(tp, average, period), 0).div2(0.015);
    return cci;
}

} // namespace pv::plugin::finance

namespace pv::plugin {

using namespace finance;

namespace {

// RSI and the stochastic RSI keep their levels only strictly inside 0..50.
bool levelsInside(double range) { return range > 0 && range < 50; }

} // namespace

XYChartBinding* FinanceChart::addRSI(int height, int period, int color, double range, int upColor, int downColor)
{
    const Series rsi = computeRSI(prices(), period);
    std::optional<Levels> levels;
    // A range of 20 sets the levels at 70 and 30. Outside the accepted span levels stays empty,
    // and indicatorChart then draws no threshold zones.
    if (levelsInside(range)) levels = Levels{50 + range, upColor, 50 - range, downColor};
    return indicatorChart(height, {{rsi.view(), color, formatText("RSI (%d)", period)}}, levels, Scale{0, 100});
}

XYChartBinding* FinanceChart::addStochRSI(int height, int period, int color, double range, int upColor,
                                          int downColor)
{
    const Series k = stochRSI(prices(), period);
    std::optional<Levels> levels;
    if (levelsInside(range)) levels = Levels{50 + range, upColor, 50 - range, downColor};
    return indicatorChart(height, {{k.view(), color, formatText("StochRSI (%d)", period)}}, levels, Scale{0, 100});
}

// The levels are passed for every range, without the levelsInside test of the RSI charts. A range
// of 30 puts them at 80 and 20.
XYChartBinding* FinanceChart::addMFI(int height, int period, int color, double range, int upColor, int downColor)
{
    const Series mfi = moneyFlowIndex(prices(), period);
    return indicatorChart(height, {{mfi.view(), color, formatText("Money Flow Index (%d)", period)}},
                          Levels{50 + range, upColor, 50 - range, downColor}, Scale{0, 100});
}

XYChartBinding* FinanceChart::addUltimateOscillator(int height, int period1, int period2, int period3, int color,
                                                    double range, int upColor, int downColor)
{
    const Series u = ultimateOscillator(prices(), period1, period2, period3);
    const std::string name = formatText("Ultimate Oscillator (%d, %d, %d)", period1, period2, period3);
    return indicatorChart(height, {{u.view(), color, name}}, Levels{50 + range, upColor, 50 - range, downColor},
                          Scale{0, 100});
}

XYChartBinding* FinanceChart::addWilliamR(int height, int period, int color, double range, int upColor,
                                          int downColor)
{
    const Series w = williamR(prices(), period);
    // The scale runs from −100 to 0, so the levels lie around −50: a range of 30 gives −20 and
    // −80. This name does not go through formatText, so its percent sign is single.
    return indicatorChart(height, {{w.view(), color, "William %R"}},
                          Levels{range - 50, upColor, -50 - range, downColor}, Scale{-100, 0});
}

XYChartBinding* FinanceChart::addFastStochastic(int height, int period1, int period2, int color1, int color2)
{
    const Stochastic s = fastStochastic(prices(), period1, period2);
    // The doubled percent signs come out of formatText as one. The empty argument means no levels,
    // so neither line gets threshold zones.
    return indicatorChart(height,
                          {{s.k.view(), color1, formatText("Fast Stochastic %%K (%d)", period1)},
                           {s.d.view(), color2, formatText("%%D (%d)", period2)}},
                          {}, Scale{0, 100});
}

XYChartBinding* FinanceChart::addSlowStochastic(int height, int period1, int period2, int color1, int color2)
{
    const Stochastic s = slowStochastic(prices(), period1, period2);
    return indicatorChart(height,
                          {{s.k.view(), color1, formatText("Slow Stochastic %%K (%d)", period1)},
                           {s.d.view(), color2, formatText("%%D (%d)", period2)}},
                          {}, Scale{0, 100});
}

XYChartBinding* FinanceChart::addAroon(int height, int period, int upColor, int downColor)
{
    const Series up = computeAroonUp(prices(), period), down = computeAroonDown(prices(), period);
    return indicatorChart(height, {{up.view(), upColor, "Aroon Up"}, {down.view(), downColor, "Aroon Down"}}, {},
                          Scale{0, 100});
}

XYChartBinding* FinanceChart::addAroonOsc(int height, int period, int color)
{
    const Series oscillator = aroonOscillator(prices(), period);
    // The difference of two series of 0 to 100 can be negative, hence the scale on both sides of
    // 0.
    return indicatorChart(height, {{oscillator.view(), color, formatText("Aroon Oscillator (%d)", period)}}, {},
                          Scale{-100, 100});
}

XYChartBinding* FinanceChart::addCCI(int height, int period, int color, double range, int upColor, int downColor)
{
    const Series cci = commodityChannelIndex(prices(), period);
    // No scale is passed, because this index has no fixed bounds; indicatorChart then leaves the
    // axis scale alone. The levels lie around 0, so a range of 100 marks 100 and −100.
    return indicatorChart(height, {{cci.view(), color, formatText("CCI (%d)", period)}},
                          Levels{range, upColor, -range, downColor});
}

} // namespace pv::plugin

// Trend and momentum indicators of the composite, each in a chart of its
// own with the automatic scale.
#include "chartlib/plugin/finance/TrendIndicators.h"

#include "chartlib/plugin/finance/BuildingBlocks.h"
#include "chartlib/plugin/finance/FinanceChart.h"

namespace pv::plugin::finance {

namespace {

// Both copies are taken before line is moved into the result; moving it earlier would leave them
// empty. The divergence is line minus signal, so a line at 3 with a signal at 2 gives 1.
SignalLine withSignal(Series line, int period)
{
    Series signal = ema(line.copy(), period);
    Series divergence = line.copy();
    divergence.sub(signal);
    return {std::move(line), std::move(signal), std::move(divergence)};
}

// (rate(x, offset) − 1) × 100: the change in per cent.
Series percentChange(Series x, int offset)
{
    // With an offset of 1, a value of 110 after 100 becomes 1.1, then 0.1, then 10.
    x.rate(offset).sub2(1).mul2(100);
    return x;
}

} // namespace

// The period2 average is the one subtracted from, so the line is positive in a rising market when
// period1 is the longer period. Swapping the two periods flips its sign. The close is copied for
// each average because ema() consumes its argument.
SignalLine macd(const Prices& p, int period1, int period2, int period3)
{
    const Series close(p.close);
    Series line = ema(close.copy(), period2);
    line.sub(ema(close.copy(), period1));
    return withSignal(std::move(line), period3);
}

// The period2 average is needed twice, as the starting value and as the divisor, so it is kept
// unchanged while line works on a copy. Averages of 50 for period2 and 48 for period1 give 2 / 50
// × 100 = 4. Where the difference and the divisor are both 0 the result is 0; where only the
// divisor is 0 it is missing.
SignalLine percentageOscillator(const Series& x, int period1, int period2, int period3)
{
    const Series slow = ema(x.copy(), period2);
    Series line = slow.copy();
    line.sub(ema(x.copy(), period1)).financeDiv(slow, 0).mul2(100);
    return withSignal(std::move(line), period3);
}

// Smooths the close three times with the same period, the innermost call first, and then takes the
// change over one position in per cent.
Series trix(const Prices& p, int period)
{
    return percentChange(ema(ema(ema(Series(p.close), period), period), period), 1);
}

// An absolute difference in price units, unlike rateOfChange, which puts the same offset in per
// cent.
Series momentum(const Prices& p, int period)
{
    Series m(p.close);
    m.delta(period);
    return m;
}

Series rateOfChange(const Prices& p, int period) { return percentChange(Series(p.close), period); }

// The period is raised to at least 1 before it serves both as the window and in the shift; period
// 20 shifts by 11, period 1 by 1. The work is done in the average's own array, which gives average
// minus close, and the factor -1 turns that round: an average of 48 and a close of 50 give -2,
// then 2. Positions the shift leaves open are filled as missing and stay so.
Series detrendedPriceOscillator(const Prices& p, int period)
{
    period = atLeastOne(period);
    Series d = sma(Series(p.close), period);
    d.shift(period / 2 + 1, kNoValue).sub(Series(p.close)).mul2(-1);
    return d;
}

Series performance(const Prices& p)
{
    const double first = firstCloseValue(p);
    // The empty result is the signal addPerformance() tests for through count().
    if (first == kNoValue) return {};
    Series change(p.close);
    // Scales first and subtracts afterwards: with a base of 80 the factor is 1.25, so a close of
    // 100 becomes 125 and then 25.
    change.mul2(100 / first).sub2(100);
    return change;
}

DirectionalMovement directionalMovement(const Prices& p, int period)
{
    Series up(p.high), down(p.low);
    // Up is the rise of the high and down the fall of the low, negated so that a fall counts as
    // positive. Moves the other way become 0.
    up.delta(1).selectGTZ(0);
    down.delta(1).mul2(-1).selectGTZ(0);
    // The difference has to be taken before either side is filtered, since both filters rely on
    // it. Only the larger move of a bar survives: up 3 and down 2 give a dominance of 1, which
    // keeps up at 3 and sets down to 0. Equal moves set both to 0.
    Series dominance = up.copy();
    dominance.sub(down);
    up.selectGTZ(dominance);
    down.selectLTZ(dominance);
    const Series trueRange = computeTrueRange(p);
    // Takes the movement by reference and moves it into ema(), so up and down are empty once plus
    // and minus exist. Where the movement and the true range are both 0 the quotient is 0.25,
    // which counts as 25 after scaling.
    auto indicator = [&](Series& movement) {
        movement.financeDiv(trueRange, 0.25).mul2(100);
        return ema(std::move(movement), period);
    };
    Series plus = indicator(up), minus = indicator(down);
    // The spread is the distance between the two indicators in per cent of their sum: 30 and 10
    // give 20 / 40 × 100 = 50. Where both are 0 it is 0. It is smoothed once more with the same
    // period on return.
    Series spread = plus.copy(), sum = plus.copy();
    spread.sub(minus).abs();
    sum.add(minus);
    spread.financeDiv(sum, 0).mul2(100);
    return {std::move(plus), std::move(minus), ema(std::move(spread), period)};
}

} // namespace pv::plugin::finance

namespace pv::plugin {

using namespace finance;

// The views only borrow from series. Callers pass a temporary, which lives until the whole call
// has returned, so the values stay valid while the chart is built.
XYChartBinding* FinanceChart::signalChart(int height, const SignalLine& series, int color, int signalColor,
                                          int divColor, const std::string& name, const std::string& signalName)
{
    return indicatorChart(height, {{series.line.view(), color, name},
                                   {series.signal.view(), signalColor, signalName},
                                   {series.divergence.view(), divColor, "Divergence", true}});
}

XYChartBinding* FinanceChart::addMACD(int height, int period1, int period2, int period3, int color, int signalColor,
                                      int divColor)
{
    return signalChart(height, macd(prices(), period1, period2, period3), color, signalColor, divColor,
                       formatText("MACD (%d, %d)", period1, period2), formatText("EXP (%d)", period3));
}

XYChartBinding* FinanceChart::addPPO(int height, int period1, int period2, int period3, int color, int signalColor,
                                     int divColor)
{
    return signalChart(height, percentageOscillator(Series(prices().close), period1, period2, period3), color,
                       signalColor, divColor, formatText("PPO (%d, %d)", period1, period2),
                       formatText("EMA (%d)", period3));
}

XYChartBinding* FinanceChart::addTRIX(int height, int period, int color)
{
    return indicatorChart(height, {{trix(prices(), period).view(), color, formatText("TRIX (%d)", period)}});
}

XYChartBinding* FinanceChart::addMomentum(int height, int period, int color)
{
    return indicatorChart(height, {{momentum(prices(), period).view(), color, formatText("Momentum (%d)", period)}});
}

XYChartBinding* FinanceChart::addROC(int height, int period, int color)
{
    return indicatorChart(height, {{rateOfChange(prices(), period).view(), color, formatText("ROC (%d)", period)}});
}

XYChartBinding* FinanceChart::addDPO(int height, int period, int color)
{
    return indicatorChart(height,
                          {{detrendedPriceOscillator(prices(), period).view(), color, formatText("DPO (%d)", period)}});
}

XYChartBinding* FinanceChart::addPerformance(int height, int color)
{
    const Series change = performance(prices());
    // Without a base close the chart stays without series and legend entries.
    if (change.count() == 0) return addIndicator(height);
    return indicatorChart(height, {{change.view(), color, "Performance"}});
}

XYChartBinding* FinanceChart::addADX(int height, int period, int posColor, int negColor, int color)
{
    // Held in a named variable because three views borrow from it in the call below.
    const DirectionalMovement dm = directionalMovement(prices(), period);
    return indicatorChart(height, {{dm.plusDI.view(), posColor, formatText("+DI (%d)", period)},
                                   {dm.minusDI.view(), negColor, formatText("-DI (%d)", period)},
                                   {dm.adx.view(), color, formatText("ADX (%d)", period)}});
}

} // namespace pv::plugin

/*
 * Derives new series from prices: a smoothed average, window extremes, bar ranges and relative
 * strength, next to searches for usable values. The compute functions work on copies, so the
 * caller's arrays stay as they are. Missing entries are recognised by comparing with kNoValue, so
 * raw views go through a Series first, which reads NaN as missing. The strength index is two runs
 * of modifiedMovingAvg divided by each other, and the true range and true low both start from
 * previousClose.
 */
#include "chartlib/plugin/finance/BuildingBlocks.h"

#include <cmath>
#include <deque>
#include <vector>

namespace pv::plugin::finance {

bool isUsable(double value) { return std::isfinite(value) && value != kNoValue; }

double at(SeriesView series, int i) { return i >= 0 && i < series.count ? series.values[i] : kNoValue; }

// Skips 0 as well as missing closes because setPercentageAxis divides by the result.
double firstCloseValue(const Prices& prices)
{
    for (int i = prices.extraPoints < 0 ? 0 : prices.extraPoints; i < prices.close.count; ++i) {
        const double c = prices.close.values[i];
        if (isUsable(c) && c != 0) return c;
    }
    return kNoValue;
}

int lastValidIndex(int count, const double* values)
{
    if (!values) return -1;
    for (int i = count - 1; i >= 0; --i)
        if (isUsable(values[i])) return i;
    return -1;
}

Series modifiedMovingAvg(const Series& series, int period)
{
    period = atLeastOne(period);
    std::vector<double> v = series.toVector();
    // Until the period-th valid value this is a running total; after that it holds the last
    // average times (period − 1), ready for the next value to be added. With period 3 and values
    // 3, 6, 9, 12: 18 / 3 = 6, 12 is carried on, and (12 + 12) / 3 = 8.
    double sum = 0;
    int seen = 0;
    for (double& x : v) {
        if (x == kNoValue) continue;
        sum += x;
        if (++seen < period) {
            x = kNoValue;
            continue;
        }
        x = sum / period;
        sum = x * (period - 1);
    }
    return Series(v);
}

namespace {

// Aroon over one series: a window of the current valid value and the period
// valid values before it, whose extreme (by `beats`, the most recent one on
// ties) is kept at the front of a deque of positions among the valid values.
template <class Beats> Series aroon(SeriesView raw, int period, Beats beats)
{
    period = atLeastOne(period);
    const Series series(raw); // NaN read as missing
    const SeriesView input = series.view();
    std::vector<double> out(static_cast<size_t>(input.count), kNoValue);
    std::vector<double> valid;
    std::deque<long> window;
    for (int i = 0; i < input.count; ++i) {
        const double x = input.values[i];
        if (x == kNoValue) continue;
        const long j = static_cast<long>(valid.size());
        valid.push_back(x);
        // Older values that the new one equals or beats can never be the extreme again.
        while (!window.empty() && !beats(valid[static_cast<size_t>(window.back())], x)) window.pop_back();
        window.push_back(j);
        // j grows by one per valid value, so at most one position leaves the window and a single
        // check is enough.
        if (window.front() < j - period) window.pop_front();
        if (j < period) continue;
        const long back = j - window.front();
        // With period 2 and highs 5, 7, 6, the extreme at the last bar lies one back: (2 − 1) ×
        // 100 / 2 = 50.
        out[static_cast<size_t>(i)] = static_cast<double>(period - back) * 100 / period;
    }
    return Series(out);
}

} // namespace

Series computeAroonUp(const Prices& prices, int period)
{
    return aroon(prices.high, period, [](double older, double newer) { return older > newer; });
}

Series computeAroonDown(const Prices& prices, int period)
{
    return aroon(prices.low, period, [](double older, double newer) { return older < newer; });
}

namespace {

Series previousClose(const Prices& prices)
{
    Series p(prices.close);
    p.shift(1, kNoValue);
    return p;
}

} // namespace

Series priceRange(const Prices& prices)
{
    Series range(prices.high);
    range.sub(Series(prices.low));
    return range;
}

Series computeTrueRange(const Prices& prices)
{
    const Series previous = previousClose(prices), high(prices.high), low(prices.low);
    const SeriesView p = previous.view(), h = high.view(), l = low.view();
    std::vector<double> out(static_cast<size_t>(h.count));
    for (int i = 0; i < h.count; ++i) {
        // The high sets the length; at() makes a shorter low or close read as missing.
        const double hi = h.values[i], lo = at(l, i), c = at(p, i);
        double t = hi == kNoValue || lo == kNoValue ? kNoValue : hi - lo;
        if (t != kNoValue && c != kNoValue) {
            // A gap from the previous close widens the bar: high 12, low 10 and close 15 give
            // max(2, 3, 5) = 5.
            t = std::max(t, std::fabs(hi - c));
            t = std::max(t, std::fabs(c - lo));
        }
        out[static_cast<size_t>(i)] = t;
    }
    return Series(out);
}

Series computeTrueLow(const Prices& prices)
{
    const Series previous = previousClose(prices), lows(prices.low);
    const SeriesView p = previous.view(), l = lows.view();
    std::vector<double> out(static_cast<size_t>(l.count));
    for (int i = 0; i < l.count; ++i) {
        const double low = l.values[i], c = at(p, i);
        out[static_cast<size_t>(i)] = low == kNoValue || c == kNoValue ? kNoValue : std::min(low, c);
    }
    return Series(out);
}

Series computeRSI(const Prices& prices, int period)
{
    Series change(prices.close);
    change.delta(1);
    // Copied so that abs() leaves alone the signed changes that selectGTZ needs below.
    Series absolute = change.copy();
    Series average = modifiedMovingAvg(absolute.abs(), period);
    Series gain = modifiedMovingAvg(change.selectGTZ(0), period);
    // 0.5 is the ratio used where the average is 0, and scaling makes it 50; smoothed gains of 3
    // over changes of 4 give 75.
    gain.financeDiv(average, 0.5).mul2(100);
    return gain;
}

} // namespace pv::plugin::finance

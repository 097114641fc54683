#pragma once
// Building blocks that the price layers and the technical indicators share:
// position searches, Wilder's modified moving average, Aroon up and down,
// the true range and true low, and the relative strength index. Series
// results are new; the inputs are never changed.

#include "chartlib/plugin/finance/Series.h"

namespace pv::plugin::finance {

// A value a legend or a ratio can use: not missing, not NaN, not infinite.
bool isUsable(double value);
// The value at i, or kNoValue past the end of a shorter series.
double at(SeriesView series, int i);

// The first close from extraPoints on that is usable and not 0; kNoValue when none.
double firstCloseValue(const Prices& prices);
// The last position below count with a usable value; -1 when none.
int lastValidIndex(int count, const double* values);
inline int lastValidIndex(SeriesView v) { return lastValidIndex(v.count, v.values); }

// Wilder's smoothing over the valid values: missing until the period-th,
// which is the mean of the first period; then (previous × (period − 1) +
// value) / period. A period below 1 counts as 1.
Series modifiedMovingAvg(const Series& series, int period);

// 100 × (period − distance back of the extreme) / period over the current
// valid value and the period valid values before it (ties go to the most
// recent); missing until period valid values lie before the position.
Series computeAroonUp(const Prices& prices, int period);
Series computeAroonDown(const Prices& prices, int period);

// High − low of each bar.
Series priceRange(const Prices& prices);
// High − low widened to the previous valid close; high − low where there is none.
Series computeTrueRange(const Prices& prices);
// The lesser of the low and the previous valid close; missing where either is.
Series computeTrueLow(const Prices& prices);
// 100 × smoothed gains / smoothed absolute changes of the close; 50 where
// nothing moved.
Series computeRSI(const Prices& prices, int period);

} // namespace pv::plugin::finance

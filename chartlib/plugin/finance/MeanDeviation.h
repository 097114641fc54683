#pragma once
// The mean deviation of the commodity channel index: at each position where
// the average is valid, the sum of |average − value| over the period − 1
// valid values before the position (the position's own value is not part of
// it), divided by period. Missing where the average is missing or fewer
// values lie before the position.

#include "chartlib/plugin/finance/Series.h"

namespace pv::plugin::finance {

Series meanDeviation(const Series& values, const Series& average, int period);

} // namespace pv::plugin::finance

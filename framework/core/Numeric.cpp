/*
 * Converts doubles to integers within the target's range and wraps the standard rounding
 * functions.
 */
#include "framework/core/Numeric.h"

#include <cmath>
#include <limits>

namespace fw {

namespace {

template <class Int>
Int Saturate(double value) {
  // NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  // The limits as doubles: max+1 is a power of two and exact.
  constexpr double upper = -static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
  // Here upper is one past the maximum, hence >=: for int32_t, 2147483648.0 saturates, while
  // 2147483647.5 passes and truncates to 2147483647.
  if (value >= upper) return std::numeric_limits<Int>::max();
  if (value <= lower) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

}  // namespace

int32_t ToInt32(double value) { return Saturate<int32_t>(value); }
int64_t ToInt64(double value) { return Saturate<int64_t>(value); }

double Round(double value) { return std::round(value); }
double Floor(double value) { return std::floor(value); }
double Ceil(double value) { return std::ceil(value); }

int32_t Sign(double value) {
  if (value > 0) return 1;
  if (value < 0) return -1;
  // Both zeros and NaN end here.
  return 0;
}

}  // namespace fw

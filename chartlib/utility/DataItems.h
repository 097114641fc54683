#pragma once
// What the data utilities count as a value: anything but kNoValue and NaN.

#include "chartlib/engine/EngineMath.h"

#include <cmath>
#include <cstdint>

namespace pv {

inline bool isValidItem(double x) { return x != kNoValue && !std::isnan(x); }

// Arguments that stand for an item take NaN as kNoValue.
inline double noValueForNaN(double x) { return std::isnan(x) ? kNoValue : x; }

// floor(x + 0.5) as a 64-bit integer, held inside the range where the
// conversion is defined (NaN gives 0).
inline int64_t roundToInt64(double x)
{
    constexpr double limit = 9.0e18;
    double r = std::floor(x + 0.5);
    if (!(r == r)) return 0;
    if (r > limit) return static_cast<int64_t>(limit);
    if (r < -limit) return -static_cast<int64_t>(limit);
    return static_cast<int64_t>(r);
}

}  // namespace pv

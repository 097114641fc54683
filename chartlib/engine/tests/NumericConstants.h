#pragma once
// The numbers the engine's tests share: not a number, infinity, the
// engine's "no value" under the short name their tables of data use, and pi.

#include <limits>

#include "chartlib/engine/EngineMath.h"

namespace pv::testing {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double NV = kNoValue;
inline constexpr double kPi = 3.14159265358979323846;

} // namespace pv::testing

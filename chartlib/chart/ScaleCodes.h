#pragma once
// Step codes and offset units shared by the scaling code, the label code and
// the painter. They sit far above any real step so that a plain double can
// carry either a step or a code.

#include "chartlib/engine/EngineMath.h"  // kMinorTickOnly

#include <cmath>

namespace pv {

// Logarithmic ticks at 1, 2 and 5 times every power of ten.
inline constexpr double kLogTick = 1.6e308;
// Logarithmic ticks at 1, 2, ..., 9 times every power of ten.
inline constexpr double kLinearTick = 1.5e308;
// Unit of tick and label offsets counted in tick steps.
inline constexpr double kTickInc = 1e200;

inline bool isLogStepCode(double step) { return step == kLogTick || step == kLinearTick; }

// True when value lies between lower and upper (either order), both bounds
// moved outward by margin times their distance.
inline bool isWithinMargin(double lower, double value, double upper, double margin)
{
    double lo = lower < upper ? lower : upper;
    double hi = lower < upper ? upper : lower;
    double slack = (hi - lo) * margin;
    return value >= lo - slack && value <= hi + slack;
}

}  // namespace pv

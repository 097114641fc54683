#pragma once
// The ticks of a fixed-length step: tick k is origin + k × step, made with
// one rounding however far from the origin it lies. Adding the step again
// and again rounds once per step, and the errors add up: at chart times near
// 6e10 s, where doubles are 7.6e-6 s apart, each added 0.2 s is 0.19999695 s,
// and the fifth tick after a second already reads as the second before.
// Rounding the product before the sum is a second rounding too: where
// k × step lies halfway between two doubles it takes the one further from
// the exact tick. The fused multiply-add rounds once, in every build.

#include <cmath>

namespace pv {

struct StepGrid {
    double origin = 0;
    double step = 1;  // above 0

    double at(double k) const { return std::fma(k, step, origin); }
    // The index of the last tick at or below x, and of the first at or above it.
    double indexAtOrBelow(double x) const;
    double indexAtOrAbove(double x) const;
};

}  // namespace pv

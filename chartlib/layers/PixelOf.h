#pragma once
// pixelOf: a pixel position rounded half up, kept far inside int, for one
// position and for four at once (the loops that place a dense series).

#include <algorithm>
#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv {

// Where positions far off the plot, or not a number, land: far off the
// image instead of overflowing.
inline constexpr int kFarOffPixel = 1 << 28;

// Inline: layers place every point of a series with it.
inline int pixelOf(double position)
{
    constexpr double kFarOff = kFarOffPixel;
    if (std::isnan(position)) return kFarOffPixel;
    return roundHalfUpTo<int>(std::clamp(position, -kFarOff, kFarOff));
}

// Four positions, in the compiler's portable vectors: the choices are
// element-wise selects, which leave the loop no branch to keep it from
// vectorising.
typedef double PixelLanes __attribute__((vector_size(4 * sizeof(double))));

// pixelOf() of each lane, as whole numbers held in doubles (which hold
// every result exactly), so that every choice takes lanes of one width and
// one conversion at the end gives the pixels. Out by reference: a vector
// passed by value would pass differently in each instruction set's build.
[[gnu::always_inline]] inline void pixelOfLanes(const PixelLanes& position, PixelLanes& out)
{
    // 1.5 * 2^52: a double of magnitude up to 2^51 added to it lands where
    // doubles are whole numbers one apart, so is rounded to one.
    constexpr double kRounder = 6755399441055744.0;
    const PixelLanes far = PixelLanes{} + kFarOffPixel;
    PixelLanes c = position < -far ? -far : position;
    c = c > far ? far : c;
    c = position != position ? far : c;
    // Rounded half up: the nearest whole number, stepped down where it
    // lies above.
    const PixelLanes up = c + 0.5;
    const PixelLanes nearest = (up + kRounder) - kRounder;
    out = nearest > up ? nearest - 1.0 : nearest;
}

}  // namespace pv

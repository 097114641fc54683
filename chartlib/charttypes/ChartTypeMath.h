#pragma once
// Number rules shared by the pie, pyramid and meter charts: their own
// value of pi, rounding to a pixel as floor(v + 0.5), and pixel sums that
// stay defined whatever sizes a caller passes (held inside +-2e9, NaN as 0).

#include <cmath>
#include <cstdint>

#include "chartlib/text/TTFText.h"

namespace pv::charttypes {

// These charts take pi to 14 decimals; their angles and positions are
// defined with it, not with the exact constant.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = 1.570796326794895;

inline double degreesToRadians(double degrees) { return degrees * kPi / 180; }
inline double radiansToDegrees(double radians) { return radians * 180 / kPi; }

// a modulo 2 pi (as these charts take it) moved into [0, 2 pi).
inline double normalizeAngle(double a)
{
    const double r = std::fmod(a, kTwoPi);
    return r < 0 ? r + kTwoPi : r;
}

// True when b lies strictly inside the clockwise arc from a to c (radians).
inline bool isAngleWithin(double a, double b, double c) { return normalizeAngle(c - a) > normalizeAngle(b - a); }

// floor(v + 0.5) as a pixel.
inline int roundPx(double v) { return roundPixel(v); }
// Truncation toward zero as a pixel.
inline int truncPx(double v) { return clampPixel(v); }
// Integer pixel sums, held in range.
inline int addPx(int64_t a, int64_t b) { return clampPixel(static_cast<double>(a + b)); }
inline int addPx(int64_t a, int64_t b, int64_t c) { return clampPixel(static_cast<double>(a + b + c)); }

}  // namespace pv::charttypes

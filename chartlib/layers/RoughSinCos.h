#pragma once
// roughSinCos: the sine and cosine of an angle in compass degrees, cheaper
// than the library's and within kRoughSineError of them, for deciding with
// a margin what an exact frame would decide.

#include <cmath>

namespace pv {

// Angles up to this many degrees either way are reduced to a quarter turn
// with an error far below kRoughSineError.
inline constexpr double kRoughDegrees = 1e6;
// How far roughSinCos may be off the library's sine and cosine.
inline constexpr double kRoughSineError = 1e-8;

// For |degrees| <= kRoughDegrees: whole quarter turns are taken off in
// degrees, the rest by Taylor series good to 2e-9 within an eighth of a turn.
inline void roughSinCos(double degrees, double& sine, double& cosine)
{
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    // Rounded by truncation, half away from 0: no library call.
    const double turns = degrees / 90;
    const auto quarter = static_cast<long long>(turns < 0 ? turns - 0.5 : turns + 0.5);
    const double r = (degrees - static_cast<double>(quarter) * 90) * kRadiansPerDegree, r2 = r * r;
    const double s = r * (1 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880)))));
    const double c =
        1 + r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800)))));
    switch (quarter & 3) {
    case 0: sine = s, cosine = c; break;
    case 1: sine = c, cosine = -s; break;
    case 2: sine = -s, cosine = -c; break;
    default: sine = -c, cosine = s; break;
    }
}

}  // namespace pv

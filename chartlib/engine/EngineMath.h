#pragma once
// Small numeric helpers shared by the whole engine, and the missing-value
// marker. Rounding in the engine is floor(x + 0.5) unless noted otherwise.

#include <cmath>
#include <cstdint>

namespace pv {

// Data items holding this value are skipped by layers, axes and templates.
inline constexpr double kNoValue = 1.7e308;
// As a label value: a minor tick without a label. The array maths' calendar
// selections write it, and the axes read it.
inline constexpr double kMinorTickOnly = -1.7e308;

// One degree in radians.
inline constexpr double kDegrees = 3.14159265358979323846 / 180;

inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

// roundHalfUp() of an x that Whole holds, as a Whole: truncation, which
// rounds toward 0, stepped down below 0. No floor() first, which a dense
// series would pay for at every point.
template <typename Whole>
inline Whole roundHalfUpTo(double x)
{
    const double up = x + 0.5;
    const auto whole = static_cast<Whole>(up);
    return whole > up ? whole - 1 : whole;
}

// a / b rounded toward minus infinity.
inline int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// fmod that lands in [0, b): normalises angles.
inline double positiveFmod(double a, double b)
{
    double r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}

namespace detail {
template <typename T>
const T* median3Of(const T* p, const T* q, const T* r)
{
    if (*p < *q) {
        if (*q < *r) return q;
        return *p < *r ? r : p;
    }
    if (*p < *r) return p;
    return *q < *r ? r : q;
}
}  // namespace detail

// Pointer to whichever of three values holds the median.
inline const double* median3(const double* p, const double* q, const double* r) { return detail::median3Of(p, q, r); }
inline const int32_t* median3Int(const int32_t* p, const int32_t* q, const int32_t* r)
{
    return detail::median3Of(p, q, r);
}

inline double safeSqrt(double x) { return x <= 0 ? 0.0 : std::sqrt(x); }

// floor(x + 0.5) clamped to a byte.
inline int clampByte(double x)
{
    double v = std::floor(x + 0.5);
    if (!(v > 0)) return 0;  // also catches NaN
    return v >= 255 ? 255 : static_cast<int>(v);
}

inline double sqrtOfInt(int n) { return std::sqrt(static_cast<double>(n)); }

// No validation: callers pass hexadecimal digits.
inline int hexDigitValue(int c)
{
    if (c > 96) return c - 87;
    if (c <= 64) return c - 48;
    return c - 55;
}

// Remainder of x by 2 pi, in [0, 2 pi).
inline double normalizeRadians(double x)
{
    constexpr double twoPi = 2 * 3.14159265358979323846;
    double r = std::fmod(x, twoPi);
    return r < 0 ? r + twoPi : r;
}

inline double signOf(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

}  // namespace pv

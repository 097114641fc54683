/*
 * Computes the corner points of thick lines and of pie or ring sectors as integer pairs in the
 * caller's array. The shapes are worked out in double or 64-bit arithmetic, and derived
 * coordinates are then rounded or clamped to the int range, so extreme input gives a coordinate at
 * the limit and not a wrapped one. The returned outline only points into that array, which must
 * outlive it.
 */
#include "chartlib/imagemap/HotSpotOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcStep = kPi / 6;
constexpr int kMaxArcSteps = 12;

// Halves round up, and values outside the int range stop at its limits.
int roundToInt(double v)
{
    v = roundHalfUp(v);
    // Written as a negation so that NaN, for which every comparison is false, is caught here and
    // never reaches the cast.
    if (!(v > -2147483648.0)) return INT32_MIN;
    return v < 2147483647.0 ? static_cast<int>(v) : INT32_MAX;
}

int clampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

AreaOutline thickLinePolygon(int* storage, int x1, int y1, int x2, int y2, int width)
{
    if (width <= 0) return {0, storage};
    const int64_t w = width;
    // For an odd width the extra pixel goes to the right or lower side: width 5 at x = 10 gives h
    // = 2 and the edges 8 and 13.
    const int64_t h = w / 2;
    if (x1 == x2) {
        storage[0] = clampToInt(x1 - h);
        storage[1] = y1;
        storage[2] = clampToInt(x2 + w - h);
        storage[3] = y2;
        return {4, storage};
    }
    if (y1 == y2) {
        storage[0] = x1;
        storage[1] = clampToInt(y1 - h);
        storage[2] = x2;
        storage[3] = clampToInt(y2 + w - h);
        return {4, storage};
    }
    // Converted before subtracting, as the difference of two ints may not fit in an int.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    const int64_t a = roundToInt(-w * dy / len);  // floor(0.5 - w dy / len)
    const int64_t b = roundToInt(w * dx / len);
    const int64_t m = a / 2;
    const int64_t r = b / 2;
    // (a, b) is the full width across the line. Both corners at an end derive from the same
    // rounded offset, so opposite sides stay parallel and the width is the same at both ends.
    const int64_t corners[8] = {x1 + m, y1 + r, x1 - a + m, y1 - b + r, x2 - a + m, y2 - b + r, x2 + m, y2 + r};
    for (int i = 0; i < 8; ++i) storage[i] = clampToInt(corners[i]);
    return {8, storage};
}

AreaOutline arcPolygon(int* storage, double rx, double ry, double innerRx, double innerRy, double startAngle,
                       double endAngle)
{
    double span = endAngle - startAngle;
    if (!std::isfinite(span)) return {0, storage};
    // 270 degrees to 0 is a span of -270, which becomes 90.
    if (span < 0) span += 2 * kPi;
    // More than a turn apart either way: the arc is the turn it spans.
    if (span < 0) span = positiveFmod(span, 2 * kPi);
    span = std::min(span, 2 * kPi);
    if (span == 0) return {0, storage};
    // The 0.05 absorbs rounding errors: 90 degrees gives ceil(2.95) = 3 steps, where a span a hair
    // above 90 would otherwise add a fourth point almost on top of the third.
    const int n = std::clamp(static_cast<int>(std::ceil(span / kArcStep - 0.05)), 1, kMaxArcSteps);

    // The last step may reach past the end (by up to 1.5 degrees short of
    // it, it does not): it is clamped there.
    // The 3.5 % margin as 1035 / 1000: whole radii then enlarge exactly
    // (100 becomes 103.5 and rounds up), where 1.035 x 100 is just below.
    auto enlarged = [](double r) { return r * 1035.0 / 1000.0; };
    rx = enlarged(rx);
    ry = enlarged(ry);
    innerRx = enlarged(innerRx);
    innerRy = enlarged(innerRy);
    auto angle = [&](int i) { return startAngle + std::min(i * kArcStep, span); };
    int k = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = angle(i);
        storage[k++] = roundToInt(rx * std::sin(t));
        // Image y grows downwards, hence the minus; it is applied in 64 bits because -INT32_MIN
        // does not fit in an int.
        storage[k++] = clampToInt(-int64_t{roundToInt(ry * std::cos(t))});
    }
    if (innerRx > 0 && innerRy > 0) {
        // Walked backwards so that the outer and inner edges join into one closed outline without
        // crossing.
        for (int i = n; i >= 0; --i) {
            const double t = angle(i);
            storage[k++] = roundToInt(innerRx * std::sin(t));
            storage[k++] = clampToInt(-int64_t{roundToInt(innerRy * std::cos(t))});
        }
    } else {
        // Without an inner edge the centre closes the sector.
        storage[k++] = 0;
        storage[k++] = 0;
    }
    return {k, storage};
}

AreaOutline swapXYCoords(int count, int* values)
{
    for (int i = 0; i + 1 < count; i += 2) std::swap(values[i], values[i + 1]);
    return {count, values};
}

}  // namespace pv

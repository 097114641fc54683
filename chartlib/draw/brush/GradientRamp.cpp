/*
 * Turns pixel coordinates into entries of a 256-colour table, using integer steps in 12-bit fixed
 * point. The linear ramps add the x and y offsets times their steps and shift the sum down to an
 * entry, while the radial ramp scales each offset by its radius and takes the distance. Products
 * are held at the 64-bit limits, so far-off pixels do not overflow. A surface ramp changes its own
 * steps at its first entry call; the other ramps stay constant once built.
 */
#include "chartlib/draw/brush/GradientRamp.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

// Rounds halves upward and clamps to the 32-bit range before the cast, since converting an
// out-of-range double to an integer is undefined.
int64_t roundedStep(double v)
{
    if (!std::isfinite(v)) return 0;
    return static_cast<int64_t>(std::clamp(std::floor(v + 0.5), -2147483648.0, 2147483647.0));
}

// Products that would overflow are held at the 64-bit range.
int64_t position(int64_t dx, int64_t sx, int64_t dy, int64_t sy)
{
    const __int128 v = static_cast<__int128>(dx) * sx + static_cast<__int128>(dy) * sy;
    if (v > INT64_MAX) return INT64_MAX;
    if (v < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(v);
}

// Also serves as the wrapping mask, which works because the entry count is a power of two.
constexpr int64_t kLastEntry = kGradientEntries - 1;
// Squared distance (in entries) up to which a radial ramp is inside its table.
constexpr int64_t kRadialLimit = 64960;

}  // namespace

// Projects a pixel's offset onto the line. From (0, 0) to (30, 40) the steps are 12534 and 16712;
// at the end they sum to 1044500, which shifts down to entry 255.
RampSteps stepsBetween(double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double lengthSquared = dx * dx + dy * dy;
    // A caller's zero-length ramp stays at its first entry.
    if (!(lengthSquared > 0)) return {};
    return {roundedStep(dx * kGradientOne * 255 / lengthSquared),
            roundedStep(dy * kGradientOne * 255 / lengthSquared)};
}

RampSteps stepsAlong(double t, double scale)
{
    // Written as a negation so that NaN becomes 1 as well.
    if (!(scale > 0)) scale = 1;
    return {roundedStep(std::sin(t) * kGradientOne / scale),
            roundedStep(std::cos(t) * kGradientOne / scale)};
}

int LinearRamp::entry(int x, int y) const
{
    return entryAt(position(x - originX_, steps_.x, y - originY_, steps_.y));
}

void LinearRamp::entries(int x, int y, bool alongRow, int n, uint32_t out[]) const
{
    int64_t v = position(x - originX_, steps_.x, y - originY_, steps_.y);
    const int64_t step = alongRow ? steps_.x : steps_.y;
    // Away from the ends of the 64-bit range, which hold the products that
    // overflow, a position moves by one step a pixel: fewer than 2^31 steps
    // of at most 2^31 each move it by less than 2^62.
    constexpr int64_t kFree = int64_t{1} << 61, kStep = int64_t{1} << 31;
    if (v < -kFree || v > kFree || step < -kStep || step > kStep) {
        for (int i = 0; i < n; ++i) out[i] = static_cast<uint32_t>(alongRow ? entry(x + i, y) : entry(x, y + i));
        return;
    }
    // One addition a pixel replaces the 128-bit product; the check above keeps the running sum
    // within 64 bits.
    for (int i = 0; i < n; ++i, v += step) out[i] = static_cast<uint32_t>(entryAt(v));
}

int LinearRamp::entryAt(int64_t v) const
{
    // The shift rounds down, so position -1 gives entry 255 and the pattern runs on unbroken
    // before the origin.
    if (periodic_) return static_cast<int>((v >> kGradientFractionBits) & kLastEntry);
    if (v < 0) return 0;
    if (v >= int64_t{kGradientEntries} * kGradientOne) return static_cast<int>(kLastEntry);
    return static_cast<int>(v >> kGradientFractionBits);
}

int SurfaceRamp::entry(int x, int y)
{
    // The steps are overwritten in place, so scaling must happen once; a later change of surface
    // size has no effect.
    if (!scaled_) {
        scaled_ = true;
        // A step of 4096 on a surface 512 wide becomes 2048, which spreads the 256 entries over
        // the full width.
        steps_.x = steps_.x * kGradientEntries / std::max(surface_->getWidth(), 1);
        steps_.y = steps_.y * kGradientEntries / std::max(surface_->getHeight(), 1);
    }
    const int64_t v = position(x, steps_.x, y, steps_.y) >> kGradientFractionBits;
    return static_cast<int>((offset_ + v) & kLastEntry);
}

RadialRamp::RadialRamp(int cx, int cy, int rx, int ry, bool periodic)
    : cx_(cx),
      cy_(cy),
      stepX_(roundedStep(255.0 * kGradientOne / rx)),
      stepY_(roundedStep(255.0 * kGradientOne / ry)),
      periodic_(periodic)
{
}

int RadialRamp::entry(int x, int y) const
{
    const int64_t u = position(x - cx_, stepX_, 0, 0) >> kGradientFractionBits;
    const int64_t w = position(y - cy_, stepY_, 0, 0) >> kGradientFractionBits;
    // Bounding both offsets first keeps their squares small enough for 64-bit integers.
    if (std::llabs(u) <= 255 && std::llabs(w) <= 255) {
        const int64_t r2 = u * u + w * w;
        if (r2 < kRadialLimit)
            return static_cast<int>(std::floor(std::sqrt(static_cast<double>(r2)) + 0.5));
    }
    if (!periodic_) return static_cast<int>(kLastEntry);
    // Computed in doubles because these squares can exceed 64 bits. A distance of 300 wraps to
    // entry 44.
    const double r = std::sqrt(static_cast<double>(u) * u + static_cast<double>(w) * w);
    return static_cast<int>(static_cast<int64_t>(std::fmod(std::floor(r + 0.5), 256.0)) &
                            kLastEntry);
}

}  // namespace pv

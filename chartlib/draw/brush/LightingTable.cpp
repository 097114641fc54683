/*
 * Turns a brightness profile into two 256-entry tables, an amount of white to add and a factor to
 * scale by, and applies one entry of them to a colour. The profile is walked segment by segment in
 * ascending entry order, each end is converted to a white and factor pair, and the pairs are
 * interpolated. Shading then costs one multiplication and one addition a channel.
 */
#include "chartlib/draw/brush/LightingTable.h"

#include <algorithm>
#include <cstdint>

#include "chartlib/draw/brush/GradientTable.h"

namespace pv {

namespace {

struct LightPoint {
    // On the 0 to 255 channel scale, while factor is x 1024.
    int64_t white;
    int64_t factor;
};

LightPoint lightPoint(int64_t brightness, const int* whiteness, bool useWhiteness, int point)
{
    if (useWhiteness) {
        const int64_t w = whiteness[2 * point + 1];
        return {(w * 255) >> kBrightnessShift,
                ((kBrightnessOne - w) * brightness) >> kBrightnessShift};
    }
    // Brightening mixes in white so that channels do not simply saturate: 2048 gives white 128 and
    // factor 512, taking channel 100 to 178 and 255 to 255. Values of 1024 or less, zero included,
    // never reach the divisions.
    if (brightness > kBrightnessOne) return {255 - 261120 / brightness, 1048576 / brightness};
    return {0, brightness};
}

int interpolate(int64_t a, int64_t b, int64_t d, int64_t f)
{
    // Half of d is added for rounding. d must be at least 1, which makeLightingTable ensures.
    return static_cast<int>(
        std::clamp<int64_t>(((d - f) * a + d / 2 + f * b) / d, INT32_MIN, INT32_MAX));
}

}  // namespace

LightingTable makeLightingTable(const int* profile, int count, const int* whiteness, int count2)
{
    LightingTable table;
    const int points = count / 2;
    if (points < 2) return table;
    StopSegmentWalker walker(profile, points);
    for (int i = 0; i < kGradientEntries; ++i) {
        const int k = walker.segmentAt(i);
        // Both ends of segment k must have a whiteness; the second is integer 2k + 3, hence 2k +
        // 4. Otherwise the whole segment uses brightness alone.
        const bool useWhiteness = whiteness != nullptr && count2 >= 2 * k + 4;
        const LightPoint a = lightPoint(profile[2 * k + 1], whiteness, useWhiteness, k);
        const LightPoint b = lightPoint(profile[2 * k + 3], whiteness, useWhiteness, k + 1);
        const int64_t p0 = profile[2 * k];
        const int64_t d = std::max<int64_t>(profile[2 * k + 2] - p0, 1);
        const int64_t f = i - p0;
        table.white[static_cast<std::size_t>(i)] = interpolate(a.white, b.white, d, f);
        table.factor[static_cast<std::size_t>(i)] = interpolate(a.factor, b.factor, d, f);
    }
    return table;
}

uint32_t shadeWithLighting(uint32_t color, const LightingTable& table, int j)
{
    if ((color >> 24) == 0xFF) return color;
    // j indexes both tables unchecked and must lie in 0 to 255, as the ramps' entries do.
    const int64_t white = table.white[static_cast<std::size_t>(j)];
    const int64_t factor = table.factor[static_cast<std::size_t>(j)];
    uint32_t result = color & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const int64_t c = (color >> shift) & 0xFF;
        const int64_t v = std::clamp<int64_t>(white + ((c * factor) >> kBrightnessShift), 0, 255);
        result |= static_cast<uint32_t>(v) << shift;
    }
    return result;
}

}  // namespace pv

// Light shading by a brightness profile: a plain base colour becomes a
// gradient of its brightened and darkened forms, a dynamic base colour a
// brush that shades it pixel by pixel.

#include <algorithm>
#include <cmath>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/brush/GradientBrush.h"
#include "chartlib/draw/brush/LightingBrush.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {


// Channels moved toward white by w and scaled by v (both x 1024).
uint32_t applyLighting(uint32_t c, int64_t v, int64_t w)
{
    // A fully transparent colour has nothing to light and is returned with its channels untouched.
    if (transparencyOf(c) == 255) return c;
    uint32_t result = c & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const int64_t channel = c >> shift & 0xFF;
        // 261120 is 255 * 1024, and the shift by 20 removes both factors of 1024. Channel 100 with
        // w = 512 and v = 1024 gives 177, halfway to white. The brightness v scales the channel's
        // share alone, not the white that is added.
        const int64_t mixed = (channel * (kBrightnessOne - w) * v + w * 261120) >> 20;
        result |= static_cast<uint32_t>(std::clamp<int64_t>(mixed, 0, 255)) << shift;
    }
    return result;
}

// The profile's points as colour stops of a plain base colour.
std::vector<int> lightingStops(const int profile[], int count, const int whiteness[], int count2,
                               uint32_t base)
{
    std::vector<int> stops;
    // Needs both integers of a pair, so a lone last position is dropped.
    for (int k = 0; 2 * k + 1 < count; ++k) {
        const int v = profile[2 * k + 1];
        // Decided point by point: point k reads whiteness[2k + 1], so the list must hold at least
        // 2k + 2 integers. Points past its end use brightness alone. Positions always come from
        // the profile.
        const bool white = whiteness != nullptr && count2 >= 2 * k + 2;
        const uint32_t c =
            white ? applyLighting(base, v, whiteness[2 * k + 1]) : scaleBrightness(base, v);
        stops.push_back(profile[2 * k]);
        stops.push_back(static_cast<int>(c));
    }
    return stops;
}

// Takes startY in 1024ths of the surface height and turns it into table entries: 512 gives 128,
// half the table.
int entryOffset(int startY)
{
    return static_cast<int>(std::floor(startY / 1024.0 * kGradientEntries + 0.5));
}

}  // namespace

// Chooses between four brushes by two questions: whether the base is a plain colour, and whether
// startX is kUnsetStart. A plain base is lit ahead of time into a colour table; a dynamic base is
// asked for its colour at each pixel and then shaded. kUnsetStart selects a ramp scaled to the
// surface, and other values a ramp from the start point.
uint32_t DrawAreaImpl::lightingColor(const int profile[], int count, const int whiteness[],
                                     int count2, uint32_t baseColor, double angle, double scale,
                                     int startX, int startY)
{
    const uint32_t base = getARGBColor(baseColor);
    // With nothing to shade or fewer than two profile points, the resolved base is returned and no
    // brush is made.
    if (base == kTransparent || profile == nullptr || count < 4) return base;
    if (!isDynamicCode(base)) {
        const auto stops = lightingStops(profile, count, whiteness, count2, base);
        // The stops hold colours that are already lit, so the ordinary gradient table serves and
        // the brush needs no lighting step.
        const auto table = stopsGradientTable(stops.data(), static_cast<int>(stops.size()));
        if (startX == kUnsetStart) {
            // The surface-wide gradient runs the angle form turned by half a turn.
            const RampSteps steps = stepsAlong(-(-angle + 180) * kDegrees, scale);
            return withVectorTwin(
                addDynamicColor(new RGradientBrush(table, SurfaceRamp(this, steps, entryOffset(startY)))),
                [&](DrawSVG& svg, uint32_t code) {
                    // Here the angle goes out in radians and startY as a fraction of 1024. (angle
                    // - 180) is the same turn as the one given to stepsAlong above.
                    svg.relativeGradientColor(code, static_cast<int>(stops.size()), stops.data(),
                                              (angle - 180) * kDegrees, scale, startY / 1024.0);
                });
        }
        // Not periodic: pixels before the start or past the end hold the first or last lit colour.
        const LinearRamp ramp(stepsAlong(angle * kDegrees, scale), startX, startY, false);
        return withVectorTwin(addDynamicColor(new GradientBrush(table, ramp)), [&](DrawSVG& svg, uint32_t code) {
            svg.lightingColor(code, count, profile, base, angle, scale, startX, startY, false);
        });
    }
    // The base's colour is known only at the pixel, so the table holds whiteness and brightness
    // instead of finished colours.
    const LightingTable table = makeLightingTable(profile, count, whiteness, count2);
    const RampSteps steps = stepsAlong(angle * kDegrees, scale);
    if (startX == kUnsetStart)
        return withVectorTwin(
            addDynamicColor(new RLightingBrush(this, base, table, SurfaceRamp(this, steps, entryOffset(startY)))),
            [&](DrawSVG& svg, uint32_t code) {
                // This call takes the angle in radians, whereas the lightingColor call below takes
                // it in degrees.
                svg.relativeLightingColor(code, count, profile, base, angle * kDegrees, scale, startY / 1024.0);
            });
    // The brush keeps the base's code and resolves it through this surface at each pixel, so it
    // relies on the surface outliving it.
    return withVectorTwin(addDynamicColor(new LightingBrush(this, base, table, LinearRamp(steps, startX, startY, false))),
                          [&](DrawSVG& svg, uint32_t code) {
                              svg.lightingColor(code, count, profile, base, angle, scale, startX, startY, false);
                          });
}

// Same split as lightingColor, but the ramp runs between two given points and has no surface-wide
// form.
uint32_t DrawAreaImpl::linearLightingColor(const int profile[], int count, const int whiteness[],
                                           int count2, uint32_t baseColor, int startX, int startY,
                                           int endX, int endY)
{
    const uint32_t base = getARGBColor(baseColor);
    if (base == kTransparent || profile == nullptr || count < 4) return base;
    if (!isDynamicCode(base)) {
        const auto stops = lightingStops(profile, count, whiteness, count2, base);
        // The check above guarantees at least two pairs here, so the stop list passes
        // linearGradientColor2's own length check. That call also makes the brush and its SVG
        // form.
        return linearGradientColor2(startX, startY, endX, endY, stops.data(),
                                    static_cast<int>(stops.size()), false);
    }
    // Built with the same steps and held ends as the plain path, so both kinds of base are lit
    // along the same line.
    const LinearRamp ramp(stepsBetween(startX, startY, endX, endY), startX, startY, false);
    return withVectorTwin(
        addDynamicColor(new LightingBrush(this, base, makeLightingTable(profile, count, whiteness, count2), ramp)),
        [&](DrawSVG& svg, uint32_t code) {
            svg.linearLightingColor(code, count, profile, base, startX, startY, endX, endY, false);
        });
}

// Lights by distance from the centre: the profile's start falls on the centre and its end on the
// radii, beyond which the last entry holds.
uint32_t DrawAreaImpl::radialLightingColor(const int profile[], int count, const int whiteness[],
                                           int count2, uint32_t baseColor, int cx, int cy, int rx,
                                           int ry)
{
    const uint32_t base = getARGBColor(baseColor);
    if (base == kTransparent || profile == nullptr || count < 4) return base;
    if (!isDynamicCode(base)) {
        const auto stops = lightingStops(profile, count, whiteness, count2, base);
        // The radii go on as given, because radialGradientColor2 does its own checks and replaces
        // a missing ry.
        return radialGradientColor2(cx, cy, rx, ry, stops.data(), static_cast<int>(stops.size()),
                                    false);
    }
    // A caller's zero radius cannot be divided by: no shading then.
    if (rx <= 0) return base;
    // Set before the ramp and the SVG call so that both use a circle of radius rx.
    if (ry <= 0) ry = rx;
    return withVectorTwin(
        addDynamicColor(new RadialLightingBrush(this, base, makeLightingTable(profile, count, whiteness, count2),
                                                RadialRamp(cx, cy, rx, ry, false))),
        [&](DrawSVG& svg, uint32_t code) { svg.radialLightingColor(code, count, profile, base, cx, cy, rx, ry); });
}

}  // namespace pv

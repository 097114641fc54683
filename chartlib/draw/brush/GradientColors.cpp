// Linear and radial gradient colours of the surface.

#include <algorithm>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/brush/GradientBrush.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// Stop lists end at the first position from here on.
constexpr int kStopListEnd = 256;
// Counts pairs, not integers, so the limit put on a list's count is twice this, 512 integers.
constexpr int kMaxScannedStops = 256;

}  // namespace

// Stop colours resolved as the surface sees them now; positions unchanged.
std::vector<int> DrawAreaImpl::resolvedStops(const int stops[], int count)
{
    // The whole list is copied first, so positions stay at the even indices and the loop replaces
    // just the colours at the odd ones. The range constructor needs a count of 0 or more, which
    // the callers' checks for fewer than 4 integers ensure.
    std::vector<int> resolved(stops, stops + count);
    for (int i = 1; i < count; i += 2)
        resolved[static_cast<std::size_t>(i)] =
            static_cast<int>(getARGBColor(static_cast<uint32_t>(stops[i])));
    return resolved;
}

// Blends two colours along the line from start to end and repeats the blend beyond both points.
// From (0, 0) to (100, 0) the step is 255 * 4096 / 100, rounded to 10445: pixel 100 falls on entry
// 255, and pixel 101, at position 257, wraps to entry 1.
uint32_t DrawAreaImpl::gradientColor(int startX, int startY, int endX, int endY,
                                     uint32_t startColor, uint32_t endColor)
{
    // Resolved once, so the brush's table and the SVG call work from the same two colours.
    const uint32_t c1 = getARGBColor(startColor), c2 = getARGBColor(endColor);
    const auto table = twoColorGradientTable(c1, c2);
    const LinearRamp ramp(stepsBetween(startX, startY, endX, endY), startX, startY, true);
    return withVectorTwin(addDynamicColor(new GradientBrush(table, ramp)), [&](DrawSVG& svg, uint32_t code) {
        svg.gradientColor(code, startX, startY, endX, endY, c1, c2);
    });
}

// The angle is in degrees and is negated for the ramp. At 90 degrees and scale 1 the x step is
// -4096, so entries fall by one for each pixel to the right; a scale of 2 stretches the 256
// entries over 512 pixels.
uint32_t DrawAreaImpl::gradientColor2(const int stops[], int count, double angle, double scale,
                                      int startX, int startY)
{
    // A blend needs two (position, colour) pairs, hence 4 integers. Leaving here adds no dynamic
    // colour.
    if (stops == nullptr || count < 4) return kTransparent;
    const auto resolved = resolvedStops(stops, count);
    const LinearRamp ramp(stepsAlong(-angle * kDegrees, scale), startX, startY, true);
    return withVectorTwin(addDynamicColor(new GradientBrush(stopsGradientTable(resolved.data(), count), ramp)),
                          [&](DrawSVG& svg, uint32_t code) {
                              svg.gradientColor2(code, count, resolved.data(), angle, scale, startX, startY, true);
                          });
}

// Finds the length of a list that carries its own end mark, then hands over to gradientColor2. For
// positions 0, 128, 256 the scan stops at the third pair with used at 6, so the closing pair still
// takes part in the gradient.
uint32_t DrawAreaImpl::gradientColor2a(const int stops[], int count, double angle, double scale,
                                       int startX, int startY)
{
    // Has to come before the scan, which reads stops ahead of gradientColor2's own null check.
    if (stops == nullptr) return kTransparent;
    // The list ends with its first position of 256 or more, or at count. A
    // list never ended reads no further than 256 pairs, so a caller's missing
    // end mark cannot send the scan through unrelated memory.
    count = std::min(count, 2 * kMaxScannedStops);
    int used = 0;
    // Goes on only while a position and its colour both lie within count, so a lone last integer
    // is left out and a count of 0 or less gives used = 0.
    while (used + 1 < count) {
        used += 2;
        if (stops[used - 2] >= kStopListEnd) break;
    }
    // If the first position is already 256 or more, used is 2 and gradientColor2 returns
    // kTransparent.
    return gradientColor2(stops, used, angle, scale, startX, startY);
}

// Uses the same stop table as gradientColor2, but the two points set direction and length: entry 0
// falls on the start and entry 255 on the end. With periodic off, pixels outside that span hold
// the first or last entry.
uint32_t DrawAreaImpl::linearGradientColor2(int startX, int startY, int endX, int endY,
                                            const int stops[], int count, bool periodic)
{
    if (stops == nullptr || count < 4) return kTransparent;
    const auto resolved = resolvedStops(stops, count);
    const LinearRamp ramp(stepsBetween(startX, startY, endX, endY), startX, startY, periodic);
    return withVectorTwin(addDynamicColor(new GradientBrush(stopsGradientTable(resolved.data(), count), ramp)),
                          [&](DrawSVG& svg, uint32_t code) {
                              svg.linearGradientColor2(code, startX, startY, endX, endY, count, resolved.data(), periodic);
                          });
}

// With periodic on, this builds the same table and ramp as gradientColor; only the SVG call
// differs.
uint32_t DrawAreaImpl::linearGradientColor(int startX, int startY, int endX, int endY,
                                           uint32_t startColor, uint32_t endColor, bool periodic)
{
    const uint32_t c1 = getARGBColor(startColor), c2 = getARGBColor(endColor);
    const auto table = twoColorGradientTable(c1, c2);
    const LinearRamp ramp(stepsBetween(startX, startY, endX, endY), startX, startY, periodic);
    return withVectorTwin(addDynamicColor(new GradientBrush(table, ramp)), [&](DrawSVG& svg, uint32_t code) {
        svg.linearGradientColor(code, startX, startY, endX, endY, c1, c2, periodic);
    });
}

uint32_t DrawAreaImpl::radialGradientColor2(int cx, int cy, int rx, int ry, const int stops[],
                                            int count, bool periodic)
{
    // RadialRamp divides by both radii, so rx is refused here and ry is replaced below before the
    // ramp is built.
    if (stops == nullptr || count < 4 || rx <= 0) return kTransparent;
    // A missing vertical radius means a circle. It is set before the brush and the SVG call are
    // made, so both get the same shape.
    if (ry <= 0) ry = rx;
    const auto resolved = resolvedStops(stops, count);
    return withVectorTwin(addDynamicColor(new RadialGradientBrush(stopsGradientTable(resolved.data(), count),
                                                                  RadialRamp(cx, cy, rx, ry, periodic))),
                          [&](DrawSVG& svg, uint32_t code) {
                              svg.radialGradientColor2(code, cx, cy, rx, ry, count, resolved.data(), periodic);
                          });
}

uint32_t DrawAreaImpl::radialGradientColor(int cx, int cy, int rx, int ry, uint32_t startColor,
                                           uint32_t endColor, bool periodic)
{
    if (rx <= 0) return kTransparent;
    // Must precede RadialRamp, whose vertical step is 255 * 4096 / ry.
    if (ry <= 0) ry = rx;
    const uint32_t c1 = getARGBColor(startColor), c2 = getARGBColor(endColor);
    const auto table = twoColorGradientTable(c1, c2);
    return withVectorTwin(addDynamicColor(new RadialGradientBrush(table, RadialRamp(cx, cy, rx, ry, periodic))),
                          [&](DrawSVG& svg, uint32_t code) {
                              svg.radialGradientColor(code, cx, cy, rx, ry, c1, c2, periodic);
                          });
}

}  // namespace pv

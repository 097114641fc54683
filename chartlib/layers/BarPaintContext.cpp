/*
 * Turns a bar layer's settings into edge, cylinder and lighting colours and lends out scratch
 * arrays. The cylinder profile and both arrays live in the context, so later requests reuse them.
 */
#include "chartlib/layers/BarPaintContext.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

uint32_t BarPaintContext::resolveEdgeColor(uint32_t edge, uint32_t fill, double factor)
{
    // In 3-D with bar lighting a missing edge falls through to the shade of the fill.
    if (edge == kNoEdgeColor && !(hasBarLighting() && is3D())) return kTransparent;
    if (edge == kNoEdgeColor || edge == kShadedEdgeColor) return drawArea->adjustBrightness(fill, factor);
    return drawArea->getARGBColor(edge);
}

const BrightnessProfile& BarPaintContext::cylinderProfile(int a, int b)
{
    // Empty storage marks the profile as not yet made; a, b and raisedEffect count on the first
    // call alone.
    if (profileStorage_.empty()) {
        profileStorage_.assign(1024, 0);
        const uint32_t code = isEffectCode(raisedEffect) ? static_cast<uint32_t>(raisedEffect)
                                                         : cylinderEffect(5, 0.5, 0.5, 0.75, 8);
        shadingProfile(profile_, profileStorage_.data(), code, a, b);
    }
    return profile_;
}

uint32_t BarPaintContext::barLightingColor(uint32_t fill, double factor, int x0, int y0, int x1, int y1)
{
    const double start = decodeIntensity(raisedEffect & 0xFF);
    const double end = decodeIntensity((raisedEffect >> 8) & 0xFF);
    const double x = 1024 * factor;
    int profile[4] = {0, 0, 256, 0};
    if (x >= 0) {
        profile[1] = static_cast<int>(roundHalfUp(x * end));
        profile[3] = static_cast<int>(roundHalfUp(x * start));
    } else {
        // The stops move toward each other: with start 0.5 and end 1, factor 1 gives 1024 and 512,
        // factor -1 gives 853 and 683.
        const double mid = (end + 2 * start) / 3;
        profile[1] = static_cast<int>(roundHalfUp(-x * (end + mid) / 2));
        profile[3] = static_cast<int>(roundHalfUp(-x * mid));
    }
    return drawArea->linearLightingColor(profile, 4, nullptr, 0, fill, x0, y0, x1, y1);
}

int* BarPaintContext::pointBuffer(int count)
{
    // Growing may move the array, which ends earlier pointers; old contents are not cleared.
    if (static_cast<int>(points_.size()) < count) points_.resize(static_cast<size_t>(count));
    return points_.data();
}

double* BarPaintContext::coordinateBuffer(int count)
{
    if (static_cast<int>(coordinates_.size()) < count) coordinates_.resize(static_cast<size_t>(count));
    return coordinates_.data();
}

}  // namespace pv

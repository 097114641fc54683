// The writer's paint-server operations: each makes the SVG form of one
// dynamic colour the surface made and registers it under the same code.
#include <cmath>

#include "chartlib/svg/DrawSVGImpl.h"

namespace pv {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The pattern that the other makers follow: the brush is filed under the code the surface hands
// in, and the same code goes back. findBrush later looks that code up when something is painted
// with it, so a brush filed under another number would never be found. Registering a code again
// points the index at the newer brush, while the older one stays in brushes_.
uint32_t DrawSVGImpl::adjustBrightness(uint32_t code, uint32_t colour, double factor)
{
    registerBrush(code, makeBrightnessBrush(colour, factor));
    return code;
}

// The dash stays packed in one int. dashAttributes reads such a value byte by byte: 0x0502 gives 5
// on and 2 off, while 0x0500 has no off length and leaves the line solid.
uint32_t DrawSVGImpl::dashLineColor(uint32_t code, uint32_t colour, int dash)
{
    registerBrush(code, makeDashLineBrush(colour, dash));
    return code;
}

// The last argument is ignored: the vector form depends on the base colour alone.
uint32_t DrawSVGImpl::metalColor(uint32_t code, uint32_t colour, int)
{
    registerBrush(code, makeMetalTextureBrush(colour));
    return code;
}

uint32_t DrawSVGImpl::transformedColor(uint32_t code, uint32_t base, double c0, double c1, double c2, double c3,
                                       double c4, double c5)
{
    const double c[6] = {c0, c1, c2, c3, c4, c5};
    registerBrush(code, makeTransformedBrush(base, c));
    return code;
}

uint32_t DrawSVGImpl::patternColor(uint32_t code, int count, const uint32_t pixels[], int width, int height, int x,
                                   int y)
{
    registerBrush(code, makePatternBrush(*this, count, pixels, width, height, x, y));
    return code;
}

uint32_t DrawSVGImpl::patternColor2(uint32_t code, const char* fileName, const uint32_t tile[], int width, int height,
                                    int x, int y)
{
    registerBrush(code, makePatternFileBrush(*this, fileName, tile, width, height, x, y));
    return code;
}

uint32_t DrawSVGImpl::linearGradientColor2(uint32_t code, double x1, double y1, double x2, double y2, int count,
                                           const int stops[], bool periodic)
{
    // Whole coordinates name pixels, whose centres lie half a unit further in SVG space, so 10
    // becomes 10.5. The other absolute linear gradients end up here too and must not add the half
    // themselves.
    registerBrush(code, makeGradientBrush(*this, x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, count, stops, periodic));
    return code;
}

uint32_t DrawSVGImpl::gradientColor(uint32_t code, double x1, double y1, double x2, double y2, uint32_t c1,
                                    uint32_t c2)
{
    // "pad", although the raster brush of this colour repeats.
    return linearGradientColor(code, x1, y1, x2, y2, c1, c2, false);
}

uint32_t DrawSVGImpl::linearGradientColor(uint32_t code, double x1, double y1, double x2, double y2, uint32_t c1,
                                          uint32_t c2, bool periodic)
{
    // Stops are pairs of position and colour, and the count passed on is that of array entries, 4
    // for two stops. The cast keeps the colour's bits, though one with a high top byte shows as a
    // negative int. The array ends with this call, so nothing may keep a pointer to it.
    const int stops[4] = {0, static_cast<int>(c1), 256, static_cast<int>(c2)};
    return linearGradientColor2(code, x1, y1, x2, y2, 4, stops, periodic);
}

uint32_t DrawSVGImpl::gradientColor2(uint32_t code, int count, const int stops[], double angle, double scale,
                                     double x, double y, bool periodic)
{
    // The raster brush of this colour runs along (sin t, cos t) with
    // t = -angle; the vector form runs the same way, so that both agree.
    const double t = -angle * kPi / 180, length = scale * 255;
    // With angle 90 and scale 1, t is -90 degrees and the end lies at (x - 255, y); with angle 0
    // it lies at (x, y + 255).
    return linearGradientColor2(code, x, y, x + std::sin(t) * length, y + std::cos(t) * length, count, stops,
                                periodic);
}

uint32_t DrawSVGImpl::relativeGradientColor(uint32_t code, int count, const int stops[], double angle,
                                            double scale, double offset)
{
    registerBrush(code, makeRelativeGradientBrush(*this, count, stops, angle, scale, offset));
    return code;
}

uint32_t DrawSVGImpl::radialGradientColor2(uint32_t code, int cx, int cy, int rx, int ry, int count,
                                           const int stops[], bool periodic)
{
    // Centre and radii go on as they are, without the half-pixel shift of the linear gradients.
    registerBrush(code, makeRadialGradientBrush(*this, cx, cy, rx, ry, count, stops, periodic));
    return code;
}

uint32_t DrawSVGImpl::radialGradientColor(uint32_t code, int cx, int cy, int rx, int ry, uint32_t c1, uint32_t c2,
                                          bool periodic)
{
    const int stops[4] = {0, static_cast<int>(c1), 256, static_cast<int>(c2)};
    return radialGradientColor2(code, cx, cy, rx, ry, 4, stops, periodic);
}

uint32_t DrawSVGImpl::linearLightingColor(uint32_t code, int count, const int profile[], uint32_t base, double x1,
                                          double y1, double x2, double y2, bool periodic)
{
    // The end points are not shifted here either, unlike in linearGradientColor2.
    registerBrush(code, makeLightingBrush(*this, count, profile, base, x1, y1, x2, y2, periodic));
    return code;
}

uint32_t DrawSVGImpl::lightingColor(uint32_t code, int count, const int profile[], uint32_t base, double angle,
                                    double scale, double x, double y, bool periodic)
{
    // Unlike gradientColor2 the angle is not negated and the length is 256;
    // the direction (sin t, cos t) is the raster lighting brush's.
    const double t = angle * kPi / 180, length = scale * 256;
    // Angle 90 and scale 0.5 put the end at (x + 128, y), where gradientColor2 would go towards
    // smaller x.
    return linearLightingColor(code, count, profile, base, x, y, x + std::sin(t) * length,
                               y + std::cos(t) * length, periodic);
}

uint32_t DrawSVGImpl::relativeLightingColor(uint32_t code, int count, const int profile[], uint32_t base,
                                            double angle, double scale, double offset)
{
    // The angle goes on unconverted, whereas lightingColor turns it into radians and end points
    // first.
    registerBrush(code, makeRelativeLightingBrush(*this, count, profile, base, angle, scale, offset));
    return code;
}

uint32_t DrawSVGImpl::radialLightingColor(uint32_t code, int count, const int profile[], uint32_t base, int cx,
                                          int cy, int rx, int ry)
{
    registerBrush(code, makeRadialLightingBrush(*this, count, profile, base, cx, cy, rx, ry));
    return code;
}

uint32_t DrawSVGImpl::zoneColor(uint32_t code, SplitLine* boundary, uint32_t a, uint32_t b)
{
    registerBrush(code, makeZoneBrush(boundary, a, b));
    return code;
}

uint32_t DrawSVGImpl::transformedZColor(uint32_t code, TransformableGradient* scale)
{
    // This brush also receives its own code, so it can paint that code again. findBrush then
    // returns the same brush, and paintThrough counts the inner pass at the same depth. The inner
    // pass needs a different transform string: the same brush under the same transform is taken
    // for a loop, and that paint is rolled back.
    registerBrush(code, makeTransformedZColorBrush(code, scale));
    return code;
}

uint32_t DrawSVGImpl::zColor(uint32_t code, DynamicGradient* scale)
{
    registerBrush(code, makeZColorBrush(scale));
    return code;
}

}  // namespace pv

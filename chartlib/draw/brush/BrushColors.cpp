// Dash, pattern, zone and chart-made colours of the surface.

#include <cstdint>
#include <memory>
#include <vector>

#include "chartlib/draw/brush/DashLineBrush.h"
#include "chartlib/draw/brush/DynamicGradient.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/brush/PatternBrush.h"
#include "chartlib/draw/brush/XYZoneBrush.h"

namespace pv {

// The brush passes to addDynamicColor, which owns it from then on. The callback, here and in the
// methods below, captures locals by reference, so withVectorTwin has to run it before returning.
uint32_t DrawAreaImpl::dashLineColor(uint32_t color, int patternCode)
{
    // "Same as main colour" stays a palette code: it is resolved per pixel.
    const uint32_t c = color == kSameAsMainColor ? color : getARGBColor(color);
    return withVectorTwin(addDynamicColor(new DashLineBrush(c, static_cast<uint32_t>(patternCode))),
                          [&](DrawSVG& svg, uint32_t code) { svg.dashLineColor(code, c, patternCode); });
}

uint32_t DrawAreaImpl::patternColor(const uint32_t colors[], int count, int height, int startX,
                                    int startY)
{
    if (colors == nullptr || count < 1 || height < 1) return kTransparent;
    // Cells beyond the last full row are dropped: 10 colours at height 3 make a 3 by 3 pattern.
    // With fewer colours than rows, such as 2 at height 5, the pattern becomes one column of 2.
    int width = count / height;
    if (width < 1) {
        width = 1;
        height = count;
    }
    std::vector<uint32_t> resolved(static_cast<std::size_t>(width) * height);
    // Resolved once here, so the brush and the vector twin receive the same values.
    for (std::size_t i = 0; i < resolved.size(); ++i) resolved[i] = getARGBColor(colors[i]);
    return withVectorTwin(addDynamicColor(new PatternBrush(resolved.data(), width, height, startX, startY)),
                          [&](DrawSVG& svg, uint32_t code) {
                              svg.patternColor(code, width * height, resolved.data(), width, height, startX, startY);
                          });
}

uint32_t DrawAreaImpl::patternColor2(const char* path, int startX, int startY)
{
    if (path == nullptr) return kTransparent;
    // The caller owns a sub-area and has to release it through destroy(), so the deleter covers
    // the failed load as well. The 1 by 1 size is only a placeholder until load.
    std::unique_ptr<DrawArea, void (*)(DrawArea*)> image(createSubArea(1, 1),
                                                         [](DrawArea* a) { a->destroy(); });
    if (!image->load(path)) return kTransparent;
    const int width = image->getWidth(), height = image->getHeight();
    std::vector<uint32_t> colors;
    colors.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) colors.push_back(image->getPixel(x, y));
    return withVectorTwin(addDynamicColor(new PatternBrush(colors.data(), width, height, startX, startY)),
                          [&](DrawSVG& svg, uint32_t code) {
                              svg.patternColor2(code, path, colors.data(), width, height, startX, startY);
                          });
}

uint32_t DrawAreaImpl::patternColorGrid(const uint32_t colors[], int width, int height, int startX,
                                        int startY)
{
    // The product is taken in 64 bits and checked before it narrows to int: 50000 by 50000 is 2.5
    // billion cells and gives kTransparent. patternColor gets the exact width back from count /
    // height and does the null check on colors.
    const int64_t count = int64_t{width} * height;
    if (width < 1 || height < 1 || count > INT32_MAX) return kTransparent;
    return patternColor(colors, static_cast<int>(count), height, startX, startY);
}

// Takes ownership of boundary from the moment of the call. Unlike the pattern cells, colorA and
// colorB are passed on as codes, without getARGBColor.
uint32_t DrawAreaImpl::zoneColor(SplitLine* boundary, uint32_t colorA, uint32_t colorB)
{
    std::unique_ptr<SplitLine> owned(boundary);
    if (!owned) return kTransparent;
    // The callback uses the raw pointer because owned has been moved from by then.
    return withVectorTwin(addDynamicColor(new XYZoneBrush(std::move(owned), colorA, colorB)),
                          [&](DrawSVG& svg, uint32_t code) { svg.zoneColor(code, boundary, colorA, colorB); });
}

uint32_t DrawAreaImpl::transformedZColor(ColorBrush* brush)
{
    // The cast comes before addDynamicColor takes the brush over. A brush that is no
    // TransformableGradient still gets its colour code, but nothing is sent to the SVG side; a
    // null brush casts to null and ends as kTransparent.
    auto* scale = dynamic_cast<TransformableGradient*>(brush);
    return brush == nullptr ? kTransparent : withVectorTwin(addDynamicColor(brush), [&](DrawSVG& svg, uint32_t code) {
        if (scale) svg.transformedZColor(code, scale);
    });
}

uint32_t DrawAreaImpl::zColor(ColorBrush* brush)
{
    // Same order as in transformedZColor, but it looks for the DynamicGradient interface, which
    // the SVG writer reads the axis scale from.
    auto* scale = dynamic_cast<DynamicGradient*>(brush);
    return brush == nullptr ? kTransparent : withVectorTwin(addDynamicColor(brush), [&](DrawSVG& svg, uint32_t code) {
        if (scale) svg.zColor(code, scale);
    });
}

}  // namespace pv

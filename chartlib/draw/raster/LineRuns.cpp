// Horizontal and vertical pixel runs of the surface.

#include <algorithm>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

// Both ends are inclusive and may come in either order: 9 to 4 covers six pixels.
void DrawAreaImpl::hline(int x1, int x2, int y, uint32_t colour)
{
    if (y < clipTop_ || y > clipBottom_) return;
    const uint32_t c = getARGBColor(colour);
    if (c == kTransparent) return;
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max(x1, clipLeft_);
    x2 = std::min(x2, clipRight_);
    // A run wholly beside the clip rectangle is reversed by now, and std::fill needs an ordered
    // range.
    if (x1 > x2) return;
    uint32_t* cells = row(y);
    // A zero top byte means opaque, so the old cells need no blending.
    if (c <= 0xFFFFFF) {
        std::fill(cells + x1, cells + x2 + 1, c);
        return;
    }
    for (int x = x1; x <= x2; ++x) cells[x] = blendAt(cells[x], c, x, y);
}

void DrawAreaImpl::vline(int y1, int y2, int x, uint32_t colour)
{
    if (x < clipLeft_ || x > clipRight_) return;
    const uint32_t c = getARGBColor(colour);
    if (c == kTransparent) return;
    if (y1 > y2) std::swap(y1, y2);
    y1 = std::max(y1, clipTop_);
    y2 = std::min(y2, clipBottom_);
    // Ends reversed by the clipping simply give this loop no rounds.
    for (int y = y1; y <= y2; ++y) {
        uint32_t& cell = row(y)[x];
        cell = blendAt(cell, c, x, y);
    }
}

}  // namespace pv

/*
 * Passes an item's lines and rectangles to the surface and widens the item's extent by their
 * corners. Coordinates are exchanged before both steps, so the extent is in screen terms; reset
 * must come between items.
 */
#include "chartlib/layers/BoxItemBounds.h"

#include <algorithm>
#include <utility>

#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

void BoxItemBounds::reset()
{
    minX = minY = INT_MAX;
    maxX = maxY = INT_MIN + 1;
}

void BoxItemBounds::extend(int x, int y)
{
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void BoxItemBounds::line(int x1, int y1, int x2, int y2, uint32_t colour, int width)
{
    if (swapXY_) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    surface_->line(x1, y1, x2, y2, colour, width);
    // Only the end points count; the line's width does not widen the extent.
    extend(x1, y1);
    extend(x2, y2);
}

void BoxItemBounds::rect(int x1, int y1, int x2, int y2, uint32_t edge, uint32_t fill, int raisedEffect)
{
    if (swapXY_) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    surface_->rect(x1, y1, x2, y2, edge, fill, raisedEffect);
    extend(x1, y1);
    extend(x2, y2);
}

}  // namespace pv

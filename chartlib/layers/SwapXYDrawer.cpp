/*
 * Forwards drawing calls to the target surface, exchanging x and y on the way when the swap flag
 * is set. The flag, target and depths are set together by init, and a target must be set before
 * any drawing call, since it is used without a check. Clipping works as a pair: pushClipRect
 * narrows the clip and hands back the old one, which the caller restores through setClipRect.
 */
#include "chartlib/layers/SwapXYDrawer.h"

#include <algorithm>
#include <utility>

#include "chartlib/layers/LineObj.h"

namespace pv {

void SwapXYDrawer::swapIfSwapped(int& a, int& b) const
{
    if (swap_) std::swap(a, b);
}

void SwapXYDrawer::swapIfSwapped(double& a, double& b) const
{
    if (swap_) std::swap(a, b);
}

void SwapXYDrawer::pixel(int x, int y, uint32_t colour)
{
    swapIfSwapped(x, y);
    target_->pixel(x, y, colour);
}

void SwapXYDrawer::blendPixel(int x, int y, uint32_t colour, double alpha)
{
    swapIfSwapped(x, y);
    target_->blendPixel(x, y, colour, alpha);
}

void SwapXYDrawer::axisLine(int y1, int y2, int x, uint32_t colour)
{
    // Swapped, axisLine(2, 8, 5) becomes a horizontal line in row 5 from column 2 to 8.
    if (swap_)
        target_->hline(y1, y2, x, colour);
    else
        target_->vline(y1, y2, x, colour);
}

void SwapXYDrawer::line(double x1, double y1, double x2, double y2, uint32_t colour, int width)
{
    swapIfSwapped(x1, y1);
    swapIfSwapped(x2, y2);
    target_->line(x1, y1, x2, y2, colour, width);
}

void SwapXYDrawer::joinedLine(double x1, double y1, double x2, double y2, uint32_t colour, int width)
{
    swapIfSwapped(x1, y1);
    swapIfSwapped(x2, y2);
    target_->joinedLine(x1, y1, x2, y2, colour, width);
}

void SwapXYDrawer::rect(int x1, int y1, int x2, int y2, uint32_t edge, uint32_t fill, int raisedEffect)
{
    // Exchanging within each corner keeps the two corners opposite: (1,2)-(5,9) becomes
    // (2,1)-(9,5).
    swapIfSwapped(x1, y1);
    swapIfSwapped(x2, y2);
    target_->rect(x1, y1, x2, y2, edge, fill, raisedEffect);
}

void SwapXYDrawer::polygon(const std::vector<double>& x, const std::vector<double>& y, uint32_t edge, uint32_t fill)
{
    // References pick the order, so no array is copied, and each length stays with its own array.
    const std::vector<double>& xs = swap_ ? y : x;
    const std::vector<double>& ys = swap_ ? x : y;
    target_->polygon(static_cast<int>(xs.size()), xs.data(), static_cast<int>(ys.size()), ys.data(), edge, fill);
}

void SwapXYDrawer::surface(double x1, double y1, double x2, double y2, uint32_t edge, uint32_t fill)
{
    // The depths change places with the coordinates, otherwise the extrusion would lean along the
    // wrong axes.
    if (swap_)
        target_->surface(y1, x1, y2, x2, depthY_, depthX_, edge, fill);
    else
        target_->surface(x1, y1, x2, y2, depthX_, depthY_, edge, fill);
}

void SwapXYDrawer::curve(LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21, uint32_t gapColor12,
                         uint32_t gapColor21, int left, int top, int width, int height)
{
    // The curve exchanges the coordinates itself.
    target_->curve(swap_, line1, line2, color12, color21, gapColor12, gapColor21, left, top, width, height);
}

ClipRect SwapXYDrawer::pushClipRect(int x, int y, int width, int height)
{
    // Read before the clip is changed, and already in the surface's orientation, so it is never
    // swapped.
    const ClipRect previous = target_->getClipRect();
    int left = x, top = y;
    // Edges are inclusive: x 10 and width 5 end at 14. The sum is taken in 64 bits and capped, so
    // a huge width cannot overflow.
    int right = static_cast<int>(std::min<long long>(0LL + x + width - 1, 0x7FFFFFFF));
    int bottom = static_cast<int>(std::min<long long>(0LL + y + height - 1, 0x7FFFFFFF));
    // The new edges must be in surface orientation before they are compared with the previous
    // ones.
    if (swap_) {
        std::swap(left, top);
        std::swap(right, bottom);
    }
    target_->setClipRect(std::max(left, previous.left), std::max(top, previous.top),
                         std::min(right, previous.right), std::min(bottom, previous.bottom));
    // Nested clips have to be restored in reverse order.
    return previous;
}

}  // namespace pv

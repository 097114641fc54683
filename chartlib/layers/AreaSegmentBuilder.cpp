#include "chartlib/layers/AreaSegmentBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartlib/draw/raster/MultiLine.h"
#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {

namespace {

// The straight line through two points as the curve fill reads it.
AreaLine lineThrough(double x0, double y0, double x1, double y1)
{
    if (x0 == x1) return AreaLine(kNoValue, x0);
    const double slope = (y0 - y1) / (x0 - x1);
    return AreaLine(slope, y0 - x0 * slope);
}

}  // namespace

// The drawer takes its depths as shifts on the picture (right, up) and
// exchanges them when swapped, while the back shift here runs along the
// layer's own x and y (y down): swapped, that is (-dx, dy) to the drawer.
// Given as (dx, -dy) there, a swapped chart's roofs and base faces fell in
// front of their edge lines, under the fill.
AreaSegmentBuilder::AreaSegmentBuilder(DrawArea* surface, bool swapXY, int runBase, int dx, int dy)
    : drawer_(surface, swapXY, swapXY ? -dx : dx, swapXY ? dy : -dy), runBase_(runBase), dx_(dx), dy_(dy)
{
}

void AreaSegmentBuilder::restart()
{
    count_ = 0;
    pendingStart_ = kNoBase;
}

void AreaSegmentBuilder::advance(int x, int y, int base)
{
    if (count_ == 0) firstX_ = x;
    prevX_ = x;
    prevY_ = y;
    prevBase_ = base;
    ++count_;
}

void AreaSegmentBuilder::drawRoof(int x, int y, uint32_t fill, uint32_t edge)
{
    if (count_ == 0 || !hasDepth()) return;
    drawer_.surface(prevX_, prevY_, x, y, kTransparent, fill);
    drawer_.line(prevX_ + dx_, prevY_ + dy_, x + dx_, y + dy_, edge, 1);
    drawer_.line(prevX_, prevY_, prevX_ + dx_, prevY_ + dy_, edge, 1);
}

bool AreaSegmentBuilder::farSide(int y) const
{
    if (dy_ > 0) return y < runBase_;
    if (dy_ < 0) return y > runBase_;
    return false;
}

void AreaSegmentBuilder::drawBaseFace(int x, int y, uint32_t fill, uint32_t edge)
{
    if (runBase_ == kNoBase) return;
    if (count_ == 0) {
        if (farSide(y)) pendingStart_ = x;
        return;
    }
    // Where the data line crosses the base line.
    const auto crossing = [&] {
        const double d = double(prevY_) - y;
        if (d == 0) return x;
        return static_cast<int>(prevX_ + std::floor(double(prevY_ - runBase_) * (x - prevX_) / d + 0.5));
    };
    const bool wasFar = farSide(prevY_), isFar = farSide(y);
    if (!wasFar && isFar) {
        pendingStart_ = crossing();
    } else if (wasFar && !isFar) {
        const int end = crossing();
        const int start = pendingStart_ == kNoBase ? prevX_ : pendingStart_;
        const double b = runBase_;
        if (end != start) {
            drawer_.surface(start, b, end, b, kTransparent, fill);
            drawer_.line(end, b, end + dx_, b + dy_, edge, 1);
            drawer_.line(start + dx_, b + dy_, end + dx_, b + dy_, edge, 1);
        }
        drawer_.line(start, b, start + dx_, b + dy_, edge, 1);
        pendingStart_ = kNoBase;
    }
}

std::optional<AreaQuad> AreaSegmentBuilder::fillSegment(int x, int y, int base, uint32_t fill, uint32_t edge)
{
    if (count_ == 0) return std::nullopt;
    const int left = std::min(prevX_, x);
    const int top = std::min({prevY_, y, prevBase_, base});
    const int bottom = std::max({prevY_, y, prevBase_, base});
    AreaLine data = lineThrough(prevX_ - left, prevY_ - top, x - left, y - top);
    AreaLine floor = lineThrough(prevX_ - left, prevBase_ - top, x - left, base - top);
    const int width = static_cast<int>(std::min<long long>(std::llabs(0LL + x - prevX_) + 1, 1 << 24));
    const int height = static_cast<int>(std::min<long long>(0LL + bottom - top + 1, 1 << 24));
    drawer_.curve(&data, &floor, fill, fill, fill, fill, left, top, width, height);
    if (count_ == 1) drawer_.line(prevX_, prevBase_, prevX_, prevY_, edge, 1);
    return AreaQuad{prevX_, prevY_, prevBase_, x, y, base};
}

void AreaSegmentBuilder::close(int base, uint32_t fill, uint32_t edge)
{
    if (count_ < 2) return;
    const int lastX = prevX_;
    drawRoof(lastX, base, fill, edge);
    if (hasDepth()) drawer_.line(lastX, base, lastX + dx_, base + dy_, edge, 1);
    drawBaseFace(lastX, runBase_, fill, edge);
}

void AreaSegmentBuilder::drawEndEdges(uint32_t edge)
{
    if (count_ < 2) return;
    drawer_.line(prevX_, prevBase_, prevX_, prevY_, edge, 1);
    if (runBase_ != kNoBase) drawer_.line(firstX_, runBase_, prevX_, runBase_, edge, 1);
}

}  // namespace pv

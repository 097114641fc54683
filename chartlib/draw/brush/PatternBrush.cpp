#include "chartlib/draw/brush/PatternBrush.h"

#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {

namespace {

constexpr int kMaxTileSize = 65535;

int wrap(int64_t v, int size)
{
    int64_t r = v % size;
    if (r < 0) r += size;
    return static_cast<int>(r);
}

}  // namespace

PatternBrush::PatternBrush(const uint32_t colors[], int width, int height, int startX, int startY)
    : startX_(startX), startY_(startY)
{
    if (width < 1 || width > kMaxTileSize || height < 1 || height > kMaxTileSize) return;
    width_ = width;
    height_ = height;
    colors_.assign(colors, colors + static_cast<std::size_t>(width) * height);
}

uint32_t PatternBrush::getColor(int x, int y)
{
    if (colors_.empty()) return kTransparent;
    const int column = wrap(int64_t{x} - startX_, width_);
    const int row = wrap(int64_t{y} - startY_, height_);
    return colors_[static_cast<std::size_t>(row) * width_ + column];
}

}  // namespace pv

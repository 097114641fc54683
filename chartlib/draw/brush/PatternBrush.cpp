#include "chartlib/draw/brush/PatternBrush.h"

#include <algorithm>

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

// The tile index of position p, from the index at the position last asked.
// INT64_MIN: nothing asked yet.
int follow(int64_t p, int64_t& last, int index, int64_t start, int size)
{
    const int64_t before = last;
    last = p;
    if (before != INT64_MIN) {
        if (p == before) return index;
        if (p == before + 1) return index + 1 == size ? 0 : index + 1;
        if (p == before - 1) return index == 0 ? size - 1 : index - 1;
    }
    return wrap(p - start, size);
}

}  // namespace

PatternBrush::PatternBrush(const uint32_t colors[], int width, int height, int startX, int startY)
    : startX_(startX), startY_(startY)
{
    if (width < 1 || width > kMaxTileSize || height < 1 || height > kMaxTileSize) return;
    width_ = width;
    height_ = height;
    colors_.assign(colors, colors + static_cast<std::size_t>(width) * height);
    plain_ = std::all_of(colors_.begin(), colors_.end(), resolvesToItself);
}

uint32_t PatternBrush::getColor(int x, int y)
{
    if (colors_.empty()) return kTransparent;
    column_ = follow(x, lastX_, column_, startX_, width_);
    row_ = follow(y, lastY_, row_, startY_, height_);
    return colors_[static_cast<std::size_t>(row_) * width_ + column_];
}

void PatternBrush::getColorsAcross(int x, int y, bool alongRow, int n, const LineStep&, uint32_t out[])
{
    if (n < 1) return;
    out[0] = getColor(x, y);
    if (colors_.empty()) {
        std::fill(out, out + n, kTransparent);
        return;
    }
    // The run goes on from the first pixel's cell along the tile's row or
    // down its column, wrapping at the tile's edge.
    const uint32_t* line = &colors_[alongRow ? static_cast<std::size_t>(row_) * width_ : column_];
    const std::size_t stride = alongRow ? 1 : width_, size = alongRow ? width_ : height_;
    std::size_t at = alongRow ? column_ : row_;
    for (int i = 1; i < n; ++i) {
        if (++at == size) at = 0;
        out[i] = line[at * stride];
    }
}

}  // namespace pv

#include "chartlib/draw/brush/MetalTextureBrush.h"

#include <algorithm>
#include <climits>

#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

// Thomas Wang's 32-bit integer hash.
uint32_t wangHash(uint32_t k)
{
    k = k * 0x7FFF - 1;
    k ^= k >> 12;
    k *= 5;
    k ^= k >> 4;
    k *= 2057;
    k ^= k >> 16;
    return k;
}

// The window's mean noise is 32768: a sum of 100 x 32768 leaves the colour.
constexpr int64_t kNeutralSum = 3276800;
// A texture moves along the row by up to this many pixels before recounting.
constexpr int kMaxSlide = 49;

}  // namespace

MetalTextureBrush::MetalTextureBrush(DrawArea* surface, uint32_t colour, int size)
    : surface_(surface), colour_(colour), divisor_(INT_MAX)
{
    // Size 0, or one too large to give a divisor, shows no visible noise.
    if (size != 0 && 100000 / size != 0) divisor_ = 10 * (100000 / size);
}

uint32_t MetalTextureBrush::noise(int x, int y)
{
    return wangHash(static_cast<uint32_t>(x) + 65536u * static_cast<uint32_t>(y)) & 0xFFFF;
}

// Columns left of 0 (reached through a transformed brush) wrap around the
// ring instead of indexing before it.
int MetalTextureBrush::slot(int64_t x) const
{
    return static_cast<int>(((x % kWindow) + kWindow) % kWindow);
}

void MetalTextureBrush::fillWindow(int x, int y)
{
    sum_ = 0;
    for (int64_t i = int64_t{x} - (kWindow - 1); i <= x; ++i) {
        const uint32_t n = noise(static_cast<int>(i), y);
        ring_[slot(i)] = n;
        sum_ += n;
    }
}

uint32_t MetalTextureBrush::getColorAcross(int x, int y, const LineStep& step)
{
    const int64_t move = int64_t{x} - lastX_;
    if (y != row_ || lastX_ == kUnset || move > kMaxSlide || move < -kMaxSlide) {
        fillWindow(x, y);
    } else if (move > 0) {
        for (int64_t i = int64_t{lastX_} + 1; i <= x; ++i) {
            const uint32_t n = noise(static_cast<int>(i), y);
            sum_ += int64_t{n} - ring_[slot(i)];
            ring_[slot(i)] = n;
        }
    } else {
        for (int64_t i = lastX_; i > x; --i) {
            const uint32_t n = noise(static_cast<int>(i - kWindow), y);
            sum_ += int64_t{n} - ring_[slot(i)];
            ring_[slot(i)] = n;
        }
    }
    lastX_ = x;
    row_ = y;
    const int64_t d = (sum_ - kNeutralSum) / divisor_;
    const uint32_t c = surface_->resolveColorAcross(colour_, x, y, step);
    if ((c >> 24) == 0xFF) return c;
    uint32_t result = c & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const int64_t v = std::clamp<int64_t>((c >> shift & 0xFF) + d, 0, 255);
        result |= static_cast<uint32_t>(v) << shift;
    }
    return result;
}

}  // namespace pv

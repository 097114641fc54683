/*
 * Maps each pixel through the affine coefficients and returns what the wrapped colour gives at the
 * mapped position, with the line step passed on unchanged.
 */
#include "chartlib/draw/brush/TransformedBrush.h"

#include <algorithm>

#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

int toPixel(int64_t fixed)
{
    // The shift rounds down, so -1 gives pixel -1, not 0; the clamp keeps the cast within int.
    return static_cast<int>(std::clamp<int64_t>(fixed >> 12, INT32_MIN, INT32_MAX));
}

// Products that would overflow are held at the 64-bit range.
int64_t affine(int64_t x, int64_t p, int64_t y, int64_t q, int64_t r)
{
    __int128 v = static_cast<__int128>(x) * p + static_cast<__int128>(y) * q + r;
    if (v > INT64_MAX) return INT64_MAX;
    if (v < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(v);
}

}  // namespace

uint32_t TransformedBrush::getColorAcross(int x, int y, const LineStep& step)
{
    return surface_->resolveColorAcross(colour_, toPixel(affine(x, k_.a, y, k_.b, k_.c)),
                                        toPixel(affine(x, k_.d, y, k_.e, k_.f)), step);
}

}  // namespace pv

#pragma once
// The compositing arithmetic every painter uses. Transparency t is the top
// byte (0 opaque, 255 clear); all divisions are integer and truncate.

#include <cstdint>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/CoverageRecords.h"

namespace pv {

namespace detail {
inline uint32_t weightedChannels(uint32_t top, uint32_t wTop, uint32_t bottom, uint32_t wBottom,
                                 uint32_t w)
{
    uint32_t r = ((top >> 16 & 0xFF) * wTop + (bottom >> 16 & 0xFF) * wBottom) / w;
    uint32_t g = ((top >> 8 & 0xFF) * wTop + (bottom >> 8 & 0xFF) * wBottom) / w;
    uint32_t b = ((top & 0xFF) * wTop + (bottom & 0xFF) * wBottom) / w;
    return r << 16 | g << 8 | b;
}
}  // namespace detail

// "Over": top composited onto bottom.
inline uint32_t blendOver(uint32_t top, uint32_t bottom)
{
    uint32_t tTop = top >> 24, tBottom = bottom >> 24;
    uint32_t wTop = 255 * (255 - tTop);
    uint32_t wBottom = (255 - tBottom) * tTop;
    uint32_t w = wTop + wBottom;
    uint32_t t = (65025 - w) / 255;
    if (t == 255) return kTransparent;
    return t << 24 | detail::weightedChannels(top, wTop, bottom, wBottom, w);
}

// Codes from 0xFF800000 up would read as coverage handles in a cell; as
// colours they are fully transparent, so they are stored as kTransparent.
inline uint32_t storable(uint32_t c) { return c >= CoverageRecords::kHandleBase ? kTransparent : c; }

// "Over" with the result transparency tTop x tBottom / 255. An opaque bottom
// (the common case) has the constant weight sum 65025.
inline uint32_t blendOnto(uint32_t top, uint32_t bottom)
{
    uint32_t tTop = top >> 24, tBottom = bottom >> 24;
    uint32_t wTop = 255 * (255 - tTop);
    if (tBottom == 0) return detail::weightedChannels(top, wTop, bottom, 255 * tTop, 65025);
    uint32_t wBottom = (255 - tBottom) * tTop;
    uint32_t t = tTop * tBottom / 255;
    return t << 24 | detail::weightedChannels(top, wTop, bottom, wBottom, wTop + wBottom);
}

// A pixel over an opaque cell: the weights of blendOnto reduce to
// (top x (255 - t) + cell x t) / 255 per channel, which also gives the top
// for t = 0 and the cell for t = 255 (a clear pixel, skipped). Red and blue
// share one multiply in the two 16-bit halves of a word (255 x 255 fits), and
// x / 255 is (x + 1 + (x >> 8)) >> 8, exact up to 255 x 255.
inline uint32_t overOpaque(uint32_t top, uint32_t cell)
{
    constexpr uint32_t kRedBlue = 0x00FF00FF;
    const uint32_t t = top >> 24, o = 255 - t;
    uint32_t rb = (top & kRedBlue) * o + (cell & kRedBlue) * t;
    uint32_t g = (top >> 8 & 0xFF) * o + (cell >> 8 & 0xFF) * t;
    rb = (rb + 0x00010001 + (rb >> 8 & kRedBlue)) >> 8 & kRedBlue;
    g = (g + 1 + (g >> 8)) >> 8;
    return rb | g << 8;
}

// blendAt once the colour is resolved.
inline uint32_t blendResolved(uint32_t cell, uint32_t r)
{
    const uint32_t tTop = r >> 24;
    if ((cell >> 24) == 255 || tTop == 0) return storable(r);
    if (tTop == 255) return cell;
    if ((cell >> 24) == 0) return overOpaque(r, cell);
    return blendOnto(r, cell);
}

// Weighted mean of two colours, rounded.
inline uint32_t mixColors(uint32_t a, uint32_t wa, uint32_t c, uint32_t wc)
{
    uint32_t sum = wa + wc;
    if (sum == 0) return kTransparent;
    uint32_t h = sum / 2;
    uint32_t t = (wa * (a >> 24) + wc * (c >> 24) + h) / sum;
    if (t > 254) return kTransparent;
    uint32_t r = (wa * (a >> 16 & 0xFF) + wc * (c >> 16 & 0xFF) + h) / sum;
    uint32_t g = (wa * (a >> 8 & 0xFF) + wc * (c >> 8 & 0xFF) + h) / sum;
    uint32_t b = (wa * (a & 0xFF) + wc * (c & 0xFF) + h) / sum;
    return t << 24 | r << 16 | g << 8 | b;
}

// Each byte within 10 of the other's.
inline bool colorsClose(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 32; shift += 8) {
        int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        if (d > 10 || d < -10) return false;
    }
    return true;
}

inline int countMaskBits(uint32_t m) { return __builtin_popcount(m & 0xFFFF); }

}  // namespace pv

#pragma once
// The compositing arithmetic every painter uses. Transparency t is the top
// byte (0 opaque, 255 clear); all divisions are integer and truncate.

#include <cstdint>

#include "chartlib/draw/surface/ColorCodes.h"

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

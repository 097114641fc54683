#pragma once

#include "chartlib/draw/image/OutputPalette.h"

#include <memory>
#include <vector>

namespace pv {

// A type-0 wireless bitmap: one value a pixel, row-major, 1 = white.
struct WbmpImage {
    int type = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// A new image filled with value, or null when it cannot be allocated.
std::unique_ptr<WbmpImage> newWbmpImage(int width, int height, int value);

// 1-bit conversion of resolved pixels: white when R + G + B passes 382,
// with the dither method applied to the sum.
std::unique_ptr<WbmpImage> wbmpFromPixels(const PixelRows& pixels, int ditherMethod);

using WbmpPutByte = void (*)(int byte, void* context);
using WbmpGetByte = int (*)(void* context);  // next byte 0..255, negative at the end

// Multi-byte integers: 7 bits a byte, most significant group first.
void writeWbmpInt(int value, WbmpPutByte putByte, void* context);
int readWbmpInt(WbmpGetByte getByte, void* context);  // -1 at end or overflow
int skipWbmpHeaderFields(WbmpGetByte getByte, void* context);

// Writes the image; returns 0.
int encodeWbmpStream(const WbmpImage& image, WbmpPutByte putByte, void* context);
// Reads an image; returns 0, or -1 for a bad type, a truncated file, a zero or
// oversized image or an allocation failure (result is then left empty).
int decodeWbmpStream(WbmpGetByte getByte, void* context, std::unique_ptr<WbmpImage>& result);

}  // namespace pv

#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace pv {

// Reads image number imageNumber (counted from 1) of a GIF file into width x
// height ARGB pixels: the transparent index becomes 0xFF000000, other colours
// are opaque. Returns false for anything but a complete, valid image: wrong
// signature, truncated data, bad sizes or code sizes, LZW codes past the
// table, indexes past the colour table. Never throws.
bool decodeGifFile(std::FILE* file, int imageNumber, int& width, int& height,
                   std::vector<uint32_t>& pixels);

}  // namespace pv

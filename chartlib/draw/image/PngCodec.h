#pragma once

#include "chartlib/draw/image/OutputPalette.h"

#include <cstdio>
#include <vector>

namespace qtz {
class ostream;
}

namespace pv {

// Writes resolved pixels as PNG through the library's write callback: a
// palette image when the palette builder allows, else 8-bit RGB, or RGBA
// when the transparent colour is -1. False on a library, write or
// allocation failure.
bool encodePng(::qtz::ostream& stream, const PixelRows& pixels, const PaletteSettings& settings,
               bool interlace);

// Writes width x height pixels as 8-bit RGBA without interlace; flips the
// transparency byte of the given pixels in place into alpha.
bool encodePngBuffer(::qtz::ostream& stream, uint32_t* pixels, int width, int height);

// Reads a PNG file into width x height ARGB cells (fully transparent pixels
// as exactly 0xFF000000). False for anything but a complete, valid image.
bool decodePng(std::FILE* file, int& width, int& height, std::vector<uint32_t>& pixels);

}  // namespace pv

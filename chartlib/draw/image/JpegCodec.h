#pragma once

#include "chartlib/draw/image/OutputPalette.h"

#include <cstdio>
#include <vector>

namespace qtz {
class ostream;
}

namespace pv {

// Writes resolved pixels as a JPEG (transparency ignored) through the
// engine's own destination. quality below 0 keeps the library default;
// progressive selects the simple progressive scan script. False on a library,
// write or allocation failure.
bool encodeJpeg(::qtz::ostream& stream, const PixelRows& pixels, int quality, bool progressive);

// Decodes a JPEG file completely into width x height opaque cells; false for
// a library error or a file that ends early.
bool decodeJpeg(std::FILE* file, int& width, int& height, bool& progressive,
                std::vector<uint32_t>& pixels);

}  // namespace pv

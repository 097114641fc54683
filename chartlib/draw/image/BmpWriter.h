#pragma once

#include "chartlib/draw/image/OutputPalette.h"

namespace qtz {
class ostream;
}

namespace pv {

// Writes an uncompressed BMP, rows bottom-up: 8-bit when indexed is given,
// else 24-bit. Returns false when the stream cannot take the bytes.
bool writeBmp(::qtz::ostream& stream, const PixelRows& pixels, const IndexedImage* indexed);

}  // namespace pv

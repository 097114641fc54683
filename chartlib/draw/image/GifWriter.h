#pragma once

#include <cstdint>

namespace qtz {
class ostream;
}

namespace pv {

// Writes a single-image GIF (87a, or 89a when a transparent index is given)
// of an indexed image. Palette entries are 0x00RRGGBB.
void writeGif(::qtz::ostream& stream, const uint8_t* indexes, int width, int height,
              const uint32_t* palette, int colorCount, bool interlace, int backgroundIndex,
              int transparentIndex);

// Writes the LZW data sub-blocks of one image (without the terminator).
void gifLzwEncode(int initialCodeWidth, ::qtz::ostream& stream, const uint8_t* indexes,
                  long pixelCount);

}  // namespace pv

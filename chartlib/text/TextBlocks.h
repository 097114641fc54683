#pragma once
// createTextBlocks: the entry through which the surface's text operations
// build every text: decodes it, holds the sizes in range, builds the
// top-level block under the font lock and lays it out. The caller owns the
// result (destroy, or the surface's close).

#include <cstdint>

#include "chartlib/text/TTFText.h"

namespace pv {

TTFText* createTextBlocks(DrawArea* surface, const char* text, const char* font, int faceIndex,
                          double height, double width, double angle, bool vertical, int aaMode,
                          int maxWidth, int maxLines);
TTFText* createTextBlocksW(DrawArea* surface, const wchar_t* text, const char* font, int faceIndex,
                           double height, double width, double angle, bool vertical, int aaMode,
                           int maxWidth, int maxLines);

}  // namespace pv

#pragma once
// What the SVG writer reads of fonts: the family name a font file stores,
// for the glyph runs' faces (SvgFontInfo, beside the vector output's
// interface).

#include <string>

#include "chartlib/draw/surface/DrawSVG.h"

namespace pv {

// The family name stored in a font file ("" when it cannot be read).
std::string svgFontFamilyOfFile(const char* path);

}  // namespace pv

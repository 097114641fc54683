#pragma once
// What the SVG writer needs of laid-out text: a narrow form of the text
// layer's glyph items, so that the writer does not depend on the font
// driver. The text layer fills these from its own glyph items and faces.

#include <cstdint>
#include <string>

namespace pv {

// The face a glyph was rendered with.
struct SvgFontInfo {
    std::string family;  // family name from the font file ("Liberation Sans" ...)
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
};

// One glyph of a laid-out run.
struct SvgGlyphItem {
    char16_t code = 0;                 // UTF-16 code unit
    const SvgFontInfo* face = nullptr; // null: the item has no glyph
    uint32_t color = 0xFFFFFFFF;       // 0xFFFFFFFF (-1): the default colour
    double x = 0, y = 0;               // pen position, y up
    int xOffset = 0, yOffset = 0;      // whole-pixel offsets
};

// The family name stored in a font file ("" when it cannot be read).
std::string svgFontFamilyOfFile(const char* path);

}  // namespace pv

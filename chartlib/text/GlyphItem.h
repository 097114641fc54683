#pragma once
// GlyphItem: one character of a laid-out run, or an advance item (a pending
// pen move from the mark-up) when it has no glyph.

#include <cstdint>

#include "chartlib/text/FontFace.h"

namespace pv {

inline constexpr uint16_t kAdvanceItemCode = 0xFFFF;

struct GlyphItem {
    uint16_t code = 0;
    FontFace* face = nullptr;    // a reference is held
    int aaMode = 0;
    FontGlyph* glyph = nullptr;  // a reference is held; none for an advance item
    int ascent = 0, descent = 0, gap = 0;
    uint32_t color = 0xFFFFFFFFu;  // -1: the colour given when drawing
    uint32_t bgColor = 0xFF000000u;
    int underline = 0;
    // Pen position of the character and after it; y grows upwards.
    double x = 0, y = 0, nextX = 0, nextY = 0;
    // Extra offset in pixels; an advance item keeps its advance and
    // advance-to position here.
    int xOffset = 0, yOffset = 0;
};

}  // namespace pv

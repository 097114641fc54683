#pragma once
// PlacedWeights: one glyph's drawing weights (glyphWeight levels, already
// turned as they land) at a place on a surface, blended there directly.
// Text whose glyphs cover no cell twice, or only in plain drawing order,
// needs no mask gathered over its box: each glyph blends where it lands.

#include <cstddef>
#include <cstdint>

namespace pv {

struct PlacedWeights {
    const uint8_t* weights;  // down rows of across weights, then eight bytes more to read
    int across, down;
    long long x, y;   // surface cell of the first weight
    uint32_t colour;  // plain: below kTransparent
};

// Blends each block's colour at its weights onto the surface, block after
// block, inside the clip rectangle: each blend starts from the cell the
// previous one left, as drawGlyphs paints glyph by glyph.
void blendPlacedWeights(class DrawAreaImpl& surface, const PlacedWeights blocks[], size_t count);

}  // namespace pv

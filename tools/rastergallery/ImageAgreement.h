#pragma once
// How closely two renderings of one page agree: the raster drawing and an
// independent renderer's picture of its SVG. Both are seen on white, as a
// viewer shows them.

#include <string>

#include "tools/rastergallery/GalleryPng.h"

namespace gallery {

// Runs a shell command with its output discarded; true when it succeeded.
bool runQuiet(const std::string& command);

struct Agreement {
    bool comparable = false;  // same size
    // Root mean square difference of the colour channels (0-1), with both
    // pictures blurred: each pixel the mean of the box reaching
    // kAgreementBlur pixels around it. Renderers place glyphs and
    // anti-aliased edges a pixel or two apart; the blur keeps where ink is
    // and how much, not its exact edges (at 6 pixels a text page's noise
    // drops to half of what a wrongly painted block adds).
    double blurred = 0;
    // The same over the worst tile of kAgreementTile pixels square: a shape
    // missing or misplaced in one corner shows here, where the mean over a
    // whole page would hide it.
    double worstTile = 0;
    int worstX = 0, worstY = 0;  // the worst tile's top left corner
};

inline constexpr int kAgreementBlur = 6;
inline constexpr int kAgreementTile = 32;

Agreement compareRenderings(const Rgba& raster, const Rgba& rendered);

}  // namespace gallery

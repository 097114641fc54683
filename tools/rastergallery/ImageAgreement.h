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

// Where the two renderings paint, point by point. Sample points lie every
// kCoverageStep pixels over a box of the picture; a point counts where the
// raster's square reaching kCoverageReach pixels around it is painted
// throughout or clear throughout (an anti-aliased edge otherwise, which the
// two renderers place apart). Painted means more than kPaintedLevel of 255
// off white in some channel, both pictures seen on white. A point agrees
// when the other rendering paints its centre alike and, where painted, has
// a square painted throughout at most a pixel away whose mean colour lies
// within kCoverageColour of 255 of the raster square's in every channel:
// edges inside the paint (between colours, a pattern's cells, a dash's
// end) a pixel apart pass, a missing or wrongly coloured fill does not.
// Alike takes the other rendering's pixels up to kRoundingLevels across the
// painted level on the raster's side: the raster truncates at each colour
// it lays over another where a renderer rounds, so a light veil over a
// light translucent colour (a text box's raised border) may come out a
// level or two darker in the pixels, right at the painted level.
struct Box {
    int left, top, right, bottom;  // right and bottom excluded
};

struct Coverage {
    bool comparable = false;  // same size
    int sampled = 0;          // points that count
    int painted = 0;          // of them, painted in the raster
    int disagreeing = 0;
    int firstX = -1, firstY = -1;  // the first disagreeing point
};

inline constexpr int kCoverageStep = 2;
inline constexpr int kCoverageReach = 2;
inline constexpr int kPaintedLevel = 24;
inline constexpr int kRoundingLevels = 2;
inline constexpr int kCoverageColour = 48;

Coverage compareCoverage(const Rgba& raster, const Rgba& rendered, const Box& region);

}  // namespace gallery

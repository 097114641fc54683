#pragma once
// GlyphRunMask: the coverage of glyph runs in one plain colour, cut to the
// eight drawing levels and gathered over the runs' bounding box, turned by a
// right angle, so that the surface blends it row by row. The glyphs stand
// for glyphs drawn on a clear layer that is then composited onto the surface
// (turned text): the glyphs covering one cell blend with each other first.
// Such cells leave the mask (weight 0) and all their levels, the first one
// first, wait in a list in drawing order. Cells only the blank fringe of a
// glyph reaches hold level 0, which blends to the cell itself. When no two
// glyphs share a cell, placeApart hands each glyph's turned weights to be
// blended where it lands, with no mask at all.
//
// Use: 1. reset; 2. addRun for each run, in drawing order (false: a glyph of
// another colour or a colour that needs resolving per pixel; the caller then
// paints another way); 3. placeApart, or build, cut to a rectangle and
// placed; 4. read the rows and later().

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chartlib/text/GlyphItem.h"
#include "chartlib/text/PlacedWeights.h"

namespace pv {

// Where gathered glyphs land: a turn by quarterTurns counter-clockwise on
// screen of a layer width x height, drawn with the bounding box of the
// turned image at (x, y).
struct GlyphPlacement {
    int quarterTurns = 0;
    int width = 0, height = 0;
    int x = 0, y = 0;
};

class GlyphRunMask {
public:
    // A level of a cell that two glyphs cover (every level of such a cell).
    struct Later {
        int x, y;
        uint8_t weight;
    };

    void reset();
    bool addRun(const GlyphItem items[], int first, int end, int x, int y, uint32_t colour);
    // Lays the glyphs into the mask, cut to [left, right] x [top, bottom]
    // (before the placement) and placed. False when the cut box would hold
    // more than maxCells cells, or more than maxCells / 4 levels land on
    // shared cells.
    bool build(long long left, long long top, long long right, long long bottom, long long maxCells,
               const GlyphPlacement& placement);

    // When no two glyphs cover one cell, each lies whole inside the cut box
    // and has its weights turned beforehand, lists each glyph's weights
    // where build would place them; blended one after the other they give
    // the mask's cells. False otherwise (and for runs of more than
    // kMaxApartGlyphs glyphs, whose pairs may all need checking).
    bool placeApart(long long left, long long top, long long right, long long bottom,
                    const GlyphPlacement& placement, std::vector<PlacedWeights>& out) const;
    static constexpr size_t kMaxApartGlyphs = 64;

    uint32_t colour() const { return colour_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const uint8_t* row(int r) const { return &weights_[static_cast<size_t>(r) * width_]; }
    // The columns [first, end) of row r outside which all weights are 0.
    int rowFirst(int r) const { return spans_[2 * static_cast<size_t>(r)]; }
    int rowEnd(int r) const { return spans_[2 * static_cast<size_t>(r) + 1]; }
    const std::vector<Later>& later() const { return later_; }

private:
    struct Placed {
        const FontGlyph* glyph;
        long long left, top;
    };
    std::vector<Placed> placed_;
    std::vector<uint8_t> weights_;
    std::vector<uint8_t> shared_;  // cells that went to the list
    std::vector<int> spans_;
    std::vector<Later> later_;
    uint32_t colour_ = 0;
    bool haveColour_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// The thread's mask for text turned by right angles. Its size after a text
// is drawn is what the text's mask cost.
GlyphRunMask& quarterTurnMask();

// Blends the mask's colour at its weights onto the surface, inside its clip
// rectangle, cell for cell as drawGlyphs does glyph by glyph, and then the
// shared cells as a layer composited there (DrawAreaText.cpp).
void paintGlyphRunMask(class DrawAreaImpl& surface, const GlyphRunMask& mask);

// Asks for the surface cells of the box (x, y, width x height), cut to the
// clip rectangle, ahead of painting it: labels land at scattered places, so their
// cells are rarely in the cache, and the loads then overlap with gathering
// the glyphs. Large boxes ask for their first rows only.
void prefetchCells(const class DrawAreaImpl& surface, long long x, long long y, long long width, long long height);

}  // namespace pv

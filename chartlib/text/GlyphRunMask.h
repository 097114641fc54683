#pragma once
// GlyphRunMask: the coverage of glyph runs in one plain colour, cut to the
// eight drawing levels and gathered over the runs' bounding box, so that the
// surface blends it row by row instead of glyph by glyph. A cell that two
// glyphs cover keeps the first glyph's level; the later levels wait in a list
// in drawing order, because each blend starts from the cell the previous one
// left. Cells only the blank fringe of a glyph reaches hold level 0, which
// blends to the cell itself.
//
// A layered placement stands for glyphs drawn on a clear layer that is then
// composited onto the surface (turned text): there the glyphs covering one
// cell blend with each other first. Such cells leave the mask (weight 0) and
// all their levels, the first one first, go to the list.
//
// Use: 1. reset; 2. addRun for each run, in drawing order (false: a glyph of
// another colour or a colour that needs resolving per pixel; the caller then
// paints glyph by glyph); 3. build, cut to a rectangle and placed; 4. read
// the rows and later().

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chartlib/text/GlyphItem.h"
#include "chartlib/text/PlacedWeights.h"

namespace pv {

// Where gathered glyphs land: a turn by quarterTurns counter-clockwise on
// screen of a surface width x height, drawn with the bounding box of the
// turned image at (x, y). The default places them as they are.
struct GlyphPlacement {
    int quarterTurns = 0;
    int width = 0, height = 0;
    int x = 0, y = 0;
    bool layered = false;
};

class GlyphRunMask {
public:
    // A level that lands on a cell already covered by an earlier glyph
    // (layered: every level of such a cell).
    struct Later {
        int x, y;
        uint8_t weight;
    };

    void reset();
    bool addRun(const GlyphItem items[], int first, int end, int x, int y, uint32_t colour);
    // Lays the glyphs into the mask, cut to [left, right] x [top, bottom]
    // (before the placement) and placed. False when the cut box would hold
    // more than maxCells cells, or when a layered placement has more than
    // maxCells / 4 levels on shared cells.
    bool build(long long left, long long top, long long right, long long bottom, long long maxCells,
               const GlyphPlacement& placement = {});

    // When no two glyphs cover one cell, each lies whole inside the cut box
    // and has its weights turned beforehand, lists each glyph's weights
    // where build would place them; blended one after the other they give
    // the mask's cells. False otherwise (and for runs of more than
    // kMaxApartGlyphs glyphs, which every pair is checked for).
    bool placeApart(long long left, long long top, long long right, long long bottom,
                    const GlyphPlacement& placement, std::vector<PlacedWeights>& out) const;
    static constexpr size_t kMaxApartGlyphs = 64;

    uint32_t colour() const { return colour_; }
    bool layered() const { return layered_; }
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
    std::vector<uint8_t> shared_;  // layered: cells that went to the list
    std::vector<int> spans_;
    std::vector<Later> later_;
    uint32_t colour_ = 0;
    bool haveColour_ = false;
    bool layered_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// Blends the mask's colour at its weights onto the surface, inside its clip
// rectangle, cell for cell as drawGlyphs does glyph by glyph
// (DrawAreaText.cpp).
void paintGlyphRunMask(class DrawAreaImpl& surface, const GlyphRunMask& mask);

// Asks for the surface cells of the box (x, y, width x height), cut to the
// surface, ahead of painting it: labels land at scattered places, so their
// cells are rarely in the cache, and the loads then overlap with building
// the glyph mask. Large boxes ask for their first rows only.
void prefetchCells(const class DrawAreaImpl& surface, long long x, long long y, long long width, long long height);

}  // namespace pv

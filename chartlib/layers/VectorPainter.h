#pragma once
// VectorPainter: draws the arrows of one data set, all of one style and one
// set of colours. A crowded layer soon covers much of its clip in its colour,
// and an opaque arrow drawn over cells that already hold its colour changes
// none of them. Where the layer is crowded and draws in one opaque colour,
// the painter keeps a grid of tiles, each known to be full (every cell holds
// the colour, to within a level per channel) or open. An arrow over full
// tiles only is left out; one that crosses open tiles is drawn clipped to
// the box of its stretches over them, its head only where it reaches a cell
// not holding exactly the colour. Every cell then stays within a level
// of what drawing every arrow gives, at the cost of the arrows that can
// still show.

#include <cstdint>
#include <functional>
#include <vector>

#include "chartlib/layers/ArrowStyle.h"

namespace pv {

class DrawArea;
class DrawAreaImpl;

class VectorPainter {
public:
    // The style must outlive the painter; arrowCount is how many arrows the
    // caller may draw, which decides whether tracking the tiles pays.
    VectorPainter(DrawArea* area, const ArrowStyle& style, int stemWidth, uint32_t headFill, uint32_t headEdge,
                  uint32_t stemFill, uint32_t stemEdge, long arrowCount);

    // An arrow as ArrowStyle::drawArrow draws it, left out or clipped where
    // it could change no cell by more than a level.
    void draw(int x, int y, double direction, double length);
    // True once every cell of the clip holds the colour (to a level): no
    // later arrow of this painter can change the picture by more.
    bool saturated() const { return tracking() && progress_.openTiles == 0; }
    // Arrows left out so far.
    long skipped() const { return progress_.skipped; }

    // One item's arrow in screen pixels.
    struct Arrow {
        int x, y;
        double direction, length;
    };
    // An item's arrow, false when it has none.
    using ArrowAt = std::function<bool(long item, Arrow& arrow)>;
    // For a crowded layer of count items: draws a sample spread over all of
    // them first, which covers the clip far sooner than the items in order
    // when it can be covered at all. True when the sample left the painter
    // saturated: every arrow drawn over that, in any order, could change no
    // cell by more than a level. Otherwise the cells and tiles are put back
    // as they were and false is returned: the caller draws every item in
    // order, so a layer that does not cover its clip is drawn as ever.
    bool saturateFromSample(long count, const ArrowAt& arrowAt);

private:
    struct TileRange {
        int x0, y0, x1, y1;
    };
    // A stretch along the arrow, in pixels from its start, and the tiles under it.
    struct Stretch {
        double from, to;
        TileRange tiles;
    };
    bool tracking() const { return cells_ != nullptr; }
    // What the painter knows of its tiles and the arrows it left out: put
    // back whole, with the clip's cells, when a sample falls short.
    struct Progress {
        std::vector<uint8_t> full;
        // Per tile, how many of its cells (row by row) are known to hold the colour.
        std::vector<uint16_t> checked;
        // Summed counts of tiles not full, (columns_ + 1) x (rows_ + 1).
        std::vector<int> sums;
        // The first row of tiles whose sums are out of date (rows_ when none):
        // a tile filling up changes the sums of its row and those below only.
        int staleRow = 0;
        int openTiles = 0;
        long skipped = 0;
    };
    struct Saved {
        std::vector<uint32_t> cells;
        Progress progress;
    };
    // False when the clip is too large to copy, or a cell of it holds a
    // coverage record, which the cells alone cannot put back.
    bool save(Saved& s) const;
    void restore(const Saved& s);
    bool tileFull(int tx, int ty);
    bool nearColour(uint32_t cell) const;
    void refreshSums();
    int openTilesIn(const TileRange& r) const;
    // The tiles under a screen box, false when it misses the clip.
    bool tilesUnder(double minX, double minY, double maxX, double maxY, TileRange& r) const;
    // An arrow in its own frame: its start, the unit vectors along it and
    // across it, how far across its pixels reach, and the stretch along it
    // (from its start toward its tip) that lies over the clip.
    struct Frame {
        double x, y, ux, uy, vx, vy, acrossMin, acrossMax, from, to;
    };
    // True when the arrow surely lies over full tiles only or off the clip:
    // a box around it found without the exact sine and cosine.
    bool surelyCovered(int x, int y, double direction, const ArrowStyle::Extent& e);
    // False when no part of the arrow lies over the clip.
    bool frameOf(int x, int y, double direction, const ArrowStyle::Extent& e, Frame& f) const;
    struct Box {
        double minX, minY, maxX, maxY;
    };
    // The screen box of the arrow's part from .. to along it and acrossMin .. acrossMax across it.
    static Box boxOf(const Frame& f, double from, double to, double acrossMin, double acrossMax);
    // The tiles under the stretch from .. to of the arrow, false when it misses the clip.
    bool stretchTiles(const Frame& f, double from, double to, TileRange& r) const;
    // Calls visit(stretch) for each stretch of about stretch pixels in from .. to that lies over the clip.
    template <typename F>
    void eachStretch(const Frame& f, double from, double to, double stretch, F visit) const;
    // True when the arrow's head may change a cell of the box x0 .. x1,
    // y0 .. y1: it reaches a cell there not holding exactly the colour.
    bool headShows(const Frame& f, double length, int x0, int y0, int x1, int y1) const;
    // Looks again at the tiles under the open stretches after the arrow is drawn there.
    void recheckTiles();

    DrawArea* area_;
    DrawAreaImpl* cells_ = nullptr;
    const ArrowStyle& style_;
    int stemWidth_;
    uint32_t headFill_, headEdge_, stemFill_, stemEdge_;
    uint32_t colour_ = 0;
    int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
    // The clip's centre and the radius of its circumcircle.
    double centreX_ = 0, centreY_ = 0, reach_ = 0;
    int columns_ = 0, rows_ = 0;
    Progress progress_;
    // The tiles under each open stretch of the arrow being drawn.
    std::vector<TileRange> openStretches_;
    // Tiles already looked at for the arrow just drawn.
    std::vector<uint32_t> seen_;
    uint32_t seenMark_ = 0;
};

}  // namespace pv

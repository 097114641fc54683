#pragma once
// AreaSegmentBuilder: paints one run of consecutive points of an area data
// set in the layer's own orientation: the fill between the data line and a
// base, and in 3-D the roof along the data line, the base face where the
// area lies beyond the base line, and the end face.
//
// Per point, in this order: drawRoof, drawBaseFace, fillSegment, advance;
// at the run's end close, then drawEndEdges.

#include <cstdint>
#include <optional>

#include "chartlib/layers/SwapXYDrawer.h"

namespace pv {

// The corners of a filled segment: previous point, point, and their bases.
struct AreaQuad {
    int px, py, pbase, x, y, base;
};

class AreaSegmentBuilder {
public:
    static constexpr int kNoBase = static_cast<int>(0x80000001u);

    // runBase kNoBase: the run has no base face or base edge; (dx, dy) is
    // the pixel shift of the back of the area (dy negative is upward).
    AreaSegmentBuilder(DrawArea* surface, bool swapXY, int runBase, int dx, int dy);

    // Starts a new run with the same base and depth.
    void restart();
    void drawRoof(int x, int y, uint32_t fill, uint32_t edge);
    void drawBaseFace(int x, int y, uint32_t fill, uint32_t edge);
    std::optional<AreaQuad> fillSegment(int x, int y, int base, uint32_t fill, uint32_t edge);
    void advance(int x, int y, int base);
    void close(int base, uint32_t fill, uint32_t edge);
    // The right edge at the last point, and the edge along the run's base.
    void drawEndEdges(uint32_t edge);

    int pointCount() const { return count_; }
    int lastBase() const { return prevBase_; }

private:
    bool hasDepth() const { return dx_ != 0 || dy_ != 0; }
    bool farSide(int y) const;

    SwapXYDrawer drawer_;
    int runBase_;
    int dx_, dy_;
    int firstX_ = 0;
    int prevX_ = 0, prevY_ = 0, prevBase_ = 0;
    int pendingStart_ = kNoBase;
    int count_ = 0;
};

}  // namespace pv

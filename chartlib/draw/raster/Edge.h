#pragma once
// Edges of plain (whole-pixel) shapes: Bresenham lines and pieces of an
// ellipse's midpoint outline, each reporting its own pixels per row.

#include <cstdint>
#include <memory>

#include "chartlib/draw/raster/EdgeSpan.h"
#include "chartlib/draw/raster/EllipseRunTable.h"

namespace pv {

class DrawAreaImpl;

class Edge {
public:
    virtual ~Edge() = default;
    virtual int top() const = 0;
    virtual int bottom() const = 0;
    // True for top <= row < bottom: an edge never covers its bottom row.
    bool covers(int row) const { return top() <= row && row < bottom(); }
    virtual PixelRun spanAt(int row) const = 0;
    // Paints the edge's own pixels in its colour.
    virtual void drawOutline(DrawAreaImpl& surface) const = 0;
};

// A Bresenham line between whole-pixel end points, one run per row. Its
// outline leaves out the end point's pixel, so a closed outline paints every
// vertex once. Runs are computed per row in closed form, which gives the
// pixels of the step-by-step walk without storing a run for every row.
class LineEdge : public Edge {
public:
    LineEdge(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t colour);
    int top() const override { return static_cast<int>(minY_); }
    int bottom() const override { return static_cast<int>(maxY_); }
    PixelRun spanAt(int row) const override;
    void drawOutline(DrawAreaImpl& surface) const override;

private:
    // First step (0 .. dx) of the shallow walk whose row offset is j.
    int64_t firstStepOfRow(int64_t j) const;

    uint32_t colour_;
    int64_t maxY_, minY_;
    int64_t x2_, y2_;
    bool steep_;
    int64_t startX_, startY_;  // the walk's start: smaller y (steep) or smaller x
    int64_t dx_, dy_;
    int64_t minorStep_;  // +1 or -1 toward the other end on the minor axis
};

// A piece of an ellipse between two points (offsets from the centre, y up)
// that does not pass the top or bottom apex. Without `reversed` the outline
// includes the start point's pixel and leaves out the end point's; with it the
// other way round.
class EllipseEdge : public Edge {
public:
    EllipseEdge(int cx, int cy, std::shared_ptr<const EllipseRunTable> runs, int x1, int y1, int x2,
                int y2, uint32_t colour, bool reversed);
    int top() const override { return top_; }
    int bottom() const override { return bottom_; }
    PixelRun spanAt(int row) const override;
    void drawOutline(DrawAreaImpl& surface) const override;

private:
    const EllipseRun& runAt(int offsetY) const;
    // Paints offsets from a to b inclusive on the row of offset y.
    void paintOffsets(DrawAreaImpl& surface, int a, int b, int y) const;

    uint32_t colour_;
    int cx_, cy_;
    int x1_, y1_, x2_, y2_;  // x as absolute values
    std::shared_ptr<const EllipseRunTable> runs_;
    bool left_;
    int top_, bottom_;
    bool reversed_;
};

}  // namespace pv

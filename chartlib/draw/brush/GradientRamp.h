#pragma once
// Where a pixel falls along a 256-entry colour table. Positions are kept in
// 12-bit fixed point: a step of kGradientOne moves one entry.

#include <cstdint>

#include "chartlib/draw/brush/GradientTable.h"

namespace pv {

class DrawArea;

// Steps of a linear ramp, in table entries per pixel x 4096.
struct RampSteps {
    int64_t x = 0;
    int64_t y = 0;
};

// Entry 0 at (x0, y0), entry 255 at (x1, y1). A ramp of zero length stays at
// entry 0.
RampSteps stepsBetween(double x0, double y0, double x1, double y1);
// One entry per scale pixels in the direction of t (radians; 0 runs down).
// A scale of 0 or less counts as 1.
RampSteps stepsAlong(double t, double scale);

// A linear ramp from an origin; periodic ramps repeat the table, others hold
// its ends.
class LinearRamp {
public:
    LinearRamp(RampSteps steps, int originX, int originY, bool periodic)
        : steps_(steps), originX_(originX), originY_(originY), periodic_(periodic)
    {
    }
    int entry(int x, int y) const;
    // The entries of the n pixels from (x, y) on along a row (alongRow) or
    // down a column, as entry() gives them.
    void entries(int x, int y, bool alongRow, int n, uint32_t out[]) const;
    // True when entry() stays along a row (alongRow) or down a column.
    bool flatAlong(bool alongRow) const { return (alongRow ? steps_.x : steps_.y) == 0; }

private:
    // The entry at position v.
    int entryAt(int64_t v) const;

    RampSteps steps_;
    int64_t originX_, originY_;
    bool periodic_;
};

// A periodic ramp from the surface's corner whose steps are scaled to the
// surface's size at the first pixel, shifted by an offset in table entries.
class SurfaceRamp {
public:
    SurfaceRamp(DrawArea* surface, RampSteps steps, int offset)
        : surface_(surface), steps_(steps), offset_(offset)
    {
    }
    int entry(int x, int y);
    // Scaling to the surface keeps a step of 0 at 0.
    bool flatAlong(bool alongRow) const { return (alongRow ? steps_.x : steps_.y) == 0; }

private:
    DrawArea* surface_;
    RampSteps steps_;
    bool scaled_ = false;
    int64_t offset_;
};

// Entry by distance from a centre, 255 entries to the radii.
class RadialRamp {
public:
    RadialRamp(int cx, int cy, int rx, int ry, bool periodic);
    int entry(int x, int y) const;
    bool flatAlong(bool) const { return false; }

private:
    int64_t cx_, cy_;
    int64_t stepX_, stepY_;
    bool periodic_;
};

}  // namespace pv

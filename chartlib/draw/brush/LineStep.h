#pragma once

namespace pv {

// The step of a line's walk that a pixel belongs to, handed with the pixel
// to the brushes that colour it. A line in a dynamic colour paints the
// pixels across each step in the colours at those pixels; a dash among
// those colours counts the step, the centre pixel (x, y) of the run,
// wherever across the line it is asked, so that every pixel of one step
// sees the dash alike and the dash advances once a step, as along the
// line's centre. A pixel painted by anything but a line has no step (on
// false).
struct LineStep {
    bool on = false;
    int x = 0, y = 0;
};

}  // namespace pv

#pragma once

namespace pv {

// The step of a line's walk being painted. A line in a dynamic colour
// paints the pixels across each step in the colours at those pixels; a
// dash among those colours counts the step, the centre pixel of the run,
// wherever across the line it is asked, so that every pixel of one step
// sees the dash alike and the dash advances once a step, as along the
// line's centre.
struct LineStep {
    bool on = false;
    int x = 0, y = 0;
};

// The step of the line this thread is painting; off between lines. A line
// asks only the brushes of the surface it draws on (or its parent's), all
// on the thread that draws it.
LineStep& currentLineStep();

}  // namespace pv

#pragma once
// Small geometric rules of the box and polygon primitives.

namespace pv {

// Limits the corner radii (top-left, top-right, bottom-right, bottom-left) of
// a w x h box in that order, each to half a side where its neighbour on that
// side is rounded too, using the already limited values of earlier corners.
void limitCornerRadii(int w, int h, int radii[4]);

// A coordinate within 0.1 of a whole pixel lands on it.
double snapNearWhole(double v);

}  // namespace pv

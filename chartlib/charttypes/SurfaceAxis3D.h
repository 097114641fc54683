#pragma once
// The surface chart's axes drawn along edges of its 3-D box through the
// chart's projection. An axis's position is its 3-D start (x, height,
// depth) and its side code picks the direction and where the ticks point:
//   |1| along x, ticks up at the top of the box and down at the floor;
//   |4| along the depth towards the front, ticks as for 1;
//   |2| up, ticks along x (against the sign); |3| up, ticks along the depth.

namespace pv {

class Axis;
class DrawArea;
class Projection3D;

// Ticks and labels, pushed outwards by a wall thickness in pixels.
void drawTicks3D(Axis* axis, const Projection3D& projection, DrawArea* surface, int thickness);
// The axis line and the title.
void drawAxisLine3D(Axis* axis, const Projection3D& projection, DrawArea* surface, int thickness);

}  // namespace pv

#pragma once
// Hot-spot outlines: the integer polygons of thick lines and of pie or ring
// sectors that image-map areas are made of. The outlines are in image pixels
// around the caller's origin; the caller adds its position through the
// offsets of writeAreaTag. An outline lives in storage the caller provides.

namespace pv {

struct AreaOutline {
    int count = 0;
    int* values = nullptr;
};

// Storage a thick line needs: a rectangle (4) or a quadrilateral (8).
inline constexpr int kThickLineCapacity = 8;
// Storage an arc needs: 13 outer and 13 inner points of a full turn.
inline constexpr int kArcPolygonCapacity = 4 * 13 + 4;

// A line of the given width: horizontal and vertical lines give a rectangle
// of 4 values, others the 8 values of a quadrilateral; width <= 0 gives an
// empty outline. storage holds kThickLineCapacity values.
AreaOutline thickLinePolygon(int* storage, int x1, int y1, int x2, int y2, int width);

// A pie sector (inner radii 0) or ring sector around the origin, angles in
// radians with 0 pointing up and growing clockwise; a point every 30
// degrees, radii enlarged by 3.5 % so the area covers the drawn edge. An
// end below the start is taken one turn later, and the arc never covers
// more than one turn. storage holds kArcPolygonCapacity values.
AreaOutline arcPolygon(int* storage, double rx, double ry, double innerRx, double innerRy, double startAngle,
                       double endAngle);

// Swaps x and y of every pair in place, for charts with swapped axes; an odd
// last value stays.
AreaOutline swapXYCoords(int count, int* values);

}  // namespace pv

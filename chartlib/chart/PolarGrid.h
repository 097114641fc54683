#pragma once
// The grid painters of a polar chart: one grid circle, and one band between
// two radii, either as true circles or as polygons through the spoke angles
// (a spider grid). The polar chart paints its background rings, rings and
// edge with them, and a radius axis its marks and zones.
//
// Angles are the spokes' screen angles in degrees (0 up, clockwise), in
// order; a count of 0 means a circle grid.

#include <cstdint>

namespace pv {

class DrawArea;

// A circle of radius r in the colour and width; with spokes, the closed
// polygon through the points at r on each spoke (the line from the last
// spoke's point to the first drawn first). Nothing for a transparent colour
// or a width below 1.
void drawPolarGridCircle(DrawArea* drawArea, int cx, int cy, int r, int count, const double* angles, uint32_t color,
                         int width);

// The ring between r1 and r2, edge and fill in the colour; with spokes, one
// quadrilateral between each spoke and the one before it (the last before
// the first). Nothing for a transparent colour.
void fillPolarGridBand(DrawArea* drawArea, int cx, int cy, int r1, int r2, int count, const double* angles,
                       uint32_t color);

// The ring sector between radii r1 and r2 (r1 0: a pie sector) from a1
// clockwise to a2, edged and filled; a1 0 and a2 360 make the whole ring.
void fillPolarSector(DrawArea* drawArea, int cx, int cy, int r1, int r2, double a1, double a2, uint32_t edgeColor,
                     uint32_t fillColor);

// Round shapes of radii far beyond the image are drawn as the polygons of
// their visible parts, so that their cost stays that of the image.

// The screen point at distance r in the direction of angle (degrees).
double polarPointX(int cx, double r, double angle);
double polarPointY(int cy, double r, double angle);

}  // namespace pv

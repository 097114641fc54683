#pragma once
// The glass highlight: a band of white gradient along the lit side of a box.

#include <cstdint>

namespace pv {

class DrawAreaImpl;

// Sides of a box by keypad code.
inline constexpr int kSideTop = 8;
inline constexpr int kSideLeft = 4;
inline constexpr int kSideBottom = 2;
inline constexpr int kSideRight = 6;

// Inset, lit-side corner radius and inner corner radius of one end of the band.
struct GlassCorner {
    int inset;
    int outerRadius;
    int innerRadius;
};

// Geometry of one end of a band of margin t and thickness u along a side of
// the given length whose corner has radius r.
GlassCorner glassCornerGeometry(int t, int u, int along, int r);

// Draws the band inside the box (x1, y1)-(x2, y2); rA and rB are the radii of
// the lit side's corners, a the highlight's transparency, size its thickness in
// percent of the box, side the lit side.
void drawGlassHighlight(DrawAreaImpl& surface, int x1, int y1, int x2, int y2, int rA, int rB,
                        bool hasEdge, int a, int size, int side);

}  // namespace pv

#pragma once
// Angles and points of ellipses. Angles are degrees, 0 at the top of the
// ellipse, growing clockwise on the screen (90 right, 180 bottom, 270 left).

#include <cstdint>

namespace pv {

class DrawAreaImpl;

// Radii beyond this draw nothing: no chart asks for them, and a plain
// ellipse's outline tables grow with the radius.
inline constexpr int kMaxEllipseRadius = 1 << 20;

// A point of an ellipse as an offset from its centre, y pointing up.
struct ArcOffset {
    double x = 0;
    double y = 0;
};

// An angle brought into [0, 360).
double normalizeDegrees(double a);

// (rx sin a, ry cos a), each set to 0 when its magnitude is below 0.01.
ArcOffset arcOffset(double rx, double ry, double degrees);
// An offset with near-zero components set to 0.
ArcOffset snappedOffset(double x, double y);

// Angle (radians) halfway along the clockwise sweep from a to b.
double bisectorAngle(double a, double b);

// Angle (degrees) of the offset (x, y), y pointing up. A vector pointing left
// (x < 0, y = 0) gives 270, as the charts use it.
double directionAngle(double x, double y);

// True when the box of the ellipse lies wholly outside the surface.
bool ellipseOffSurface(const DrawAreaImpl& surface, int cx, int cy, int rx, int ry);

}  // namespace pv

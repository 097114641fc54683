#pragma once
// Clipping of a straight segment against an axis-aligned box, used by the line
// routines so that very long or far-away lines cost only their visible part.

#include <cmath>

namespace pv {

// Coordinates beyond this magnitude are first cut back along their line: the
// integer arithmetic of the line and edge routines stays exact below it, and
// nothing so far away can reach a surface.
inline constexpr double kSafeCoordinate = 16777216.0;  // 2^24

// Cuts the segment to the box [xMin, xMax] x [yMin, yMax] (Cohen-Sutherland).
// Returns false when no part of it lies in the box or a coordinate is not a
// finite number; the end points keep their order.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xMin, double yMin,
                 double xMax, double yMax);

// Whether every coordinate is within kSafeCoordinate (false for a NaN).
inline bool inSafeRange(double x1, double y1, double x2, double y2)
{
    constexpr double m = kSafeCoordinate;
    return std::fabs(x1) <= m && std::fabs(y1) <= m && std::fabs(x2) <= m && std::fabs(y2) <= m;
}

// Cuts a segment with far-away end points back into the safe range around a
// surface of the given size; segments already inside it stay untouched.
bool clipToSafeRange(double& x1, double& y1, double& x2, double& y2, int width, int height);

}  // namespace pv

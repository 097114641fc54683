/*
 * Cuts line segments down to a box, changing the caller's end points in place. clipToSafeRange
 * leaves near segments alone and hands the others to clipSegment with a wide box around the
 * surface. That one moves an outside end onto a border it crosses, round after round, until both
 * ends are inside or both lie beyond the same side. After a false result the end points may
 * already have been moved and should not be used.
 */
#include "chartlib/draw/raster/SegmentClip.h"

#include <cmath>

namespace pv {

namespace {

constexpr unsigned kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8;

unsigned outcode(double x, double y, double xMin, double yMin, double xMax, double yMax)
{
    return (x < xMin ? kLeft : 0) | (x > xMax ? kRight : 0) | (y < yMin ? kAbove : 0) |
           (y > yMax ? kBelow : 0);
}

}  // namespace

bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xMin, double yMin,
                 double xMax, double yMax)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    // Each half has a span that fits a double, so the recursion goes one level deep.
    if (!std::isfinite(x2 - x1) || !std::isfinite(y2 - y1)) {
        // The span overflows a double: clip each half on its own.
        const double mx = x1 / 2 + x2 / 2, my = y1 / 2 + y2 / 2;
        double ax = x1, ay = y1, bx = mx, by = my;
        double cx = mx, cy = my, ex = x2, ey = y2;
        const bool first = clipSegment(ax, ay, bx, by, xMin, yMin, xMax, yMax);
        const bool second = clipSegment(cx, cy, ex, ey, xMin, yMin, xMax, yMax);
        if (!first && !second) return false;
        x1 = first ? ax : cx;
        y1 = first ? ay : cy;
        x2 = second ? ex : bx;
        y2 = second ? ey : by;
        return true;
    }
    // Cohen-Sutherland: each crossing is computed from the segment's own
    // ratio, so far-away end points lose no precision near the box.
    for (int round = 0; round < 8; ++round) {
        const unsigned c1 = outcode(x1, y1, xMin, yMin, xMax, yMax);
        const unsigned c2 = outcode(x2, y2, xMin, yMin, xMax, yMax);
        if ((c1 | c2) == 0) return true;
        if ((c1 & c2) != 0) return false;
        const unsigned c = c1 != 0 ? c1 : c2;
        double x, y;
        if (c & kAbove) {
            // The divisor is not zero: the other end is not above the box, so the heights differ.
            // From (0, -10) to (20, 10) with yMin = 0, x becomes 10.
            x = x1 + (x2 - x1) * ((yMin - y1) / (y2 - y1));
            y = yMin;
        } else if (c & kBelow) {
            x = x1 + (x2 - x1) * ((yMax - y1) / (y2 - y1));
            y = yMax;
        } else if (c & kLeft) {
            y = y1 + (y2 - y1) * ((xMin - x1) / (x2 - x1));
            x = xMin;
        } else {
            y = y1 + (y2 - y1) * ((xMax - x1) / (x2 - x1));
            x = xMax;
        }
        if (c == c1) {
            x1 = x;
            y1 = y;
        } else {
            x2 = x;
            y2 = y;
        }
    }
    return outcode(x1, y1, xMin, yMin, xMax, yMax) == 0 &&
           outcode(x2, y2, xMin, yMin, xMax, yMax) == 0;
}

bool clipToSafeRange(double& x1, double& y1, double& x2, double& y2, int width, int height)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    if (inSafeRange(x1, y1, x2, y2)) return true;
    // Half the limit leaves room to add the surface size and still stay within kSafeCoordinate,
    // for surfaces up to 2^23 pixels.
    const double margin = kSafeCoordinate / 2;
    return clipSegment(x1, y1, x2, y2, -margin, -margin, width + margin, height + margin);
}

}  // namespace pv

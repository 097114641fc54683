/*
 * Cuts a segment down to a rectangle by narrowing the range t0 to t1 of its parameter, one
 * boundary at a time, and moves the end points only once all four have passed. A rejected segment
 * keeps its coordinates.
 */
#include "chartlib/draw/SegmentClip.h"

#include <cmath>

namespace pv {

namespace {

// One boundary of Liang-Barsky: p * t <= q.
bool clipBoundary(double p, double q, double& t0, double& t1)
{
    // Parallel to this boundary: the segment is wholly inside or wholly outside, and dividing by p
    // is impossible.
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
        if (r > t1) return false;
        if (r > t0) t0 = r;
    } else {
        if (r < t0) return false;
        if (r < t1) t1 = r;
    }
    return true;
}

}  // namespace

bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xMin, double yMin,
                 double xMax, double yMax)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        // The span overflows a double: halve toward the middle first.
        const double mx = x1 / 2 + x2 / 2, my = y1 / 2 + y2 / 2;
        double ax = x1, ay = y1, bx = mx, by = my;
        double cx = mx, cy = my, ex = x2, ey = y2;
        const bool first = clipSegment(ax, ay, bx, by, xMin, yMin, xMax, yMax);
        const bool second = clipSegment(cx, cy, ex, ey, xMin, yMin, xMax, yMax);
        if (!first && !second) return false;
        // The start comes from the first half that survived and the end from the last, so the two
        // cuts join into one segment.
        x1 = first ? ax : cx;
        y1 = first ? ay : cy;
        x2 = second ? ex : bx;
        y2 = second ? ey : by;
        return true;
    }
    double t0 = 0, t1 = 1;
    if (!clipBoundary(-dx, x1 - xMin, t0, t1) || !clipBoundary(dx, xMax - x1, t0, t1) ||
        !clipBoundary(-dy, y1 - yMin, t0, t1) || !clipBoundary(dy, yMax - y1, t0, t1))
        return false;
    // The end moves first because both formulas need the original x1 and y1. From x -10 to 30
    // clipped to 0..20, t runs from 0.25 to 0.75, giving 0 and 20.
    if (t1 < 1) {
        x2 = x1 + t1 * dx;
        y2 = y1 + t1 * dy;
    }
    if (t0 > 0) {
        x1 = x1 + t0 * dx;
        y1 = y1 + t0 * dy;
    }
    return true;
}

bool clipToSafeRange(double& x1, double& y1, double& x2, double& y2, int width, int height)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    const double m = kSafeCoordinate;
    if (std::fabs(x1) <= m && std::fabs(y1) <= m && std::fabs(x2) <= m && std::fabs(y2) <= m)
        return true;
    // Half the limit leaves room for the surface size: the far sides stay within m while width and
    // height are at most m / 2.
    const double margin = m / 2;
    return clipSegment(x1, y1, x2, y2, -margin, -margin, width + margin, height + margin);
}

}  // namespace pv

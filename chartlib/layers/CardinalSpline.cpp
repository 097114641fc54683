/*
 * Turns the points of a path into a dense polyline along a smooth curve. finish takes the points
 * over and sends them to appendCardinal when there is no monotonicity constraint, otherwise to
 * appendHermite. Both walk the segments, build one cubic per coordinate for t from 0 to 1, and
 * append the inner points followed by the segment's end, so the given points stay on the curve
 * unchanged. tension and monotonicity must be set before finish, which does not call
 * detectMonotonicity itself.
 */
#include "chartlib/layers/CardinalSpline.h"

#include <algorithm>
#include <cmath>

#include "chartlib/layers/LayerCodes.h"

namespace pv {

namespace {

// Inner points of all segments together stay below this, so that a
// zig-zag of millions of points cannot exhaust memory; typical charts
// stay far below it and are not affected.
constexpr double kMaxInnerPoints = 4.0e6;

// The cubic c(t) = ((A t + B) t + C) t + D of one coordinate.
struct Cubic {
    // at(0) is d, the segment's start, and a + b + c + d must equal its end for the pieces to
    // meet.
    double a, b, c, d;
    double at(double t) const { return ((a * t + b) * t + c) * t + d; }
};

// Inner points of a segment: half a pixel apart along the larger coordinate.
int segmentSteps(const LinePath::Point& p1, const LinePath::Point& p2, double budget)
{
    // A span of 10 pixels gives 5 steps and therefore 4 inner points; a span of 2 or less gives
    // none.
    const double span = std::max(std::fabs(p2.x - p1.x), std::fabs(p2.y - p1.y));
    const double steps = std::ceil(span * 0.5);
    // Written as a negated test so that NaN lands here too, since converting NaN to int is
    // undefined.
    if (!(steps > 1)) return std::isnan(steps) ? 0 : static_cast<int>(std::max(steps, 0.0));
    // The budget also bounds an infinite span. Its floor of 2 leaves a long segment at least one
    // inner point even when the path has millions of points.
    return static_cast<int>(std::min(steps, std::max(2.0, budget)));
}

double coord(const LinePath::Point& p, int axis) { return axis == 0 ? p.x : p.y; }

}  // namespace

int detectMonotonicity(const std::vector<LinePath::Point>& points)
{
    // A direction of 0 means no movement seen yet. Equal neighbours break nothing, so x values 1,
    // 2, 2, 3 still count as one way, and fewer than two points give kMonotonicXY.
    int dirX = 0, dirY = 0;
    bool monoX = true, monoY = true;
    for (std::size_t i = 1; i < points.size() && (monoX || monoY); ++i) {
        const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
        const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
        if (sx != 0) {
            if (dirX == 0) dirX = sx;
            else if (sx != dirX) monoX = false;
        }
        if (sy != 0) {
            if (dirY == 0) dirY = sy;
            else if (sy != dirY) monoY = false;
        }
    }
    if (monoX && monoY) return kMonotonicXY;
    if (monoX) return kMonotonicX;
    if (monoY) return kMonotonicY;
    return kMonotonicNone;
}

void CardinalSpline::finish(int originX, int originY, int width, int height)
{
    LinePath::finish(originX, originY, width, height);
    // Two points stay a straight line. The append methods rely on at least three, because the
    // first segment reads the point after its end and the last one reads the point before its
    // start.
    if (points_.size() < 3) return;
    std::vector<Point> in;
    // The input moves to its own vector because points_ is refilled while the input is still being
    // read.
    in.swap(points_);
    points_.reserve(in.size());
    points_.push_back(in.front());
    if (monotonicity == kMonotonicNone)
        appendCardinal(in);
    else
        appendHermite(in);
}

void CardinalSpline::appendCardinal(const std::vector<Point>& in)
{
    // Tension 0 gives s = 0.5, the Catmull-Rom spline. Tension 1 gives s = 0, which puts the inner
    // points on the straight chords.
    const double s = (1 - tension) / 2;
    const int n = static_cast<int>(in.size());
    // Shares the limit evenly: 1000 points allow up to 4000 steps per segment.
    const double budget = kMaxInnerPoints / n;
    for (int k = 0; k + 1 < n; ++k) {
        const Point& p1 = in[k];
        const Point& p2 = in[k + 1];
        const int steps = segmentSteps(p1, p2, budget);
        if (steps > 1) {
            Cubic c[2];
            for (int axis = 0; axis < 2; ++axis) {
                const double q1 = coord(p1, axis), q2 = coord(p2, axis);
                if (k == 0) {
                    // First segment: zero curvature at its start.
                    const double q3 = coord(in[k + 2], axis);
                    c[axis] = {(1 - s) / 2 * q1 - q2 / 2 + s / 2 * q3, 0, (s - 3) / 2 * q1 + 1.5 * q2 - s / 2 * q3,
                               q1};
                } else if (k == n - 2) {
                    // Last segment: zero curvature at its end.
                    const double q0 = coord(in[k - 1], axis);
                    c[axis] = {-s / 2 * q0 + q1 / 2 + (s - 1) / 2 * q2, 1.5 * s * q0 - 1.5 * q1 + 1.5 * (1 - s) * q2,
                               -s * q0 + s * q2, q1};
                } else {
                    // The slope at a point is s times the difference of its two neighbours, the
                    // same for the segments on both sides, so they join smoothly. With values 0,
                    // 10, 20, 30 and s = 0.5 the cubic reduces to 10 + 10 t.
                    const double q0 = coord(in[k - 1], axis), q3 = coord(in[k + 2], axis);
                    c[axis] = {-s * q0 + (2 - s) * q1 + (s - 2) * q2 + s * q3,
                               2 * s * q0 + (s - 3) * q1 + (3 - 2 * s) * q2 - s * q3, -s * q0 + s * q2, q1};
                }
            }
            // The ends are left out: p1 is already in the path, and p2 is appended exactly after
            // the loop. Inner points carry the gap flag of p1, so the whole curved segment keeps
            // the flag of the original one.
            for (int i = 1; i < steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                points_.push_back({c[0].at(t), c[1].at(t), p1.gapAfter});
            }
        }
        points_.push_back(p2);
    }
}

void CardinalSpline::appendHermite(const std::vector<Point>& in)
{
    const int n = static_cast<int>(in.size());
    const double budget = kMaxInnerPoints / n;
    // Tangent of one coordinate at inner point j; the steering coordinate
    // weighs the two differences so the curve cannot overshoot in it.
    auto tangent = [&](int j, int axis) {
        // Needs a neighbour on both sides, so j must lie between 1 and n - 2; the callers below
        // ask for no tangent at the end points.
        const double dIn = coord(in[j], axis) - coord(in[j - 1], axis);
        const double dOut = coord(in[j + 1], axis) - coord(in[j], axis);
        // With kMonotonicX or kMonotonicY one coordinate sets the weights for both; otherwise each
        // coordinate uses its own.
        int steer = axis;
        if (monotonicity == kMonotonicX) steer = 0;
        else if (monotonicity == kMonotonicY) steer = 1;
        double w = 0.5;
        // Relies on the numeric order of the codes; a value outside the range keeps the plain
        // average.
        if (monotonicity >= kMonotonicX && monotonicity <= kMonotonicXY) {
            const double eIn = std::fabs(coord(in[j], steer) - coord(in[j - 1], steer));
            const double eOut = std::fabs(coord(in[j + 1], steer) - coord(in[j], steer));
            // Two equal neighbours: no preference, and no 0 / 0.
            if (eIn + eOut > 0) w = eIn / (eIn + eOut);
        }
        // The smaller difference gets the larger weight. Differences of 2 and 8 give w = 0.2 and,
        // at tension 0, a tangent of 0.8 * 2 + 0.2 * 8 = 3.2, where the plain average would be 5.
        return (1 - tension) * ((1 - w) * dIn + w * dOut);
    };
    const bool keepX = monotonicity == kMonotonicX || monotonicity == kMonotonicXY;
    const bool keepY = monotonicity == kMonotonicY || monotonicity == kMonotonicXY;
    for (int k = 0; k + 1 < n; ++k) {
        const Point& p1 = in[k];
        const Point& p2 = in[k + 1];
        const int steps = segmentSteps(p1, p2, budget);
        // A segment that does not move in a constrained coordinate gets no inner points and stays
        // straight.
        const bool flat = (keepX && p1.x == p2.x) || (keepY && p1.y == p2.y);
        if (steps > 1 && !flat) {
            Cubic c[2];
            for (int axis = 0; axis < 2; ++axis) {
                const double q1 = coord(p1, axis), q2 = coord(p2, axis);
                if (k == 0) {
                    const double m2 = tangent(k + 1, axis);
                    // No tangent exists at the path's first point, so the cubic is fixed by both
                    // ends, the tangent at the second point and zero curvature at the start.
                    const double a = (m2 - q2 + q1) / 2;
                    c[axis] = {a, 0, m2 - 3 * a, q1};
                } else if (k == n - 2) {
                    const double m1 = tangent(k, axis);
                    // The mirrored case: b = -3 a makes the curvature zero at t = 1.
                    const double a = (q1 + m1 - q2) / 2;
                    c[axis] = {a, -3 * a, m1, q1};
                } else {
                    const double m1 = tangent(k, axis), m2 = tangent(k + 1, axis);
                    c[axis] = {2 * (q1 - q2) + m1 + m2, 3 * (q2 - q1) - 2 * m1 - m2, m1, q1};
                }
            }
            for (int i = 1; i < steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                points_.push_back({c[0].at(t), c[1].at(t), p1.gapAfter});
            }
        }
        points_.push_back(p2);
    }
}

}  // namespace pv

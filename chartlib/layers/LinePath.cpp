/*
 * Keeps a line's points in image pixels and answers its height by linear interpolation. value()
 * takes and returns plot-relative pixels, so it adds the origin stored by finish() to x and takes
 * it off y.
 */
#include "chartlib/layers/LinePath.h"

#include <algorithm>

#include "chartlib/engine/EngineMath.h"

namespace pv {

void LinePath::finish(int originX, int originY, int, int)
{
    originX_ = originX;
    originY_ = originY;
}

void LinePath::addPoint(double x, double y)
{
    if (x == kNoValue || y == kNoValue) {
        if (!points_.empty()) points_.back().gapAfter = true;
        return;
    }
    points_.push_back({x, y, false});
}

double LinePath::value(double x)
{
    gap_ = false;
    if (points_.empty()) return kNoValue;
    const double X = x + originX_;
    // The binary search needs the comparison that matches the points' direction, which may run
    // right to left.
    const bool ascending = points_.back().x >= points_.front().x;
    auto found = ascending ? std::lower_bound(points_.begin(), points_.end(), X,
                                              [](const Point& p, double v) { return p.x < v; })
                           : std::lower_bound(points_.begin(), points_.end(), X,
                                              [](const Point& p, double v) { return p.x > v; });
    if (found == points_.end()) return kNoValue;
    if (found->x == X) {
        gap_ = found->gapAfter;
        return found->y - originY_;
    }
    if (found == points_.begin()) return kNoValue;
    const Point& p = *(found - 1);
    const Point& q = *found;
    gap_ = p.gapAfter;
    // t is the weight of p: between (10, 100) and (20, 200), X = 12.5 gives t = 0.75 and 0.25 *
    // 200 + 0.75 * 100 = 125.
    const double t = (q.x - X) / (q.x - p.x);
    return (1 - t) * q.y + t * p.y - originY_;
}

}  // namespace pv

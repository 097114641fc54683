/*
 * Turns a path of data points into a staircase. The base class finishes the points first; they are
 * then moved out, rounded and rebuilt into points_, with stepColumn choosing where each riser
 * stands. The alignment has to be set before finish runs.
 */
#include "chartlib/layers/StepLine.h"

#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv {

int stepColumn(int alignment)
{
    if (alignment == 1 || alignment == 4 || alignment == 7) return -1;
    if (alignment == 2 || alignment == 5 || alignment == 8) return 0;
    return 1;
}

void StepLine::finish(int originX, int originY, int width, int height)
{
    LinePath::finish(originX, originY, width, height);
    if (points_.empty()) return;
    std::vector<Point> in;
    in.swap(points_);
    for (Point& p : in) {
        p.x = roundHalfUp(p.x);
        p.y = roundHalfUp(p.y);
    }
    // The first point plus at most three for each later one makes 3n - 2, so the pushes never
    // reallocate.
    points_.reserve(in.size() * 3);
    points_.push_back(in.front());
    const int column = stepColumn(alignment);
    for (std::size_t k = 1; k < in.size(); ++k) {
        const Point& q = in[k];
        const Point last = points_.back();
        if (column < 0) {
            // The corner takes the previous point's gap flag, so run and riser share it.
            points_.push_back({q.x, last.y, last.gapAfter});
            points_.push_back(q);
            continue;
        }
        if (column > 0) {
            points_.push_back({last.x, q.y, last.gapAfter});
            points_.push_back(q);
            continue;
        }
        // Centre: each value holds between the midpoints around it.
        const Point& p = in[k - 1];
        // Points (0,10), (10,20), (20,30) give (0,10), (5,10), (5,20), (15,20), (15,30), (20,30).
        const double m = std::trunc((p.x + q.x) / 2);
        bool merged = false;
        if (points_.size() >= 2) {
            points_.back().gapAfter = p.gapAfter;
            Point& second = points_[points_.size() - 2];
            Point& end = points_.back();
            // False where x turns back, as from 5 to 10 and then 7: merging would lose the stretch
            // out to 10.
            const bool continues = (end.x - second.x) * (m - end.x) > 0 || m == end.x;
            if (second.y == end.y && end.y == p.y && second.gapAfter == p.gapAfter && continues) {
                // A run of equal values stays one straight piece.
                end.x = m;
                merged = true;
            }
        }
        if (!merged) points_.push_back({m, p.y, p.gapAfter});
        points_.push_back({m, q.y, p.gapAfter});
        points_.push_back(q);
    }
}

}  // namespace pv

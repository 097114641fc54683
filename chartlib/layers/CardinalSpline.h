#pragma once
// CardinalSpline: the spline layer's path. When finished it rebuilds its
// points into the drawn curve: a cardinal spline of the given tension, or,
// with a monotonicity constraint, cubic Hermite pieces whose tangents do not
// overshoot in the steering coordinate. A segment gets one step of its
// parameter per two pixels of its larger coordinate.

#include "chartlib/layers/LinePath.h"

namespace pv {

class CardinalSpline : public LinePath {
public:
    void finish(int originX, int originY, int width, int height) override;

    double tension = 0.0;
    int monotonicity = 0;

private:
    void appendCardinal(const std::vector<Point>& in);
    void appendHermite(const std::vector<Point>& in);
};

// The constraint a run of points calls for: kMonotonicXY when x and y both
// move one way, kMonotonicX or kMonotonicY when one does, else kMonotonicNone.
int detectMonotonicity(const std::vector<LinePath::Point>& points);

}  // namespace pv

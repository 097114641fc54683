#pragma once
// LinePath: the path of one data set of a line layer, read by others as a
// LineObj. Points arrive in screen order through addPoint (missing values
// mark the point before them as followed by a gap); finish() receives the
// plot offsets once the data set is complete and may rebuild the points
// (the spline and step paths do). value() answers on the finished points.

#include <vector>

#include "chartlib/layers/LineObj.h"

namespace pv {

class LinePath : public LineObj {
public:
    struct Point {
        double x;
        double y;
        bool gapAfter;  // the segment to the next point crosses missing values
    };

    // Deletes the path.
    virtual void destroy() { delete this; }
    // Stores the offsets between image pixels and plot-relative pixels.
    virtual void finish(int originX, int originY, int width, int height);

    // A missing coordinate (kNoValue) marks the last point as followed by a
    // gap and adds nothing.
    void addPoint(double x, double y);
    // Forgets the points, for a path built again.
    void clear() { points_.clear(); }
    // y at plot-relative x; kNoValue where the path is not defined.
    double value(double x) override;

    const std::vector<Point>& points() const { return points_; }
    int originX() const { return originX_; }
    int originY() const { return originY_; }

protected:
    std::vector<Point> points_;
    int originX_ = 0, originY_ = 0;
};

}  // namespace pv

#pragma once

#include <utility>
#include <vector>

#include "chartlib/draw/raster/LineObj.h"

namespace pv {

// The polyline path of a line layer read as a curve: linear interpolation
// between the points that enclose a position, less the path's offset.
class MultiLine : public LineObj {
public:
    struct Point {
        double position;
        double value;
        bool gap;  // the stretch from this point on lies in a gap of the data
    };

    // Points in ascending position.
    MultiLine(std::vector<Point> points, double offset)
        : points_(std::move(points)), offset_(offset)
    {
    }
    // kNoValue when the path has no points or the position lies outside them;
    // the gap flag becomes that of the point at or before the position.
    double value(double position) override;

private:
    std::vector<Point> points_;
    double offset_;
};

// The straight line of an area layer: slope x + intercept (the intercept
// alone when the slope is kNoValue). Never in a gap.
class AreaLine : public LineObj {
public:
    AreaLine(double slope, double intercept) : slope_(slope), intercept_(intercept) {}
    double value(double x) override
    {
        return slope_ == kNoValue ? intercept_ : slope_ * x + intercept_;
    }

private:
    double slope_;
    double intercept_;
};

}  // namespace pv

#pragma once
// RegressionSums: the running sums a straight-line fit is found from, of
// the deviations dx, dy of each observation from a reference point.

namespace pv::qtz {

struct RegressionSums {
    int n = 0;
    double x = 0, y = 0, xx = 0, yy = 0, xy = 0;

    void add(double dx, double dy)
    {
        ++n;
        x += dx;
        y += dy;
        xx += dx * dx;
        yy += dy * dy;
        xy += dx * dy;
    }
};

}  // namespace pv::qtz

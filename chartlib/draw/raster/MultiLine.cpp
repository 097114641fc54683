#include "chartlib/draw/raster/MultiLine.h"

#include <algorithm>

namespace pv {

double MultiLine::value(double position)
{
    gap_ = false;
    if (points_.empty() || !(position >= points_.front().position) ||
        !(position <= points_.back().position))
        return kNoValue;
    // First point after the position; the one before it encloses it from the left.
    auto after = std::upper_bound(points_.begin(), points_.end(), position,
                                  [](double p, const Point& point) { return p < point.position; });
    const Point& a = *(after - 1);
    gap_ = a.gap;
    if (after == points_.end() || a.position == position) return a.value - offset_;
    const Point& b = *after;
    const double t = (position - a.position) / (b.position - a.position);
    return a.value + (b.value - a.value) * t - offset_;
}

}  // namespace pv

#pragma once
// PolarSpline: the cardinal spline through a polar layer's plotted points,
// made in pixel coordinates. The neighbours of the end sections wrap round
// to the other end, also for a line that is not closed. Each point records
// whether the section it starts bridges missing items.

#include "chartlib/charttypes/PolarLayerImpl.h"

#include <vector>

namespace pv {

struct SplinePoint {
    double x, y;
    bool gap;
};

// The spline points of n >= 3 plotted points (fewer give none) of the
// items given (none: 0, 1, 2 ...). With closeLoop the closing section from
// the last point to the first follows; withEndPoint then appends the final
// point (the first when closed, else the last). lastItem is the layer's
// last data item: the closing section bridges a gap unless it joins item
// 0 and that item.
std::vector<SplinePoint> polarSplinePoints(const std::vector<PolarLayerImpl::PlottedPoint>& points,
                                           const std::vector<int>& items, double tension, bool closeLoop,
                                           bool withEndPoint, int lastItem);

}  // namespace pv

#pragma once
// PolarSpline: the cardinal spline through a polar layer's plotted points,
// made in pixel coordinates. The neighbours of the end sections wrap round
// to the other end, also for a line that is not closed. Each point records
// whether the section it starts bridges missing items.

#include "chartlib/charttypes/PolarLayerImpl.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace pv {

struct SplinePoint {
    double x, y;
    bool gap;
};

// Takes the next batch of spline points, in order.
using SplineBatchSink = std::function<void(const SplinePoint* points, std::size_t count)>;

// The spline points of n >= 3 plotted points (fewer give none) of the
// items given (none: 0, 1, 2 ...), handed to take a batch at a time, so
// that a spline of millions of points is never held whole. With closeLoop
// the closing section from the last point to the first follows;
// withEndPoint then appends the final point (the first when closed, else
// the last). lastItem is the layer's last data item: the closing section
// bridges a gap unless it joins item 0 and that item.
void polarSplineBatches(const std::vector<PolarLayerImpl::PlottedPoint>& points, const std::vector<int>& items,
                        double tension, bool closeLoop, bool withEndPoint, int lastItem, const SplineBatchSink& take);

// The same points gathered in one array.
std::vector<SplinePoint> polarSplinePoints(const std::vector<PolarLayerImpl::PlottedPoint>& points,
                                           const std::vector<int>& items, double tension, bool closeLoop,
                                           bool withEndPoint, int lastItem);

}  // namespace pv

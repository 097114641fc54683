#include "chartlib/charttypes/PolarAreaLayerImpl.h"

#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

// Missing items are simply left out of the outline.
void PolarAreaLayerImpl::drawShape()
{
    std::vector<double> x, y;
    x.reserve(points().size());
    y.reserve(points().size());
    for (const PlottedPoint& p : points()) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    if (x.empty()) return;
    drawArea()->polygon(static_cast<int>(x.size()), x.data(), static_cast<int>(y.size()), y.data(), borderColor(),
                        color());
}

void PolarSplineAreaLayerImpl::drawShape()
{
    const std::vector<SplinePoint> spline = polarSplinePoints(points(), plottedItems(), tension_, true, false, itemCount() - 1);
    if (spline.empty()) return;
    std::vector<double> x, y;
    x.reserve(spline.size());
    y.reserve(spline.size());
    for (const SplinePoint& p : spline) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    drawArea()->polygon(static_cast<int>(x.size()), x.data(), static_cast<int>(y.size()), y.data(), borderColor(),
                        color());
}

}  // namespace pv

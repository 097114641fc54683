#include "chartlib/charttypes/PolarAreaLayerImpl.h"

#include "chartlib/charttypes/PolarOutline.h"
#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

// A dense outline is thinned on an anti-aliased surface, where a fill
// runs from edge to edge. A plain fill stops short of the pixels of its
// own edges, which a thinned outline would move; vector output keeps every
// point.
bool PolarAreaLayerImpl::thinsOutline(std::size_t points) const
{
    const auto* surface = dynamic_cast<const DrawAreaImpl*>(drawArea());
    return surface && surface->antiAlias() && !surface->vectorOutput() && denserThanRim(points);
}

// Missing items are simply left out of the outline.
void PolarAreaLayerImpl::drawShape()
{
    const std::vector<PlottedPoint>& p = points();
    drawPolarOutline(
        drawArea(), thinsOutline(p.size()), [&](auto take) { take(p.data(), p.size()); }, borderColor(), color());
}

// The spline is made through every point, once for each walk of the outline.
void PolarSplineAreaLayerImpl::drawShape()
{
    drawPolarOutline(
        drawArea(), thinsOutline(points().size()),
        [&](auto take) {
            polarSplineBatches(points(), plottedItems(), tension_, true, false, itemCount() - 1,
                               [&](const SplinePoint* batch, std::size_t count) { take(batch, count); });
        },
        borderColor(), color());
}

}  // namespace pv

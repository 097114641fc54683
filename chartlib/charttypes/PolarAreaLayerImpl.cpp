#include "chartlib/charttypes/PolarAreaLayerImpl.h"

#include "chartlib/charttypes/PolarOutline.h"
#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

// A dense outline is thinned, on every surface and in vector output, as
// the polar line layer thins its line.
OutlineMode PolarAreaLayerImpl::outlineMode(std::size_t points) const
{
    return denserThanRim(points) ? OutlineMode::kThinned : OutlineMode::kEveryPoint;
}

bool PolarAreaLayerImpl::plainSurface() const
{
    auto* surface = dynamic_cast<DrawAreaImpl*>(drawArea());
    return surface && !surface->antiAlias();
}

// Missing items are simply left out of the outline.
void PolarAreaLayerImpl::drawShape()
{
    const std::vector<PlottedPoint>& p = points();
    drawPolarOutline(
        drawArea(), outlineMode(p.size()), plainSurface(), [&](auto take) { take(p.data(), p.size()); },
        borderColor(), color());
}

// The spline is made a batch at a time and never held whole.
void PolarSplineAreaLayerImpl::drawShape()
{
    drawPolarOutline(
        drawArea(), outlineMode(points().size()), plainSurface(),
        [&](auto take) {
            polarSplineBatches(points(), plottedItems(), tension_, true, false, itemCount() - 1,
                               [&](const SplinePoint* batch, std::size_t count) { take(batch, count); });
        },
        borderColor(), color());
}

}  // namespace pv

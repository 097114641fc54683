#include "chartlib/charttypes/PolarAreaLayerImpl.h"

#include "chartlib/charttypes/PolarOutline.h"
#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

// A dense outline is thinned on an anti-aliased surface, where a fill
// runs from edge to edge, also in vector output, as the line layer's line
// is. A plain fill stops short of the pixels of its own edges, which a
// thinned outline would move: it keeps the corners that change a pixel,
// which it can tell only under opaque edges and only on the raster.
OutlineMode PolarAreaLayerImpl::outlineMode(std::size_t points) const
{
    auto* surface = dynamic_cast<DrawAreaImpl*>(drawArea());
    if (!surface || !denserThanRim(points)) return OutlineMode::kEveryPoint;
    if (surface->antiAlias()) return OutlineMode::kThinned;
    if (surface->vectorOutput()) return OutlineMode::kEveryPoint;
    return isOpaque(surface->getARGBColor(borderColor())) ? OutlineMode::kPixelCorners : OutlineMode::kEveryPoint;
}

// Missing items are simply left out of the outline.
void PolarAreaLayerImpl::drawShape()
{
    const std::vector<PlottedPoint>& p = points();
    drawPolarOutline(
        drawArea(), outlineMode(p.size()), [&](auto take) { take(p.data(), p.size()); }, borderColor(), color());
}

// The spline is made a batch at a time and never held whole.
void PolarSplineAreaLayerImpl::drawShape()
{
    drawPolarOutline(
        drawArea(), outlineMode(points().size()),
        [&](auto take) {
            polarSplineBatches(points(), plottedItems(), tension_, true, false, itemCount() - 1,
                               [&](const SplinePoint* batch, std::size_t count) { take(batch, count); });
        },
        borderColor(), color());
}

}  // namespace pv

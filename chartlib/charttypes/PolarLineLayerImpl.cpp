#include "chartlib/charttypes/PolarLineLayerImpl.h"

#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

void PolarLineLayerImpl::drawShape()
{
    DrawArea* surface = drawArea();
    const std::vector<PlottedPoint>& p = points();
    const std::size_t n = p.size();
    surface->clearLineJoinState();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const bool joined = p[k + 1].item == p[k].item + 1;
        surface->joinedLine(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, joined ? color() : gapColor_,
                            joined ? lineWidth() : gapWidth_);
    }
    if (n >= 2 && closeLoop_) {
        const bool joined = p[0].item == 0 && p[n - 1].item == itemCount() - 1;
        surface->joinedLine(p[n - 1].x, p[n - 1].y, p[0].x, p[0].y, joined ? color() : gapColor_,
                            joined ? lineWidth() : gapWidth_);
    }
}

void PolarSplineLineLayerImpl::drawShape()
{
    const std::vector<SplinePoint> spline = polarSplinePoints(points(), tension_, closeLoop_, true, itemCount() - 1);
    if (spline.empty()) return;
    DrawArea* surface = drawArea();
    surface->clearLineJoinState();
    for (std::size_t k = 0; k + 1 < spline.size(); ++k) {
        const SplinePoint& a = spline[k];
        const SplinePoint& b = spline[k + 1];
        surface->joinedLine(a.x, a.y, b.x, b.y, a.gap ? gapColor_ : color(), a.gap ? gapWidth_ : lineWidth());
    }
}

}  // namespace pv

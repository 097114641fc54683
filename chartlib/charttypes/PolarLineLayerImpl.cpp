#include "chartlib/charttypes/PolarLineLayerImpl.h"

#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

// The points from first on while their items are consecutive, in the layer
// colour; on a dense layer thinned to the strokes that show. Returns the
// last point of the run.
std::size_t PolarLineLayerImpl::drawRun(std::size_t first, bool dense)
{
    DrawArea* surface = drawArea();
    const std::vector<PlottedPoint>& p = points();
    const std::vector<int>& items = plottedItems();
    const std::size_t n = p.size();
    // Without missing items the run is the whole line.
    std::size_t last = items.empty() ? n - 1 : first;
    while (last + 1 < n && items[last + 1] == items[last] + 1) ++last;
    if (!dense) {
        for (std::size_t k = first; k < last; ++k)
            surface->joinedLine(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, color(), lineWidth());
        return last;
    }
    thin_.clear();
    thin_.addEach(p.data() + first, last - first + 1);
    thin_.finish();
    // A line one pixel wide has no corners to fill: each run's extent is
    // drawn once. Wider lines keep the path, so that their corners join.
    if (lineWidth() == 1) {
        for (const DensePolyline::Stroke& s : thin_.strokes())
            surface->joinedLine(s.from.x, s.from.y, s.to.x, s.to.y, color(), 1);
        return last;
    }
    const std::vector<DensePolyline::Point>& q = thin_.points();
    for (std::size_t k = 0; k + 1 < q.size(); ++k)
        surface->joinedLine(q[k].x, q[k].y, q[k + 1].x, q[k + 1].y, color(), lineWidth());
    return last;
}

void PolarLineLayerImpl::drawShape()
{
    DrawArea* surface = drawArea();
    const std::vector<PlottedPoint>& p = points();
    const std::vector<int>& items = plottedItems();
    const std::size_t n = p.size();
    const bool dense = denserThanRim(n);
    surface->clearLineJoinState();
    for (std::size_t k = 0; k + 1 < n;) {
        if (!items.empty() && items[k + 1] != items[k] + 1) {
            surface->joinedLine(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, gapColor_, gapLineWidth());
            ++k;
            continue;
        }
        k = drawRun(k, dense);
    }
    if (n >= 2 && closeLoop_) {
        const bool joined = itemOf(0) == 0 && itemOf(n - 1) == itemCount() - 1;
        surface->joinedLine(p[n - 1].x, p[n - 1].y, p[0].x, p[0].y, joined ? color() : gapColor_,
                            joined ? lineWidth() : gapLineWidth());
    }
}

// Each section in the gap colour where it bridges missing items. The
// spline is made a batch at a time and never held whole.
void PolarSplineLineLayerImpl::drawShape()
{
    DrawArea* surface = drawArea();
    bool started = false;
    SplinePoint at{};
    polarSplineBatches(points(), plottedItems(), tension_, closeLoop_, true, itemCount() - 1,
                       [&](const SplinePoint* batch, std::size_t count) {
                           for (std::size_t k = 0; k < count; ++k) {
                               const SplinePoint& p = batch[k];
                               if (started)
                                   surface->joinedLine(at.x, at.y, p.x, p.y, at.gap ? gapColor_ : color(),
                                                       at.gap ? gapLineWidth() : lineWidth());
                               else
                                   surface->clearLineJoinState();
                               at = p;
                               started = true;
                           }
                       });
}

}  // namespace pv

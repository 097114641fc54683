#include "chartlib/charttypes/PolarAreaLayerImpl.h"

#include <cstdint>
#include <vector>

#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

// Fills the closed outline through the points, edged in the border colour.
template <typename Points>
void fillOutline(DrawArea* area, const Points& points, uint32_t border, uint32_t fill)
{
    if (points.empty()) return;
    std::vector<double> x, y;
    x.reserve(points.size());
    y.reserve(points.size());
    for (const auto& p : points) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    area->polygon(static_cast<int>(x.size()), x.data(), static_cast<int>(y.size()), y.data(), border, fill);
}

}  // namespace

// Missing items are simply left out of the outline.
void PolarAreaLayerImpl::drawShape() { fillOutline(drawArea(), points(), borderColor(), color()); }

void PolarSplineAreaLayerImpl::drawShape()
{
    fillOutline(drawArea(),
                polarSplinePoints(points(), plottedItems(), tension_, true, false, itemCount() - 1),
                borderColor(), color());
}

}  // namespace pv

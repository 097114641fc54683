// The plot area of a polar chart: background rings or wedges, the zones of
// both axes, the spokes and rings of the grid, the edge, the radial marks,
// the angular labels and the radial axis, in their places around the
// layers.

#include "chartlib/charttypes/PolarChartImpl.h"

#include "chartlib/chart/AngularAxisImpl.h"
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/PolarGrid.h"
#include "chartlib/chart/ZOrder.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

void PolarChartImpl::drawBackground()
{
    const int n = gridCount();
    const double* angles = gridAngles();
    if (bgColor2_ == 0xFFFFFFFFu || bgColor2_ == bgColor1_) {
        fillPolarGridBand(drawArea, centerX_, centerY_, 0, radius_, n, angles, bgColor1_);
        return;
    }
    if (altRings_) {
        const std::vector<int> ticks = radialAxis_ ? radialAxis_->getGridTicks(false) : std::vector<int>();
        if (ticks.size() < 2) {
            fillPolarGridBand(drawArea, centerX_, centerY_, 0, radius_, n, angles, bgColor1_);
            return;
        }
        // The innermost band has the first colour. Ticks closer than a
        // pixel (a scale of far more ticks than pixels) leave empty bands.
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            if (ticks[i] == ticks[i - 1]) continue;
            fillPolarGridBand(drawArea, centerX_, centerY_, ticks[i - 1], ticks[i], n, angles,
                              i % 2 ? bgColor1_ : bgColor2_);
        }
        return;
    }
    const std::size_t spokes = spokes_.size();
    if (spokes < 2) {
        fillPolarGridBand(drawArea, centerX_, centerY_, 0, radius_, n, angles, bgColor1_);
        return;
    }
    const bool ccw = angularAxis_ && angularAxis_->isCounterClockwise();
    for (std::size_t i = 0; i < spokes; ++i) {
        const uint32_t color = i % 2 ? bgColor1_ : bgColor2_;
        const double from = spokes_[(i + spokes - 1) % spokes], to = spokes_[i];
        if (polygonGrid_) {
            const double x[3] = {0.0 + centerX_, polarPointX(centerX_, radius_, from),
                                 polarPointX(centerX_, radius_, to)};
            const double y[3] = {0.0 + centerY_, polarPointY(centerY_, radius_, from),
                                 polarPointY(centerY_, radius_, to)};
            drawArea->polygon(3, x, 3, y, color, color);
        } else if (ccw) {
            fillPolarSector(drawArea, centerX_, centerY_, 0, radius_, to, from, color, color);
        } else {
            fillPolarSector(drawArea, centerX_, centerY_, 0, radius_, from, to, color, color);
        }
    }
}

void PolarChartImpl::drawPolarGrid()
{
    drawBackground();
    const int n = gridCount();
    const double* angles = gridAngles();
    if (radialAxis_) radialAxis_->drawRadialZones(centerX_, centerY_, n, angles);
    if (angularAxis_) angularAxis_->drawAngularZones(centerX_, centerY_, radius_, polygonGrid_);
    paintObjectsUpTo(kGridLinesZ - 1);
    if (!gridOnTop_) {
        drawRadialGrid();
        drawAngularGrid();
    }
    if (radialAxis_) radialAxis_->drawRadialMarks(centerX_, centerY_, n, angles, false);
    paintObjectsUpTo(kChartFrontZ - 1);
}

void PolarChartImpl::drawPolarGridOnTop()
{
    if (gridOnTop_) {
        drawRadialGrid();
        drawAngularGrid();
    }
    if (radialAxis_) radialAxis_->drawRadialMarks(centerX_, centerY_, gridCount(), gridAngles(), true);
    if (angularAxis_) angularAxis_->drawAngularLabels(centerX_, centerY_, radius_);
    if (radialAxis_) radialAxis_->drawAxis();
}

// The spokes: a line from the centre to the rim at every angular label.
void PolarChartImpl::drawRadialGrid()
{
    if (rGridColor_ == kTransparent || rGridWidth_ < 1) return;
    for (double a : spokes_)
        drawArea->line(centerX_, centerY_, polarPointX(centerX_, radius_, a), polarPointY(centerY_, radius_, a),
                       rGridColor_, rGridWidth_);
}

// The rings at the radial axis's major ticks, then the edge of the plot area.
void PolarChartImpl::drawAngularGrid()
{
    const int n = gridCount();
    const double* angles = gridAngles();
    if (aGridColor_ != kTransparent && aGridWidth_ >= 1 && radialAxis_) {
        // Ticks closer than a pixel share one ring.
        int previous = -1;
        for (int r : radialAxis_->getGridTicks(false)) {
            if (r == previous) continue;
            drawPolarGridCircle(drawArea, centerX_, centerY_, r, n, angles, aGridColor_, aGridWidth_);
            previous = r;
        }
    }
    drawPolarGridCircle(drawArea, centerX_, centerY_, radius_, n, angles, edgeColor_, edgeWidth_);
}

}  // namespace pv

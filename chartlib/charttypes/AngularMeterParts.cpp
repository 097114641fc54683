// The drawables of a dial: rings, ring sectors, zones and pointers, each
// painted round the meter's current centre.
#include <algorithm>
#include <vector>

#include "chartlib/charttypes/AngularMeterImpl.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

// Pointer shapes by code, in thousandths of the radius.
const std::vector<int> kAngularShapes[6] = {
    {0, -100, -50, -50, 0, 1000, 50, -50},
    {-50, -50, 50, -50, 0, 1000},
    {-20, -150, 20, -150, 20, 800, 64, 800, 0, 1000, -64, 800, -20, 800},
    {-75, -250, 0, -100, 75, -250, 20, 750, 75, 650, 0, 1000, -75, 650, -20, 750},
    {-5, -50, 5, -50, 5, 1000, -5, 1000},
    {0, -100, -35, -50, -20, 800, 0, 1000, 20, 800, 35, -50},
};

}  // namespace

void MeterRing::paint(DrawArea* surface) {
    surface->ring(meter_->centerX, meter_->centerY, startRadius_, startRadius_, endRadius_, endRadius_, edge_, fill_);
}

// The angles are plain degrees passed on in the order given, so a change of the meter's scale or
// angles does not move the sector.
void MeterRingSector::paint(DrawArea* surface) {
    surface->ringSector(meter_->centerX, meter_->centerY, startRadius_, startRadius_, endRadius_, endRadius_, a1_, a2_,
                        edge_, fill_);
}

void AngularMeterZone::paint(DrawArea* surface) {
    // Values become angles only now, so the zone follows later changes of the scale. On a dial
    // from 90 down to -90 with limits 0 to 100, values 60 and 80 give -18 and -54, which are
    // swapped to run from -54 to -18.
    const double a1 = meter_->valueToPosition(startValue_), a2 = meter_->valueToPosition(endValue_);
    surface->ringSector(meter_->centerX, meter_->centerY, startRadius_, startRadius_, endRadius_, endRadius_,
                        std::min(a1, a2), std::max(a1, a2), edge_, fill_);
}

void AngularPointer::paint(DrawArea* surface) {
    const std::vector<int>& points = shapeOf(kAngularShapes);
    const double r = meter_->radius;
    // The count is of coordinates, two per point. At radius 80 and length ratio 1 a tip at 1000
    // lands 80 pixels out, and a tail at -100 reaches 8 pixels behind the pivot.
    surface->transformedPolygon(static_cast<int>(points.size()), points.data(), meter_->centerX, meter_->centerY,
                                meter_->valueToPosition(drawnValue()), r * widthRatio / 1000, r * lengthRatio / 1000,
                                edgeColor, fillColor);
}

}  // namespace pv

#include "chartlib/layers/SplineLayerImpl.h"


#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/layers/CardinalSpline.h"

namespace pv {

// Gaps of a spline are bridged by the curve in the data set's own colour.
SplineLayerImpl::SplineLayerImpl() { gapColor_ = kSameAsMainColor; }

LinePath* SplineLayerImpl::newPath() { return new CardinalSpline(); }

void SplineLayerImpl::finishPath(int shiftX, int shiftY, LinePath* path)
{
    auto* spline = static_cast<CardinalSpline*>(path);
    spline->tension = tension_;
    // The first data set long enough to show a direction decides the
    // constraint for the whole layer.
    if (monotonicity_ == kMonotonicAuto && spline->points().size() > 2)
        monotonicity_ = detectMonotonicity(spline->points());
    spline->monotonicity = monotonicity_;
    LineLayerImpl::finishPath(shiftX, shiftY, path);
}

SplineLayer* createSplineLayer() { return new SplineLayerImpl(); }

}  // namespace pv

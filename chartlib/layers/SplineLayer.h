#pragma once
// SplineLayer: a line layer that draws a cardinal spline through the points,
// optionally kept from overshooting in x, y or both.

#include <cstdint>

#include "chartlib/layers/LineLayer.h"

namespace pv {

class SplineLayer : public virtual LineLayer {
public:
    // 0: Catmull-Rom; 1: straight segments with flat tangents.
    virtual void setTension(double tension) = 0;
    // kMonotonicNone, X, Y, XY or Auto (from the first data set of 3 points or more).
    virtual void setMonotonicity(int m) = 0;
};

// Factory: the new layer (null when allocation fails), which the XY chart
// then adds to its plot area.
SplineLayer* createSplineLayer();

}  // namespace pv

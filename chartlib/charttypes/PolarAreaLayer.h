#pragma once
// Polar area layers: a filled polygon through the plotted points, or a
// filled closed cardinal spline through them.

#include "chartlib/charttypes/PolarLayer.h"

namespace pv {

class PolarAreaLayer : public virtual PolarLayer {};

class PolarSplineAreaLayer : public virtual PolarAreaLayer {
public:
    // 0 the Catmull-Rom spline, 1 straight sections, below 0 overshooting.
    virtual void setTension(double tension) = 0;
};

}  // namespace pv

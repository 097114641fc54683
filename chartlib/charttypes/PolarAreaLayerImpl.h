#pragma once
// The polar area layers: one filled polygon through the plotted points, or
// a filled closed cardinal spline through them, edged in the border colour.

#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarLayerImpl.h"

namespace pv {

class PolarAreaLayerImpl : public virtual PolarAreaLayer, public PolarLayerImpl {
public:
    void drawShape() override;
};

class PolarSplineAreaLayerImpl : public virtual PolarSplineAreaLayer, public PolarAreaLayerImpl {
public:
    void setTension(double tension) override { tension_ = tension; }
    void drawShape() override;

private:
    double tension_ = 0;
};

}  // namespace pv

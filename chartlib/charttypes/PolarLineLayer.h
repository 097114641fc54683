#pragma once
// Polar line layers: straight segments through the plotted points (another
// colour for segments that bridge missing items, an optional closing
// segment), or a cardinal spline through them.

#include "chartlib/charttypes/PolarLayer.h"

namespace pv {

class PolarLineLayer : public virtual PolarLayer {
public:
    virtual void setCloseLoop(bool b) = 0;
    // Segments across missing items; transparent (the default) breaks the
    // line, a width of -1 is the line's own.
    virtual void setGapColor(uint32_t lineColor, int lineWidth = -1) = 0;
};

class PolarSplineLineLayer : public virtual PolarLineLayer {
public:
    // 0 the Catmull-Rom spline, 1 straight sections, below 0 overshooting.
    virtual void setTension(double tension) = 0;
};

}  // namespace pv

#pragma once
// The polar area layers: one filled polygon through the plotted points, or
// a filled closed cardinal spline through them, edged in the border colour.
// An outline of more points than twice the pixels round the rim is thinned
// to what the pixels show (PolarOutline) before it is drawn.

#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarLayerImpl.h"
#include "chartlib/charttypes/PolarOutline.h"

#include <cstddef>

namespace pv {

class PolarAreaLayerImpl : public virtual PolarAreaLayer, public PolarLayerImpl {
public:
    void drawShape() override;

protected:
    // How an outline through that many plotted points is drawn.
    OutlineMode outlineMode(std::size_t points) const;
    // Whether the layer draws on a surface without anti-aliasing.
    bool plainSurface() const;
};

class PolarSplineAreaLayerImpl : public virtual PolarSplineAreaLayer, public PolarAreaLayerImpl {
public:
    void setTension(double tension) override { tension_ = tension; }
    void drawShape() override;

private:
    double tension_ = 0;
};

}  // namespace pv

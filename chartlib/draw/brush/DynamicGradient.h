#pragma once

#include <cstdint>

#include "chartlib/draw/brush/TransformableGradient.h"

namespace pv {

// The colour scale of a colour axis, as the chart hands it to the surface's
// zColor (as a brush) and the SVG writer reads it. Owned by the chart.
class DynamicGradient {
public:
    virtual ~DynamicGradient() = default;
    // The axis's level values in axis order.
    virtual void levels(LevelList& out) = 0;
    // Pixel coordinate of a value, measured from the axis start.
    virtual double coordinateOf(double value) = 0;
    // The value at a coordinate.
    virtual double valueAt(double coordinate) = 0;
    virtual uint32_t colorOf(double value) = 0;
    virtual bool isHorizontal() = 0;
    // False: one flat colour per level band.
    virtual bool isContinuous() = 0;
    // Pixel coordinate where the axis starts.
    virtual int axisStart() = 0;
};

}  // namespace pv

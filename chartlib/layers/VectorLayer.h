#pragma once
// VectorLayer: one arrow per data point, from the point with a direction and
// a length given per item, or to an end point given per item (wind, current
// and flow plots).

#include "chartlib/layers/Layer.h"
#include "chartlib/layers/LayerCodes.h"

namespace pv {

// Vector lengths are in pixels (kPixelScale), x-axis or y-axis units
// (kXAxisScale, kYAxisScale), or:
// lengths and directions are the x and y values of each arrow's end point.
inline constexpr int kEndPoints = 3;

class VectorLayer : public virtual Layer {
public:
    // Directions are compass degrees (0 up, clockwise). Both arrays are
    // copied, replacing earlier ones.
    virtual void setVector(const double* lengths, int lengthCount, const double* directions, int directionCount,
                           int lengthScale = kPixelScale) = 0;
    // Head length = width when height is 0 or less.
    virtual void setArrowHead(int width, int height = 0) = 0;
    virtual void setArrowHead2(const int* polygon, int count) = 0;
    virtual void setArrowStem(const int* polygon, int count) = 0;
    // 2 the arrow starts at the point, 5 is centred on it, 8 ends at it.
    virtual void setArrowAlignment(int alignment) = 0;
    virtual void setIconSize(int height, int width = 0) = 0;
    // Pixels left free at both ends; an end margin of kNoValue takes the start margin.
    virtual void setVectorMargin(double startMargin, double endMargin) = 0;
};

// The new layer, or null when allocation fails.
VectorLayer* createVectorLayer();

}  // namespace pv

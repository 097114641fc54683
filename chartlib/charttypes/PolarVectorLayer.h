#pragma once
// Polar vector layer: an arrow at each data point (a wind or current at a
// position), with a length and a direction per item, or an end point.

#include "chartlib/charttypes/PolarLayer.h"

namespace pv {

// Vector lengths in pixels, in radial-axis units (any other code), or, with
// kPolarEndPoints, the lengths and directions are each arrow's end point as
// radial and angular values.
inline constexpr int kPolarPixelLength = 0;
inline constexpr int kPolarEndPoints = 3;

class PolarVectorLayer : public virtual PolarLayer {
public:
    // Directions are screen degrees (0 up, clockwise), whatever the chart's
    // start angle. Both arrays are copied, replacing earlier ones.
    virtual void setVector(const double* lengths, int lengthCount, const double* directions, int directionCount,
                           int lengthScale = kPolarPixelLength) = 0;
    // Head length = width when height is 0 or less.
    virtual void setArrowHead(int width, int height = 0) = 0;
    virtual void setArrowHead2(const int* polygon, int count) = 0;
    virtual void setArrowStem(const int* polygon, int count) = 0;
    // 2 the arrow starts at the point, 5 is centred on it, 8 ends at it.
    virtual void setArrowAlignment(int alignment) = 0;
    virtual void setIconSize(int height, int width = 0) = 0;
    // Pixels left free at the tail and the head; an end margin of kNoValue
    // takes the start margin.
    virtual void setVectorMargin(double startMargin, double endMargin) = 0;
};

}  // namespace pv

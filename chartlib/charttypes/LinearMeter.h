#pragma once
// LinearMeter: a bar gauge. The scale runs along a rectangle, horizontally
// (axis at the bottom or top) or vertically (axis at the left or right),
// with ticks and labels on the axis side, coloured zones across the bar, a
// rail on the opposite side and pointers that slide along the rail.

#include "chartlib/charttypes/BaseMeter.h"

namespace pv {

// Axis sides of a linear meter (keypad codes).
inline constexpr int kMeterBottom = 2;
inline constexpr int kMeterLeft = 4;
inline constexpr int kMeterRight = 6;
inline constexpr int kMeterTop = 8;

class LinearMeter : public virtual BaseMeter {
public:
    virtual void setMeter(int leftX, int topY, int width, int height, int axisPos = kMeterLeft,
                          bool isReversed = false) = 0;
    virtual void setRail(uint32_t railColor, int railWidth = 2, int railOffset = 6) = 0;
    // The zone's label box, owned by the chart.
    virtual TextBox* addZone(double startValue, double endValue, uint32_t color, const char* label = nullptr) = 0;
};

// A new linear meter, released with its destroy; null when out of memory.
LinearMeter* createLinearMeter(int width, int height, uint32_t bgColor = 0xFFFF0000u,
                               uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0);

}  // namespace pv

#pragma once
// BarLayer: an XY layer that draws every item as a bar from the base line to
// its value, with the data sets of an x position overlaid, stacked, side by
// side, as percentages or in depth.

#include "chartlib/layers/Layer.h"

namespace pv {

// A bar gap that makes neighbouring bars touch: 1 - gap is exactly 1.
inline constexpr double kTouchBar = -1.7E-100;

class BarLayer : public virtual Layer {
public:
    // Gap between bars of neighbouring x positions and between the sub-bars
    // of one position, as fractions of the spacing and of a sub-bar's width
    // (kNoValue leaves the sub-bar gap as it was).
    virtual void setBarGap(double barGap, double subBarGap = 1.7e308) = 0;
    // Fixed widths in pixels; a sub-bar width of 0 or less keeps the gap.
    virtual void setBarWidth(int barWidth, int subBarWidth = -1) = 0;
    // Shortest segment that gets a data label; negative: a label only where
    // it fits inside its segment.
    virtual void setMinLabelSize(int s) = 0;
    virtual void setMinImageMapSize(int s) = 0;
    // Cross-section polygon (x -500..500 across, y 0..1000 in depth) for a
    // data group and item (-1: any); an empty one removes the setting.
    virtual void setBarShape2(const int* shape, int count, int dataGroup = -1, int dataItem = -1) = 0;
    virtual void setBarShape(int shape, int dataGroup = -1, int dataItem = -1) = 0;
    virtual void setIconSize(int height, int width = -1) = 0;
    virtual void setOverlapRatio(double overlapRatio, bool firstOnTop = true) = 0;
};

// Factory: the new layer (null when allocation fails), which the XY chart
// then adds to its plot area.
BarLayer* createBarLayer();

}  // namespace pv

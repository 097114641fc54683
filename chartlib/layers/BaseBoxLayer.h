#pragma once
// BaseBoxLayer: what the box layers (high-low-open-close, candlestick,
// box-whisker) share: one figure per x position, sized by a gap or a fixed
// width, with one hot-spot rectangle per item.

#include "chartlib/layers/Layer.h"

namespace pv {

class BaseBoxLayer : public virtual Layer {
public:
    // Part of each x slot left empty (0 to 1).
    virtual void setDataGap(double gap) = 0;
    // A fixed item width in pixels instead of the gap.
    virtual void setDataWidth(int width) = 0;
    // Smallest height of an item's hot spot.
    virtual void setMinImageMapSize(int size) = 0;
};

}  // namespace pv

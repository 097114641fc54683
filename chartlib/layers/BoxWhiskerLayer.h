#pragma once
// BoxWhiskerLayer: per x position a box from the top to the bottom value, a
// whisker from the maximum to the minimum, and lines at the maximum, minimum
// and median. Data sets: box top, box bottom, maximum, minimum, median.

#include <cstdint>

#include "chartlib/layers/BaseBoxLayer.h"

namespace pv {

class BoxWhiskerLayer : public virtual BaseBoxLayer {
public:
    // Box colours per item (-1: the next data colour); then whiskers take
    // their box's colour and the legend shows one entry per named item.
    virtual void setBoxColors(const uint32_t* colors, int colorCount, const char* const* names = nullptr,
                              int nameCount = 0) = 0;
    // One item's box colour; items outside the layer's items are ignored.
    virtual void setBoxColor(int item, uint32_t boxColor) = 0;
    // Brightness that turns a box colour into its whisker colour.
    virtual void setWhiskerBrightness(double whiskerBrightness) = 0;
};

// Factory: the new layer (null when allocation fails).
BoxWhiskerLayer* createBoxWhiskerLayer();

}  // namespace pv

#pragma once
// HLOCLayer: a high-low-open-close layer: per x position a high-low line with
// an open tick to the left and a close tick to the right. Data sets: high,
// low, open, close.

#include <cstdint>

#include "chartlib/layers/BaseBoxLayer.h"

namespace pv {

class HLOCLayer : public virtual BaseBoxLayer {
public:
    // kHLOCDefault (data colours), kHLOCOpenClose (fall colour when the
    // close is below the open) or kHLOCUpDown (fall colour when the close is
    // below the previous close, or below leadValue for the first).
    virtual void setColorMethod(int colorMethod, uint32_t riseColor, uint32_t fallColor = 0xFFFFFFFFu,
                                double leadValue = -1.7E308) = 0;
};

// Factory: the new layer (null when allocation fails).
HLOCLayer* createHLOCLayer();

}  // namespace pv

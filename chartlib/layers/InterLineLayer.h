#pragma once
// InterLineLayer: fills the region between two lines of the chart (any LineObj),
// in one colour where the first lies above and another where it lies below.

#include <cstdint>

#include "chartlib/layers/Layer.h"

namespace pv {

class LineObj;

class InterLineLayer : public virtual Layer {
public:
    // -1 for gapColor21: the same as gapColor12.
    virtual void setGapColor(uint32_t gapColor12, uint32_t gapColor21 = 0xFFFFFFFFu) = 0;
};

// Factory: the new layer (null when allocation fails), which the XY chart
// then adds to its plot area.
// The lines are not owned and must live as long as the chart; color21 -1:
// the same as color12.
InterLineLayer* createInterLineLayer(LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21);

}  // namespace pv

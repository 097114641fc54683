#pragma once
// StepLineLayer: a line layer that draws horizontal and vertical steps.

#include <cstdint>

#include "chartlib/layers/LineLayer.h"

namespace pv {

class StepLineLayer : public virtual LineLayer {
public:
    // Keypad column: 1, 4, 7 left; 2, 5, 8 centre; others right.
    virtual void setAlignment(int a) = 0;
};

// Factory: the new layer (null when allocation fails), which the XY chart
// then adds to its plot area.
StepLineLayer* createStepLineLayer();

}  // namespace pv

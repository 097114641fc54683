#pragma once
// CandleStickLayer: per x position a high-low wick and an open-close body in
// the rise colour (data set 0's) or the fall colour (data set 1's). Data
// sets: high, low, open, close.

#include "chartlib/layers/BaseBoxLayer.h"

namespace pv {

class CandleStickLayer : public virtual BaseBoxLayer {};

// Factory: the new layer (null when allocation fails).
CandleStickLayer* createCandleStickLayer();

}  // namespace pv

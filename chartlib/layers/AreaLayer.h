#pragma once
// AreaLayer: draws each data set as the area between its data line and the
// base line, or, stacked or as percentages, as bands on the data sets below.

#include <cstdint>

#include "chartlib/layers/Layer.h"

namespace pv {

class AreaLayer : public virtual Layer {
public:
    // Thinnest band of a stacked area that still gets a label; negative: a
    // label only where it fits inside its band.
    virtual void setMinLabelSize(int s) = 0;
    // Fill across missing values; kTransparent breaks the area there.
    virtual void setGapColor(uint32_t fillColor) = 0;
};

// Factory: the new layer (null when allocation fails).
AreaLayer* createAreaLayer();

}  // namespace pv

#pragma once
// LineLayer: a layer that draws each data set as a polyline through its
// points, with optional symbols and labels (also the scatter layer, whose
// lines have width 0).

#include <cstdint>

#include "chartlib/layers/Layer.h"

namespace pv {

class LineObj;

class LineLayer : public virtual Layer {
public:
    // Per-item values scaling the symbol width and height, read as pixels
    // (kPixelScale), x-axis or y-axis spans; an empty array empties the list.
    virtual void setSymbolScale(const double* zDataX, int countX, int scaleTypeX = 0, const double* zDataY = nullptr,
                                int countY = 0, int scaleTypeY = 0) = 0;
    // Colour (kTransparent: gaps stay open) and width (-1: the data set's)
    // of segments that cross missing values.
    virtual void setGapColor(uint32_t lineColor, int lineWidth = -1) = 0;
    // Width of the hot-spot band around the line; 0 or less: symbol rectangles.
    virtual void setImageMapWidth(int width) = 0;
    // The data set's line, filled when the chart is drawn; owned by the
    // layer. Null for a bad index.
    virtual LineObj* getLine(int dataSet = 0) = 0;
};

// Factory: the new layer (null when allocation fails), which the XY chart
// then adds to its plot area.
LineLayer* createLineLayer();

}  // namespace pv

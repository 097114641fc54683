#pragma once
// ContourLayer: fills the plot area pixel by pixel with the colour its
// colour axis gives the z value interpolated there, and draws contour lines
// at the colour axis's ticks and marks. z comes as a grid (one z per x and
// y value, row by row) or as scattered points (one x, y and z each).

#include <cstdint>

#include "chartlib/layers/Layer.h"

namespace pv {

class ColorAxis;

class ContourLayer : public virtual Layer {
public:
    // NaN and infinite values count as missing.
    virtual void setZData(const double* zData, int count) = 0;
    virtual void setSmoothInterpolation(bool smooth) = 0;
    // Colours of the lines at major and minor ticks; a minor colour of
    // 0xFFFFFFFF follows the major one. kSameAsMainColor draws each line in
    // the colour of its level.
    virtual void setContourColor(uint32_t contourColor, uint32_t minorContourColor = 0xFFFFFFFFu) = 0;
    // A minor width of -1 follows the major one; negative widths are ignored.
    virtual void setContourWidth(int contourWidth, int minorContourWidth = -1) = 0;
    // Places the colour axis: (x, y) is the point of its box the alignment
    // names; orientation is the side code. Null before the layer is added
    // to a chart.
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    virtual ColorAxis* colorAxis() = 0;
};

// Null when allocation fails.
ContourLayer* createContourLayer();

}  // namespace pv

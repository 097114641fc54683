#pragma once
// ColorAxis: an axis that maps a third value z to a colour and shows the
// mapping as a colour bar with ticks and labels, optionally inside a box.
// Everything an Axis offers works on it; the levels of the colour scale are
// its ticks. Contour layers and surface charts own one each.

#include "chartlib/chart/Axis.h"

#include <cstdint>
#include <vector>

namespace pv {

class ColorAxis : public virtual Axis {
public:
    // overflowColor colours values below the first level, underflowColor
    // values above the last; 0xFFFFFFFF: the first (last) colour of the list.
    // An empty list means the default blue-to-red list.
    virtual void setColorGradient(bool isContinuous, const std::vector<uint32_t>& colors,
                                  uint32_t overflowColor = 0xFFFFFFFFu, uint32_t underflowColor = 0xFFFFFFFFu) = 0;
    // (x, y) is the point of the box the alignment code names.
    virtual void setAxisPos(int x, int y, int alignment) = 0;
    virtual void setLevels(int maxLevels) = 0;
    virtual void setCompactAxis(bool compact = true) = 0;
    virtual void setAxisBorder(uint32_t edgeColor, int raisedEffect = 0) = 0;
    virtual void setBoundingBox(uint32_t fillColor, uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0) = 0;
    virtual void setBoxMargin2(int leftMargin, int rightMargin, int topMargin, int bottomMargin) = 0;
    virtual void setBoxMargin(int m) = 0;
    virtual void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) = 0;
    virtual int getBoxWidth() = 0;
    virtual int getBoxHeight() = 0;
    // kTransparent before the first autoScale.
    virtual uint32_t getColor(double z) = 0;
    // Colours of count values; a kNoValue z leaves its colour as it was.
    // transpose: z holds rows of `columns` values, out is written column by
    // column.
    virtual void mapColors(uint32_t* out, int count, const double* z, int columns, bool transpose) = 0;
    virtual std::vector<double> getLevels() = 0;
    virtual bool isContinuousScale() = 0;
};

class BaseChartImpl;
class DrawArea;
class FormatSettings;

// Null when memory runs out; the owner deletes it with destroy().
ColorAxis* createColorAxis(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings);

}  // namespace pv

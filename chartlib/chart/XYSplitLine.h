#pragma once
// The boundary of a zone colour: tells the drawing surface's zone brush, for
// every pixel it paints, where a value of an axis lies, so the colour follows
// the chart's final scale.

#include "chartlib/draw/raster/SplitLine.h"

namespace pv {

class Axis;
class Layer;
class XYChart;

class XYSplitLine : public SplitLine {
public:
    // With a layer, the value is converted through the layer's coordinates.
    XYSplitLine(XYChart* chart, Layer* layer, Axis* axis, double value);
    bool isVertical() override;
    // Below-colour on the side of growing pixel coordinates for a vertical
    // axis, of shrinking ones for a horizontal axis, unless reversed.
    bool keepsOrder() override;
    double splitPosition() override;

private:
    XYChart* chart_;
    Layer* layer_;
    Axis* axis_;
    double value_;
};

}  // namespace pv

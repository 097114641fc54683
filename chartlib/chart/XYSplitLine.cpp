#include "chartlib/chart/XYSplitLine.h"

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/Layer.h"

namespace pv {

XYSplitLine::XYSplitLine(XYChart* chart, Layer* layer, Axis* axis, double value)
    : chart_(chart), layer_(layer), axis_(axis), value_(value)
{
}

bool XYSplitLine::isVertical()
{
    return axis_->isVertical();
}

bool XYSplitLine::keepsOrder()
{
    return axis_->isReversedRange() != axis_->isVertical();
}

double XYSplitLine::splitPosition()
{
    // An axis lying like the chart's y axis works as a y axis.
    if (axis_->isVertical() == chart_->yAxis()->isVertical())
        return layer_ ? layer_->getExactYCoor(value_, axis_) : chart_->getExactYCoor(value_, axis_);
    return layer_ ? layer_->getExactXCoor(value_) : chart_->getExactXCoor(value_);
}

}  // namespace pv

#pragma once
// What a layer asks of its XY chart: axes, the trim window, data colours,
// the legend box, chart-level template fields, zone colours and the plot
// area's layer order. Kept in one place so the layer code reads the same
// whichever chart class answers.

#include <cstdint>
#include <utility>
#include <vector>

namespace pv {

class Axis;
class FormatSettings;
class Layer;
class LegendBox;
class TemplateExpander;
class XYChart;

namespace layerchart {

// The chart's standard axes; null without a chart.
Axis* xAxis(XYChart* chart);
Axis* yAxis(XYChart* chart);
Axis* yAxis2(XYChart* chart);
Axis* xAxis2(XYChart* chart);
// The part of an array the chart's trim window keeps: (first, count).
std::pair<const double*, int> trimNumbers(XYChart* chart, const double* values, int count);
std::pair<const char* const*, int> trimTexts(XYChart* chart, const char* const* texts, int count);
// The chart's next automatic data colour.
uint32_t nextDataColor(XYChart* chart);
// The chart's legend box when it has one; null otherwise.
LegendBox* legend(XYChart* chart);
// The chart-level template fields (extra fields of the chart ...).
bool lookupField(XYChart* chart, TemplateExpander& expander, const FormatSettings* settings, int dataSet, int item,
                 const char* field);
uint32_t addZoneSplit(XYChart* chart, Layer* layer, Axis* axis, double value, uint32_t below, uint32_t above);
void moveFront(XYChart* chart, Layer* layer, Layer* other);
void moveBack(XYChart* chart, Layer* layer, Layer* other);
// The layers of the chart's plot area; none without one.
const std::vector<Layer*>& layers(XYChart* chart);

}  // namespace layerchart
}  // namespace pv

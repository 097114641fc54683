#pragma once
// Factories of the axes a chart owns: the plain axis of XY and surface
// charts and the radial axis of polar charts. Null when memory runs out.
// The chart deletes an axis with its destroy().

namespace pv {

class Axis;
class BaseChartImpl;
class DrawArea;
class FormatSettings;

Axis* createAxis(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings);
Axis* createRadialAxis(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings);

}  // namespace pv

#pragma once
// Z-order codes of a chart's drawable objects: where in the render pass an
// object is painted. Objects of equal z-order paint in the order they were
// added.

#include "chartlib/draw/surface/DrawObj.h"

namespace pv {

// Painted before the chart body (every z-order up to kChartBackLimit).
inline constexpr int kChartBackZ = 0x100;
// Painted inside the body at the chart type's first limit (the XY chart:
// after the plot-area background).
inline constexpr int kPlotAreaZ = 0x1000;
// Painted inside the body at the chart type's second limit.
inline constexpr int kGridLinesZ = 0x2000;
// The default: after the chart body and the legend.
inline constexpr int kChartFrontZ = kDefaultZOrder;

// The render pass paints objects up to this z-order before the body.
inline constexpr int kChartBackLimit = 0xFFF;
// Limit that paints every remaining object.
inline constexpr int kPaintAllLimit = 0x7FFFFFFF;

}  // namespace pv

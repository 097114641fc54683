#pragma once
// paintBoxFrame: a box's background and border. Corners of a box that lies
// along a whole side of the image take the chart frame's radius when the
// box sets none of its own.

#include <cstdint>

namespace pv {

class DrawArea;
class ChartFrameMetrics;

// radii: top left, top right, bottom right, bottom left (-1: not set).
void paintBoxFrame(DrawArea* surface, ChartFrameMetrics* chart, int x1, int y1, int x2, int y2,
                   const int radii[4], uint32_t edgeColor, uint32_t fillColor, int raisedEffect);

}  // namespace pv

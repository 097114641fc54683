#pragma once
// Lines read column by column and the fills between two lines: the trend
// layer draws its curves and band edges with drawColorSegmentedLine, the
// inter-line, trend and area layers fill with fillBetweenLines. Columns are
// those of the rectangle (x0, y0, w, h) in layer orientation; the lines
// answer in pixels relative to its top-left corner.

#include <cstdint>

namespace pv {

class LineObj;
class SwapXYDrawer;

// Draws the line in color, switching to gapColor where it crosses missing
// values; each single-coloured run is one simplified joined polyline.
// Nothing for a negative width or when both colours are transparent.
void drawColorSegmentedLine(SwapXYDrawer& drawer, LineObj* line, uint32_t color, uint32_t gapColor, int lineWidth,
                            int x0, int y0, int w, int h);
inline void drawColorSegmentedLine(SwapXYDrawer& drawer, LineObj* line, uint32_t color, int lineWidth, int x0,
                                   int y0, int w, int h)
{
    drawColorSegmentedLine(drawer, line, color, color, lineWidth, x0, y0, w, h);
}

// color12 where line1 lies above line2 on the image, color21 below; the gap
// colours where either crosses missing values.
void fillBetweenLines(SwapXYDrawer& drawer, LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21,
                      uint32_t gapColor12, uint32_t gapColor21, int x0, int y0, int w, int h);
inline void fillBetweenLines(SwapXYDrawer& drawer, LineObj* line1, LineObj* line2, uint32_t color12,
                             uint32_t color21, int x0, int y0, int w, int h)
{
    fillBetweenLines(drawer, line1, line2, color12, color21, color12, color21, x0, y0, w, h);
}

}  // namespace pv

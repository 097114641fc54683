/*
 * Draws a box's background and border as one rounded rectangle. Radii the box leaves negative come
 * from the chart's frame where the box runs along a whole image side, and become 0 otherwise.
 */
#include "chartlib/text/BoxFrame.h"

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/ChartFrameMetrics.h"

namespace pv {

void paintBoxFrame(DrawArea* surface, ChartFrameMetrics* chart, int x1, int y1, int x2, int y2,
                   const int radii[4], uint32_t edgeColor, uint32_t fillColor, int raisedEffect) {
    int r[4] = {radii[0], radii[1], radii[2], radii[3]};
    if (chart) {
        const int right = static_cast<int>(chart->getFrameMetric(kFrameImageRight));
        const int bottom = static_cast<int>(chart->getFrameMetric(kFrameImageBottom));
        const int codes[4] = {kFrameRadiusTopLeft, kFrameRadiusTopRight, kFrameRadiusBottomRight,
                              kFrameRadiusBottomLeft};
        // Only a negative radius is replaced, so a box that sets 0 keeps its square corner.
        auto take = [&](int corner) {
            if (r[corner] < 0) r[corner] = static_cast<int>(chart->getFrameMetric(codes[corner]));
        };
        // With right 399 and bottom 299, a box from (0, 0) to (399, 40) takes both top radii;
        // ending at x 398 it takes none.
        const bool fullWidth = x1 == 0 && x2 == right, fullHeight = y1 == 0 && y2 == bottom;
        if (fullWidth && y1 == 0) take(0), take(1);
        if (fullHeight && x1 == 0) take(0), take(3);
        if (fullHeight && x2 == right) take(1), take(2);
        if (fullWidth && y2 == bottom) take(2), take(3);
    }
    for (int& radius : r)
        if (radius < 0) radius = 0;
    surface->roundRect(x1, y1, x2, y2, r[0], r[1], r[2], r[3], edgeColor, fillColor, raisedEffect);
}

}  // namespace pv

// Polylines of thick segments: the join state of the surface and the wedge
// that fills the outer corner between two joined segments.

#include <algorithm>
#include <cmath>

#include "chartlib/draw/raster/LineCorner.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// Line ends and the first row of a wedge are drawn fainter.
uint32_t faintColor(uint32_t c)
{
    const auto t = static_cast<uint32_t>(16 * std::sqrt(static_cast<double>(c >> 24)));
    return (c & 0xFFFFFF) | t << 24;
}

}  // namespace

void DrawAreaImpl::setLineJoinState(double x1, double y1, double x2, double y2, int width)
{
    if (!antiAlias_) {
        x1 = roundHalfUp(x1);
        y1 = roundHalfUp(y1);
        x2 = roundHalfUp(x2);
        y2 = roundHalfUp(y2);
    }
    lineJoin_ = {x2, y2, x1, y1, width};
}

void DrawAreaImpl::clearLineJoinState()
{
    lineJoin_.endX = kNoValue;
}

void DrawAreaImpl::joinedLine(double x1, double y1, double x2, double y2, uint32_t colour,
                              int width)
{
    const uint32_t c = getARGBColor(colour);
    if (c == kTransparent || width < 1) return;
    double rx1 = x1, ry1 = y1, rx2 = x2, ry2 = y2;
    if (!antiAlias_) {
        rx1 = roundHalfUp(x1);
        ry1 = roundHalfUp(y1);
        rx2 = roundHalfUp(x2);
        ry2 = roundHalfUp(y2);
    }
    LineCorner corner;
    const bool joins = rx1 == lineJoin_.endX && ry1 == lineJoin_.endY && width == lineJoin_.width && width > 1 &&
                       lineCorner(lineJoin_.startX, lineJoin_.startY, lineJoin_.endX, lineJoin_.endY, rx2, ry2,
                                  width, corner);
    if (svg_) svg_->joinedLine(x1, y1, x2, y2, c, width, joins ? &corner : nullptr);
    drawLineCore(x1, y1, x2, y2, c, width);
    if (joins) fillLineCorner(corner, c);
    lineJoin_ = {rx2, ry2, rx1, ry1, width};
}

void DrawAreaImpl::fillLineCorner(const LineCorner& corner, uint32_t c)
{
    const int cx = corner.cx, cy = corner.cy, tx = corner.tx, ty = corner.ty, r = corner.rows;
    const uint32_t faint = faintColor(c);
    // However wide the wedge, only its rows and columns inside the clip
    // rectangle are walked (steps along tx and ty counted from the corner).
    const auto stepsTo = [](int from, int to, int dir) { return static_cast<int64_t>(to - from) * dir; };
    const int64_t rowFirst = std::max<int64_t>(0, std::min(stepsTo(cy, clipTop_, ty), stepsTo(cy, clipBottom_, ty)));
    const int64_t rowLast = std::min<int64_t>(r, std::max(stepsTo(cy, clipTop_, ty), stepsTo(cy, clipBottom_, ty)));
    const int64_t colFirst = std::max<int64_t>(0, std::min(stepsTo(cx, clipLeft_, tx), stepsTo(cx, clipRight_, tx)));
    const int64_t colLast = std::max(stepsTo(cx, clipLeft_, tx), stepsTo(cx, clipRight_, tx));
    for (int64_t i = rowFirst; i <= rowLast; ++i) {
        const double g = corner.reach(static_cast<int>(i));
        if (g < 0) continue;
        const int y = cy + ty * static_cast<int>(i);
        const uint32_t rowColour = i == 0 ? faint : c;
        const auto n = static_cast<int64_t>(std::floor(g)) + 1;
        for (int64_t j = colFirst; j < n && j <= colLast; ++j)
            pixel(cx + tx * static_cast<int>(j), y, j == 0 ? faint : rowColour);
        if (n <= colLast) blendPixel(cx + tx * static_cast<int>(n), y, rowColour, g - std::floor(g));
    }
}

}  // namespace pv

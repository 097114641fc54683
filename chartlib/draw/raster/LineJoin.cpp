// Polylines of thick segments: the join state of the surface and the wedge
// that fills the outer corner between two joined segments.

#include <algorithm>
#include <cmath>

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

// Keeps only the dominant component of a direction (x wins ties).
void dominantAxis(double& x, double& y)
{
    if (std::fabs(x) >= std::fabs(y))
        y = 0;
    else
        x = 0;
}

// Coordinates whose corner pixel could not be named by an int draw no corner.
bool cornerInRange(double x, double y)
{
    return std::fabs(x) < 1e9 && std::fabs(y) < 1e9;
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
    if (svg_) svg_->joinedLine(x1, y1, x2, y2, c, width);
    drawLineCore(x1, y1, x2, y2, c, width);
    if (!antiAlias_) {
        x1 = roundHalfUp(x1);
        y1 = roundHalfUp(y1);
        x2 = roundHalfUp(x2);
        y2 = roundHalfUp(y2);
    }
    if (x1 == lineJoin_.endX && y1 == lineJoin_.endY && width == lineJoin_.width && width > 1)
        fillLineCorner(x2, y2, c, width);
    lineJoin_ = {x2, y2, x1, y1, width};
}

void DrawAreaImpl::fillLineCorner(double x2, double y2, uint32_t c, int width)
{
    const double px1 = lineJoin_.startX, py1 = lineJoin_.startY;
    const double px2 = lineJoin_.endX, py2 = lineJoin_.endY;
    if (!cornerInRange(px2, py2)) return;
    double gx = px2 - px1, gy = py2 - py1;
    if (gx == 0 && gy == 0) gx = 1;
    double lx = x2 - px2, ly = y2 - py2;
    if (lx == 0 && ly == 0) lx = 1;
    dominantAxis(gx, gy);
    dominantAxis(lx, ly);
    if (gy == 0 && ly == 0) return;
    if (!(gx * ly - gy * lx > 0)) --width;
    if (gx == 0 && lx == 0) return;
    const int r = width / 2;
    if (r == 0) return;

    const int tx = static_cast<int>(signOf(gx - lx));
    const int ty = static_cast<int>(signOf(gy - ly));
    const int cx = static_cast<int>(roundHalfUp(px2));
    const int cy = static_cast<int>(roundHalfUp(py2));
    const double e = (py2 - cy) * ty + (px2 - cx) * tx;
    const uint32_t faint = faintColor(c);
    // However wide the wedge, only its rows and columns inside the clip
    // rectangle are walked (steps along tx and ty counted from the corner).
    const auto stepsTo = [](int from, int to, int dir) { return static_cast<int64_t>(to - from) * dir; };
    const int64_t rowFirst = std::max<int64_t>(0, std::min(stepsTo(cy, clipTop_, ty), stepsTo(cy, clipBottom_, ty)));
    const int64_t rowLast = std::min<int64_t>(r, std::max(stepsTo(cy, clipTop_, ty), stepsTo(cy, clipBottom_, ty)));
    const int64_t colFirst = std::max<int64_t>(0, std::min(stepsTo(cx, clipLeft_, tx), stepsTo(cx, clipRight_, tx)));
    const int64_t colLast = std::max(stepsTo(cx, clipLeft_, tx), stepsTo(cx, clipRight_, tx));
    for (int64_t i = rowFirst; i <= rowLast; ++i) {
        const double g = static_cast<double>(r - i) + e;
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

// The outer corner's wedge between two joined thick segments.

#include "chartlib/draw/raster/LineCorner.h"

#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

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

bool lineCorner(double px1, double py1, double px2, double py2, double x2, double y2, int width,
                LineCorner& corner)
{
    if (!cornerInRange(px2, py2)) return false;
    double gx = px2 - px1, gy = py2 - py1;
    if (gx == 0 && gy == 0) gx = 1;
    double lx = x2 - px2, ly = y2 - py2;
    if (lx == 0 && ly == 0) lx = 1;
    dominantAxis(gx, gy);
    dominantAxis(lx, ly);
    if (gy == 0 && ly == 0) return false;
    // A turn to the left has its outer corner on the right-hand side of
    // travel, where a run keeps the smaller half of its width.
    if (!(gx * ly - gy * lx > 0)) --width;
    if (gx == 0 && lx == 0) return false;
    const int r = width / 2;
    if (r == 0) return false;
    corner.tx = static_cast<int>(signOf(gx - lx));
    corner.ty = static_cast<int>(signOf(gy - ly));
    corner.cx = static_cast<int>(roundHalfUp(px2));
    corner.cy = static_cast<int>(roundHalfUp(py2));
    corner.rows = r;
    corner.e = (py2 - corner.cy) * corner.ty + (px2 - corner.cx) * corner.tx;
    return true;
}

void LineCorner::outline(double xs[4], double ys[4]) const
{
    // Row i, centred i outward, paints from the corner's column to
    // reach(i) + 0.5 outward: a diagonal a + b = reach(0) + 0.5 through
    // the rows' ends (a along tx, b along ty). The last row painted is
    // the last whose reach is not below 0.
    const int last = e >= 0 ? rows : rows - 1;
    const double a[4] = {-0.5, reach(0) + 1, reach(last), -0.5};
    const double b[4] = {-0.5, -0.5, last + 0.5, last + 0.5};
    for (int k = 0; k < 4; ++k) {
        xs[k] = cx + tx * a[k];
        ys[k] = cy + ty * b[k];
    }
}

}  // namespace pv

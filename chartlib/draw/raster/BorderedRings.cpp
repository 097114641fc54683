// Ring sectors and rings with borders of any width, as pie, donut, polar and
// meter charts draw them. A thick border is one shape: the even-odd rule
// leaves the band between an inner outline and the sector's own outline.

#include <algorithm>
#include <cmath>
#include <utility>

#include "chartlib/draw/raster/ArcGeometry.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/raster/EdgeShape.h"

namespace pv {

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180;

struct SectorColors {
    uint32_t startSide, endSide, outer, inner;
};

// Outer arc, end side, inner arc (unless there is no hole) and start side.
void addSectorOutline(EdgeShape& shape, int cx, int cy, int rx, int ry, int rx2, int ry2, double a1,
                      double a2, const SectorColors& c)
{
    const ArcOffset o1 = arcOffset(rx, ry, a1), o2 = arcOffset(rx, ry, a2);
    const ArcOffset i1 = arcOffset(rx2, ry2, a1), i2 = arcOffset(rx2, ry2, a2);
    shape.addArc(cx, cy, rx, ry, a1, a2, o1.x, o1.y, o2.x, o2.y, c.outer, false);
    shape.addLine(cx + o2.x, cy - o2.y, cx + i2.x, cy - i2.y, c.endSide, true);
    if (rx2 != 0 || ry2 != 0)
        shape.addArc(cx, cy, rx2, ry2, a1, a2, i1.x, i1.y, i2.x, i2.y, c.inner, true);
    shape.addLine(cx + i1.x, cy - i1.y, cx + o1.x, cy - o1.y, c.startSide, true);
}

// An ellipse (and a hole in it) as two halves each, filled by the even-odd rule.
void drawRingCore(DrawAreaImpl& s, int cx, int cy, int rx, int ry, int rx2, int ry2, uint32_t outer,
                  uint32_t inner, uint32_t fill, bool inset)
{
    auto shape = createShape(s, 4);
    shape->addEllipseEdge(cx, cy, rx, ry, 0, ry, 0, -ry, outer);
    shape->addEllipseEdge(cx, cy, rx, ry, 0, -ry, 0, ry, outer);
    if (rx2 > 0 || ry2 > 0) {
        shape->addEllipseEdge(cx, cy, rx2, ry2, 0, ry2, 0, -ry2, inner);
        shape->addEllipseEdge(cx, cy, rx2, ry2, 0, -ry2, 0, ry2, inner);
    }
    shape->rasterize(fill, inset, false);
}

// ry shrunk in proportion to a border of width w on rx: ry - round(ry w / rx).
int shrunkRadius(int rx, int ry, int w)
{
    const int64_t cut = (int64_t{ry} * w + rx / 2) / rx;
    return static_cast<int>(std::max<int64_t>(ry - cut, 0));
}

// Orders the radius pairs so that the outer is the larger; false for radii
// that cannot be drawn.
bool orderRadii(int& rx, int& ry, int& rx2, int& ry2)
{
    if (rx < rx2) std::swap(rx, rx2);
    if (ry < ry2) std::swap(ry, ry2);
    return rx2 >= 0 && ry2 >= 0 && rx <= kMaxEllipseRadius && ry <= kMaxEllipseRadius;
}

// Point where a side moved inwards by w meets the ellipse (r, r k).
ArcOffset sideMeetsEllipse(double r, double k, double w, double a, double sideSign)
{
    const double s = std::sqrt(std::max(r * r - w * w, 0.0));
    return snappedOffset(s * std::sin(a) + sideSign * w * std::cos(a),
                         (s * std::cos(a) - sideSign * w * std::sin(a)) * k);
}

// A sector with a thick border: its geometry in radians and the border's
// half-angle distance n (where the sides, moved in by w, meet).
struct ThickBorder {
    int cx, cy, rx, ry, rx2, ry2, w;
    double t1, t2, m, n, sweep;
    uint32_t colour;
};

// The inner outline of the border band: the sides moved inwards by w and the
// arcs shrunk by it; pointed where the moved-in sides meet before the hole.
void addInnerBorderOutline(EdgeShape& shape, const ThickBorder& b)
{
    const int cx = b.cx, cy = b.cy, w = b.w;
    const int r = b.rx - w;
    const int ryInner = shrunkRadius(b.rx, b.ry, w);
    const double k = static_cast<double>(ryInner) / r;
    const ArcOffset p1 = sideMeetsEllipse(r, k, w, b.t1, 1),
                    p2 = sideMeetsEllipse(r, k, w, b.t2, -1);
    shape.addArc(cx, cy, r, ryInner, directionAngle(p1.x, p1.y), directionAngle(p2.x, p2.y), p1.x,
                 p1.y, p2.x, p2.y, b.colour, false);
    if ((b.rx2 == 0 && b.sweep <= 300 && b.rx > b.n) ||
        (b.rx2 >= 1 && b.sweep < 180 && double(w) + b.rx2 <= b.n)) {
        const ArcOffset apex = snappedOffset(b.n * std::sin(b.m), b.n * std::cos(b.m) * k);
        shape.addLine(cx + p2.x, cy - p2.y, cx + apex.x, cy - apex.y, b.colour, true);
        shape.addLine(cx + apex.x, cy - apex.y, cx + p1.x, cy - p1.y, b.colour, true);
        return;
    }
    // Otherwise the band also runs along the hole, grown by w.
    const double q = b.rx2 == 0 ? k : static_cast<double>(b.ry2) / b.rx2;
    const int ri = b.rx2 + w;
    const int riy = b.ry2 + static_cast<int>(std::floor(w * q + 0.5));
    const double k2 = static_cast<double>(riy) / ri;
    const ArcOffset q1 = sideMeetsEllipse(ri, k2, w, b.t1, 1),
                    q2 = sideMeetsEllipse(ri, k2, w, b.t2, -1);
    shape.addLine(cx + p2.x, cy - p2.y, cx + q2.x, cy - q2.y, b.colour, true);
    shape.addArc(cx, cy, ri, riy, directionAngle(q1.x, q1.y), directionAngle(q2.x, q2.y), q1.x,
                 q1.y, q2.x, q2.y, b.colour, true);
    shape.addLine(cx + q1.x, cy - q1.y, cx + p1.x, cy - p1.y, b.colour, true);
}

}  // namespace

void DrawAreaImpl::borderedRingSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1,
                                      double a2, uint32_t startSideColor, uint32_t endSideColor,
                                      uint32_t outerColor, uint32_t innerColor, int edgeWidth,
                                      uint32_t fillColor)
{
    const uint32_t fill = getARGBColor(fillColor);
    SectorColors c{fill, fill, fill, fill};
    if (edgeWidth > 0)
        c = {getARGBColor(startSideColor), getARGBColor(endSideColor), getARGBColor(outerColor),
             getARGBColor(innerColor)};
    if (!orderRadii(rx, ry, rx2, ry2) || ellipseOffSurface(*this, cx, cy, rx, ry)) return;
    if (c.startSide == kTransparent && c.endSide == kTransparent && c.outer == kTransparent &&
        c.inner == kTransparent && fill == kTransparent)
        return;
    if (!std::isfinite(a1) || !std::isfinite(a2)) return;
    a1 = normalizeDegrees(a1);
    a2 = normalizeDegrees(a2);
    auto shape = createShape(*this, 16, true, false);
    if (edgeWidth <= 1) {
        addSectorOutline(*shape, cx, cy, rx, ry, rx2, ry2, a1, a2, c);
        shape->rasterize(fill, false, false);
        return;
    }

    const int w = edgeWidth;
    if (!isOpaque(c.outer)) ringSector(cx, cy, rx, ry, rx2, ry2, a1, a2, fill, fill);
    const SectorColors band{c.outer, c.outer, c.outer, c.outer};
    const double sweep = normalizeDegrees(a2 - a1);
    const double t1 = a1 * kRadians, t2 = a2 * kRadians;
    const double m = bisectorAngle(t1, t2);
    const double n = a1 == a2 ? rx : w / std::sin(m - t1);
    if (2 * int64_t{w} >= int64_t{rx} - rx2 || (sweep <= 180 && rx <= w + n)) {
        addSectorOutline(*shape, cx, cy, rx, ry, rx2, ry2, a1, a2, band);
        shape->rasterize(c.outer, false, false);
        return;
    }

    addInnerBorderOutline(*shape, {cx, cy, rx, ry, rx2, ry2, w, t1, t2, m, n, sweep, c.outer});
    if (isOpaque(c.outer)) shape->rasterize(fill, false, true);
    addSectorOutline(*shape, cx, cy, rx, ry, rx2, ry2, a1, a2, band);
    shape->rasterize(c.outer, false, false);
}

void DrawAreaImpl::borderedRing(int cx, int cy, int rx, int ry, int rx2, int ry2,
                                uint32_t outerColor, uint32_t innerColor, int edgeWidth,
                                uint32_t fillColor, bool inset)
{
    const uint32_t fill = getARGBColor(fillColor);
    const uint32_t outer = edgeWidth > 0 ? getARGBColor(outerColor) : fill;
    const uint32_t inner = edgeWidth > 0 ? getARGBColor(innerColor) : fill;
    if (!orderRadii(rx, ry, rx2, ry2) || ellipseOffSurface(*this, cx, cy, rx, ry)) return;
    if (outer == kTransparent && inner == kTransparent && fill == kTransparent) return;
    if (edgeWidth <= 1) {
        drawRingCore(*this, cx, cy, rx, ry, rx2, ry2, outer, inner, fill, inset);
        return;
    }
    const int w = edgeWidth;
    if (!isOpaque(outer)) ring(cx, cy, rx, ry, rx2, ry2, fill, fill);
    const bool hole = rx2 > 0 || ry2 > 0;
    if ((hole && 2 * int64_t{w} < rx - rx2) || (!hole && w < rx)) {
        const int ryInner = shrunkRadius(rx, ry, w);
        int hx = 0, hy = 0;
        if (hole) {
            const double q =
                rx2 == 0 ? static_cast<double>(ryInner) / (rx - w) : static_cast<double>(ry2) / rx2;
            hx = rx2 + w;
            hy = ry2 + static_cast<int>(std::floor(q * w + 0.5));
        }
        if (isOpaque(outer))
            drawRingCore(*this, cx, cy, rx - w, ryInner, hx, hy, kTransparent, kTransparent, fill,
                         false);
        drawRingCore(*this, cx, cy, rx, ry, rx - w, ryInner, outer, outer, outer, false);
        if (hx > 0 || hy > 0)
            drawRingCore(*this, cx, cy, hx, hy, rx2, ry2, outer, outer, outer, false);
        return;
    }
    drawRingCore(*this, cx, cy, rx, ry, rx2, ry2, outer, outer, outer, false);
}

}  // namespace pv

// Arcs, circles and cylinder faces; sectors and rings reduce to their
// bordered forms.

#include <climits>
#include <cmath>

#include "chartlib/draw/raster/ArcGeometry.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/raster/EdgeShape.h"

namespace pv {

namespace {

// Zero passes here; arc() adds its own stricter test.
bool radiiDrawable(int rx, int ry)
{
    return rx >= 0 && ry >= 0 && rx <= kMaxEllipseRadius && ry <= kMaxEllipseRadius;
}

}  // namespace

// Draws the outline alone: the end points are computed from the normalised angles, and the shape
// is rasterized with a transparent fill because a lone arc encloses nothing.
void DrawAreaImpl::arc(int cx, int cy, int rx, int ry, double a1, double a2, uint32_t color)
{
    if (rx < 1 || ry < 1 || !radiiDrawable(rx, ry) || ellipseOffSurface(*this, cx, cy, rx, ry))
        return;
    const uint32_t c = getARGBColor(color);
    // Angles must be finite before they are normalised and turned into end points.
    if (c == kTransparent || !std::isfinite(a1) || !std::isfinite(a2)) return;
    a1 = normalizeDegrees(a1);
    a2 = normalizeDegrees(a2);
    const ArcOffset s = arcOffset(rx, ry, a1), e = arcOffset(rx, ry, a2);
    auto shape = createShape(*this, 3);
    shape->addArc(cx, cy, rx, ry, a1, a2, s.x, s.y, e.x, e.y, c, false);
    shape->rasterize(kTransparent, false, false);
}

void DrawAreaImpl::sector(int cx, int cy, int rx, int ry, double a1, double a2, uint32_t edgeColor,
                          uint32_t fillColor)
{
    // A sector is a ring sector whose inner radii are 0.
    ringSector(cx, cy, rx, ry, 0, 0, a1, a2, edgeColor, fillColor);
}

void DrawAreaImpl::ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1,
                              double a2, uint32_t edgeColor, uint32_t fillColor)
{
    borderedRingSector(cx, cy, rx, ry, rx2, ry2, a1, a2, edgeColor, edgeColor, edgeColor, edgeColor,
                       1, fillColor);
}

void DrawAreaImpl::circle(int cx, int cy, int rx, int ry, uint32_t edgeColor, uint32_t fillColor)
{
    ring(cx, cy, rx, ry, 0, 0, edgeColor, fillColor);
}

void DrawAreaImpl::ring(int cx, int cy, int rx, int ry, int rx2, int ry2, uint32_t edgeColor,
                        uint32_t fillColor)
{
    borderedRing(cx, cy, rx, ry, rx2, ry2, edgeColor, edgeColor, 1, fillColor, false);
}

// Outlines the region swept by an arc moved by (depthX, depthY): the arc, its shifted copy and two
// lines joining their ends. The fill covers what lies between them by the even-odd rule.
void DrawAreaImpl::cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX,
                            int depthY, uint32_t edgeColor, uint32_t fillColor)
{
    const uint32_t edge = getARGBColor(edgeColor);
    const uint32_t fill = getARGBColor(fillColor);
    if (!radiiDrawable(rx, ry) || ellipseOffSurface(*this, cx, cy, rx, ry)) return;
    if (edge == kTransparent && fill == kTransparent) return;
    if (!std::isfinite(a1) || !std::isfinite(a2)) return;
    // The shifted centre is summed in 64 bits and must fit int, since addArc takes int centres.
    const int64_t bx = int64_t{cx} + depthX, by = int64_t{cy} + depthY;
    if (bx < INT_MIN || bx > INT_MAX || by < INT_MIN || by > INT_MAX) return;
    a1 = normalizeDegrees(a1);
    a2 = normalizeDegrees(a2);
    // Both arcs have the same radii and angles, so one pair of end offsets serves both.
    const ArcOffset s = arcOffset(rx, ry, a1), e = arcOffset(rx, ry, a2);
    // Two arcs at three pieces each plus two lines make 8.
    auto shape = createShape(*this, 8);
    shape->addArc(cx, cy, rx, ry, a1, a2, s.x, s.y, e.x, e.y, edge, false);
    // Arc offsets point up while depthY points down the image, hence the opposite signs: cy = 100,
    // e.y = 30 and depthY = 10 run the line from 70 to 80.
    shape->addLine(cx + e.x, cy - e.y, cx + e.x + depthX, cy - e.y + depthY, edge, true);
    // This arc also runs from start to end rather than back again; the even-odd fill does not
    // depend on a piece's direction.
    shape->addArc(static_cast<int>(bx), static_cast<int>(by), rx, ry, a1, a2, s.x, s.y, e.x, e.y,
                  edge, true);
    shape->addLine(cx + s.x + depthX, cy - s.y + depthY, cx + s.x, cy - s.y, edge, true);
    shape->rasterize(fill, false, false);
}

}  // namespace pv

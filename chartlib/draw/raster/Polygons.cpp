// Polygons in their argument forms, extruded 3-D faces and shaded triangles.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/raster/EdgeShape.h"
#include "chartlib/draw/raster/ShapeGeometry.h"
#include "chartlib/draw/brush/TransformedBrush.h"

namespace pv {

namespace {


// Drops the fraction towards zero. NaN and infinities become 0, and the clamp keeps the value
// inside the int64_t range, where the cast is defined and the result can be negated.
int64_t truncated(double v)
{
    return std::isfinite(v) ? static_cast<int64_t>(std::clamp(v, -9e18, 9e18)) : 0;
}

}  // namespace

double snapNearWhole(double v)
{
    const double down = std::floor(v), up = std::ceil(v);
    if (v - down <= 0.1) return down;
    if (up - v <= 0.1) return up;
    return v;
}

// Hands the outline to an edge shape and lets it rasterize the fill. When the counts differ, the
// surplus coordinates are ignored; fewer than three points draw nothing. One of the two colours
// may be transparent, but not both.
void DrawAreaImpl::polygon(int xCount, const double x[], int yCount, const double y[],
                           uint32_t edgeColor, uint32_t fillColor)
{
    const int n = std::min(xCount, yCount);
    if (n < 3 || x == nullptr || y == nullptr) return;
    const uint32_t edge = getARGBColor(edgeColor);
    const uint32_t fill = getARGBColor(fillColor);
    if (edge == kTransparent && fill == kTransparent) return;
    auto shape = createShape(*this, n);
    // The closing edge, from the last point back to the first, goes in first; the loop then adds
    // the other n - 1 in order.
    shape->addLine(x[n - 1], y[n - 1], x[0], y[0], edge, false);
    for (int i = 0; i + 1 < n; ++i) shape->addLine(x[i], y[i], x[i + 1], y[i + 1], edge, false);
    shape->rasterize(fill, false, false);
}

void DrawAreaImpl::polygon2(int xCount, const int x[], int yCount, const int y[],
                            uint32_t edgeColor, uint32_t fillColor)
{
    if (x == nullptr || y == nullptr) return;
    // A negative count becomes an empty copy, which polygon then rejects for having too few
    // points.
    const std::vector<double> xs(x, x + std::max(xCount, 0));
    const std::vector<double> ys(y, y + std::max(yCount, 0));
    polygon(xCount, xs.data(), yCount, ys.data(), edgeColor, fillColor);
}

void DrawAreaImpl::polygonXY(const int x[], const int y[], int count, uint32_t edgeColor,
                             uint32_t fillColor)
{
    polygon2(count, x, count, y, edgeColor, fillColor);
}

// Scales and rotates the points about their own origin, moves that origin to (cx, cy) and draws
// the result through polygon. The points' y runs upwards while rows run downwards, hence the minus
// on the cosine term. At scale 1 and 90 degrees, (10, 0) placed at (100, 100) lands on (100, 110),
// a clockwise turn.
void DrawAreaImpl::transformedPolygon(int n, const int points[], double cx, double cy, double angle,
                                      double scaleX, double scaleY, uint32_t edgeColor,
                                      uint32_t fillColor)
{
    if (points == nullptr || n < 2) return;
    const double a = angle * std::numbers::pi / 180;
    // Small shapes (arrow heads by the thousand) keep their corners on the
    // stack.
    constexpr int kFewCorners = 16;
    // The array holds x, y pairs and n counts its ints, so an odd last one is ignored: 7 gives 3
    // corners.
    const int corners = n / 2;
    double fewX[kFewCorners], fewY[kFewCorners];
    std::vector<double> manyX, manyY;
    if (corners > kFewCorners) {
        manyX.resize(static_cast<std::size_t>(corners));
        manyY.resize(static_cast<std::size_t>(corners));
    }
    double* xs = corners > kFewCorners ? manyX.data() : fewX;
    double* ys = corners > kFewCorners ? manyY.data() : fewY;
    const double cosine = std::cos(a), sine = std::sin(a);
    for (int k = 0; k < corners; ++k) {
        const double px = points[2 * k], py = points[2 * k + 1];
        xs[k] = snapNearWhole(cx + cosine * scaleX * px + sine * scaleY * py);
        ys[k] = snapNearWhole(cy + sine * scaleX * px - cosine * scaleY * py);
    }
    polygon(corners, xs, corners, ys, edgeColor, fillColor);
}

// Paints a fan of triangles that all share the first point: five points give 0-1-2, 0-2-3 and
// 0-3-4. The vector output gets the polygon once, as a whole, so the fan calls shadedTriangle
// directly; triangle would record each piece again.
void DrawAreaImpl::fillPolygon(int xCount, const double x[], int yCount, const double y[],
                               uint32_t fillColor)
{
    if (getARGBColor(fillColor) == kTransparent || x == nullptr || y == nullptr) return;
    if (svg_) svg_->fillPolygon(xCount, x, yCount, y, kTransparent, getARGBColor(fillColor));
    // The fan reads both arrays: only as many points as both hold.
    const int n = std::min(xCount, yCount);
    for (int i = 2; i < n; ++i)
        shadedTriangle(x[0], y[0], 1.0, x[i - 1], y[i - 1], 1.0, x[i], y[i], 1.0, fillColor);
}

void DrawAreaImpl::triangle(double x0, double y0, double w0, double x1, double y1, double w1,
                            double x2, double y2, double w2, uint32_t color)
{
    if (getARGBColor(color) == kTransparent) return;
    if (svg_) svg_->triangle(x0, y0, w0, x1, y1, w1, x2, y2, w2, getARGBColor(color));
    shadedTriangle(x0, y0, w0, x1, y1, w1, x2, y2, w2, color);
}

void DrawAreaImpl::surface(double x1, double y1, double x2, double y2, int depthX, int depthY,
                           uint32_t edgeColor, uint32_t fillColor)
{
    transformedSurface(x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor, false);
}

// The face is the edge from (x1, y1) to (x2, y2) swept by the depth, right by depthX and up by
// depthY.
void DrawAreaImpl::transformedSurface(double x1, double y1, double x2, double y2, int depthX,
                                      int depthY, uint32_t edgeColor, uint32_t fillColor,
                                      bool followFace)
{
    const double xs[4] = {x1, x1 + depthX, x2 + depthX, x2};
    const double ys[4] = {y1, y1 - depthY, y2 - depthY, y2};
    // Shear dynamic colours so that they stay constant along the depth.
    TransformCoefficients k;
    // The shear is in 4096ths and runs along y for a steep edge, along x otherwise. With
    // followFace it matches the depth's slope: depthX 10 and depthY 5 give s = 2048, so 10 pixels
    // to the right add 5 to y and cancel the 5 pixels upward. Without it, or when the divisor
    // would be 0, s stays 4096, a 45-degree shear.
    if (std::fabs(x1 - x2) < std::fabs(y1 - y2)) {
        const int64_t s = followFace && depthX != 0 ? int64_t{depthY} * 4096 / depthX : 4096;
        k = {4096, 0, 0, s, 4096, -truncated(x1 * s)};
    } else {
        const int64_t s = followFace && depthY != 0 ? int64_t{depthX} * 4096 / depthY : 4096;
        k = {4096, s, -truncated(y1 * s), 0, 4096, 0};
    }
    const uint32_t edge = getARGBColor(edgeColor);
    const uint32_t fill = getARGBColor(fillColor);
    const uint32_t newEdge = makeTransformedColor(edge, k);
    // Equal colours share one transformed code, so the releases below must not free it twice.
    const uint32_t newFill = fill == edge ? newEdge : makeTransformedColor(fill, k);
    polygon(4, xs, 4, ys, newEdge, newFill);
    // The codes are released only after polygon has painted with them. A code equal to its source
    // was not made here and stays with its owner.
    if (newFill != fill && newFill != newEdge) releaseDynamicColor(newFill);
    if (newEdge != edge) releaseDynamicColor(newEdge);
}

// Plain colours come back unchanged, which is how the caller knows there is nothing to release. A
// dynamic code whose low 16 bits index past the table becomes transparent instead of reaching a
// brush.
uint32_t DrawAreaImpl::makeTransformedColor(uint32_t colour, const TransformCoefficients& k)
{
    if (!isDynamicCode(colour)) return colour;
    if (static_cast<int>(colour & 0xFFFF) >= dynamicColorCount()) return kTransparent;
    return withVectorTwin(addDynamicColor(new TransformedBrush(this, colour, k)), [&](DrawSVG& svg, uint32_t code) {
        svg.transformedColor(code, colour, double(k.a), double(k.b), double(k.c), double(k.d), double(k.e), double(k.f));
    });
}

}  // namespace pv

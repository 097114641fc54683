/*
 * Geometry, shading and label anchors for bars lying on their side: values run along x, thickness
 * along y from high_ upward. Depth shifts points along both axes, and faces and cylinder ends
 * repeat that shift so their outlines meet. The context and the current bar's fields must be set
 * before the methods that read them.
 */
#include <algorithm>
#include <cmath>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/chart/Alignment.h"
#include "chartlib/layers/Bar.h"
#include "chartlib/layers/BarPaintContext.h"

namespace pv {

int HBar::clampRound(double v) const
{
    // Depth moves points right by up to depthX, so the left limit lies that much further out: -11
    // for depthX 10.
    return roundWithin(v, -context_->depthX - 1, context_->drawArea->getWidth() + 1);
}

void HBar::orderBands()
{
    // Left band first.
    std::stable_sort(bands_.begin(), bands_.end(),
                     [](const BarSegmentBand& a, const BarSegmentBand& b) { return a.from + a.to < b.from + b.to; });
}

int HBar::innerCapAt(const BarSegmentBand& band) const { return std::max(band.from, band.to); }

Bar::Point HBar::toScreen(int a, int v) const { return {v, a}; }

// The polygon lies transposed: x + 500 is the depth, y runs across the bar
// from its bottom row upward.
Bar::Point HBar::project(int x, int y, int v) const
{
    const int64_t w = width();
    // With depthX 10, x = -500, 0 and 500 shift by 0, 5 and 10; 64-bit products avoid int
    // overflow.
    const int64_t right = ((x + 500) * int64_t{context_->depthX} + 500) / 1000;
    const int64_t up = (y * w + (x + 500) * int64_t{context_->depthY} + 500) / 1000;
    return {static_cast<int>(v + right), static_cast<int>(high_ - up)};
}

int64_t HBar::faceKey(int p, int k) const
{
    const int64_t s = context_->depthY < 0 ? 1 : -1;
    // Mean depth outweighs mean height, whose sign follows depthY, and k separates ties. Deeper
    // faces get smaller keys: mean x 500 gives 65036 in the top part, -500 gives 66036.
    return (0x10000 - (int64_t{sx(p)} + sx(k)) / 2) * (int64_t{1} << 32) +
           s * ((int64_t{sy(p)} + sy(k)) / 2) * 0x10000 + 2 * k;
}

double HBar::faceBrightness(int p, int k) const
{
    const double dx = (sx(k) - sx(p)) / 1000.0;
    const double dy = (sy(k) - sy(p)) / 1000.0;
    const double light = (0.7 * dx + dy) * (orientation_ ? 1 : -1);
    // Dividing by the edge length leaves direction alone to decide; faces turned from the light
    // stay at 0.5.
    return std::max(light, 0.0) * 0.5 / std::sqrt(dx * dx + dy * dy) + 0.5;
}

void HBar::drawPolygonFace(int p, int k, int v0, int v1, uint32_t fill, double brightness, uint32_t edge)
{
    BarPaintContext& c = *context_;
    const int g = project(sx(p), sy(p), 0).y;
    const int f = project(sx(k), sy(k), 0).y;
    const int sp = (c.depthX * (sx(p) + 500) + 500) / 1000;
    const int sk = (c.depthX * (sx(k) + 500) + 500) / 1000;
    const int left = std::min(v0, v1), right = std::max(v0, v1);
    const int gradient[4] = {left + sp, 0, right + sp, 0};
    const uint32_t colour = faceColor(fill, brightness, gradient);
    const uint32_t e = c.resolveEdgeColor(edge, colour, 0.75);
    // Both corners at one depth make a plain rectangle; otherwise the face slants by sk - sp.
    if (sx(p) == sx(k)) {
        c.drawArea->rect(left + sp, g, right + sp + (e == kTransparent ? 1 : 0), f, e, colour,
                         c.hasBarLighting() ? 0 : c.raisedEffect);
        return;
    }
    c.drawArea->transformedSurface(left + sp, g, right + sp, g, sk - sp, g - f, colour, colour, true);
    c.drawArea->line(v0 + sp, g, v1 + sp, g, e, 1);
    c.drawArea->line(v0 + sk, f, v1 + sk, f, e, 1);
    c.drawArea->line(left + sp, g, left + sk, f, e, 1);
}

uint32_t HBar::polygonCapColor(uint32_t fill, int v)
{
    BarPaintContext& c = *context_;
    if (c.hasBarLighting())
        return c.barLightingColor(fill, -1.5, std::min(v, v + c.depthX), 0, std::max(v, v + c.depthX), 0);
    return c.drawArea->adjustBrightness(fill, 0.75);
}

Bar::Ellipse HBar::cylinderEllipse(int v) const
{
    const int d = context_->depthX;
    return {double(v + d / 2), double(high_ - width() / 2 - d / 2), double(d / 2), double(width() / 2)};
}

Bar::PointD HBar::ellipsePoint(const Ellipse& e, double t) const
{
    // Depth also lifts the point, shearing the ellipse: v 100, depthX 10, width 20 and high_ 50
    // give (110, 30) at t = 0.
    return {e.cx + e.rx * std::cos(t), e.cy - e.ry * std::sin(t) - e.rx * std::cos(t)};
}

// The height ry * sin(t) + rx * cos(t) peaks at this angle, and is lowest half a turn on.
double HBar::silhouetteAngle(const Ellipse& e) const { return std::atan2(e.ry, e.rx); }

BarLabelAnchor HBar::aggregatePosition(double c) const
{
    const int y = (low_ + high_) / 2;
    if (c < base_ || (c == base_ && !growsToHigher_)) return {pixelOf(farEnd_), y, 6};
    return {pixelOf(context_->depthX + nearEnd_), y - context_->depthY, 4};
}

BarLabelAnchor HBar::labelPosition(int alignment, double a, double b) const
{
    if (alignment < 0) alignment = 6;
    // An empty segment on the base line has no direction of its own, so growsToHigher_ decides.
    if (a < base_ || b < base_ || (a == base_ && b == base_ && !growsToHigher_)) alignment = flipAlignmentX(alignment);
    const int left = pixelOf(std::min(a, b));
    const int length = pixelOf(std::max(a, b)) - left + 1;
    return {left + alignOffsetX(length, alignment), low_ + alignOffsetY(width() + 1, alignment), alignment};
}

}  // namespace pv

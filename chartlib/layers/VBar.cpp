/*
 * Places and shades bars that stand upright: the value runs along screen y, the width along x, and
 * depth moves points sideways by depthX and up by depthY. project turns a cross-section point in
 * thousandths and a value row into a screen point, and drawPolygonFace uses it to place a side
 * face. Faces also get an ordering key and a brightness from their two corner points, while
 * cylinders are described by a slanted ellipse. The painting methods read depth and surface from
 * the shared context_, which must be set before they run.
 */
#include <algorithm>
#include <cmath>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/chart/Alignment.h"
#include "chartlib/layers/Bar.h"
#include "chartlib/layers/BarPaintContext.h"

namespace pv {

int VBar::clampRound(double v) const
{
    // The limits lie one pixel outside the surface, widened by the depth below, so a far-off value
    // stays off screen without growing huge. A height of 300 and depth of 10 give -1 to 311.
    return roundWithin(v, -1, context_->drawArea->getHeight() + context_->depthY + 1);
}

void VBar::orderBands()
{
    // Bottom band first.
    std::stable_sort(bands_.begin(), bands_.end(),
                     [](const BarSegmentBand& a, const BarSegmentBand& b) { return a.from + a.to < b.from + b.to; });
    // The sort is by the sum of both ends, which orders bands by their middle. Rows grow
    // downwards, so the order is turned round to begin at the bottom; bands with equal sums swap
    // their order.
    std::reverse(bands_.begin(), bands_.end());
}

int VBar::innerCapAt(const BarSegmentBand& band) const { return std::min(band.from, band.to); }

Bar::Point VBar::toScreen(int a, int v) const { return {a, v}; }

Bar::Point VBar::project(int x, int y, int v) const
{
    const int64_t w = width();
    // Here x runs from -500 to 500 across the bar, and the added 500 rounds. With width 40 and
    // depthX 10, x = 0 lands at 20 for y = 0 and at 30 for y = 1000. The products are 64-bit to
    // avoid overflow.
    const int64_t across = ((x + 500) * w + int64_t{context_->depthX} * y + 500) / 1000;
    const int64_t up = (int64_t{context_->depthY} * y + 500) / 1000;
    return {static_cast<int>(low_ + across), static_cast<int>(v - up)};
}

int64_t VBar::faceKey(int p, int k) const
{
    const int64_t s = context_->depthX < 0 ? -1 : 1;
    // The mean y of the two corners rules the key, and a smaller y gives a larger key. Mean x,
    // signed by the depth's direction, decides between equals, and the corner index settles what
    // is left.
    return (0x10000 - (int64_t{sy(p)} + sy(k)) / 2) * (int64_t{1} << 32) +
           s * ((int64_t{sx(p)} + sx(k)) / 2) * 0x10000 + 2 * k;
}

double VBar::faceBrightness(int p, int k) const
{
    const double dx = (sx(k) - sx(p)) / 1000.0;
    const double dy = (sy(k) - sy(p)) / 1000.0;
    const double depthX = context_->depthX, depthY = context_->depthY;
    const double light = (dx * depthY - dy * depthX) * (orientation_ ? -1 : 1);
    // The cross product over both lengths is a sine, so dividing by the root of 8 keeps it within
    // 0.354 of zero. Brightness thus runs from about 0.396 to 1.104 before faceScale_.
    return (light / std::sqrt((dx * dx + dy * dy) * 8 * (depthY * depthY + depthX * depthX)) + 0.75) * faceScale_;
}

void VBar::drawPolygonFace(int p, int k, int v0, int v1, uint32_t fill, double brightness, uint32_t edge)
{
    BarPaintContext& c = *context_;
    const int g = project(sx(p), sy(p), 0).x;
    const int f = project(sx(k), sy(k), 0).x;
    const int sp = (c.depthY * sy(p) + 500) / 1000;
    const int sk = (c.depthY * sy(k) + 500) / 1000;
    const int top = std::min(v0, v1), bottom = std::max(v0, v1);
    const int gradient[4] = {0, top - sp, 0, bottom - sp};
    const uint32_t colour = faceColor(fill, brightness, gradient);
    const uint32_t e = c.resolveEdgeColor(edge, colour, 0.75);
    // Equal y at both corners means the face is parallel to the screen, so a plain rectangle does.
    // Other faces are slanted and need the transformed surface with separate edge lines.
    if (sy(p) == sy(k)) {
        c.drawArea->rect(g, top - sp - (e == kTransparent ? 1 : 0), f, bottom - sp, e, colour,
                         c.hasBarLighting() ? 0 : c.raisedEffect);
        return;
    }
    c.drawArea->transformedSurface(g, bottom - sp, g, top - sp, f - g, sk - sp, colour, colour, true);
    c.drawArea->line(g, v0 - sp, g, v1 - sp, e, 1);
    c.drawArea->line(f, v0 - sk, f, v1 - sk, e, 1);
    c.drawArea->line(g, bottom - sp, f, bottom - sk, e, 1);
}

uint32_t VBar::polygonCapColor(uint32_t fill, int v)
{
    BarPaintContext& c = *context_;
    if (c.hasBarLighting())
        return c.barLightingColor(fill, -0.85, 0, std::min(v, v - c.depthY), 0, std::max(v, v - c.depthY));
    const uint32_t effect = c.raisedEffect < 0 ? 0u - static_cast<uint32_t>(c.raisedEffect)
                                               : static_cast<uint32_t>(c.raisedEffect);
    // Glass or soft light from below brightens the top face.
    return c.drawArea->adjustBrightness(fill, (effect & 0xC0000u) == 0x80000u ? 1.6 : 0.85);
}

Bar::Ellipse VBar::cylinderEllipse(int v) const
{
    // The halves are integer divisions, so a depth of 11 gives a radius of 5.
    const int d = context_->depthY;
    return {double(low_ + width() / 2 + d / 2), double(v - d / 2), double(width() / 2), double(d / 2)};
}

Bar::PointD VBar::ellipsePoint(const Ellipse& e, double t) const
{
    return {e.cx + e.rx * std::cos(t) + e.ry * std::sin(t), e.cy - e.ry * std::sin(t)};
}

// The x of ellipsePoint is extreme where its derivative is zero, which is at tan t = ry / rx.
double VBar::silhouetteAngle(const Ellipse& e) const { return std::atan2(e.ry, e.rx); }

BarLabelAnchor VBar::aggregatePosition(double c) const
{
    const int x = (low_ + high_ + 1) / 2;
    if (c > base_ || (c == base_ && growsToHigher_)) return {x, pixelOf(farEnd_), 8};
    return {x + context_->depthX, pixelOf(nearEnd_ - context_->depthY), 2};
}

BarLabelAnchor VBar::labelPosition(int alignment, double a, double b) const
{
    if (alignment < 0) alignment = 8;
    // The alignment is flipped for bars above the base. A bar of no height on the base counts as
    // above when growsToHigher_ is set.
    if (a > base_ || b > base_ || (a == base_ && b == base_ && growsToHigher_)) alignment = flipAlignmentY(alignment);
    const int top = pixelOf(std::min(a, b));
    const int height = pixelOf(std::max(a, b)) - top + 1;
    return {low_ + alignOffsetX(width() + 1, alignment), top + alignOffsetY(height, alignment), alignment};
}

}  // namespace pv

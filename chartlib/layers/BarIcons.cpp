/*
 * Paints a bar layer's legend keys into a width by height box whose top left pixel is (x, y). One
 * is a rectangle with a gradient across the bar, the other a scaled polygon or, with too few
 * points, an ellipse. The gradient key reads its profile from the paint context when drawn, so the
 * context must outlive it.
 */
#include "chartlib/layers/BarIcons.h"

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/BarPaintContext.h"

namespace pv {

void BarIcon2DCircle::draw(DrawArea* surface, int x, int y)
{
    const int right = x + width_ - 1, bottom = y + height_ - 1;
    const BrightnessProfile& profile = context_->cylinderProfile(swapXY_ ? height_ : width_, 0);
    const uint32_t colour =
        swapXY_ ? surface->linearLightingColor(profile.points, profile.count, nullptr, 0, fill_, 0, y, 0, bottom)
                : surface->linearLightingColor(profile.points, profile.count, nullptr, 0, fill_, x, 0, right, 0);
    uint32_t edge = context_->resolveEdgeColor(edge_, colour, 1.0);
    if (edge == kTransparent) edge = colour;
    surface->rect(x, y, right, bottom, edge, colour, 0);
}

PolygonShape::PolygonShape(int count, const int* points, int width, int height, uint32_t fill, uint32_t edge)
    : points_(points != nullptr && count > 0 ? std::vector<int>(points, points + count) : std::vector<int>{}),
      width_(width),
      height_(height),
      fill_(fill),
      edge_(edge)
{
}

void PolygonShape::draw(DrawArea* surface, int x, int y)
{
    // Three x, y pairs are the least that make a polygon. Width 21 scales by 0.02, so x -500..500
    // reaches 10 pixels either side of the centre.
    if (points_.size() > 5) {
        surface->transformedPolygon(static_cast<int>(points_.size()), points_.data(), x + (width_ - 1) / 2,
                                    y + height_ - 1, 0, (width_ - 1) / 1000.0, (height_ - 1) / 1000.0, edge_, fill_);
        return;
    }
    surface->circle(x + (width_ - 1) / 2, y + (height_ - 1) / 2, (width_ - 1) / 2, (height_ - 1) / 2, edge_, fill_);
}

}  // namespace pv

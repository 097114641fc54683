// Boxes with rounded corners: four straight sides and up to four quarter
// ellipses, each side in its own colour, filled inside.

#include <algorithm>

#include "chartlib/draw/raster/ArcGeometry.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/raster/EdgeShape.h"

namespace pv {

// Boxes reaching far beyond the surface are cut back to a margin around it:
// their corners and insets stay out of sight, and their arithmetic in range.
void DrawAreaImpl::clampBoxToSurface(int& x1, int& y1, int& x2, int& y2) const
{
    constexpr int kMargin = 1 << 16;
    x1 = std::max(x1, -kMargin);
    y1 = std::max(y1, -kMargin);
    x2 = std::min(x2, width_ + kMargin);
    y2 = std::min(y2, height_ + kMargin);
}

void DrawAreaImpl::drawRoundedBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                                  uint32_t left, uint32_t top, uint32_t right, uint32_t bottom,
                                  uint32_t fill)
{
    if (svg_) svg_->rect(x1, y1, x2, y2, std::max(r1, 0), std::max(r2, 0), std::max(r3, 0), std::max(r4, 0), left, top, right, bottom, fill);
    clampBoxToSurface(x1, y1, x2, y2);
    for (int* r : {&r1, &r2, &r3, &r4}) *r = std::clamp(*r, 0, kMaxEllipseRadius);
    if (r1 == 0 && r2 == 0 && r3 == 0 && r4 == 0) {
        // Square boxes: four runs and direct row writes.
        if (y1 + 1 < y2) vline(y1 + 1, y2 - 1, x1, left);
        hline(x1, x2, y1, top);
        if (y1 + 1 < y2) vline(y1 + 1, y2 - 1, x2, right);
        hline(x1, x2, y2, bottom);
        if (fill == kTransparent || x1 + 1 > x2 - 1) return;
        const int from = std::max(clipTop_, y1 + 1), to = std::min(clipBottom_, y2 - 1);
        for (int y = from; y <= to; ++y) hline(x1 + 1, x2 - 1, y, fill);
        return;
    }
    // A corner between two sides of different colours shades from one to the other.
    auto corner = [&](uint32_t a, int ya, uint32_t b, int yb) {
        return a == b ? a : gradientColor(0, ya, 0, yb, a, b);
    };
    auto shape = createShape(*this, 8, antiAlias_, true);
    shape->addLine(x1, y2 - r4, x1, y1 + r1, left, true);
    if (r1 > 0)
        shape->addEllipseEdge(x1 + r1, y1 + r1, r1, r1, -r1, 0, 0, r1,
                              corner(top, y1, left, y1 + r1));
    shape->addLine(x1 + r1, y1, x2 - r2, y1, top, true);
    if (r2 > 0)
        shape->addEllipseEdge(x2 - r2, y1 + r2, r2, r2, 0, r2, r2, 0,
                              corner(top, y1, right, y1 + r2));
    shape->addLine(x2, y1 + r2, x2, y2 - r3, right, true);
    if (r3 > 0)
        shape->addEllipseEdge(x2 - r3, y2 - r3, r3, r3, r3, 0, 0, -r3,
                              corner(bottom, y2, right, y2 - r3));
    shape->addLine(x2 - r3, y2, x1 + r4, y2, bottom, true);
    if (r4 > 0)
        shape->addEllipseEdge(x1 + r4, y2 - r4, r4, r4, 0, -r4, -r4, 0,
                              corner(bottom, y2, left, y2 - r4));
    shape->rasterize(fill, true, false);
}

void DrawAreaImpl::drawRoundedBox1(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                                   uint32_t edge, uint32_t fill)
{
    drawRoundedBox(x1, y1, x2, y2, r1, r2, r3, r4, edge, edge, edge, edge, fill);
}

}  // namespace pv

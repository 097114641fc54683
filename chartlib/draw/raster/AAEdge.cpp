/*
 * Works out where straight and elliptical edges cross a pixel row, and strokes the same edges as
 * outlines. The constructors do the one-time work, reducing a line to a slope and offset and an
 * ellipse piece to a row range, a side and a radius ratio. A fill then asks for one crossing per
 * covered row, while outlines go separately to the surface's drawLineCore.
 */
#include "chartlib/draw/raster/AAEdge.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

AALineEdge::AALineEdge(double x1, double y1, double x2, double y2, uint32_t colour, bool continued)
    : colour_(colour), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{
    if (!continued) {
        x1 = snapToWhole(x1);
        y1 = snapToWhole(y1);
        x2 = snapToWhole(x2);
        y2 = snapToWhole(y2);
        // A nearly level edge is made exactly level, since a drop of 0.0005 over 5 pixels would
        // give a slope of 10000.
        if (std::fabs(y2 - y1) <= kSnapDistance) y2 = y1;
        if (std::fabs(x2 - x1) <= kSnapDistance) x2 = x1;
    }
    minX_ = std::min(x1, x2);
    maxX_ = std::max(x1, x2);
    minY_ = std::min(y1, y2);
    maxY_ = std::max(y1, y2);
    if (y1 == y2) {
        // Level: covers no row.
        slope_ = 0;
        cosine_ = 0;
        x0_ = x1;
    } else {
        // From (2, 4) to (8, 12) the slope is 0.75, the cosine 0.8 and x0_ -1, so row 8 crosses at
        // 5.
        slope_ = (x1 - x2) / (y1 - y2);
        cosine_ = 1 / std::sqrt(slope_ * slope_ + 1);
        x0_ = x1 - y1 * slope_;
        reach_ = reachOf({x0_, cosine_, minX_, maxX_});
    }
}

void AALineEdge::drawOutline(DrawAreaImpl& surface) const
{
    // A fill without an outline leaves every piece's colour clear.
    if (colour_ == kTransparent) return;
    surface.drawLineCore(x1_, y1_, x2_, y2_, colour_, 1);
}

// Offsets point up but rows grow down, hence cy - y. With both ends on the vertical axis only the
// direction tells the halves apart: going up means left. rxSquared_, ratio_ and ratioSquared_ must
// stay declared in that order, as each feeds the next.
AAEllipseEdge::AAEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2,
                             double y2, uint32_t colour, bool continued)
    : colour_(colour),
      cx_(cx),
      cy_(cy),
      rx_(rx),
      ry_(ry),
      left_(x1 < 0 || x2 < 0 || (x1 == 0 && x2 == 0 && y1 < y2)),
      topRow_(cy - std::max(y1, y2)),
      bottomRow_(cy - std::min(y1, y2)),
      topX_(cx + (y1 >= y2 ? x1 : x2)),
      bottomX_(cx + (y1 >= y2 ? x2 : x1)),
      startsAtBottom_((cy - y1 >= cy - y2) != continued),
      rxSquared_(int64_t{rx} * rx),
      ratio_(ry == 0 ? 1e100 : static_cast<double>(rxSquared_) / (double(ry) * ry)),
      ratioSquared_(ratio_ * ratio_)
{
}

EdgeSpan AAEllipseEdge::spanAt(int row) const
{
    const double cx = cx_, rx = rx_;
    if (row <= topRow_) return {topX_, 1, cx - rx, cx + rx};
    const double d = static_cast<double>(row) - cy_;
    // The clamp keeps rounding near an apex from giving sqrt a negative number. With radii 10 and
    // 5, three rows off centre, q is 100 - 9 * 4 = 64 and h is 8.
    const double q = std::max(static_cast<double>(rxSquared_) - d * d * ratio_, 0.0);
    const double h = std::sqrt(q);
    // The slope is ratio_ * d / h in magnitude; scaling by h squared avoids dividing by h, which
    // is 0 at an apex.
    const double denominator = ratioSquared_ * d * d + q;
    const double cosine = denominator > 0 ? std::sqrt(q / denominator) : 1;
    if (left_) return {cx - h, cosine, cx - rx, cx};
    return {cx + h, cosine, cx, cx + rx};
}

double AAEllipseEdge::outlineX(double row) const
{
    const double d = row - cy_;
    const double h = std::sqrt(std::max(static_cast<double>(rxSquared_) - d * d * ratio_, 0.0));
    return left_ ? cx_ - h : cx_ + h;
}

// A segment touching an apex is bent through a point two thirds of the way
// toward the apex row, so that the flat top of the ellipse looks round.
void AAEllipseEdge::drawOutlineSegment(DrawAreaImpl& surface, double xa, double ya, double xb,
                                       double yb, bool bent, double apexRow) const
{
    if (!bent) {
        surface.drawLineCore(xa, ya, xb, yb, colour_, 1);
        return;
    }
    const double otherRow = ya == apexRow ? yb : ya;
    const double mx = (xa + xb) / 2;
    const double my = 0.667 * apexRow + 0.333 * otherRow;
    surface.drawLineCore(xa, ya, mx, my, colour_, 1);
    surface.drawLineCore(mx, my, xb, yb, colour_, 1);
}

void AAEllipseEdge::drawOutline(DrawAreaImpl& surface) const
{
    if (colour_ == kTransparent) return;
    const double startRow = startsAtBottom_ ? bottomRow_ : topRow_;
    const double endRow = startsAtBottom_ ? topRow_ : bottomRow_;
    const double startApex = startsAtBottom_ ? double(cy_) + ry_ : double(cy_) - ry_;
    const double endApex = startsAtBottom_ ? double(cy_) - ry_ : double(cy_) + ry_;
    double px = startsAtBottom_ ? bottomX_ : topX_;
    double py = startRow;
    bool first = true;
    auto visit = [&](double x, double y, bool last) {
        if (first && py == startApex) {
            drawOutlineSegment(surface, px, py, x, y, true, startApex);
        } else {
            drawOutlineSegment(surface, px, py, x, y, last && y == endApex, endApex);
        }
        first = false;
        px = x;
        py = y;
    };
    if (startsAtBottom_) {
        // Visits whole rows strictly between the ends: from 6 up to 2.5 these are 5, 4 and 3.
        for (double r = std::ceil(bottomRow_ - 1); r > topRow_; --r) visit(outlineX(r), r, false);
    } else {
        for (double r = std::floor(topRow_ + 1); r < bottomRow_; ++r) visit(outlineX(r), r, false);
    }
    // The stored end point closes the walk, even when no whole row lies between.
    visit(startsAtBottom_ ? topX_ : bottomX_, endRow, true);
}

}  // namespace pv

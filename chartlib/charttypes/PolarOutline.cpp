/*
 * Thins, fills and edges closed outlines for drawPolarOutline, which fills first so that the
 * strokes of edgeThinned land on top. The thinned fill and an outline drawn through every point
 * both end in drawWhole, the one function here that calls the surface's polygon.
 */
#include "chartlib/charttypes/PolarOutline.h"

#include <climits>
#include <cmath>

namespace pv::polaroutline {

namespace {

// The surface counts corners in an int: an outline of more has no polygon.
bool countable(std::size_t corners) { return corners <= static_cast<std::size_t>(INT_MAX); }

constexpr uint32_t kNoEdge = 0xFF000000u;

}  // namespace

std::vector<DensePolyline::Point> CoarseOutline::finish()
{
    thin_.finish();
    std::vector<DensePolyline::Point> out = thin_.points();
    // Dividing by 0.25 undoes the scaling of addEach: a corner at x = 100 went in as 25 and comes
    // out as 100.
    for (DensePolyline::Point& p : out) p = {p.x / kScale, p.y / kScale};
    return out;
}

void fillThinned(DrawArea* surface, const std::vector<DensePolyline::Point>& outline, bool plain, uint32_t fill)
{
    // Tested before the copy, so that an outline drawWhole would refuse costs no further arrays.
    if (!countable(outline.size())) return;
    std::vector<double> x, y;
    x.reserve(outline.size());
    y.reserve(outline.size());
    for (const DensePolyline::Point& p : outline) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    drawWhole(surface, x, y, plain ? fill : kNoEdge, fill);
}

void edgeThinned(DrawArea* surface, const DensePolyline& outline, DensePolyline::Point first,
                 DensePolyline::Point last, uint32_t border)
{
    surface->clearLineJoinState();
    for (const DensePolyline::Stroke& s : outline.strokes())
        surface->joinedLine(s.from.x, s.from.y, s.to.x, s.to.y, border, 1);
    // The polygon leaves out an edge it cannot place.
    if (std::isfinite(first.x) && std::isfinite(first.y) && std::isfinite(last.x) && std::isfinite(last.y))
        surface->joinedLine(last.x, last.y, first.x, first.y, border, 1);
}

void drawWhole(DrawArea* surface, const std::vector<double>& x, const std::vector<double>& y, uint32_t border,
               uint32_t fill)
{
    // The count test is what makes the narrowing to int below exact.
    if (x.empty() || !countable(x.size())) return;
    const int n = static_cast<int>(x.size());
    surface->polygon(n, x.data(), n, y.data(), border, fill);
}

}  // namespace pv::polaroutline

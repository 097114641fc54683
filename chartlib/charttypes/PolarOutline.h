#pragma once
// PolarOutline: draws the closed outline of a polar area layer as the
// surface's polygon draws it (the inside filled in the layer colour, then
// every edge, the closing one first, in the border colour), from points
// handed over in drawing order.
//
// An outline far denser than the pixels is thinned for the fill
// (DensePolyline): each run of points that stays within a ninth of a pixel
// of one line keeps only its extremes along it and where it ends. That
// outline lies within the band the runs span, so the fill differs only
// there, under the edge, which is then drawn through every point as
// before: a crowded edge mostly crosses its own colour and costs little.
// Neither the outline nor its edges are ever held whole.
//
// drawPolarOutline(surface, thin, walk, border, fill): walk(take) hands
// every point of the outline to take(points, count) in order, a batch at a
// time (points: anything with x and y); a thinned outline is walked twice.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chartlib/charttypes/DensePolyline.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace polaroutline {

// Fills the thinned outline, without its edges.
void fillThinned(DrawArea* surface, const std::vector<DensePolyline::Point>& outline, uint32_t fill);
// The surface's polygon through the points, edges and all.
void drawWhole(DrawArea* surface, const std::vector<double>& x, const std::vector<double>& y, uint32_t border,
               uint32_t fill);

// Draws each edge of the outline from the last point given to the next,
// in the border colour; the polygon leaves out edges it cannot place.
class Edges {
public:
    Edges(DrawArea* surface, uint32_t border, DensePolyline::Point from) : surface_(surface), border_(border), at_(from)
    {
    }
    template <typename P>
    void add(const P* points, std::size_t count)
    {
        for (std::size_t k = 0; k < count; ++k) to(points[k].x, points[k].y);
    }
    void to(double x, double y)
    {
        if (std::isfinite(at_.x) && std::isfinite(at_.y) && std::isfinite(x) && std::isfinite(y))
            surface_->line(at_.x, at_.y, x, y, border_, 1);
        at_ = {x, y};
    }

private:
    DrawArea* surface_;
    uint32_t border_;
    DensePolyline::Point at_;
};

}  // namespace polaroutline

template <typename Walk>
void drawPolarOutline(DrawArea* surface, bool thin, Walk&& walk, uint32_t border, uint32_t fill)
{
    if (!surface) return;
    if (!thin) {
        std::vector<double> x, y;
        walk([&](const auto* points, std::size_t count) {
            for (std::size_t k = 0; k < count; ++k) {
                x.push_back(points[k].x);
                y.push_back(points[k].y);
            }
        });
        polaroutline::drawWhole(surface, x, y, border, fill);
        return;
    }
    DensePolyline dense;
    std::size_t count = 0;
    DensePolyline::Point first{}, last{};
    walk([&](const auto* points, std::size_t n) {
        if (n == 0) return;
        if (count == 0) first = {points[0].x, points[0].y};
        last = {points[n - 1].x, points[n - 1].y};
        count += n;
        dense.addEach(points, n);
    });
    // The polygon draws nothing of fewer corners.
    if (count < 3) return;
    dense.finish();
    polaroutline::fillThinned(surface, dense.points(), fill);
    polaroutline::Edges edges(surface, border, last);
    edges.to(first.x, first.y);
    bool skipFirst = true;
    walk([&](const auto* points, std::size_t n) {
        // The first point starts the edges: it was reached by the closing one.
        const std::size_t from = skipFirst && n > 0 ? 1 : 0;
        if (n > 0) skipFirst = false;
        edges.add(points + from, n - from);
    });
}

}  // namespace pv

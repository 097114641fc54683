#pragma once
// PolarOutline: draws the closed outline of a polar area layer as the
// surface's polygon draws it (the inside filled in the layer colour, then
// its edges in the border colour), from points handed over in drawing order.
//
// An outline far denser than the pixels is thinned in one pass
// (DensePolyline): each run of points that stays within a ninth of a pixel
// of one line keeps only its extremes along it and where it ends. The edge
// is the polar line layer's dense line in the border colour: one stroke per
// run over the extent of its points, then the closing edge, in vector
// output too. The fill takes the same thinning at four times the
// tolerance, whose outline stays within a pixel of the points, so it
// differs only under the edge: a white-noise outline round the plot has far
// fewer corners to sort on every row. On a plain surface, whose fill stops
// short of the pixels of its own edges, the thinned fill is edged in its
// own colour, so that it reaches the line. Neither the outline nor its
// edges are ever held whole.
//
// drawPolarOutline(surface, mode, plain, walk, border, fill): walk(take)
// hands every point of the outline to take(points, count) in order, a batch
// at a time (points: anything with x and y); it may be walked twice.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chartlib/charttypes/DensePolyline.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

// How an outline is drawn: through every point, or thinned.
enum class OutlineMode { kEveryPoint, kThinned };

namespace polaroutline {

// An outline thinned to four times the line's tolerance, for the fill: the
// points are handed to DensePolyline at a quarter of their scale, which
// keeps them exact, and the ones kept are scaled back.
class CoarseOutline {
public:
    template <typename P>
    void addEach(const P* points, std::size_t count)
    {
        for (std::size_t from = 0; from < count; from += kBatch) {
            const std::size_t n = std::min(kBatch, count - from);
            for (std::size_t k = 0; k < n; ++k)
                batch_[k] = {points[from + k].x * kScale, points[from + k].y * kScale};
            thin_.addEach(batch_, n);
        }
    }
    // The thinned outline at its own scale.
    std::vector<DensePolyline::Point> finish();

private:
    static constexpr std::size_t kBatch = 1024;
    static constexpr double kScale = 0.25;
    DensePolyline::Point batch_[kBatch];
    DensePolyline thin_;
};

// Fills the thinned outline: without its edges, or on a plain surface with
// them in the fill colour.
void fillThinned(DrawArea* surface, const std::vector<DensePolyline::Point>& outline, bool plain, uint32_t fill);
// Edges a thinned outline as the dense line layer draws its line.
void edgeThinned(DrawArea* surface, const DensePolyline& outline, DensePolyline::Point first,
                 DensePolyline::Point last, uint32_t border);
// The surface's polygon through the points, edges and all.
void drawWhole(DrawArea* surface, const std::vector<double>& x, const std::vector<double>& y, uint32_t border,
               uint32_t fill);

}  // namespace polaroutline

template <typename Walk>
void drawPolarOutline(DrawArea* surface, OutlineMode mode, bool plain, Walk&& walk, uint32_t border, uint32_t fill)
{
    if (!surface) return;
    if (mode == OutlineMode::kEveryPoint) {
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
    polaroutline::CoarseOutline coarse;
    std::size_t count = 0;
    DensePolyline::Point first{}, last{};
    walk([&](const auto* points, std::size_t n) {
        if (n == 0) return;
        if (count == 0) first = {points[0].x, points[0].y};
        last = {points[n - 1].x, points[n - 1].y};
        count += n;
        dense.addEach(points, n);
        coarse.addEach(points, n);
    });
    // The polygon draws nothing of fewer corners.
    if (count < 3) return;
    dense.finish();
    polaroutline::fillThinned(surface, coarse.finish(), plain, fill);
    polaroutline::edgeThinned(surface, dense, first, last, border);
}

}  // namespace pv

/*
 * Collects line and ellipse edges rounded to whole pixels, then paints them in rasterize: first
 * the inside, row by row, then the outlines. The shape owns its edges and keeps them after
 * painting. Filling pairs up the edges' pixel runs on each row, so the outline has to be closed
 * for the pairs to enclose the inside.
 */
#include "chartlib/draw/raster/IShape.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/raster/ActiveEdges.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/raster/SegmentClip.h"

namespace pv {

namespace {

// Whole-pixel coordinate of a point; far-away values are held at the safe
// range, where nothing of them can reach a surface.
int64_t wholePixel(double v)
{
    // The clamp comes before the cast because a double outside int64_t's range has no defined
    // conversion. It would let NaN through, so addLine turns that away first. Halves round up:
    // -2.5 gives -2.
    return static_cast<int64_t>(std::clamp(std::floor(v + 0.5), -kSafeCoordinate, kSafeCoordinate));
}

}  // namespace

IShape::IShape(DrawAreaImpl& surface, int capacity) : surface_(surface)
{
    // A negative capacity would turn into a huge size_t.
    edges_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

void IShape::addLine(double x1, double y1, double x2, double y2, uint32_t colour, bool)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    edges_.push_back(std::make_unique<LineEdge>(wholePixel(x1), wholePixel(y1), wholePixel(x2),
                                                wholePixel(y2), colour));
}

void IShape::roundArcEnds(double& x1, double& y1, double& x2, double& y2) const
{
    x1 = std::floor(x1 + 0.5);
    y1 = std::floor(y1 + 0.5);
    x2 = std::floor(x2 + 0.5);
    y2 = std::floor(y2 + 0.5);
}

void IShape::addEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2,
                            double y2, uint32_t colour)
{
    // Rounding must come first: addArcPiece truncates to int, which would make 4.7 a 4.
    roundArcEnds(x1, y1, x2, y2);
    addArcPiece(cx, cy, rx, ry, x1, y1, x2, y2, colour, false);
}

void IShape::addArcPiece(int cx, int cy, int rx, int ry, double x1, double y1, double x2, double y2,
                         uint32_t colour, bool continued)
{
    // Offsets lie on an ellipse of at most the radii; anything else is not a
    // point of it.
    const double limitX = std::abs(static_cast<double>(rx)) + 1;
    const double limitY = std::abs(static_cast<double>(ry)) + 1;
    // Negated so that NaN, which fails every <=, is dropped along with offsets that are too large.
    if (!(std::fabs(x1) <= limitX && std::fabs(x2) <= limitX && std::fabs(y1) <= limitY &&
          std::fabs(y2) <= limitY))
        return;
    edges_.push_back(std::make_unique<EllipseEdge>(
        cx, cy, surface_.ellipseRunTable(rx, ry), static_cast<int>(x1), static_cast<int>(y1),
        static_cast<int>(x2), static_cast<int>(y2), colour, continued));
}

void IShape::rasterize(uint32_t fillColour, bool inset, bool noOutline)
{
    // The fill goes first, so an outline wins wherever the two overlap.
    if (fillColour != kTransparent && !edges_.empty()) fill(fillColour, inset);
    if (!noOutline)
        for (const auto& edge : edges_) edge->drawOutline(surface_);
}

void IShape::fill(uint32_t colour, bool inset)
{
    ActiveEdges<Edge> edges(edges_);
    const ClipRect clip = surface_.getClipRect();
    const int firstRow = std::max(clip.top, edges.top() + (inset ? 1 : 0));
    const int lastRow = std::min(clip.bottom, edges.bottom());
    std::vector<PixelRun> runs;
    for (int row = firstRow; row <= lastRow; ++row) {
        runs.clear();
        edges.forEachCovering(row, [&](const Edge& edge) { runs.push_back(edge.spanAt(row)); });
        // The pairing below goes by position, so the runs must stand from left to right whatever
        // order the edges were added in.
        std::sort(runs.begin(), runs.end(), [](const PixelRun& a, const PixelRun& b) {
            return a.first != b.first ? a.first < b.first : a.last < b.last;
        });
        // Runs 3..4 and 9..10 fill 5..8, and the space up to the next pair stays empty. Touching
        // or overlapping runs give from > to and paint nothing; an odd last run has no partner and
        // is passed over.
        for (size_t k = 0; k + 1 < runs.size(); k += 2) {
            const int from = runs[k].last + 1, to = runs[k + 1].first - 1;
            if (from <= to) surface_.hline(from, to, row, colour);
        }
    }
}

}  // namespace pv

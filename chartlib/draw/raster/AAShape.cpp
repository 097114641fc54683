#include "chartlib/draw/raster/AAShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chartlib/draw/raster/ActiveEdges.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

namespace {

bool allFinite(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

AAShape::AAShape(DrawAreaImpl& surface, int capacity, bool noMirror)
    : surface_(surface), noMirror_(noMirror)
{
    edges_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

void AAShape::addLine(double x1, double y1, double x2, double y2, uint32_t colour, bool continued)
{
    // A piece that is not a number cannot be placed; the rest of the outline
    // is still drawn.
    if (!allFinite(x1, y1, x2, y2)) return;
    edges_.push_back(std::make_unique<AALineEdge>(x1, y1, x2, y2, colour, continued));
}

void AAShape::addEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2,
                             double y2, uint32_t colour)
{
    addArcPiece(cx, cy, rx, ry, x1, y1, x2, y2, colour, false);
}

void AAShape::addArcPiece(int cx, int cy, int rx, int ry, double x1, double y1, double x2,
                          double y2, uint32_t colour, bool continued)
{
    if (!allFinite(x1, y1, x2, y2)) return;
    edges_.push_back(
        std::make_unique<AAEllipseEdge>(cx, cy, rx, ry, x1, y1, x2, y2, colour, continued));
}

void AAShape::rasterize(uint32_t fillColour, bool inset, bool noOutline)
{
    if (fillColour != kTransparent && !edges_.empty()) fill(fillColour, inset);
    if (!noOutline)
        for (const auto& edge : edges_) edge->drawOutline(surface_);
}

void AAShape::fill(uint32_t colour, bool inset)
{
    ActiveEdges<AAEdge> edges(edges_);
    const ClipRect clip = surface_.getClipRect();
    const double firstRow = std::max<double>(clip.top, std::ceil(edges.top()) + (inset ? 1 : 0));
    const double lastRow = std::min<double>(clip.bottom, std::floor(edges.bottom()));
    if (!(firstRow <= lastRow)) return;
    std::vector<EdgeSpan> spans;
    for (int row = static_cast<int>(firstRow); row <= static_cast<int>(lastRow); ++row) {
        spans.clear();
        edges.forEachCovering(row, [&](const AAEdge& edge) {
            const EdgeSpan span = edge.spanAt(row);
            if (!std::isnan(span.x)) spans.push_back(span);
        });
        if (spans.size() < 2) continue;
        // Two crossings (any convex outline) need no sort call.
        if (spans.size() == 2) {
            if (spans[1].x < spans[0].x) std::swap(spans[0], spans[1]);
        } else {
            std::sort(spans.begin(), spans.end(), [](const EdgeSpan& a, const EdgeSpan& b) { return a.x < b.x; });
        }
        for (size_t k = 0; k + 1 < spans.size(); k += 2)
            surface_.paintEdgeSpan(row, spans[k], spans[k + 1], colour, inset, false);
    }
}

}  // namespace pv

/*
 * Paints a shape whose boundary arrives piece by piece as line and ellipse edges. The add methods
 * collect the pieces in edges_; rasterize then fills the inside row by row, pairing the crossings
 * of each row, and lets the edges draw their outlines over the fill. Pieces therefore have to be
 * added before rasterize, which leaves the list unchanged.
 */
#include "chartlib/draw/AAShape.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/DrawAreaImpl.h"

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
    // A negative capacity counts as 0; cast to size_t it would become a huge request and reserve
    // would throw.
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
    // fill reads order.front(), so an empty list must not reach it.
    if (fillColour != kTransparent && !edges_.empty()) fill(fillColour, inset);
    if (!noOutline)
        for (const auto& edge : edges_) edge->drawOutline(surface_);
}

void AAShape::fill(uint32_t colour, bool inset)
{
    std::vector<const AAEdge*> order;
    order.reserve(edges_.size());
    for (const auto& edge : edges_) order.push_back(edge.get());
    std::sort(order.begin(), order.end(),
              [](const AAEdge* a, const AAEdge* b) { return a->top() < b->top(); });
    double minTop = order.front()->top(), maxBottom = order.front()->bottom();
    for (const AAEdge* edge : order) maxBottom = std::max(maxBottom, edge->bottom());

    const ClipRect clip = surface_.getClipRect();
    // A top of 4.2 gives row 5, or 6 when inset. The limits stay doubles until clamped to the
    // clip, since a far-off coordinate may not fit an int.
    const double firstRow = std::max<double>(clip.top, std::ceil(minTop) + (inset ? 1 : 0));
    const double lastRow = std::min<double>(clip.bottom, std::floor(maxBottom));
    if (!(firstRow <= lastRow)) return;

    // Edges enter the active list by their top row and leave after their last.
    std::vector<const AAEdge*> active;
    std::vector<EdgeSpan> spans;
    size_t next = 0;
    for (int row = static_cast<int>(firstRow); row <= static_cast<int>(lastRow); ++row) {
        while (next < order.size() && order[next]->top() <= row) active.push_back(order[next++]);
        // An edge counts while top <= row < bottom: where two pieces meet at row 10, only the
        // lower one can cross it, and a horizontal piece never does.
        std::erase_if(active, [row](const AAEdge* e) { return e->bottom() <= row; });
        spans.clear();
        for (const AAEdge* edge : active) {
            if (!edge->covers(row)) continue;
            const EdgeSpan span = edge->spanAt(row);
            // A NaN would break the ordering that std::sort relies on.
            if (!std::isnan(span.x)) spans.push_back(span);
        }
        if (spans.size() < 2) continue;
        std::sort(spans.begin(), spans.end(),
                  [](const EdgeSpan& a, const EdgeSpan& b) { return a.x < b.x; });
        // Crossings at x 3, 9, 12 and 20 pair as 3 to 9 and 12 to 20; an unpaired last one is
        // ignored.
        for (size_t k = 0; k + 1 < spans.size(); k += 2)
            surface_.paintEdgeSpan(row, spans[k], spans[k + 1], colour, inset, false);
    }
}

}  // namespace pv

#include "chartlib/draw/raster/AAShape.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>
#include <utility>

#include "chartlib/draw/raster/ActiveEdges.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

namespace {

constexpr std::size_t kPlannedSpans = 64;

bool allFinite(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

AAShape::AAShape(DrawAreaImpl& surface, int capacity)
    : surface_(surface)
{
    const auto expected = static_cast<std::size_t>(std::clamp(capacity, 0, 1 << 16));
    lines_.reserve(expected);
}

void AAShape::addLine(double x1, double y1, double x2, double y2, uint32_t colour, bool continued)
{
    // A piece that is not a number cannot be placed; the rest of the outline
    // is still drawn.
    if (!allFinite(x1, y1, x2, y2)) return;
    if (!arcs_.empty()) pieces_.push_back({false, static_cast<uint32_t>(lines_.size())});
    lines_.emplace_back(x1, y1, x2, y2, colour, continued);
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
    // The first arc starts the list of pieces, with the lines so far.
    if (arcs_.empty())
        for (uint32_t i = 0; i < lines_.size(); ++i) pieces_.push_back({false, i});
    pieces_.push_back({true, static_cast<uint32_t>(arcs_.size())});
    arcs_.emplace_back(cx, cy, rx, ry, x1, y1, x2, y2, colour, continued);
}

void AAShape::rasterize(uint32_t fillColour, bool inset, bool noOutline)
{
    if (fillColour != kTransparent && !(lines_.empty() && arcs_.empty())) {
        if (arcs_.empty()) {
            fill<AALineEdge>(lines_, fillColour, inset);
        } else {
            std::vector<const AAEdge*> edges;
            edges.reserve(pieces_.size());
            for (const Piece& p : pieces_) edges.push_back(pieceEdge(p));
            fill<AAEdge>(edges, fillColour, inset);
        }
    }
    if (noOutline) return;
    if (arcs_.empty())
        for (const AALineEdge& line : lines_) line.drawOutline(surface_);
    else
        for (const Piece& p : pieces_) pieceEdge(p)->drawOutline(surface_);
}

// The edges enter the sweep in the outline's order, whichever path fills.
template <class EdgeT, class Edges>
void AAShape::fill(const Edges& all, uint32_t colour, bool inset)
{
    ActiveEdges<EdgeT> edges(all);
    const ClipRect clip = surface_.getClipRect();
    const double firstRow = std::max<double>(clip.top, std::ceil(edges.top()) + (inset ? 1 : 0));
    const double lastRow = std::min<double>(clip.bottom, std::floor(edges.bottom()));
    if (!(firstRow <= lastRow)) return;
    // Spans are painted in their order, a batch at a time (see EdgeSpanPlan).
    PlannedEdgeSpan planned[kPlannedSpans];
    std::size_t count = 0;
    auto paintPlanned = [&] {
        surface_.paintEdgeSpans(planned, count, colour);
        count = 0;
    };
    // A row has at most one crossing per edge: the lists are sized once. A
    // straight edge holds its own reach; a curved one's is worked out per
    // row into reaches.
    struct Crossing {
        EdgeSpan span;
        const EdgeSpanReach* reach;
    };
    std::vector<Crossing> crossings(all.size());
    std::vector<EdgeSpanReach> reaches(std::is_same_v<EdgeT, AALineEdge> ? 0 : all.size());
    for (int row = static_cast<int>(firstRow); row <= static_cast<int>(lastRow); ++row) {
        std::size_t n = 0;
        edges.forEachCovering(row, [&](const EdgeT& edge) {
            const EdgeSpan span = edge.spanAt(row);
            if (std::isnan(span.x)) return;
            if constexpr (std::is_same_v<EdgeT, AALineEdge>) {
                crossings[n] = {span, &edge.reach()};
            } else {
                reaches[n] = reachOf(span);
                crossings[n] = {span, &reaches[n]};
            }
            ++n;
        });
        const std::span<Crossing> spans(crossings.data(), n);
        if (spans.size() < 2) continue;
        // Two crossings (any convex outline) need no sort call.
        if (spans.size() == 2) {
            if (spans[1].span.x < spans[0].span.x) std::swap(spans[0], spans[1]);
        } else {
            std::sort(spans.begin(), spans.end(),
                      [](const Crossing& a, const Crossing& b) { return a.span.x < b.span.x; });
        }
        for (size_t k = 0; k + 1 < spans.size(); k += 2) {
            const Crossing &l = spans[k], &r = spans[k + 1];
            planned[count++] = {row, planEdgeSpan(l.span, *l.reach, r.span, *r.reach, inset, clip.left, clip.right)};
            if (count == kPlannedSpans) paintPlanned();
        }
    }
    paintPlanned();
}

}  // namespace pv

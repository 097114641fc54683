/*
 * Turns recorded outline edges into SVG path elements. The add calls shift raster coordinates by
 * half a pixel, turn arc offsets to y down and append to edges_, while noteEdgeColor tracks
 * whether a single colour still covers the outline. rasterize then joins the edges through
 * writeEdge, which looks at the previous edge to decide on a move, and hands the finished text to
 * DrawSVGImpl for painting. Without clear() between shapes, a second outline would be appended to
 * the first.
 */
#include "chartlib/svg/SVGShape.h"

#include <cmath>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/svg/DrawSVGImpl.h"
#include "chartlib/svg/SvgId.h"

namespace pv {

namespace {

// Edges closer than this continue each other without a move.
constexpr double kJoinTolerance = 0.00001;

// Same half-up rounding as formatSvgCoordinate, so points that agree to three decimals compare
// equal: 2.0004 and 1.9996 both give 2000.
double thousandths(double v) { return std::floor(v * 1000 + 0.5); }

bool sameRounded(double ax, double ay, double bx, double by)
{
    return thousandths(ax) == thousandths(bx) && thousandths(ay) == thousandths(by);
}

bool finite(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

void SVGEdge::writeSegment(SvgXmlWriter& w) const
{
    if (!arc) {
        w.raw(" L");
    } else {
        w.raw(" A");
        w.rawGeneral(rx, 6);
        w.raw(",");
        w.rawGeneral(ry, 6);
        w.raw(largeArc ? " 0 1" : " 0 0");
        // The sweep flag: 1 runs clockwise on screen. A reversed edge has its ends swapped, so it
        // needs 0 to trace the same curve.
        w.raw(reversed ? " 0 " : " 1 ");
    }
    w.rawNumber(x2);
    w.raw(",");
    w.rawNumber(y2);
}

void writeEdge(SvgXmlWriter& w, const SVGEdge& edge, const SVGEdge* prev)
{
    const bool moves = !prev || std::fabs(edge.x1 - prev->x2) > kJoinTolerance ||
                       std::fabs(edge.y1 - prev->y2) > kJoinTolerance;
    if (moves) {
        if (prev)
            w.raw(" ");
        w.raw("M");
        w.rawNumber(edge.x1);
        w.raw(",");
        w.rawNumber(edge.y1);
    }
    // SVG draws no arc between identical end points, so a full ellipse has to arrive as several
    // edges. The move above is kept even when the segment is dropped.
    if (sameRounded(edge.x1, edge.y1, edge.x2, edge.y2))
        return;
    edge.writeSegment(w);
}

void SVGShapeImpl::clear()
{
    edges_.clear();
    uniform_ = true;
}

void SVGShapeImpl::noteEdgeColor(uint32_t colour)
{
    // The first edge sets the reference colour, so this must run before the edge is pushed.
    if (edges_.empty()) {
        uniform_ = true;
        uniformColour_ = colour;
    }
    uniform_ = uniform_ && colour == uniformColour_;
}

void SVGShapeImpl::addLine(double x1, double y1, double x2, double y2, uint32_t colour, bool)
{
    if (!finite(x1, y1, x2, y2))
        return;
    noteEdgeColor(colour);
    edges_.push_back({x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, colour});
}

void SVGShapeImpl::addArc(double cx, double cy, int rx, int ry, double a1, double a2, double x1, double y1,
                          double x2, double y2, uint32_t colour, bool continued)
{
    if (!finite(cx, cy, x1, y1) || !finite(x2, y2, a1, a2))
        return;
    noteEdgeColor(colour);
    const double ccx = cx + 0.5, ccy = cy + 0.5;
    // fmod keeps the sign, hence the correction: from 350 to 10 degrees gives -340, then 20, a
    // small arc.
    double span = std::fmod(a2 - a1, 360.0);
    if (span < 0)
        span += 360.0;
    SVGEdge e{ccx + x1, ccy - y1, ccx + x2, ccy - y2, colour, true, double(rx), double(ry), span > 180, false};
    // A continued arc is walked from its second point back to its first, so that it carries on
    // from the edge before it.
    if (continued) {
        std::swap(e.x1, e.x2);
        std::swap(e.y1, e.y2);
        e.reversed = true;
    }
    edges_.push_back(e);
}

void SVGShapeImpl::addEllipseEdge(double cx, double cy, int rx, int ry, double x1, double y1, double x2,
                                  double y2, uint32_t colour)
{
    if (!finite(cx, cy, x1, y1) || !finite(x2, y2, 0, 0))
        return;
    noteEdgeColor(colour);
    const double ccx = cx + 0.5, ccy = cy + 0.5;
    // The flags are fixed to the small arc, clockwise on screen, so one edge may span at most half
    // the ellipse.
    edges_.push_back({ccx + x1, ccy - y1, ccx + x2, ccy - y2, colour, true, double(rx), double(ry), false, false});
}

int64_t SVGShapeImpl::rasterize(DrawSVGImpl& writer, uint32_t fill, bool, bool noOutline)
{
    if (edges_.empty())
        return -1;
    const int64_t n = nextSvgId();
    if (fill != kTransparent || uniform_) {
        SvgXmlWriter w;
        w.startElement("path", "b", n);
        w.attribute("stroke-linecap", "butt");
        w.raw(" d='");
        const SVGEdge* prev = nullptr;
        for (const SVGEdge& e : edges_) {
            writeEdge(w, e, prev);
            prev = &e;
        }
        const SVGEdge& first = edges_.front();
        const SVGEdge& last = edges_.back();
        // Without a fill, Z is added only if the outline already returns to its start; otherwise
        // it would draw an extra line.
        if (fill != kTransparent || sameRounded(last.x2, last.y2, first.x1, first.y1))
            w.raw(" Z");
        w.raw("'");
        writer.appendPainted(w, n, uniform_ && !noOutline ? uniformColour_ : kTransparent, fill);
    }
    if (!uniform_ && !noOutline) {
        for (const SVGEdge& e : edges_) {
            const int64_t m = nextSvgId();
            SvgXmlWriter w;
            w.startElement("path", "b", m);
            w.attribute("stroke-linecap", "butt");
            w.raw(" d='");
            // Passing no previous edge forces a move, which each separate path has to begin with.
            writeEdge(w, e, nullptr);
            w.raw("'");
            writer.appendPainted(w, m, e.colour, kTransparent);
        }
    }
    return n;
}

}  // namespace pv

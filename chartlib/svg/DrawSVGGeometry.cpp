// Lines, joined-line runs, polygons, rectangles, shaded triangles and the
// band between two curves. Pixel centres lie on whole coordinates on the
// raster surface; in SVG a pixel covers the unit square from its coordinate,
// hence the half pixel added to coordinates given in pixel terms.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "chartlib/draw/raster/LineObj.h"
#include "chartlib/draw/raster/LineRoutine.h"
#include "chartlib/draw/raster/SimplifyPolyline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/svg/DrawSVGImpl.h"
#include "chartlib/svg/SvgId.h"

namespace pv {

namespace {

// Scratch codes of the corner gradients of a rectangle with mixed edges and
// of the brightness or ramp paint of a shaded triangle.
constexpr uint32_t kScratchCode = 0xFFFEFFF0u;
constexpr uint32_t kCornerCodes[4] = {0xFFFEFFF0u, 0xFFFEFFEFu, 0xFFFEFFEEu, 0xFFFEFFEDu};
constexpr uint32_t kGreyRampCode = 0xFFFEFFFFu;
// 256 x 4096: ramp positions of a brightness factor in transform units.
constexpr double kRampScale = 1048576.0;
constexpr double kCurveTolerance = 0.3;

bool finite4(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The end points the surface's line routine takes: rounded to whole pixels
// where it draws plain. True where it anti-aliases.
bool routineEnds(bool antiAlias, double& x1, double& y1, double& x2, double& y2)
{
    if (lineAntiAliased(antiAlias, x1, y1, x2, y2))
        return true;
    x1 = roundHalfUp(x1);
    y1 = roundHalfUp(y1);
    x2 = roundHalfUp(x2);
    y2 = roundHalfUp(y2);
    return false;
}

// A line more than a pixel wide as the pixels draw it: a run of width
// pixels across its major axis at each whole major coordinate from the
// rounded first end to the rounded last one, the smaller half of an even
// run on the right-hand side of travel. Its SVG twin is the quadrilateral
// from one end column's outer edge to the other's, moved half a pixel
// toward the larger half of an even run. Drawn as a stroke (a dash counts
// along one), its flat ends stand square to the line where the end columns
// stand square to the major axis: the two cross at the line's centre, the
// one's corners as far past as the other's short of it.
struct ThickLine {
    bool steep;
    double u1, v1, u2, v2, slope, travel;

    ThickLine(double ax, double ay, double bx, double by)
        : steep(std::fabs(bx - ax) < std::fabs(by - ay)),
          u1(steep ? ay : ax),
          v1(steep ? ax : ay),
          u2(steep ? by : bx),
          v2(steep ? bx : by),
          slope(u2 == u1 ? 0 : (v2 - v1) / (u2 - u1)),
          travel(u2 >= u1 ? 1 : -1)
    {
    }
    // The centre of the first (or last) end's outer edge, moved by shift
    // across the major axis.
    void end(bool last, double shift, double& x, double& y) const
    {
        const double u = last ? roundHalfUp(u2) + 0.5 * travel : roundHalfUp(u1) - 0.5 * travel;
        const double v = v1 + (u - u1) * slope + shift;
        x = steep ? v : u;
        y = steep ? u : v;
    }
    // Half a pixel toward the larger half of an even run.
    double shift(int width) const { return width % 2 == 0 ? 0.5 * (steep ? travel : -travel) : 0; }
    // How far the line reaches along the minor axis on either side of its
    // centre: half its run, plain. Anti-aliased, a column's run has one
    // cell in place of the paint of a line a pixel wide through that
    // column: its cell nearest the line and the one on either side, each
    // covered 1 - d at its distance d from the line (d up to 1). Over many
    // columns that is one pixel's worth across the line, whatever the slope;
    // over a few (a slope of 1 keeps one distance) it is worked out.
    double half(int width, bool smooth) const
    {
        if (!smooth)
            return width / 2.0;
        const double k = 1 / std::sqrt(1 + slope * slope);
        const auto covered = [](double d) { return std::max(0.0, 1 - std::fabs(d)); };
        const double from = roundHalfUp(std::min(u1, u2)), to = roundHalfUp(std::max(u1, u2));
        // Enough columns for the distances to spread as the whole line's do.
        constexpr double kColumns = 2048;
        double sum = 0, count = 0;
        for (double u = from; u <= to && count < kColumns; ++u, ++count) {
            const double v = v1 + (u - u1) * slope, t = (v - roundHalfUp(v)) * k;
            sum += covered(t) + covered(k + t) + covered(k - t);
        }
        return (width - 1 + sum / count) / 2;
    }
    // Plain, the walk rounds a minor coordinate halfway between two cells
    // toward the side the line climbs to; a crisp rendering takes the cells
    // whose centres the shape holds. Moved that way by less than half the
    // least step between the walk's other positions and a cell's edge, the
    // shape holds the walk's cells, those ties included.
    double tie(bool smooth) const
    {
        const double du = std::fabs(u2 - u1);
        if (smooth || du == 0 || slope == 0)
            return 0;
        return std::min(1.0 / 64, 0.25 / du) * (slope > 0 ? 1 : -1);
    }
    // The line's thickness across itself.
    double across(int width, bool smooth) const { return 2 * half(width, smooth) / std::sqrt(1 + slope * slope); }
};

}  // namespace

void DrawSVGImpl::line(double x1, double y1, double x2, double y2, uint32_t colour, int width)
{
    if (!finite4(x1, y1, x2, y2))
        return;
    if (width > 1) {
        // A run of its own: its ends lie along its end columns, where a
        // stroke's would stand square to the line.
        flushJoinedRun();
        joinedLine(x1, y1, x2, y2, colour, width, nullptr);
        flushJoinedRun();
        return;
    }
    routineEnds(antiAlias_, x1, y1, x2, y2);
    const int64_t n = nextSvgId();
    SvgXmlWriter& w = geometryWriter_;
    w.reset();
    w.startElement("line", "b", n);
    w.numberAttribute("x1", x1 + 0.5);
    w.numberAttribute("y1", y1 + 0.5);
    w.numberAttribute("x2", x2 + 0.5);
    w.numberAttribute("y2", y2 + 0.5);
    appendPainted(w, n, colour, kTransparent);
}

void DrawSVGImpl::joinedLine(double x1, double y1, double x2, double y2, uint32_t colour, int width,
                             const LineCorner* corner)
{
    if (!finite4(x1, y1, x2, y2))
        return;
    const bool smooth = routineEnds(antiAlias_, x1, y1, x2, y2);
    x1 += 0.5;
    y1 += 0.5;
    x2 += 0.5;
    y2 += 0.5;
    if (colour != run_.colour || width != run_.width || x1 != run_.endX || y1 != run_.endY)
        flushJoinedRun();
    run_.points.push_back(x1);
    run_.points.push_back(y1);
    run_.smooth.push_back(smooth);
    run_.endX = x2;
    run_.endY = y2;
    run_.width = width;
    run_.colour = colour;
    if (corner)
        run_.corners.push_back(*corner);
}

void DrawSVGImpl::flushJoinedRun()
{
    if (run_.points.empty())
        return;
    const int64_t n = nextSvgId();
    SvgXmlWriter w;
    if (run_.width > 1) {
        // One outline painted once: a translucent colour does not darken
        // where the segments and wedges overlap. A dash needs the stroke's
        // length to count along, so a colour that dashes keeps the stroke.
        const uint64_t leftOut = partsLeftOut_, dashed = partsDashed_, translucent = translucentPaints_;
        dash_ = 0;
        runOutline(w, n);
        paintWriter_.reset();
        paintText(paintWriter_, n, kTransparent, run_.colour);
        if (dash_ == 0 && partsDashed_ == dashed) {
            run_.points.clear();
            run_.smooth.clear();
            run_.corners.clear();
            appendBody(w.text());
            appendBody(paintWriter_.text());
            return;
        }
        partsLeftOut_ = leftOut;
        partsDashed_ = dashed;
        translucentPaints_ = translucent;
        w.reset();
    }
    runStroke(w, n);
    run_.points.clear();
    run_.smooth.clear();
    run_.corners.clear();
    appendPainted(w, n, run_.colour, kTransparent);
}

void DrawSVGImpl::runStroke(SvgXmlWriter& w, int64_t id)
{
    // A run of one segment has ends, even one of no length.
    const bool closed = run_.points.size() > 2 && run_.points[0] == run_.endX && run_.points[1] == run_.endY;
    w.startElement(closed ? "polygon" : "polyline", "b", id);
    plainEdges(w);
    double across = 0;
    if (run_.width > 1 && !closed) {
        // The run's ends as a thick line's (ThickLine); a line alone lies
        // where its pixels do, a longer run's joins stay the stroke's own.
        // The run holds SVG coordinates, half a pixel off the pixels'.
        std::vector<double>& p = run_.points;
        const bool alone = p.size() == 2;
        const std::size_t last = p.size() - 2;
        const ThickLine head(p[0] - 0.5, p[1] - 0.5, (alone ? run_.endX : p[2]) - 0.5, (alone ? run_.endY : p[3]) - 0.5);
        const ThickLine tail(p[last] - 0.5, p[last + 1] - 0.5, run_.endX - 0.5, run_.endY - 0.5);
        const double shift = alone ? head.shift(run_.width) + head.tie(run_.smooth[0]) : 0;
        if (alone)
            across = head.across(run_.width, run_.smooth[0]);
        const auto endOf = [shift](const ThickLine& t, bool at, double& x, double& y) {
            t.end(at, shift, x, y);
            x += 0.5;
            y += 0.5;
        };
        endOf(head, false, p[0], p[1]);
        endOf(tail, true, run_.endX, run_.endY);
        w.attribute("stroke-linecap", "butt");
    }
    if (across > 0)
        w.plainNumberAttribute("stroke-width", across);
    else if (run_.width != 1)
        w.intAttribute("stroke-width", run_.width);
    w.raw(" points='");
    for (std::size_t i = 0; i < run_.points.size(); ++i) {
        if (i)
            w.raw(" ");
        w.rawNumber(run_.points[i]);
    }
    if (!closed) {
        w.raw(" ");
        w.rawNumber(run_.endX);
        w.raw(" ");
        w.rawNumber(run_.endY);
    }
    w.raw("'");
}

void DrawSVGImpl::plainEdges(SvgXmlWriter& w) const
{
    // A run the pixels draw plain throughout has no partly painted cells:
    // neither has its SVG.
    if (run_.width > 1 && std::find(run_.smooth.begin(), run_.smooth.end(), true) == run_.smooth.end())
        w.attribute("shape-rendering", "crispEdges");
}

void DrawSVGImpl::runOutline(SvgXmlWriter& w, int64_t id) const
{
    w.startElement("path", "b", id);
    // Every piece turns the same way round: where pieces overlap the path
    // stays filled once.
    w.attribute("fill-rule", "nonzero");
    plainEdges(w);
    w.raw(" d='");
    bool first = true;
    // A quadrilateral in pixel coordinates, turned clockwise on the screen.
    const auto piece = [&](const double xs[4], const double ys[4]) {
        double area = 0;
        for (int k = 0; k < 4; ++k)
            area += xs[k] * ys[(k + 1) % 4] - xs[(k + 1) % 4] * ys[k];
        for (int k = 0; k < 4; ++k) {
            const int at = area < 0 ? 3 - k : k;
            w.raw(k == 0 ? (first ? "M" : " M") : " L");
            w.rawNumber(xs[at] + 0.5);
            w.raw(",");
            w.rawNumber(ys[at] + 0.5);
        }
        w.raw(" Z");
        first = false;
    };
    const std::vector<double>& p = run_.points;
    for (std::size_t i = 0; i < p.size(); i += 2) {
        // Each segment as its pixels cover it (ThickLine): from the outer
        // edge of one end column to the other's, across the major axis as
        // far as its paint reaches. The run holds SVG coordinates.
        const double bx = i + 2 < p.size() ? p[i + 2] : run_.endX, by = i + 2 < p.size() ? p[i + 3] : run_.endY;
        const ThickLine t(p[i] - 0.5, p[i + 1] - 0.5, bx - 0.5, by - 0.5);
        const bool smooth = run_.smooth[i / 2];
        const double shift = t.shift(run_.width) + t.tie(smooth), half = t.half(run_.width, smooth);
        double xs[4], ys[4];
        t.end(false, shift - half, xs[0], ys[0]);
        t.end(true, shift - half, xs[1], ys[1]);
        t.end(true, shift + half, xs[2], ys[2]);
        t.end(false, shift + half, xs[3], ys[3]);
        piece(xs, ys);
    }
    for (const LineCorner& c : run_.corners) {
        double xs[4], ys[4];
        c.outline(xs, ys);
        piece(xs, ys);
    }
    w.raw("'");
}

int64_t DrawSVGImpl::fillPolygon(int xCount, const double xs[], int yCount, const double ys[], uint32_t edge,
                                 uint32_t fill)
{
    const int count = std::min(xCount, yCount);
    if (count <= 0 || !xs || !ys)
        return -1;
    SVGShapeImpl shape;
    for (int i = 0; i < count; ++i) {
        const int p = i == 0 ? count - 1 : i - 1;
        shape.addLine(xs[p], ys[p], xs[i], ys[i], edge, false);
    }
    return shape.rasterize(*this, fill, false, false);
}

void DrawSVGImpl::roundedRectPath(SvgXmlWriter& w, int64_t id, double X1, double Y1, double X2, double Y2, int r1,
                                  int r2, int r3, int r4)
{
    w.startElement("path", "b", id);
    auto point = [&w](const char* op, double x, double y) {
        w.raw(op);
        w.rawNumber(x);
        w.raw(",");
        w.rawNumber(y);
    };
    auto arc = [&w, &point](int r, double x, double y) {
        if (r <= 0)
            return;
        w.raw(" A");
        w.rawInt(r);
        w.raw(",");
        w.rawInt(r);
        point(" 0 0 1 ", x, y);
    };
    w.raw(" d='");
    point("M", X1, Y2 - r4);
    point(" L", X1, Y1 + r1);
    arc(r1, X1 + r1, Y1);
    point(" L", X2 - r2, Y1);
    arc(r2, X2, Y1 + r2);
    point(" L", X2, Y2 - r3);
    arc(r3, X2 - r3, Y2);
    point(" L", X1 + r4, Y2);
    arc(r4, X1, Y2 - r4);
    w.raw("'");
    w.endElement();
}

void DrawSVGImpl::rect(double x1, double y1, double x2, double y2, int rTL, int rTR, int rBR, int rBL,
                       uint32_t left, uint32_t top, uint32_t right, uint32_t bottom, uint32_t fill)
{
    if (!finite4(x1, y1, x2, y2))
        return;
    double X1 = x1 + 0.5, Y1 = y1 + 0.5, X2 = x2 + 0.5, Y2 = y2 + 0.5;
    const bool uniform = left == top && top == right && right == bottom;
    uint32_t edge = left;
    if (uniform && edge == fill) {
        X1 -= 0.5;
        Y1 -= 0.5;
        X2 += 0.5;
        Y2 += 0.5;
        edge = kTransparent;
    } else if (uniform && edge == kTransparent) {
        X1 += 0.5;
        Y1 += 0.5;
        X2 -= 0.5;
        Y2 -= 0.5;
    }
    if (fill != kTransparent || uniform) {
        const int64_t n = nextSvgId();
        SvgXmlWriter& w = geometryWriter_;
        w.reset();
        if (rTL == rTR && rTR == rBR && rBR == rBL) {
            w.startElement("rect", "b", n);
            w.boxAttributes(X1, Y1, X2 - X1, Y2 - Y1);
            if (rTL > 0)
                w.intAttribute("rx", rTL);
        } else {
            roundedRectPath(w, n, X1, Y1, X2, Y2, rTL, rTR, rBR, rBL);
        }
        appendPainted(w, n, uniform ? edge : kTransparent, fill);
        if (uniform)
            return;
    }
    // Edges of different colours: a filled path without stroke and one
    // stroked path per edge; a corner between two colours gets a gradient.
    SVGShapeImpl shape;
    auto corner = [this](int index, double ya, double yb, uint32_t from, uint32_t to) {
        return gradientColor(kCornerCodes[index], 0, ya, 0, yb, from, to);
    };
    shape.addLine(x1, y2 - rBL, x1, y1 + rTL, left, false);
    if (rTL > 0)
        shape.addEllipseEdge(x1 + rTL, y1 + rTL, rTL, rTL, -rTL, 0, 0, rTL,
                             left == top ? left : corner(0, y1, y1 + rTL, top, left));
    shape.addLine(x1 + rTL, y1, x2 - rTR, y1, top, false);
    if (rTR > 0)
        shape.addEllipseEdge(x2 - rTR, y1 + rTR, rTR, rTR, 0, rTR, rTR, 0,
                             top == right ? top : corner(1, y1, y1 + rTR, top, right));
    shape.addLine(x2, y1 + rTR, x2, y2 - rBR, right, false);
    if (rBR > 0)
        shape.addEllipseEdge(x2 - rBR, y2 - rBR, rBR, rBR, rBR, 0, 0, -rBR,
                             right == bottom ? right : corner(2, y2, y2 - rBR, bottom, right));
    shape.addLine(x2 - rBR, y2, x1 + rBL, y2, bottom, false);
    if (rBL > 0)
        shape.addEllipseEdge(x1 + rBL, y2 - rBL, rBL, rBL, 0, -rBL, -rBL, 0,
                             left == bottom ? left : corner(3, y2, y2 - rBL, bottom, left));
    // Any fill was painted above; painting it again with the edges would
    // double a translucent fill.
    shape.rasterize(*this, kTransparent, false, false);
}

namespace {

// A convex polygon's corners.
struct Piece {
    std::vector<double> x, y;
};

// The part of piece where nx * x + ny * y >= c.
Piece keepAbove(const Piece& piece, double nx, double ny, double c)
{
    Piece kept;
    const std::size_t n = piece.x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double a = nx * piece.x[i] + ny * piece.y[i] - c, b = nx * piece.x[j] + ny * piece.y[j] - c;
        if (a >= 0) {
            kept.x.push_back(piece.x[i]);
            kept.y.push_back(piece.y[i]);
        }
        if ((a < 0) != (b < 0)) {
            const double t = a / (a - b);
            kept.x.push_back(piece.x[i] + t * (piece.x[j] - piece.x[i]));
            kept.y.push_back(piece.y[i] + t * (piece.y[j] - piece.y[i]));
        }
    }
    double area = 0;
    for (std::size_t i = 0; i < kept.x.size(); ++i) {
        const std::size_t j = (i + 1) % kept.x.size();
        area += kept.x[i] * kept.y[j] - kept.x[j] * kept.y[i];
    }
    // As small as the writer draws no face, or rounded beyond reason: none.
    if (kept.x.size() < 3 || !(std::fabs(area) >= 0.002))
        return {};
    return kept;
}

// The part of a face that keeps clear of the pixels the surface's outline
// cuts: the face less, for each side of the outline (x1, y1, x2, y2 in
// outline) that it lies wholly beside, a band along that side, as long as
// the side and as far past its ends as across it. A pixel reaches across a
// side as far as half its width and half its height along the side's
// normal; the band holds three tenths of that, not the half that would
// free every pixel the side cuts, since faces that meet within it leave a
// seam of what lies under them: measured against the pixels, three tenths
// balances the two. The parts left may overlap.
std::vector<Piece> crispParts(const double x[3], const double y[3], const std::vector<double>& outline)
{
    constexpr double kOnTheLine = 1e-6, kBand = 0.3;
    constexpr std::size_t kMostParts = 64;
    std::vector<Piece> parts{{{x, x + 3}, {y, y + 3}}};
    for (std::size_t s = 0; s + 3 < outline.size() && !parts.empty(); s += 4) {
        const double ux = outline[s], uy = outline[s + 1], dx = outline[s + 2] - ux, dy = outline[s + 3] - uy;
        const double length = std::hypot(dx, dy);
        if (!(length > 0) || !std::isfinite(length))
            continue;
        const double tx = dx / length, ty = dy / length;
        double nx = -ty, ny = tx;
        double low = 0, high = 0;
        for (int i = 0; i < 3; ++i) {
            const double d = nx * (x[i] - ux) + ny * (y[i] - uy);
            low = std::min(low, d);
            high = std::max(high, d);
        }
        if (low < -kOnTheLine && high > kOnTheLine)
            continue;  // across the side's line: not a face it bounds
        if (low < -kOnTheLine) {
            nx = -nx;
            ny = -ny;
        }
        const double band = kBand * (std::fabs(nx) + std::fabs(ny)), across = nx * ux + ny * uy;
        const double from = tx * ux + ty * uy, to = from + length;
        std::vector<Piece> next;
        for (const Piece& piece : parts) {
            double nearest = HUGE_VAL, first = HUGE_VAL, last = -HUGE_VAL;
            for (std::size_t i = 0; i < piece.x.size(); ++i) {
                nearest = std::min(nearest, nx * piece.x[i] + ny * piece.y[i] - across);
                first = std::min(first, tx * piece.x[i] + ty * piece.y[i]);
                last = std::max(last, tx * piece.x[i] + ty * piece.y[i]);
            }
            if (nearest >= band || last <= from - band || first >= to + band) {
                next.push_back(piece);  // clear of the band
                continue;
            }
            for (const Piece& p : {keepAbove(piece, nx, ny, across + band), keepAbove(piece, -tx, -ty, band - from),
                                   keepAbove(piece, tx, ty, to + band)})
                if (!p.x.empty())
                    next.push_back(p);
        }
        if (next.size() > kMostParts)
            return {{{x, x + 3}, {y, y + 3}}};  // too fine to follow: the face whole, seams closed
        parts.swap(next);
    }
    return parts;
}

}  // namespace

void DrawSVGImpl::triangle(double x1, double y1, double k1, double x2, double y2, double k2, double x3,
                           double y3, double k3, uint32_t colour)
{
    const std::vector<double> outline = std::exchange(meshOutline_, {});
    const double w = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    if (!(std::fabs(w) >= 0.001) || !std::isfinite(w))
        return;
    if (inSurface_) {
        // A face without a brightness is left clear, as the pixels leave it;
        // in the surface's one shape it would take the colour unshaded.
        if (!std::isfinite(k1) || !std::isfinite(k2) || !std::isfinite(k3))
            return;
        surfaceTriangles_.push_back({{x1, x2, x3}, {y1, y2, y3}, {k1, k2, k3}, colour});
        return;
    }
    if (!inMesh_) {
        faceAlone(x1, y1, k1, x2, y2, k2, x3, y3, k3, colour);
        return;
    }
    if (!std::isfinite(k1) || !std::isfinite(k2) || !std::isfinite(k3))
        return;
    // The face drawn alone, anti-aliased, gives the mesh its smooth outline
    // where no neighbour meets it; the same face crisp over it (a use of
    // the first) covers each pixel whose centre it holds whole, so a
    // neighbour's half-covered side lies over this face, not over the
    // canvas. Near the outline the surface shows, the crisp copy keeps off
    // the pixels the outline cuts (crispParts): those keep their blend with
    // what lies under, as the pixels do. A colour that lets what lies under
    // it show would take its edges twice, and one with parts left out or
    // dashed alone its veils: such a face is drawn crisp alone.
    flushJoinedRun();
    const std::size_t before = body_.size(), definitions = definitionMark();
    inMesh_ = false;
    const bool whole = faceAlone(x1, y1, k1, x2, y2, k2, x3, y3, k3, colour);
    inMesh_ = true;
    if (!whole) {
        body_.resize(before);
        dropDefinitions(definitions);
        surfaceTriangles_.push_back({{x1, x2, x3}, {y1, y2, y3}, {k1, k2, k3}, colour});
        paintSurface(0, 1);
        surfaceTriangles_.clear();
        return;
    }
    if (outline.empty()) {
        const int64_t face = nextSvgId();
        SvgXmlWriter w;
        w.startElement("g", "b", face);
        w.content(std::string_view(body_).substr(before));
        w.endElement();
        w.startElement("use");
        w.referenceAttribute("xlink:href", "b", face);
        w.attribute("shape-rendering", "crispEdges");
        w.endElement();
        body_.resize(before);
        appendBody(w.text());
        return;
    }
    // A clip path would cut the crisp copy anti-aliased: the copy is the
    // parts of the face clear of the outline painted again, in the same
    // light, each as a fan of triangles.
    const double corners[2][3] = {{x1, x2, x3}, {y1, y2, y3}};
    const double B = ((y3 - y1) * (k2 - k1) - (y2 - y1) * (k3 - k1)) / w;
    const double C = ((k3 - k1) * (x2 - x1) - (k2 - k1) * (x3 - x1)) / w;
    const std::size_t copy = body_.size();
    inMesh_ = false;
    for (const Piece& p : crispParts(corners[0], corners[1], outline)) {
        const auto k = [&](std::size_t i) { return k1 + B * (p.x[i] - x1) + C * (p.y[i] - y1); };
        for (std::size_t i = 2; i < p.x.size(); ++i) {
            const double piece = (p.x[i - 1] - p.x[0]) * (p.y[i] - p.y[0]) - (p.y[i - 1] - p.y[0]) * (p.x[i] - p.x[0]);
            if (std::fabs(piece) >= 0.001)  // as the faces drawn
                faceAlone(p.x[0], p.y[0], k(0), p.x[i - 1], p.y[i - 1], k(i - 1), p.x[i], p.y[i], k(i), colour);
        }
    }
    inMesh_ = true;
    if (body_.size() == copy)
        return;
    SvgXmlWriter g;
    g.startElement("g");
    g.attribute("shape-rendering", "crispEdges");
    g.content(std::string_view(body_).substr(copy));
    g.endElement();
    body_.resize(copy);
    appendBody(g.text());
}

bool DrawSVGImpl::faceAlone(double x1, double y1, double k1, double x2, double y2, double k2, double x3, double y3,
                            double k3, uint32_t colour)
{
    const double w = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    const double B = ((y3 - y1) * (k2 - k1) - (y2 - y1) * (k3 - k1)) / w;
    const double C = ((k3 - k1) * (x2 - x1) - (k2 - k1) * (x3 - x1)) / w;
    const double K0 = k1 - x1 * B - y1 * C;
    const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    flushJoinedRun();
    const std::size_t before = body_.size(), definitions = definitionMark();
    const uint64_t leftOut = partsLeftOut_, dashed = partsDashed_, translucent = translucentPaints_;
    chainTooDeep_ = false;
    const auto plain = [&] {
        return !chainTooDeep_ && partsLeftOut_ == leftOut && partsDashed_ == dashed &&
               translucentPaints_ == translucent;
    };
    if (std::fabs(B) < 1e-9 && std::fabs(C) < 1e-9) {
        if (k1 != 1)
            colour = adjustBrightness(kScratchCode, colour, k1);
        return fillPolygon(3, xs, 3, ys, kTransparent, colour) >= 0 && plain();
    }
    if (!std::isfinite(B) || !std::isfinite(C) || !std::isfinite(K0))
        return false;
    const int64_t n = fillPolygon(3, xs, 3, ys, kTransparent, colour);
    if (n < 0 || chainTooDeep_)
        return false;  // a colour the pixels leave clear is left clear, shade and all
    if (!plain()) {
        // The light and shade go only where the colour's parts paint, and
        // change a colour that lets the canvas show, not the canvas.
        body_.resize(before);
        dropDefinitions(definitions);
        surfaceTriangles_.push_back({{x1, x2, x3}, {y1, y2, y3}, {k1, k2, k3}, colour});
        paintSurface(0, 1);
        surfaceTriangles_.clear();
        return false;
    }
    shadeTriangle(B, C, K0);
    paintWriter_.reset();
    paintText(paintWriter_, n, kTransparent, kScratchCode);
    appendBody(paintWriter_.text());
    return true;
}

void DrawSVGImpl::shadeTriangle(double B, double C, double K0)
{
    if (!findBrush(kGreyRampCode)) {
        // Factor 0 is opaque black, 1 clear, 2 to 8 white at 1 - 1/factor.
        static const uint32_t rampColours[] = {0x00000000, 0xFF000000, 0x80FFFFFF, 0x55FFFFFF, 0x40FFFFFF,
                                               0x33FFFFFF, 0x2AFFFFFF, 0x24FFFFFF, 0x20FFFFFF};
        int ramp[18];
        for (int i = 0; i < 9; ++i) {
            ramp[2 * i] = 32 * i;
            ramp[2 * i + 1] = static_cast<int>(rampColours[i]);
        }
        registerBrush(kGreyRampCode, makeGradientBrush(*this, 0, 0, 2048, 0, 18, ramp, false));
    }
    // The pixels take a pixel's brightness at its corner (x, y), the SVG at
    // its centre (x + 0.5, y + 0.5): the brightness moves back half a pixel.
    const double K = K0 - 0.5 * (B + C);
    transformedColor(kScratchCode, kGreyRampCode, B * kRampScale, C * kRampScale, K * kRampScale,
                     -C * kRampScale, B * kRampScale, 0);
}

void DrawSVGImpl::beginSurface()
{
    endSurface();
    inSurface_ = true;
}

void DrawSVGImpl::endSurface()
{
    inSurface_ = false;
    std::size_t first = 0;
    for (std::size_t i = 1; i <= surfaceTriangles_.size(); ++i)
        if (i == surfaceTriangles_.size() || surfaceTriangles_[i].colour != surfaceTriangles_[first].colour) {
            paintSurface(first, i);
            first = i;
        }
    surfaceTriangles_.clear();
}

void DrawSVGImpl::paintSurface(std::size_t first, std::size_t end)
{
    // Triangles painted one by one each leave their anti-aliased edges
    // half covered, and the seams between them let what lies under them
    // show through. Their colour is painted once over all of them, as one
    // path, and each one's light and shade lies over it; so a chain too
    // deep for the pixels leaves the whole surface clear, shade and all.
    const auto point = [](SvgXmlWriter& w, const char* op, double x, double y) {
        w.raw(op);
        w.rawNumber(x + 0.5);
        w.raw(",");
        w.rawNumber(y + 0.5);
    };
    const auto path = [&](SvgXmlWriter& w, int64_t id, std::size_t from, std::size_t to) {
        w.startElement("path", "b", id);
        // Faces that look the same way turn the same way round: overlaps
        // where they meet stay filled.
        w.attribute("fill-rule", "nonzero");
        // A mesh's face, anti-aliased alone, leaves its sides half covered,
        // and its neighbour's half over them lets what lies under show
        // through in a light seam.
        if (inMesh_)
            w.attribute("shape-rendering", "crispEdges");
        w.raw(" d='");
        for (std::size_t i = from; i < to; ++i) {
            const SurfaceTriangle& t = surfaceTriangles_[i];
            point(w, i == from ? "M" : " M", t.x[0], t.y[0]);
            point(w, " L", t.x[1], t.y[1]);
            point(w, " L", t.x[2], t.y[2]);
            w.raw(" Z");
        }
        w.raw("'");
        w.endElement();
    };
    const int64_t whole = nextSvgId();
    SvgXmlWriter& geometry = geometryWriter_;
    geometry.reset();
    path(geometry, whole, first, end);
    appendBody(geometry.text());
    const auto shades = [&](SvgXmlWriter& out) {
        for (std::size_t i = first; i < end; ++i) {
            const SurfaceTriangle& t = surfaceTriangles_[i];
            const double w = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.y[1] - t.y[0]) * (t.x[2] - t.x[0]);
            const double B = ((t.y[2] - t.y[0]) * (t.k[1] - t.k[0]) - (t.y[1] - t.y[0]) * (t.k[2] - t.k[0])) / w;
            const double C = ((t.k[2] - t.k[0]) * (t.x[1] - t.x[0]) - (t.k[1] - t.k[0]) * (t.x[2] - t.x[0])) / w;
            const double K0 = t.k[0] - t.x[0] * B - t.y[0] * C;
            uint32_t shade = kScratchCode;
            if (std::fabs(B) < 1e-9 && std::fabs(C) < 1e-9) {
                // One brightness over the whole triangle: the veil of a
                // brightness, white or black.
                const double f = t.k[0], v = std::floor((f > 1 ? 255 / f : f * 255) + 0.5);
                if (!(v < 255))
                    continue;
                shade = static_cast<uint32_t>(std::max(v, 0.0)) << 24 | (f > 1 ? 0xFFFFFFu : 0);
            } else if (!std::isfinite(B) || !std::isfinite(C) || !std::isfinite(K0)) {
                continue;
            } else {
                shadeTriangle(B, C, K0);
            }
            const int64_t n = nextSvgId();
            path(out, n, i, i + 1);
            paint(out, n, shade, nullptr, 0);
        }
    };
    paintWriter_.reset();
    dash_ = 0;
    fillFlag_ = true;
    strokeFlag_ = false;
    paintLayered(paintWriter_, whole, surfaceTriangles_[first].colour, nullptr, shades);
    appendBody(paintWriter_.text());
}

void DrawSVGImpl::curveBandPolygon(bool vertical, std::vector<double>& X, std::vector<double>& U,
                                   std::vector<double>& W, uint32_t colour)
{
    const int m = static_cast<int>(X.size());
    std::vector<double> xu = X, xw = X;
    const int m1 = simplifyPolyline(xu.data(), U.data(), 0, m - 1, kCurveTolerance);
    const int m2 = simplifyPolyline(xw.data(), W.data(), 0, m - 1, kCurveTolerance);
    std::vector<double> xs, vs;
    xs.reserve(static_cast<std::size_t>(m1 + m2));
    vs.reserve(static_cast<std::size_t>(m1 + m2));
    for (int i = 0; i < m1; ++i) {
        xs.push_back(xu[i] - 0.5);
        vs.push_back(U[i]);
    }
    for (int i = m2 - 1; i >= 0; --i) {
        xs.push_back(xw[i] - 0.5);
        vs.push_back(W[i]);
    }
    const int count = m1 + m2;
    if (vertical)
        fillPolygon(count, vs.data(), count, xs.data(), kTransparent, colour);
    else
        fillPolygon(count, xs.data(), count, vs.data(), kTransparent, colour);
}

void DrawSVGImpl::curve(bool vertical, LineObj* curve1, LineObj* curve2, uint32_t c1, uint32_t c2, uint32_t c3,
                        uint32_t c4, int xo, int yo, int count, int limit)
{
    if (count < 2 || !curve1 || !curve2)
        return;
    auto present = [](double v) { return std::isfinite(v) && v < kNoValue; };
    double prev1 = kNoValue, prev2 = kNoValue;
    double cur1 = curve1->value(0), cur2 = curve2->value(0);
    double next1 = curve1->value(1), next2 = curve2->value(1);
    bool flag = curve1->inGap() || curve2->inGap();
    std::vector<double> X, U, W;
    uint32_t runColour = 0;
    auto edges = [&](double prev, double cur, double next, double& L, double& R) {
        const bool hasPrev = present(prev), hasNext = present(next);
        L = hasPrev ? (prev + cur) / 2 : hasNext ? cur - (next - cur) / 2 : cur;
        R = hasNext ? (next + cur) / 2 : hasPrev ? cur - (prev - cur) / 2 : cur;
        L = std::clamp(L, 0.5, limit - 0.5);
        R = std::clamp(R, 0.5, limit - 0.5);
    };
    auto emit = [&]() {
        if (!X.empty())
            curveBandPolygon(vertical, X, U, W, runColour);
        X.clear();
        U.clear();
        W.clear();
    };
    for (int i = 1; i < count; ++i) {
        prev1 = cur1;
        prev2 = cur2;
        cur1 = next1;
        cur2 = next2;
        const bool columnFlag = flag;
        if (i + 1 < count) {
            next1 = curve1->value(i + 1);
            next2 = curve2->value(i + 1);
            flag = curve1->inGap() || curve2->inGap();
        } else {
            next1 = next2 = kNoValue;
        }
        if (!present(cur1) || !present(cur2))
            continue;
        const uint32_t colour = cur2 >= cur1 ? (columnFlag ? c3 : c1) : (columnFlag ? c4 : c2);
        if (colour == kTransparent)
            continue;
        double L1, R1, L2, R2;
        edges(prev1, cur1, next1, L1, R1);
        edges(prev2, cur2, next2, L2, R2);
        const double at = static_cast<double>(i) + xo;
        if (!X.empty() && (colour != runColour || at != X.back()))
            emit();
        if (X.empty()) {
            X.push_back(at);
            U.push_back(yo + L1);
            W.push_back(yo + L2);
            runColour = colour;
        }
        X.push_back(at + 1);
        U.push_back(yo + R1);
        W.push_back(yo + R2);
    }
    emit();
}

}  // namespace pv

#include "chartlib/contour/TriangulationImpl.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <tuple>
#include <utility>

#include "chartlib/contour/TriangleRasterizer.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {
using Vertex = TriangulationVertex;
using Edge = TriangulationEdge;

// Gradient estimation refines the plane fitted at each vertex with this
// many sweeps over the vertices.
constexpr int kGradientSweeps = 3;

// Positions come rounded to whole units while z belongs to the unrounded
// point, so the difference of z over an edge d long holds an error of up to
// 0.7 / d of the slope, which the cubic carries across a vertex's longest
// edge L as some L / (8 d) units of position. A curved surface is followed
// best when a neighbour at distance d weighs 1 / d³; the weight stops
// growing below this fraction of L, so that no short edge decides the slope
// alone and the rounding moves the surface by a fraction of a unit.
constexpr double kKneeFraction = 0.125;

// Nor does the knee come closer than this many units: each position is
// rounded by up to half a unit, so the difference of z to a neighbour a few
// units away is mostly rounding. A point whose neighbours all lie that close
// (near-duplicates, a dense cluster) otherwise takes its slope from them
// alone, and a hull edge carries that slope across the plot.
constexpr double kKneeAtLeast = 16;

// Each vertex's own position is rounded too, which puts one offset on
// every difference of z from it. The plane through the vertex takes that
// offset for slope where the nearest points lie to one side of it (across
// a transect's zigzag, at a cluster's edge), and a long edge carries it on
// as a quarter pixel's worth of z and more. Where the points lie on a
// plane to within a unit of position's worth of z, the slope is that of
// the plane with an offset of its own, held to the vertex's z as strongly
// as this many of its nearest points would hold it; a curved surface
// leaves that plane by more, and keeps the plane through the vertex.
constexpr double kOffsetVertexWeight = 4;

// A vertex borrows at most this many points from its close neighbours'
// rings: a partner's ring is small, and a vertex whose close neighbour has
// thousands (the centre of a ring of points) must not copy them all.
constexpr size_t kBorrowedAtMost = 24;

// How far past the data's range, as a fraction of it, the surface may swing
// along a hull edge: a curved surface whose crest or trough lies between two
// hull points there keeps most of its shape.
constexpr double kHullSwingMargin = 0.02;

// A hull vertex's slope moves towards its bounds in this many steps.
constexpr int kHullSlopeShares = 16;

// Walks the ring of edges around a vertex that has one, calling back with
// each neighbour and its offset from the vertex.
template <typename Visit>
void forEachNeighbour(const Vertex& vi, size_t edgeCount, Visit visit)
{
    Edge* e = vi.ringEdge;
    size_t guard = edgeCount + 1;
    do {
        const Vertex& vj = *e->other(&vi);
        visit(vj, static_cast<double>(vj.x) - vi.x, static_cast<double>(vj.y) - vi.y);
        e = e->next(&vi);
    } while (e != vi.ringEdge && --guard > 0);
}

// The slope (sx, sy) from the moments of a least-squares plane fit; false
// when the points all lie on one line, which leaves the slope across that
// line unknown.
bool solveMoments(double a11, double a12, double a22, double b1, double b2, double& sx, double& sy)
{
    const double det = a11 * a22 - a12 * a12;
    if (!(det > 0)) return false;
    sx = (b1 * a22 - a12 * b2) / det;
    sy = (b2 * a11 - a12 * b1) / det;
    return std::isfinite(sx) && std::isfinite(sy);
}

// The least-squares slope (sx, sy) that makes dx·sx + dy·sy closest to the
// values added for the neighbours at offsets (dx, dy): the plane through
// the vertex. Or the plane with an offset of its own, through the points
// and the vertex, which weighs as one more point at no offset.
struct SlopeFit {
    double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
    double w = 0, wx = 0, wy = 0, wv = 0, vv = 0;
    void add(double dx, double dy, double value, double weight)
    {
        a11 += dx * dx * weight;
        a12 += dx * dy * weight;
        a22 += dy * dy * weight;
        b1 += dx * value * weight;
        b2 += dy * value * weight;
        w += weight;
        wx += dx * weight;
        wy += dy * weight;
        wv += value * weight;
        vv += value * value * weight;
    }
    bool solve(double& sx, double& sy) const { return solveMoments(a11, a12, a22, b1, b2, sx, sy); }
    // The plane with an offset, the vertex weighing `vertexWeight`; `spread`
    // is the weighted mean square of what the values leave off it.
    bool solveWithOffset(double vertexWeight, double& sx, double& sy, double& spread) const
    {
        const double total = w + vertexWeight;
        const double d1 = b1 - wx * wv / total, d2 = b2 - wy * wv / total;
        if (!solveMoments(a11 - wx * wx / total, a12 - wx * wy / total, a22 - wy * wy / total, d1, d2, sx, sy))
            return false;
        // Rounding may leave the difference a hair below 0; a sum that
        // overflowed stays not a number, and the fit fails.
        spread = std::max(vv - wv * wv / total - d1 * sx - d2 * sy, 0.0) / total;
        return std::isfinite(spread);
    }
};

// Where a vertex's points lie on a plane to within half a unit of
// position's worth of z, the sweeps' corrections there are rounding and
// neighbours' errors rather than curvature: a far corner whose neighbours
// in a cluster took a few percent of rounding into their slopes would take
// half of it, and carry it along a side of the plot. Its slope then stays
// within what a unit of position makes of the plane's slope over its
// points' distance.
struct RoundedPlane {
    bool holds = false;
    double gx = 0, gy = 0, reach = 0;
    RoundedPlane() = default;
    RoundedPlane(const SlopeFit& fit, double vertexWeight)
    {
        double spread;
        if (!fit.solveWithOffset(vertexWeight, gx, gy, spread)) return;
        const double slope = std::hypot(gx, gy);
        holds = 4 * spread <= slope * slope;
        reach = slope / std::sqrt((fit.a11 + fit.a22) / fit.w);
    }
    // Brings slope (sx, sy) within reach of the plane's.
    void keepNear(double& sx, double& sy) const
    {
        const double ex = sx - gx, ey = sy - gy, off = std::hypot(ex, ey);
        if (!holds || off <= reach) return;
        sx = gx + ex * reach / off;
        sy = gy + ey * reach / off;
    }
};

// The points each vertex's slope is fitted to: its neighbours and, through
// every neighbour closer than its knee, that neighbour's neighbours at least
// half the knee away. A point with a close partner has neighbours only on
// its own side of the two, and the partner's short edge says nothing of the
// slope once positions are rounded; the partner's ring adds the other side,
// so that the fit of a curved surface is not one-sided there. Nearer points
// of that ring are left out: they would add only more rounding.
struct SlopeStencils {
    std::vector<size_t> first;  // vertex i's points: members[first[i]] up to members[first[i + 1]]
    std::vector<int> members;
    std::vector<double> kneeCubed;
    std::vector<bool> borrows;  // whether vertex i's points go beyond its own neighbours

    SlopeStencils(const std::vector<Vertex>& vertices, size_t edgeCount)
        : first(vertices.size() + 1, 0), kneeCubed(vertices.size(), 0), borrows(vertices.size(), false)
    {
        members.reserve(2 * edgeCount);
        std::vector<const Vertex*> ring;
        for (size_t i = 0; i < vertices.size(); ++i) {
            first[i] = members.size();
            const Vertex& vi = vertices[i];
            if (!vi.ringEdge) continue;
            ring.clear();
            double longest = 0;
            forEachNeighbour(vi, edgeCount, [&](const Vertex& vj, double dx, double dy) {
                ring.push_back(&vj);
                longest = std::max(longest, dx * dx + dy * dy);
            });
            const double knee = std::max(std::sqrt(longest) * kKneeFraction, kKneeAtLeast);
            kneeCubed[i] = knee * knee * knee;
            for (const Vertex* vj : ring) members.push_back(static_cast<int>(vj - vertices.data()));
            const size_t own = members.size(), limit = own + kBorrowedAtMost;
            for (const Vertex* vj : ring) {
                if (squaredDistance(vi, *vj) >= knee * knee) continue;
                forEachNeighbour(*vj, edgeCount, [&](const Vertex& vm, double, double) {
                    int m = static_cast<int>(&vm - vertices.data());
                    if (members.size() < limit && squaredDistance(vi, vm) >= knee * knee / 4 &&
                        std::find(members.begin() + static_cast<std::ptrdiff_t>(first[i]), members.end(), m) ==
                            members.end())
                        members.push_back(m);
                });
            }
            borrows[i] = members.size() > own;
        }
        first.back() = members.size();
    }

    // Calls back with each of vertex i's points, its offset from the vertex
    // and its weight, 1 / (d³ + k³) at distance d.
    template <typename Visit>
    void forEachPoint(const std::vector<Vertex>& vertices, size_t i, Visit visit) const
    {
        const Vertex& vi = vertices[i];
        for (size_t s = first[i]; s < first[i + 1]; ++s) {
            const Vertex& vj = vertices[members[s]];
            double dx = static_cast<double>(vj.x) - vi.x, dy = static_cast<double>(vj.y) - vi.y;
            visit(vj, dx, dy, weight(i, dx, dy));
        }
    }

    // The weight of a point at offset (dx, dy) from vertex i.
    double weight(size_t i, double dx, double dy) const
    {
        const double q = dx * dx + dy * dy;
        return 1 / (q * std::sqrt(q) + kneeCubed[i]);
    }

private:
    static double squaredDistance(const Vertex& a, const Vertex& b)
    {
        double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
        return dx * dx + dy * dy;
    }
};

// Along a hull edge the surface is the cubic through its two ends alone,
// with their slopes along it; nothing beyond the hull holds it back, and a
// slope fitted to a vertex's near neighbours, carried along a long edge,
// swings it far past the data (a steep front meeting a corner swings it
// over a whole side of the plot). With the slope at both ends between 0 and
// three times the edge's rise the cubic runs from one z to the other
// without turning back. Past that, a slope steeper by e swings it by at
// most e L / 4 over an edge L long, both ends together: the bounds allow
// what keeps the swing within the z the data reach, so that a curved
// surface still dips along an edge where points beside it dip. The rise
// itself holds the rounding of both ends' positions, up to a unit across
// the edge at the vertex's slope: the bounds leave that much room too, so
// that a short edge's rounding never bends a plane.
struct HullSlopeBound {
    double ex, ey;  // the edge's direction, of unit length
    double low, high;
    HullSlopeBound(const Vertex& from, const Vertex& to, double zLow, double zHigh)
    {
        const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
        const double length = std::hypot(dx, dy);
        ex = dx / length;
        ey = dy / length;
        const double rise = 3 * (to.z - from.z) / length;
        const double rounding = std::sqrt(2.0) * std::hypot(from.gx, from.gy) / length;
        low = std::min(0.0, rise) - rounding - 4 * (std::min(from.z, to.z) - zLow) / length;
        high = std::max(0.0, rise) + rounding + 4 * (zHigh - std::max(from.z, to.z)) / length;
    }
    double along(double gx, double gy) const { return gx * ex + gy * ey; }
    bool holds(double gx, double gy, double tolerance) const
    {
        const double s = along(gx, gy);
        return s >= low - tolerance && s <= high + tolerance;
    }
};

// Moves slope (gx, gy) the least distance that brings it within every
// one of the bounds. Zero is within every bound, so a slope is always
// found; a slope within them all stays as it is, so a plane keeps its own.
// The nearest slope is one, whatever order the bounds come in. It is
// sought among every bound's lines and every two lines' meeting point, a
// cube of the bounds' count.
void limitSlope(double& gx, double& gy, const HullSlopeBound* bounds, size_t count)
{
    double tolerance = std::hypot(gx, gy);
    for (size_t k = 0; k < count; ++k) tolerance += std::fabs(bounds[k].low) + std::fabs(bounds[k].high);
    tolerance *= 1e-9;
    const auto holds = [&](double x, double y) {
        for (size_t k = 0; k < count; ++k)
            if (!bounds[k].holds(x, y, tolerance)) return false;
        return true;
    };
    if (holds(gx, gy)) return;
    double bestX = 0, bestY = 0, best = gx * gx + gy * gy;
    auto consider = [&](double x, double y) {
        const double d = (x - gx) * (x - gx) + (y - gy) * (y - gy);
        if (d < best && holds(x, y)) {
            best = d;
            bestX = x;
            bestY = y;
        }
    };
    for (size_t k = 0; k < count; ++k) {
        const HullSlopeBound& b = bounds[k];
        for (double value : {b.low, b.high}) {
            const double off = b.along(gx, gy) - value;
            consider(gx - off * b.ex, gy - off * b.ey);
        }
        for (size_t m = k + 1; m < count; ++m) {
            const HullSlopeBound& q = bounds[m];
            const double det = b.ex * q.ey - b.ey * q.ex;
            if (std::fabs(det) <= 1e-12) continue;
            for (double u : {b.low, b.high})
                for (double w : {q.low, q.high}) consider((u * q.ey - w * b.ey) / det, (w * b.ex - u * q.ex) / det);
        }
    }
    gx = bestX;
    gy = bestY;
}

// Whether the cubic along the hull edge from a to b, through their z with
// their slopes along it, stays within zLow..zHigh between them. A value
// that is not a number does not.
bool hullEdgeStaysWithin(const Vertex& a, const Vertex& b, double zLow, double zHigh)
{
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    // z(t) = a.z + p t + c2 t² + c3 t³ for t from 0 to 1.
    const double p = a.gx * dx + a.gy * dy, q = b.gx * dx + b.gy * dy;
    const double c2 = 3 * (b.z - a.z) - 2 * p - q, c3 = 2 * (a.z - b.z) + p + q;
    if (!std::isfinite(c2) || !std::isfinite(c3)) return false;
    const auto within = [&](double t) {
        if (!(t > 0 && t < 1)) return true;
        const double z = a.z + t * (p + t * (c2 + t * c3));
        return z >= zLow && z <= zHigh;
    };
    // The turns, where p + 2 c2 t + 3 c3 t² is 0, in the form that loses no
    // digits to cancellation.
    const double root = std::sqrt(std::max(0.0, c2 * c2 - 3 * c3 * p));
    const double s = -(c2 + std::copysign(root, c2));
    return within(s / (3 * c3)) && within(p / s);
}
}  // namespace

Triangulation* createTriangulation(int xCount, const int32_t* x, int yCount, const int32_t* y, int zCount,
                                   const double* z)
{
    // Only points all three arrays hold: a short y or z array is not read
    // past its end.
    int n = std::min({xCount, yCount, zCount});
    if (!x || !y || !z) n = 0;
    try {
        return new TriangulationImpl(std::max(n, 0), x, y, z);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

TriangulationImpl::TriangulationImpl(int count, const int32_t* x, const int32_t* y, const double* z)
{
    if (count < 2) return;
    vertices_.reserve(count);
    for (int i = 0; i < count; ++i)
        if (std::isfinite(z[i]) && z[i] != kNoValue) vertices_.push_back({x[i], y[i], z[i]});
    // z last in the order only so that the mean below adds in one order
    // whatever the order the points came in.
    std::sort(vertices_.begin(), vertices_.end(), [](const Vertex& a, const Vertex& b) {
        return a.x != b.x ? a.x < b.x : (a.y != b.y ? a.y < b.y : a.z < b.z);
    });
    // Points that share a position (callers round positions, so points
    // closer than the rounding meet here) are one point whose z is the mean
    // of theirs: no single one of them is more right than the others, and
    // the mean keeps each one's share.
    size_t kept = 0;
    for (size_t i = 0; i < vertices_.size();) {
        size_t j = i + 1;
        while (j < vertices_.size() && vertices_[j].x == vertices_[i].x && vertices_[j].y == vertices_[i].y) ++j;
        vertices_[kept] = vertices_[i];
        if (j - i > 1) {
            // Each z divided before adding: a sum of large z would overflow.
            double mean = 0;
            for (size_t k = i; k < j; ++k) mean += vertices_[k].z / static_cast<double>(j - i);
            vertices_[kept].z = mean;
        }
        ++kept;
        i = j;
    }
    vertices_.resize(kept);
    if (vertices_.size() < 2) return;
    triangulateRange(0, static_cast<int>(vertices_.size()) - 1);
    if (damaged_) {
        // Rings that a merge left half-joined are not walked: no triangles.
        edges_.clear();
        for (Vertex& v : vertices_) v.ringEdge = nullptr;
    }
}

Edge* TriangulationImpl::makeEdge(Vertex* u, Vertex* v, Edge* after, Edge* before)
{
    int iu = indexOf(u), iv = indexOf(v);
    auto key = iu < iv ? std::make_pair(iu, iv) : std::make_pair(iv, iu);
    // An edge that exists stays as it is: replacing it would free an edge
    // that the rings still link.
    auto [slot, made] = edges_.try_emplace(key, std::make_unique<Edge>());
    if (!made) return nullptr;
    Edge* e = slot->second.get();
    e->first = u;
    e->second = v;
    if (after) {
        Edge* n = after->next(u);
        after->next(u) = e;
        e->prev(u) = after;
        e->next(u) = n;
        n->prev(u) = e;
    } else {
        e->next(u) = e->prev(u) = e;
        u->ringEdge = e;
    }
    if (before) {
        Edge* p = before->prev(v);
        p->next(v) = e;
        e->prev(v) = p;
        e->next(v) = before;
        before->prev(v) = e;
    } else {
        e->next(v) = e->prev(v) = e;
        v->ringEdge = e;
    }
    return e;
}

void TriangulationImpl::deleteEdge(Edge* e)
{
    for (Vertex* v : {e->first, e->second}) {
        Edge* n = e->next(v);
        Edge* p = e->prev(v);
        if (v->ringEdge == e) v->ringEdge = n == e ? nullptr : n;
        p->next(v) = n;
        n->prev(v) = p;
    }
    int i = indexOf(e->first), j = indexOf(e->second);
    edges_.erase(i < j ? std::make_pair(i, j) : std::make_pair(j, i));
}

void TriangulationImpl::triangulateRange(int lo, int hi)
{
    int n = hi - lo + 1;
    if (n == 2) {
        makeEdge(&vertices_[lo], &vertices_[hi], nullptr, nullptr);
    } else if (n == 3) {
        Vertex *a = &vertices_[lo], *b = &vertices_[lo + 1], *c = &vertices_[hi];
        Edge* e1 = makeEdge(b, c, nullptr, nullptr);
        Edge* e2 = makeEdge(a, b, nullptr, e1);
        // Three collinear vertices keep their two edges.
        if (orientationTest(a->position(), b->position(), c->position()) != 0) makeEdge(c, a, e1, e2);
    } else {
        int m = (lo + hi) / 2;
        triangulateRange(lo, m);
        triangulateRange(m + 1, hi);
        if (!damaged_) merge(m);
    }
}

// Joins the triangulations of the vertices up to m and after m: walks both
// hulls down to their lower common tangent, then zips the two halves
// together upwards, deleting the edges that stop being Delaunay.
void TriangulationImpl::merge(int m)
{
    auto pos = [](const Vertex* v) { return v->position(); };
    // Every walk below ends after at most a few turns around a ring; the
    // bound only guards against a damaged structure.
    const size_t bound = 4 * (edges_.size() + vertices_.size()) + 16;

    Vertex* L = &vertices_[m];
    Edge* lE = L->ringEdge;
    Edge* lN = lE;
    for (size_t guard = 0; guard < bound; ++guard) {
        lN = lE->next(L);
        int o = orientationTest(pos(lN->other(L)), pos(L), pos(lE->other(L)));
        if (o > 0 || (o == 0 && lE->other(L)->y >= lN->other(L)->y)) break;
        lE = lN;
    }
    Vertex* R = &vertices_[m + 1];
    Edge* rE = R->ringEdge;
    Edge* rP = rE;
    for (size_t guard = 0; guard < bound; ++guard) {
        rP = rE->prev(R);
        int o = orientationTest(pos(rE->other(R)), pos(R), pos(rP->other(R)));
        if (o > 0 || (o == 0 && rE->other(R)->y >= rP->other(R)->y)) break;
        rE = rP;
    }
    for (size_t guard = 0; guard < bound; ++guard) {
        bool moved = false;
        while (orientationTest(pos(lN->other(L)), pos(L), pos(R)) < 0) {
            L = lN->other(L);
            lE = lN;
            lN = lE->next(L);
            moved = true;
        }
        while (orientationTest(pos(L), pos(R), pos(rP->other(R))) < 0) {
            R = rP->other(R);
            rE = rP;
            rP = rE->prev(R);
            moved = true;
        }
        if (!moved) break;
    }
    Edge* base = makeEdge(L, R, lE, rE);
    for (size_t guard = 0; base && guard < bound; ++guard) {
        Vertex* lc = lE->other(L);
        bool leftValid = orientationTest(pos(R), pos(L), pos(lc)) < 0;
        if (leftValid) {
            for (;;) {
                Edge* n = lE->prev(L);
                if (n == base) break;
                Vertex* nc = n->other(L);
                if (!inCircleTest(pos(L), pos(R), pos(lc), pos(nc))) break;
                deleteEdge(lE);
                lE = n;
                lc = nc;
            }
        }
        Vertex* rc = rE->other(R);
        bool rightValid = orientationTest(pos(rc), pos(R), pos(L)) < 0;
        if (rightValid) {
            for (;;) {
                Edge* n = rE->next(R);
                if (n == base) break;
                Vertex* nc = n->other(R);
                if (!inCircleTest(pos(L), pos(R), pos(rc), pos(nc))) break;
                deleteEdge(rE);
                rE = n;
                rc = nc;
            }
        }
        if (!leftValid && !rightValid) break;
        // A right candidate exactly on the circle loses to the left one.
        if (rightValid && (!leftValid || inCircleTest(pos(R), pos(lc), pos(L), pos(rc)))) {
            rE = rE->next(rc);
            R = rc;
        } else {
            lE = lE->prev(lc);
            L = lc;
        }
        base = makeEdge(L, R, lE, rE);
    }
    if (!base) damaged_ = true;
}

void TriangulationImpl::forEachTriangle(const TriangleVisitor& visit) const
{
    // Each triangle is found from its edges; the walk clockwise around a
    // vertex meets triangles turning clockwise, the walk the other way those
    // turning counter-clockwise. Checking that turn keeps out the outer
    // face, which closes into a "triangle" when the hull has three corners.
    // A triangle is reported only from the edge between its two first
    // vertices (in array order), so it is filled once without a record of
    // the triangles done.
    for (const auto& [key, edge] : edges_) {
        Edge* e = edge.get();
        Vertex *a = e->first, *b = e->second;
        const Vertex* last = std::max(a, b);
        Edge* s = e->next(a);
        Vertex* c = s->other(a);
        if (c > last && s->next(c)->other(c) == b &&
            orientationTest(a->position(), b->position(), c->position()) < 0)
            visit(*a, *b, *c);
        s = e->prev(a);
        c = s->other(a);
        if (c > last && s->prev(c)->other(c) == b &&
            orientationTest(a->position(), b->position(), c->position()) > 0)
            visit(*a, *b, *c);
    }
}

namespace {
// How far past the data's range, as a fraction of it, the cubic along an
// edge inside the hull may swing: as along the hull, a crest between two
// points keeps its shape.
constexpr double kEdgeSwingMargin = 0.02;

// A vertex with more edges than this has its slope scaled towards zero
// until it holds every edge's bound, rather than moved the least distance:
// the search for the nearest slope grows with the cube of the edges, and
// a point at the centre of a ring of thousands has thousands.
constexpr size_t kNearestSlopeEdgesAtMost = 24;

// Moves the slope of vertex i, whose points go beyond its own neighbours,
// towards one that keeps the cubic along each of its edges within
// zLow..zHigh, by the bounds that hold it along a hull edge, or within
// what the plane through its own neighbours gives, where that swings
// further: the points it borrowed never swing its edges further past the
// data than its own neighbours would. The slope moves the least distance
// that holds every bound, whichever edge the ring starts from.
void limitBorrowedSlope(std::vector<Vertex>& vertices, size_t i, const SlopeStencils& stencils, size_t edgeCount,
                        double zLow, double zHigh, std::vector<HullSlopeBound>& bounds)
{
    Vertex& v = vertices[i];
    bounds.clear();
    bool holds = true, inside = true;
    const Vertex* previous = v.ringEdge->prev(&v)->other(&v);
    forEachNeighbour(v, edgeCount, [&](const Vertex& w, double, double) {
        const HullSlopeBound& b = bounds.emplace_back(v, w, zLow, zHigh);
        const double s = b.along(v.gx, v.gy);
        holds = holds && s >= b.low && s <= b.high;
        // The ring turns the other way round past the hull's outside.
        inside = inside && orientationTest(v.position(), previous->position(), w.position()) < 0;
        previous = &w;
    });
    // A hull vertex's slope is the hull walk's to bound.
    if (!inside) return;
    // Most slopes hold every bound: the plane of the own neighbours is
    // fitted only for those that do not.
    if (holds) return;
    SlopeFit fit;
    forEachNeighbour(v, edgeCount, [&](const Vertex& w, double dx, double dy) {
        fit.add(dx, dy, w.z - v.z, stencils.weight(i, dx, dy));
    });
    double ownX = 0, ownY = 0;
    if (!fit.solve(ownX, ownY)) ownX = ownY = 0;
    for (HullSlopeBound& b : bounds) {
        b.low = std::min(b.low, b.along(ownX, ownY));
        b.high = std::max(b.high, b.along(ownX, ownY));
    }
    if (bounds.size() <= kNearestSlopeEdgesAtMost) {
        limitSlope(v.gx, v.gy, bounds.data(), bounds.size());
        return;
    }
    double scale = 1;
    for (const HullSlopeBound& b : bounds) {
        const double s = b.along(v.gx, v.gy);
        if (s < b.low) scale = std::min(scale, b.low / s);
        if (s > b.high) scale = std::min(scale, b.high / s);
    }
    v.gx *= scale;
    v.gy *= scale;
}
}  // namespace

void TriangulationImpl::estimateGradients()
{
    // Whatever the weights, a plane gets its own slope.
    const SlopeStencils stencils(vertices_, edges_.size());
    // Start from the plane through the stencil (least squares on the
    // differences of z): exact for a plane, so the sweeps below only bend
    // it where the data bend. A vertex whose slope stays unknown keeps what
    // it has.
    std::vector<RoundedPlane> planes(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        Vertex& vi = vertices_[i];
        if (!vi.ringEdge) continue;
        SlopeFit fit;
        stencils.forEachPoint(vertices_, i, [&](const Vertex& vj, double dx, double dy, double weight) {
            fit.add(dx, dy, vj.z - vi.z, weight);
        });
        double gx, gy;
        if (!fit.solve(gx, gy)) continue;
        planes[i] = RoundedPlane(fit, kOffsetVertexWeight * stencils.weight(i, 0, 0));
        vi.gx = planes[i].holds ? planes[i].gx : gx;
        vi.gy = planes[i].holds ? planes[i].gy : gy;
    }
    // Each sweep works from the slopes of the one before, so that no
    // vertex's slope depends on where its point comes in the order kept
    // (a plot turned or mirrored keeps its surface).
    std::vector<std::pair<double, double>> swept(vertices_.size());
    for (int sweep = 0; sweep < kGradientSweeps; ++sweep) {
        double largest = 0;
        for (size_t i = 0; i < vertices_.size(); ++i) {
            const Vertex& vi = vertices_[i];
            swept[i] = {vi.gx, vi.gy};
            if (!vi.ringEdge) continue;
            SlopeFit fit;
            stencils.forEachPoint(vertices_, i, [&](const Vertex& vj, double dx, double dy, double weight) {
                fit.add(dx, dy, 1.5 * (vj.z - vi.z) - (dy * (vj.gy / 2 + vi.gy) + dx * (vj.gx / 2 + vi.gx)), weight);
            });
            double dx, dy;
            if (!fit.solve(dx, dy)) continue;
            double ox, oy, spread;
            if (fit.solveWithOffset(kOffsetVertexWeight * stencils.weight(i, 0, 0), ox, oy, spread) &&
                spread <= (vi.gx + ox) * (vi.gx + ox) + (vi.gy + oy) * (vi.gy + oy)) {
                dx = ox;
                dy = oy;
            }
            swept[i] = {vi.gx + dx, vi.gy + dy};
            planes[i].keepNear(swept[i].first, swept[i].second);
            largest = std::max({largest, std::fabs(dx), std::fabs(dy)});
        }
        for (size_t i = 0; i < vertices_.size(); ++i) std::tie(vertices_[i].gx, vertices_[i].gy) = swept[i];
        if (largest == 0) break;
    }
    // A slope fitted to the points beyond a close partner takes in data its
    // own edges do not reach: a front between transects, where the edges of
    // a point on the front's flat side reach only flat data, and the front's
    // slope swings them past the data by a tenth of its range and more.
    const auto extremes = std::minmax_element(vertices_.begin(), vertices_.end(),
                                              [](const Vertex& a, const Vertex& b) { return a.z < b.z; });
    const double margin = (extremes.second->z - extremes.first->z) * kEdgeSwingMargin;
    std::vector<HullSlopeBound> bounds;
    for (size_t i = 0; i < vertices_.size(); ++i)
        if (stencils.borrows[i])
            limitBorrowedSlope(vertices_, i, stencils, edges_.size(), extremes.first->z - margin,
                               extremes.second->z + margin, bounds);
    limitSlopesAlongHull();
}

void TriangulationImpl::limitSlopesAlongHull()
{
    double zLow = HUGE_VAL, zHigh = -HUGE_VAL;
    for (const Vertex& v : vertices_) {
        zLow = std::min(zLow, v.z);
        zHigh = std::max(zHigh, v.z);
    }
    const double margin = (zHigh - zLow) * kHullSwingMargin;
    zLow -= margin;
    zHigh += margin;
    // The walk goes round the hull from the first vertex in x, which is on
    // it. A hull vertex's two hull neighbours are the two that follow one
    // another around it with no triangle between them: the turn from one to
    // the next is not clockwise. Points all on one line make no triangles
    // and have no such single gap.
    std::vector<Vertex*> hull;
    std::vector<const Vertex*> ring;
    Vertex* start = &vertices_.front();
    const Vertex* previous = nullptr;
    Vertex* vi = start;
    for (size_t guard = 0;; ++guard) {
        if (!vi->ringEdge || guard == vertices_.size()) return;
        hull.push_back(vi);
        ring.clear();
        forEachNeighbour(*vi, edges_.size(), [&](const Vertex& vj, double, double) { ring.push_back(&vj); });
        const Vertex *before = nullptr, *after = nullptr;
        int gaps = 0;
        for (size_t k = 0; k < ring.size(); ++k) {
            const Vertex* b = ring[k];
            const Vertex* c = ring[(k + 1) % ring.size()];
            if (orientationTest(vi->position(), b->position(), c->position()) >= 0) {
                ++gaps;
                before = b;
                after = c;
            }
        }
        if (gaps != 1 || before == after) return;
        const Vertex* next = after == previous ? before : after;
        previous = vi;
        vi = &vertices_[static_cast<size_t>(next - vertices_.data())];
        if (vi == start) break;
    }
    // Only an edge whose cubic leaves the data's z has its ends' slopes
    // limited, and only as far as it takes: a crest or trough that the
    // fitted slopes place between two hull points keeps its height. Each
    // end's slope moves from the fitted one towards the one within its
    // bounds in sixteenths; an edge whose ends are both within their bounds
    // stays within the data's z, so the walk ends there at the latest. A
    // vertex that moves changes its other edge, which is looked at again.
    const size_t count = hull.size();
    struct HullSlope {
        double fittedX, fittedY, boundX, boundY;
        int share;  // of the fitted slope's departure from the bounded one
    };
    std::vector<HullSlope> slopes;
    slopes.reserve(count);
    for (const Vertex* v : hull) slopes.push_back({v->gx, v->gy, v->gx, v->gy, kHullSlopeShares});
    const auto share = [&](size_t k, int to) {
        HullSlope& s = slopes[k];
        Vertex& v = *hull[k];
        if (s.share == kHullSlopeShares) {
            const HullSlopeBound both[] = {HullSlopeBound(v, *hull[(k + count - 1) % count], zLow, zHigh),
                                           HullSlopeBound(v, *hull[(k + 1) % count], zLow, zHigh)};
            limitSlope(s.boundX, s.boundY, both, 2);
        }
        s.share = to;
        const double f = static_cast<double>(to) / kHullSlopeShares;
        v.gx = s.boundX + f * (s.fittedX - s.boundX);
        v.gy = s.boundY + f * (s.fittedY - s.boundY);
    };
    // Rounds: each looks at the edges next to a vertex the round before
    // moved (at first every edge), and moves both ends of each edge that
    // leaves the data's z one share below the higher of the two; a vertex
    // between two such edges moves once. Every edge is judged on the slopes
    // of the round before, so the hull's start and direction make no
    // difference.
    std::vector<size_t> pending(count);  // edge k joins hull[k] and the vertex after it
    for (size_t k = 0; k < count; ++k) pending[k] = k;
    std::vector<int> target(count, kHullSlopeShares);  // each vertex's share, or the lower one this round asks
    std::vector<size_t> moved;
    std::vector<bool> looked(count, false);
    while (!pending.empty()) {
        for (size_t k : pending) {
            const size_t m = (k + 1) % count;
            const int from = std::max(slopes[k].share, slopes[m].share);
            if (from == 0 || hullEdgeStaysWithin(*hull[k], *hull[m], zLow, zHigh)) continue;
            target[k] = std::min(target[k], from - 1);
            target[m] = std::min(target[m], from - 1);
        }
        moved.clear();
        for (size_t k : pending)
            for (size_t end : {k, (k + 1) % count})
                if (target[end] != slopes[end].share) {
                    share(end, target[end]);
                    moved.push_back(end);
                }
        pending.clear();
        for (size_t k : moved)
            for (size_t edge : {(k + count - 1) % count, k})
                if (!looked[edge]) {
                    looked[edge] = true;
                    pending.push_back(edge);
                }
        for (size_t edge : pending) looked[edge] = false;
    }
}

int TriangulationImpl::interpolateGrid(int count, double* raster, int columns, int step, bool smooth)
{
    if (vertices_.empty() || !raster || count <= 0 || columns <= 0 || step <= 0) return 0;
    if (smooth) estimateGradients();
    TriangleRasterizer pass(raster, columns, count / columns, step, !smooth);
    forEachTriangle([&pass](const Vertex& a, const Vertex& b, const Vertex& c) { pass.fillTriangle(a, b, c); });
    return 1;
}

}  // namespace pv

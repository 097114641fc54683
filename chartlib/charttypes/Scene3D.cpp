/*
 * Builds edges and faces into a scene, then paints the faces, collects their borders and traces
 * the outline of the visible ones. addFace links each edge to the faces that use it, and later
 * steps rely on those links to reach the neighbour across an edge. Painting a face marks it as
 * drawn, and drawEdges reads that mark on the neighbour to decide who owns a common border.
 * Vertices and normals are read from the points as they stand, so the points must be in view space
 * before the first normal is asked for.
 */
#include "chartlib/charttypes/Scene3D.h"

#include <algorithm>
#include <set>

#include "chartlib/contour/ContourPathBuilder.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

// The first caller takes the first slot and later ones overwrite the second, so an edge knows no
// more than two faces.
void Edge3D::attachFace(Face3D* f)
{
    if (!firstFace) firstFace = f;
    else secondFace = f;
}

// The test is on addresses: edges meet only if they were made from the same Point3D. When both
// ends match, a.start wins.
const Point3D* sharedPoint(const Edge3D& a, const Edge3D& b)
{
    if (a.start == b.start || a.start == b.end) return a.start;
    return a.end;
}

// ---- Face3D --------------------------------------------------------------------

void Face3D::setLighting(double ka, double kd, double ks, double n)
{
    // A negative argument keeps the stored coefficient, so one can be changed alone.
    if (ka >= 0) ambient = ka;
    if (kd >= 0) diffuse = kd;
    if (ks >= 0) specular = ks;
    if (n >= 0) shininess = n;
}

// Vertex i lies between edge i - 1 and edge i, with vertex 0 closing the loop between the last
// edge and the first. This holds only if the edges are listed in order round the face.
const Point3D& Face3D::vertex(int i) const
{
    const int n = vertexCount();
    return *sharedPoint(*edges[(i + n - 1) % n], *edges[i]);
}

// Each side adds its share to a sum whose length is twice the area: the triangle (0,0), (4,0),
// (0,3) at z = 0 gives (0, 0, 12), so the normal is (0, 0, 1). The result is cached, and moving
// the points afterwards does not refresh it. A zero sum is not treated as cached.
const Point3D& Face3D::normal()
{
    if (cachedNormal.x != 0 || cachedNormal.y != 0 || cachedNormal.z != 0) return cachedNormal;
    const int n = vertexCount();
    Point3D sum;
    for (int i = 0; i < n; ++i) {
        const Point3D& a = vertex(i);
        const Point3D& b = vertex((i + 1) % n);
        sum.x += (a.y - b.y) * (b.z + a.z);
        sum.y += (a.z - b.z) * (b.x + a.x);
        sum.z += (a.y + b.y) * (a.x - b.x);
    }
    cachedNormal = sum.normalize();
    return cachedNormal;
}

void Face3D::draw(const Projection3D& scene, DrawArea* d)
{
    // Set even for a face that turns out to have no area, so neighbours stop leaving shared edges
    // to it.
    drawn = true;
    const int n = vertexCount();
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = scene.toPixelX(vertex(i).x);
        ys[i] = scene.toPixelY(vertex(i).y);
    }
    // A face without edges has as many normals as vertices, namely none, so n > 0 is needed to
    // keep it out of the smooth branch.
    if (static_cast<int>(vertexNormals.size()) == n && n > 0) {
        // Smooth: a fan round vertex 0, brightness interpolated per triangle.
        std::vector<double> b(n);
        for (int i = 0; i < n; ++i) b[i] = scene.lightIntensity(*vertexNormals[i], ambient, diffuse, specular, shininess);
        for (int i = 2; i < n; ++i)
            d->triangle(xs[0], ys[0], b[0], xs[i - 1], ys[i - 1], b[i - 1], xs[i], ys[i], b[i], color);
        return;
    }
    // A brush takes precedence over flat shading, which gives the whole face one brightness from
    // its normal.
    const uint32_t fill = brush ? brush->drawFace(scene, d, *this)
                                : d->adjustBrightness(color, scene.lightIntensity(normal(), ambient, diffuse, specular,
                                                                                   shininess));
    d->fillPolygon(n, xs.data(), n, ys.data(), fill);
    // The brush's colour is given back only after the polygon has been filled with it.
    if (brush) brush->releaseColor(d, fill);
}

void Face3D::drawEdges(ContourPathBuilder& builder, const Projection3D& scene)
{
    // The small threshold makes a face seen edge-on count as not facing the viewer.
    const bool front = normal().z > kFacingThreshold;
    const bool smooth = static_cast<int>(vertexNormals.size()) == vertexCount() && group > 0;
    const int n = vertexCount();
    for (int i = 0; i < n; ++i) {
        Edge3D& edge = *edges[i];
        if (edge.color == kHiddenEdge || edge.drawn) continue;
        // For an edge used by this face alone the result is null, and the neighbour tests below
        // are skipped.
        Face3D* other = edge.firstFace != this ? edge.firstFace : edge.secondFace;
        // Left to the other face unless this one is in front of it.
        if (other && !other->drawn && (!front || other->isFrontFacing())) continue;
        // Inner edges of one smooth surface have no border.
        if (smooth && other && other->group == group && front == other->isFrontFacing()) continue;
        const Edge3D& next = *edges[(i + 1) % n];
        // The point shared with the next edge is where this one ends on the way round, so the
        // segments follow one another even if an edge was created in the opposite direction.
        const Point3D* to = sharedPoint(edge, next);
        const Point3D* from = to == edge.start ? edge.end : edge.start;
        builder.addSegment(scene.toPixelX(from->x), scene.toPixelY(from->y), scene.toPixelX(to->x),
                           scene.toPixelY(to->y));
        // Set only for edges really added; one that was skipped stays open to the neighbour.
        edge.drawn = true;
    }
}

// ---- the scene's edges and faces ------------------------------------------------

Edge3D* Projection3D::addEdge(Point3D* start, Point3D* end, uint32_t colour)
{
    // Each edge is a separate heap object, so its address does not change when the container
    // grows.
    return edges_.emplace_back(std::make_unique<Edge3D>(start, end, colour)).get();
}

Face3D* Projection3D::addFace(Edge3D* const* edges, Point3D* const* normals, int count, uint32_t colour)
{
    // A negative count or a missing edge array yields a face with no edges, not a null result.
    if (count < 0 || (!edges && count > 0)) count = 0;
    std::vector<Edge3D*> e(edges, edges + count);
    std::vector<Point3D*> n;
    if (normals) n.assign(normals, normals + count);
    Face3D* face = faces_.emplace_back(std::make_unique<Face3D>(std::move(e), std::move(n), colour)).get();
    for (Edge3D* edge : face->edges) edge->attachFace(face);
    return face;
}

Face3D* Projection3D::addFace(const std::vector<Edge3D*>& edges, uint32_t colour)
{
    return addFace(edges.data(), nullptr, static_cast<int>(edges.size()), colour);
}

Face3D* Projection3D::addFace(const std::vector<Edge3D*>& edges, const std::vector<Point3D*>& normals,
                              uint32_t colour)
{
    if (normals.empty()) return addFace(edges, colour);
    // Taking the shorter length keeps both arrays within bounds. Four edges with three normals
    // make a face of the first three edges, so pass one normal per edge to keep them all.
    const int count = static_cast<int>(std::min(edges.size(), normals.size()));
    return addFace(edges.data(), normals.data(), count, colour);
}

std::vector<Edge3D*> Projection3D::visibleOutline(const std::vector<Face3D*>& faces) const
{
    // Holds the visible faces not yet merged. Neighbours outside the given list are never in it,
    // so the outline cannot spread to them.
    std::set<Face3D*> pending;
    for (Face3D* f : faces)
        if (f->isFrontFacing()) pending.insert(f);
    if (pending.empty()) return {};

    // Grow the outline face by face: an edge shared with a pending face is
    // replaced by that face's other edges, in its order after the edge.
    std::vector<Edge3D*> work;
    for (Face3D* f : faces) {
        if (!pending.count(f)) continue;
        work = f->edges;
        pending.erase(f);
        break;
    }
    // i moves on only when the edge has no pending neighbour; after a merge the same position
    // holds a new edge that must be checked as well.
    for (size_t i = 0; i < work.size() && !pending.empty();) {
        Edge3D* edge = work[i];
        Face3D* g = nullptr;
        if (edge->firstFace && edge->secondFace) {
            if (pending.count(edge->firstFace)) g = edge->firstFace;
            else if (pending.count(edge->secondFace)) g = edge->secondFace;
        }
        if (!g) {
            ++i;
            continue;
        }
        pending.erase(g);
        const auto at = std::find(g->edges.begin(), g->edges.end(), edge);
        if (at == g->edges.end()) {
            ++i;
            continue;
        }
        // Triangles a b c and c d e joined at c give a b d e: the edges after c, in the second
        // triangle's order, fill the gap that c leaves.
        const size_t k = static_cast<size_t>(at - g->edges.begin()), n = g->edges.size();
        std::vector<Edge3D*> others;
        for (size_t s = 1; s < n; ++s) others.push_back(g->edges[(k + s) % n]);
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
        work.insert(work.begin() + static_cast<std::ptrdiff_t>(i), others.begin(), others.end());
    }
    if (work.size() < 3) return {};

    // Edges met twice in a row (inner edges walked there and back) cancel.
    const size_t n = work.size();
    std::vector<bool> removed(n, false);
    size_t left = n, prev = n - 1;
    // prev is the nearest surviving edge before i, at first the last one, since the loop is
    // closed. In p q q p r s t the two q cancel, prev returns to the first p, the two p cancel,
    // and r s t remain. Reaching a removed edge means the rest was already cancelled across the
    // seam.
    for (size_t i = 0; i < n && !removed[i] && left >= 2; ++i) {
        if (i != prev && work[i] == work[prev]) {
            removed[i] = removed[prev] = true;
            left -= 2;
            // Without this exit the search below would never find a surviving edge.
            if (left == 0) break;
            do prev = prev == 0 ? n - 1 : prev - 1;
            while (removed[prev]);
        } else {
            prev = i;
        }
    }
    std::vector<Edge3D*> outline;
    for (size_t i = 0; i < n; ++i)
        if (!removed[i]) outline.push_back(work[i]);
    // Cancelling can leave fewer edges than a polygon needs, so the size is checked again.
    if (outline.size() < 3) return {};
    return outline;
}

}  // namespace pv

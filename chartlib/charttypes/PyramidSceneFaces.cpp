/*
 * Fills the faces of a solid, picks the border edges each face draws and finds the outline round
 * its visible part. Faces meet by sharing Edge3D objects, and each edge remembers up to two faces,
 * which is how drawEdges and visibleOutline get from a face to its neighbour. The drawn flags on
 * faces and edges carry state from one call to the next, so the order in which faces are drawn
 * decides which of two neighbours draws their common edge. Normals are cached on first use, so
 * nothing here may ask for one before the points are projected.
 */
#include "chartlib/charttypes/PyramidSceneFaces.h"

#include <algorithm>
#include <unordered_set>

#include "chartlib/contour/ContourPathBuilder.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv::pyramid {

// Two slots suit a closed solid, where two faces meet at an edge; a third face would replace the
// second.
void Edge3D::attachFace(Face3D* face) {
    if (!firstFace)
        firstFace = face;
    else
        secondFace = face;
}

// Points are compared by address, so neighbouring edges must use the same Point3D, not equal
// coordinates. If nothing matches, a.end is returned.
const Point3D* sharedPoint(const Edge3D& a, const Edge3D& b) {
    if (a.start == b.start || a.start == b.end) return a.start;
    return a.end;
}

Face3D::Face3D(std::vector<Edge3D*> edges, std::vector<Point3D*> normals, uint32_t color)
    : edges(std::move(edges)), vertexNormals(std::move(normals)), color(color) {}

Face3D::~Face3D() = default;

void Face3D::setLighting(double ka, double kd, double ks, double n) {
    if (ka >= 0) ambient = ka;
    if (kd >= 0) diffuse = kd;
    if (ks >= 0) specular = ks;
    if (n >= 0) shininess = n;
}

void Face3D::setBrush(std::unique_ptr<Lighting3D> b) { brush = std::move(b); }

// Adding n - 1 before the modulo wraps vertex 0 to the last edge: with four edges it is the point
// shared by edges 3 and 0. The edges must be listed in order round the face.
const Point3D& Face3D::vertex(int i) const {
    const int n = vertexCount();
    return *sharedPoint(*edges[static_cast<size_t>((i + n - 1) % n)], *edges[static_cast<size_t>(i)]);
}

// Sums over all sides, so a few collinear vertices do no harm. For the square (0,0), (1,0), (1,1),
// (0,1) at z = 0 the sum is (0, 0, 2), twice the area, and the normal is (0, 0, 1). A face without
// area yields zero and is computed again on each call.
const Point3D& Face3D::normal() {
    if (normal_.x != 0 || normal_.y != 0 || normal_.z != 0) return normal_;
    Point3D sum;
    const int n = vertexCount();
    for (int i = 0; i < n; ++i) {
        const Point3D& a = vertex(i);
        const Point3D& b = vertex((i + 1) % n);
        sum.x += (a.y - b.y) * (b.z + a.z);
        sum.y += (a.z - b.z) * (b.x + a.x);
        sum.z += (a.y + b.y) * (a.x - b.x);
    }
    normal_ = sum.normalize();
    return normal_;
}

void Face3D::draw(const Projection3D& scene, DrawArea* surface) {
    // Neighbours test this flag in drawEdges to learn whether this face can still take over a
    // shared edge.
    drawn = true;
    const int n = vertexCount();
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        xs[static_cast<size_t>(i)] = scene.toPixelX(vertex(i).x);
        ys[static_cast<size_t>(i)] = scene.toPixelY(vertex(i).y);
    }
    if (static_cast<int>(vertexNormals.size()) == n) {
        // Smooth: a fan round vertex 0, the light interpolated inside.
        std::vector<double> b(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            b[static_cast<size_t>(i)] =
                scene.lightIntensity(*vertexNormals[static_cast<size_t>(i)], ambient, diffuse, specular, shininess);
        // Four vertices give the triangles 0-1-2 and 0-2-3. This branch returns before the brush
        // is looked at.
        for (size_t i = 2; i < static_cast<size_t>(n); ++i)
            surface->triangle(xs[0], ys[0], b[0], xs[i - 1], ys[i - 1], b[i - 1], xs[i], ys[i], b[i], color);
        return;
    }
    uint32_t fill;
    if (brush) {
        fill = brush->drawFace(scene, surface, *this);
    } else {
        fill = surface->adjustBrightness(color, scene.lightIntensity(normal(), ambient, diffuse, specular, shininess));
    }
    surface->fillPolygon(n, xs.data(), n, ys.data(), fill);
    // The colour was made for this face alone: a solid of many faces must
    // not keep a brush per face.
    if (fill != color && isDynamicCode(fill)) surface->releaseDynamicColor(fill);
}

void Face3D::drawEdges(ContourPathBuilder& builder, const Projection3D& scene) {
    const bool front = normal().z > 0.001;
    const int n = vertexCount();
    const bool smooth = static_cast<int>(vertexNormals.size()) == n && group > 0;
    for (int i = 0; i < n; ++i) {
        Edge3D& e = *edges[static_cast<size_t>(i)];
        // The flag on the edge keeps a border shared by two faces from being added twice.
        if (e.color == kTransparent || e.drawn) continue;
        Face3D* other = e.firstFace != this ? e.firstFace : e.secondFace;
        // Left to the other face when that one is still to be drawn and
        // lies in front of this one.
        if (other && !other->drawn && (!front || other->normal().z > 0.001)) continue;
        // Within one smooth group an edge is kept only where one face looks to the viewer and the
        // other does not, which is the silhouette.
        if (smooth && other && other->group == group && (other->normal().z > 0.001) == front) continue;
        const Edge3D& next = *edges[static_cast<size_t>((i + 1) % n)];
        // The segment runs towards the point shared with the next edge, so successive segments
        // join end to end whichever way each edge was created.
        const Point3D* to = sharedPoint(e, next);
        const Point3D* from = to == e.start ? e.end : e.start;
        builder.addSegment(scene.toPixelX(from->x), scene.toPixelY(from->y), scene.toPixelX(to->x),
                           scene.toPixelY(to->y));
        e.drawn = true;
    }
}

// Starts from the first visible face and spreads only across shared edges, so visible faces not
// connected to it stay outside the outline.
std::vector<Edge3D*> Projection3D::visibleOutline(const std::vector<Face3D*>& faces) const {
    std::unordered_set<Face3D*> open;
    for (Face3D* f : faces)
        if (f->isFrontFacing()) open.insert(f);
    if (open.empty()) return {};
    std::vector<Edge3D*> work;
    for (Face3D* f : faces)
        if (open.count(f)) {
            work = f->edges;
            open.erase(f);
            break;
        }
    // Grow the outline over every visible neighbour: an edge shared with
    // one is replaced by that face's other edges.
    for (size_t i = 0; i < work.size() && !open.empty();) {
        Edge3D* e = work[i];
        Face3D* g = nullptr;
        if (e->firstFace && e->secondFace) {
            if (open.count(e->firstFace))
                g = e->firstFace;
            else if (open.count(e->secondFace))
                g = e->secondFace;
        }
        if (!g) {
            ++i;
            continue;
        }
        open.erase(g);
        const auto k = std::find(g->edges.begin(), g->edges.end(), e);
        if (k == g->edges.end()) {
            ++i;
            continue;
        }
        const size_t count = g->edges.size(), at = static_cast<size_t>(k - g->edges.begin());
        std::vector<Edge3D*> others;
        // Starting just after the shared edge keeps the walk unbroken: a b c d joined at c with c
        // e f g becomes a b e f g d.
        for (size_t j = 1; j < count; ++j) others.push_back(g->edges[(at + j) % count]);
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
        work.insert(work.begin() + static_cast<std::ptrdiff_t>(i), others.begin(), others.end());
    }
    if (work.size() < 3) return {};
    // An edge walked there and back again is inside the outline.
    const size_t n = work.size();
    // Cancelling works inwards out: in a x y y x b the two y go first, prev steps back to x, and
    // then the two x meet. prev starts at the last edge because the outline is closed.
    std::vector<bool> removed(n, false);
    size_t remaining = n, prev = n - 1;
    for (size_t cur = 0; cur < n && remaining >= 2 && !removed[cur]; ++cur) {
        if (cur != prev && work[cur] == work[prev]) {
            removed[cur] = removed[prev] = true;
            remaining -= 2;
            size_t p = prev;
            // The step limit ends the search when every edge has been removed.
            for (size_t step = 0; step < n && removed[p]; ++step) p = (p + n - 1) % n;
            prev = p;
        } else {
            prev = cur;
        }
    }
    std::vector<Edge3D*> outline;
    for (size_t i = 0; i < n; ++i)
        if (!removed[i]) outline.push_back(work[i]);
    if (outline.size() < 3) return {};
    return outline;
}

}  // namespace pv::pyramid

#pragma once
// TriangulationImpl: builds the Delaunay triangulation by divide and
// conquer over the points sorted by x, then y, and keeps it as winged
// edges: every edge knows, at each of its two vertices, the next and the
// previous edge around that vertex ("next" turns clockwise with y up).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "chartlib/contour/Triangulation.h"
#include "chartlib/contour/TriangulationPredicates.h"

namespace pv {

struct TriangulationEdge;

struct TriangulationVertex {
    int32_t x, y;
    double z;
    double gx = 0, gy = 0;  // estimated slopes, for smooth interpolation
    TriangulationEdge* ringEdge = nullptr;
    IntPoint position() const { return {x, y}; }
};

struct TriangulationEdge {
    TriangulationVertex* first;
    TriangulationVertex* second;
    TriangulationEdge* nextFirst = nullptr;
    TriangulationEdge* nextSecond = nullptr;
    TriangulationEdge* prevFirst = nullptr;
    TriangulationEdge* prevSecond = nullptr;

    TriangulationVertex* other(const TriangulationVertex* v) const { return v == first ? second : first; }
    TriangulationEdge*& next(const TriangulationVertex* v) { return v == first ? nextFirst : nextSecond; }
    TriangulationEdge*& prev(const TriangulationVertex* v) { return v == first ? prevFirst : prevSecond; }
};

class TriangulationImpl : public Triangulation {
public:
    TriangulationImpl(int count, const int32_t* x, const int32_t* y, const double* z);
    void destroy() override { delete this; }
    int interpolateGrid(int count, double* raster, int columns, int step, bool smooth) override;

    using TriangleVisitor = std::function<void(const TriangulationVertex&, const TriangulationVertex&,
                                               const TriangulationVertex&)>;
    // Calls the visitor once for every triangle, in edge order.
    void forEachTriangle(const TriangleVisitor& visit) const;
    const std::vector<TriangulationVertex>& vertices() const { return vertices_; }
    size_t edgeCount() const { return edges_.size(); }

private:
    int indexOf(const TriangulationVertex* v) const { return static_cast<int>(v - vertices_.data()); }
    // The new edge, or null when u and v are joined already.
    TriangulationEdge* makeEdge(TriangulationVertex* u, TriangulationVertex* v, TriangulationEdge* after,
                                TriangulationEdge* before);
    void deleteEdge(TriangulationEdge* e);
    void triangulateRange(int lo, int hi);
    void merge(int m);
    void estimateGradients();
    // Keeps the smooth surface along each hull edge within the data's z.
    void limitSlopesAlongHull();

    std::vector<TriangulationVertex> vertices_;
    // Keyed by the vertex indices, lower first: the edge order of the set.
    std::map<std::pair<int, int>, std::unique_ptr<TriangulationEdge>> edges_;
    // Set when a merge met an edge it was about to make; the triangulation
    // then keeps no edges.
    bool damaged_ = false;
};

}  // namespace pv

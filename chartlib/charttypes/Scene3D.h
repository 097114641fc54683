#pragma once
// Edges and faces of a 3-D scene (Projection3D). After the scene is
// transformed a face knows its normal, whether it faces the viewer, how to
// fill itself (flat, with a brush, or smooth from per-vertex normals) and
// how to hand its border to a ContourPathBuilder so that an edge shared by
// two faces is drawn once. The scene does not sort faces: the caller draws
// them in its own order and the drawn flags decide who draws a shared edge.

#include <cstdint>
#include <memory>
#include <vector>

#include "chartlib/charttypes/Lighting3D.h"
#include "chartlib/charttypes/Projection3D.h"

namespace pv {

class ContourPathBuilder;

// The colour of an edge that is never drawn.
inline constexpr uint32_t kHiddenEdge = 0xFF000000u;
// Normal z beyond which a face counts as facing the viewer.
inline constexpr double kFacingThreshold = 0.001;

class Edge3D {
public:
    Edge3D(Point3D* a, Point3D* b, uint32_t c) : start(a), end(b), color(c) {}
    // First free slot; a third face replaces the second.
    void attachFace(Face3D* f);

    Point3D* start;
    Point3D* end;
    Face3D* firstFace = nullptr;
    Face3D* secondFace = nullptr;
    uint32_t color;
    bool drawn = false;
    // Free for the chart that built the edge (the pyramid marks the edges
    // that carry side labels); the scene never reads it.
    uint32_t ownerFlags = 0;
};

class Face3D {
public:
    Face3D(std::vector<Edge3D*> e, std::vector<Point3D*> n, uint32_t c)
        : edges(std::move(e)), vertexNormals(std::move(n)), color(c)
    {
    }

    // Stores each coefficient that is 0 or more.
    void setLighting(double ka, double kd, double ks, double n);
    // The face takes ownership.
    void setBrush(std::unique_ptr<ColorBrush3D> b) { brush = std::move(b); }
    // The unit normal of the projected vertices (Newell), cached once non-zero.
    const Point3D& normal();
    bool isFrontFacing() { return normal().z > kFacingThreshold; }
    bool isBackFacing() { return normal().z < kFacingThreshold; }
    // Vertex i is the point edges i - 1 and i share.
    const Point3D& vertex(int i) const;
    int vertexCount() const { return static_cast<int>(edges.size()); }
    // Fills the face and marks it drawn.
    void draw(const Projection3D& scene, DrawArea* d);
    // Adds the border segments this face is to draw, in pixels, and marks
    // those edges drawn.
    void drawEdges(ContourPathBuilder& builder, const Projection3D& scene);

    std::vector<Edge3D*> edges;
    std::vector<Point3D*> vertexNormals;
    int group = -1;
    uint32_t color;
    double ambient = 1.0, diffuse = 1.0, specular = 0, shininess = 0;
    std::unique_ptr<ColorBrush3D> brush;
    uint32_t ownerFlags = 0;
    Point3D cachedNormal{0, 0, 0};
    bool drawn = false;
};

// The point two consecutive edges share (a's end when they share none).
const Point3D* sharedPoint(const Edge3D& a, const Edge3D& b);

}  // namespace pv

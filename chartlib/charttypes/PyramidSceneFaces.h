#pragma once
// Edges and faces of a pyramid chart's scene. A face knows its normal in
// view space, whether it faces the viewer, how to fill itself (flat,
// gradient brush or smooth per-vertex light) and which of its edges it is
// to outline, so that a solid's borders are drawn as joined paths with no
// shared edge twice. All of it works on projected points.

#include <cstdint>
#include <memory>
#include <vector>

#include "chartlib/charttypes/PyramidScene.h"

namespace pv {

class ContourPathBuilder;

namespace pyramid {

class Edge3D {
public:
    Edge3D(Point3D* start, Point3D* end, uint32_t color) : start(start), end(end), color(color) {}
    // The first face in the first slot, a later one in the second.
    void attachFace(Face3D* face);

    Point3D* start;
    Point3D* end;
    Face3D* firstFace = nullptr;
    Face3D* secondFace = nullptr;
    // kTransparent: never drawn.
    uint32_t color;
    bool drawn = false;
    // Free for the chart (bit 0: the edge carries side labels).
    uint32_t ownerFlags = 0;
};

class Face3D {
public:
    Face3D(std::vector<Edge3D*> edges, std::vector<Point3D*> normals, uint32_t color);
    ~Face3D();

    // Each coefficient of 0 or more replaces the stored one.
    void setLighting(double ambient, double diffuse, double specular, double shininess);
    void setBrush(std::unique_ptr<Lighting3D> brush);
    // The unit normal of the projected face (Newell), cached once not zero.
    const Point3D& normal();
    bool isFrontFacing() { return normal().z > 0.001; }
    bool isBackFacing() { return normal().z < 0.001; }
    // Vertex i: the point edges i - 1 and i share.
    const Point3D& vertex(int i) const;
    int vertexCount() const { return static_cast<int>(edges.size()); }
    // Fills the face on the surface.
    void draw(const Projection3D& scene, DrawArea* surface);
    // Hands the edges this face is to draw to the builder, in pixels.
    void drawEdges(ContourPathBuilder& builder, const Projection3D& scene);

    std::vector<Edge3D*> edges;
    std::vector<Point3D*> vertexNormals;
    int group = -1;
    uint32_t color;
    double ambient = 1, diffuse = 1, specular = 0, shininess = 0;
    std::unique_ptr<Lighting3D> brush;
    uint32_t ownerFlags = 0;
    bool drawn = false;

private:
    Point3D normal_;
};

// The point two consecutive edges share.
const Point3D* sharedPoint(const Edge3D& a, const Edge3D& b);

}  // namespace pyramid
}  // namespace pv

#pragma once
// The 3-D scene a pyramid, cone or funnel chart is drawn from: points,
// directions and normals, the edges and faces between them, the view that
// takes them to screen pixels and the light that shades the faces.
//
// Use in this order: 1. create points, then edges and faces (and brushes)
// on them; 2. set the rotation, offset, pixel mapping, light and view
// directions; 3. transformAll() once; 4. draw the faces and read the
// projected points. The scene owns everything made through it; the
// pointers it hands out stay valid until it is destroyed.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace pv {

class DrawArea;

namespace pyramid {

class Edge3D;
class Face3D;

struct Point3D {
    double x = 0, y = 0, z = 0;
    Point3D& translate(double dx, double dy, double dz);
    // Divides by the length; a zero vector stays as it is.
    Point3D& normalize();
};

class Projection3D {
public:
    Projection3D();
    ~Projection3D();
    Projection3D(const Projection3D&) = delete;
    Projection3D& operator=(const Projection3D&) = delete;

    // Stores the row-major rotation and derives the normal matrix (the
    // transpose of its inverse; the transpose itself when it is singular).
    void setRotation(const double m[9]);
    void setOffset(double x, double y, double z) { offset_ = {x, y, z}; }
    void setViewDistance(double d) { viewDistance_ = d; }
    void setPixelMapping(double xScale, double yScale, double xOffset, double yOffset);
    // Stored as unit vectors; a zero vector is stored as given.
    void setLightDirection(double x, double y, double z);
    void setViewDirection(double x, double y, double z);

    Point3D* addPoint(double x, double y, double z);
    Point3D* addDirection(double x, double y, double z);
    Point3D* addNormal(double x, double y, double z);
    Edge3D* addEdge(Point3D* start, Point3D* end, uint32_t color);
    // A face over the first count edges (and as many vertex normals, when
    // given); the edges learn that the face uses them.
    Face3D* addFace(Edge3D* const* edges, Point3D* const* normals, int count, uint32_t color);
    Face3D* addFace(const std::vector<Edge3D*>& edges, uint32_t color);
    Face3D* addFace(const std::vector<Edge3D*>& edges, const std::vector<Point3D*>& normals, uint32_t color);

    // Offset, rotation and perspective, in place.
    Point3D& project(Point3D& p) const;
    Point3D& rotate(Point3D& v) const;
    Point3D& transformNormal(Point3D& n) const;
    double toPixelX(double x) const { return x * xScale_ + xOffset_; }
    double toPixelY(double y) const { return y * yScale_ + yOffset_; }
    // Projects the points, rotates the directions, transforms the normals.
    void transformAll();

    // The brightness factor of a surface with unit normal n.
    double lightIntensity(const Point3D& n, double ambient, double diffuse, double specular,
                          double shininess) const;

    // The edges round the faces of the list that face the viewer, in
    // order; empty when there are none or fewer than three remain.
    std::vector<Edge3D*> visibleOutline(const std::vector<Face3D*>& faces) const;

    size_t faceCount() const { return faces_.size(); }

private:
    std::deque<Point3D> points_, directions_, normals_;
    std::vector<std::unique_ptr<Edge3D>> edges_;
    std::vector<std::unique_ptr<Face3D>> faces_;
    double ambientWeight_ = 0.5, diffuseWeight_ = 0.5;
    Point3D light_{0, 0, 1}, view_{0, 0, 1};
    Point3D offset_{0, 0, 0};
    double rotation_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double normalMatrix_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double viewDistance_ = 1e100;
    double xScale_ = 1, yScale_ = 1, xOffset_ = 0, yOffset_ = 0;
};

// A face brush: a lighting profile laid along the face from one scene
// point towards another, as seen on the screen.
class Lighting3D {
public:
    Lighting3D(const Point3D* start, const Point3D* end, int count, const int* profile);
    // The fill colour of the face (a dynamic colour of the surface).
    uint32_t drawFace(const Projection3D& scene, DrawArea* surface, Face3D& face) const;
    void releaseColor(DrawArea* surface, uint32_t color) const;

private:
    const Point3D* start_;
    const Point3D* end_;
    std::vector<int> profile_;
};

}  // namespace pyramid
}  // namespace pv

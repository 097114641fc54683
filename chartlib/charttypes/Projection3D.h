#pragma once
// Projection3D: one 3-D scene for one drawing pass of a chart. It holds the
// scene's points, direction and normal vectors, edges and faces, the view
// (offset, rotation, perspective, pixel mapping) and the light, and turns
// scene coordinates into screen pixels. Scene z points towards the viewer
// after the rotation. Nothing here clips.
//
// Use in this order:
//   1. addPoint / addDirection / addNormal, addEdge / addFace;
//   2. setRotation, setOffset, setViewDistance, setPixelMapping and the
//      light and view directions (they only store);
//   3. transformAll() once (it works in place), or project() point by point;
//   4. draw: drawLine, Face3D::draw, Face3D::drawEdges, visibleOutline;
//   5. destroy the scene with everything it owns.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace pv {

class DrawArea;
class Edge3D;
class Face3D;

// A position, a direction or a normal.
struct Point3D {
    double x = 0, y = 0, z = 0;

    Point3D& set(double nx, double ny, double nz);
    Point3D& translate(double dx, double dy, double dz);
    Point3D& scale(double f);
    Point3D& addScaled(double dx, double dy, double dz, double f);
    Point3D& addScaledPoint(const Point3D& p, double f);
    Point3D& addPoint(const Point3D& p);
    // v becomes v x (px, py, pz).
    Point3D& cross(double px, double py, double pz);
    double dot(double px, double py, double pz) const;
    double dotPoint(const Point3D& p) const;
    double length() const;
    // Divides by the length; a zero vector stays unchanged.
    Point3D& normalize();
};

// A 3 x 3 matrix stored row by row; the operations multiply on the right.
struct Matrix3 {
    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    Matrix3& set(const double values[9]);
    Matrix3& multiply(const double n[9]);
    Matrix3& rotateX(double a);
    Matrix3& rotateY(double a);
    Matrix3& rotateZ(double a);
    double determinant() const;
    // p becomes M p.
    Point3D& transform(Point3D& p) const;
};

// Inverts in place by the adjugate; a singular matrix stays unchanged.
void invertMatrix3(double m[9]);

class Projection3D {
public:
    Projection3D();
    ~Projection3D();
    Projection3D(const Projection3D&) = delete;
    Projection3D& operator=(const Projection3D&) = delete;

    // Stores the rotation and derives the normal matrix (transposed inverse).
    void setRotation(const double m[9]);
    void setOffset(double x, double y, double z);
    void setViewDistance(double d);
    void setPixelMapping(double xScale, double yScale, double xOffset, double yOffset);
    // Stored divided by their length; a zero vector as given.
    void setLightDirection(double x, double y, double z);
    void setViewDirection(double x, double y, double z);

    // The scene owns what these return; the pointers stay valid until the
    // scene is destroyed.
    Point3D* addPoint(double x, double y, double z);
    Point3D* addDirection(double x, double y, double z);
    Point3D* addNormal(double x, double y, double z);
    Edge3D* addEdge(Point3D* start, Point3D* end, uint32_t colour);
    // The first count edges (and normals, when given) make the face.
    Face3D* addFace(Edge3D* const* edges, Point3D* const* normals, int count, uint32_t colour);
    Face3D* addFace(const std::vector<Edge3D*>& edges, uint32_t colour);
    Face3D* addFace(const std::vector<Edge3D*>& edges, const std::vector<Point3D*>& normals, uint32_t colour);

    // Offset, rotation and perspective, in place.
    Point3D& project(Point3D& p) const;
    // Rotation only, in place.
    Point3D& rotate(Point3D& v) const;
    // Normal matrix, then normalised, in place.
    Point3D& transformNormal(Point3D& n) const;
    double toPixelX(double x) const { return x * xScale_ + xOffset_; }
    double toPixelY(double y) const { return y * yScale_ + yOffset_; }
    // A line between two projected points.
    void drawLine(DrawArea* d, const Point3D& a, const Point3D& b, uint32_t colour, int width) const;
    // Projects every point, rotates every direction and transforms every
    // normal, each list in creation order.
    void transformAll();

    // The edges outlining the front faces of the list; empty when none.
    std::vector<Edge3D*> visibleOutline(const std::vector<Face3D*>& faces) const;

    // Brightness factor of a unit normal (not clamped).
    double lightIntensity(const Point3D& normal, double ka, double kd, double ks, double shininess) const;

    const double* rotation() const { return rotation_; }
    const double* normalMatrix() const { return normalMatrix_; }
    double viewDistance() const { return viewDistance_; }
    const Point3D& lightDirection() const { return light_; }
    const Point3D& viewDirection() const { return view_; }
    size_t pointCount() const { return points_.size(); }

private:
    // Deques keep the addresses of what they hold as they grow.
    std::deque<Point3D> points_;
    std::deque<Point3D> directions_;
    std::deque<Point3D> normals_;
    std::vector<std::unique_ptr<Edge3D>> edges_;
    std::vector<std::unique_ptr<Face3D>> faces_;
    double ambientWeight_ = 0.5;
    double diffuseWeight_ = 0.5;
    Point3D light_{0, 0, 1};
    Point3D view_{0, 0, 1};
    Point3D offset_{0, 0, 0};
    double rotation_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double normalMatrix_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double viewDistance_ = 1e100;
    double xScale_ = 1, yScale_ = 1, xOffset_ = 0, yOffset_ = 0;
};

// Viewing distances from this on give a parallel projection.
inline constexpr double kParallelViewDistance = 1e6;

}  // namespace pv

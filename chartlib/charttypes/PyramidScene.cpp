/*
 * Moves a scene of points, directions and normals into view space and works out how brightly a
 * face is lit. Edges and brushes hold pointers to the scene's points, so transformAll, which
 * rewrites the coordinates in place, updates what they see as well. Rotation, offset and view
 * distance therefore have to be set before it runs, while the pixel mapping is applied only when a
 * coordinate is read for drawing. The light and view directions are not turned with the solid.
 */
#include "chartlib/charttypes/PyramidScene.h"

#include <cmath>

#include "chartlib/charttypes/PyramidSceneFaces.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TTFText.h"

namespace pv::pyramid {

Point3D& Point3D::translate(double dx, double dy, double dz) {
    x += dx;
    y += dy;
    z += dz;
    return *this;
}

Point3D& Point3D::normalize() {
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length != 0) {
        x /= length;
        y /= length;
        z /= length;
    }
    return *this;
}

Projection3D::Projection3D() = default;
// Defined here because the header only forward-declares Edge3D and Face3D, and their unique_ptrs
// need the complete types to delete them.
Projection3D::~Projection3D() = default;

// Normals need their own matrix to stay perpendicular when the matrix stretches: for diag(2, 1, 1)
// the determinant is 2 and the normal matrix is diag(0.5, 1, 1). For a pure rotation both matrices
// are equal. The copy of m made first is what remains when the determinant is 0.
void Projection3D::setRotation(const double m[9]) {
    for (int i = 0; i < 9; ++i) rotation_[i] = normalMatrix_[i] = m[i];
    double* n = normalMatrix_;
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    if (det != 0) {
        const double adj[9] = {
            m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
            m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
            m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3],
        };
        for (int i = 0; i < 9; ++i) n[i] = adj[i] / det;
    }
    // Swapping the three off-diagonal pairs transposes the matrix in place.
    std::swap(n[1], n[3]);
    std::swap(n[2], n[6]);
    std::swap(n[5], n[7]);
}

void Projection3D::setPixelMapping(double xScale, double yScale, double xOffset, double yOffset) {
    xScale_ = xScale;
    yScale_ = yScale;
    xOffset_ = xOffset;
    yOffset_ = yOffset;
}

void Projection3D::setLightDirection(double x, double y, double z) {
    light_ = {x, y, z};
    light_.normalize();
}

void Projection3D::setViewDirection(double x, double y, double z) {
    view_ = {x, y, z};
    view_.normalize();
}

// A deque does not move its elements when it grows at the end, so the returned pointers survive
// later additions; a vector would break them.
Point3D* Projection3D::addPoint(double x, double y, double z) { return &points_.emplace_back(Point3D{x, y, z}); }
Point3D* Projection3D::addDirection(double x, double y, double z) {
    return &directions_.emplace_back(Point3D{x, y, z});
}
Point3D* Projection3D::addNormal(double x, double y, double z) { return &normals_.emplace_back(Point3D{x, y, z}); }

Edge3D* Projection3D::addEdge(Point3D* start, Point3D* end, uint32_t color) {
    edges_.push_back(std::make_unique<Edge3D>(start, end, color));
    return edges_.back().get();
}

Face3D* Projection3D::addFace(Edge3D* const* edges, Point3D* const* normals, int count, uint32_t color) {
    std::vector<Edge3D*> own(edges, edges + count);
    std::vector<Point3D*> ownNormals;
    if (normals) ownNormals.assign(normals, normals + count);
    faces_.push_back(std::make_unique<Face3D>(std::move(own), std::move(ownNormals), color));
    Face3D* face = faces_.back().get();
    for (Edge3D* e : face->edges) e->attachFace(face);
    return face;
}

Face3D* Projection3D::addFace(const std::vector<Edge3D*>& edges, uint32_t color) {
    return addFace(edges.data(), nullptr, static_cast<int>(edges.size()), color);
}

Face3D* Projection3D::addFace(const std::vector<Edge3D*>& edges, const std::vector<Point3D*>& normals,
                              uint32_t color) {
    if (normals.empty()) return addFace(edges, color);
    // The count comes from the edges, so normals must hold at least one entry per edge.
    return addFace(edges.data(), normals.data(), static_cast<int>(edges.size()), color);
}

static void multiply(const double m[9], Point3D& p) {
    // The old coordinates are copied first, since all three results need them while p is
    // overwritten.
    const double x = p.x, y = p.y, z = p.z;
    p = {m[0] * x + m[1] * y + m[2] * z, m[3] * x + m[4] * y + m[5] * z, m[6] * x + m[7] * y + m[8] * z};
}

Point3D& Projection3D::project(Point3D& p) const {
    p.translate(offset_.x, offset_.y, offset_.z);
    multiply(rotation_, p);
    // From 1e6 upwards the projection is parallel. Below that, nearer points spread out: with
    // distance 1000, a point at z = 200 is scaled by 1000 / 800 = 1.25. A point level with the eye
    // gets 100 instead of a division by zero. z itself is not scaled.
    if (viewDistance_ < 1e6) {
        const double k = viewDistance_ != p.z ? viewDistance_ / (viewDistance_ - p.z) : 100;
        p.x *= k;
        p.y *= k;
    }
    return p;
}

Point3D& Projection3D::rotate(Point3D& v) const {
    multiply(rotation_, v);
    return v;
}

Point3D& Projection3D::transformNormal(Point3D& n) const {
    multiply(normalMatrix_, n);
    return n.normalize();
}

// The results replace the inputs, so a second call would rotate everything again.
void Projection3D::transformAll() {
    for (Point3D& p : points_) project(p);
    for (Point3D& d : directions_) rotate(d);
    for (Point3D& n : normals_) transformNormal(n);
}

double Projection3D::lightIntensity(const Point3D& n, double ka, double kd, double ks, double shininess) const {
    double result = ambientWeight_ * ka;
    const double c = light_.x * n.x + light_.y * n.y + light_.z * n.z;
    // A surface turned away from the light keeps only its ambient part. A negative kd reverses the
    // test and lights the far side: c = -0.5 with kd = -1 still adds 0.5 times the diffuse weight.
    if ((c < 0 && kd >= 0) || (c > 0 && kd < 0)) return result;
    result += c * kd * diffuseWeight_;
    // r is the cosine between the view direction and the light mirrored about the normal; the
    // highlight appears only where it is positive.
    const double r = (2 * c * n.x - light_.x) * view_.x + (2 * c * n.y - light_.y) * view_.y +
                     (2 * c * n.z - light_.z) * view_.z;
    if (r > 0) result += std::pow(r, shininess) * ks * diffuseWeight_;
    return result;
}

// The two points are kept as pointers, so they must outlive the brush, and drawFace sees their
// projected positions.
Lighting3D::Lighting3D(const Point3D* start, const Point3D* end, int count, const int* profile)
    : start_(start), end_(end) {
    if (count > 0 && profile) profile_.assign(profile, profile + count);
}

uint32_t Lighting3D::drawFace(const Projection3D& scene, DrawArea* surface, Face3D& face) const {
    const Point3D& n = face.normal();
    const Point3D& p0 = *start_;
    const Point3D& p1 = *end_;
    const double dx = p1.x - p0.x, dy = p1.y - p0.y, dz = p1.z - p0.z;
    const double u = dz * n.x - n.z * dx, t = n.z * dy - n.y * dz;
    const double v = u * dx - t * dy, e = u * dy + t * dx;
    const double w = v / ((t * t + u * u) * (dy * dy + dx * dx));
    const double x1 = p0.x + w * (dx * v + dy * e), y1 = p0.y + w * (dy * v - dx * e);
    return surface->linearLightingColor(profile_.data(), static_cast<int>(profile_.size()), nullptr, 0, face.color,
                                        clampPixel(scene.toPixelX(p0.x)), clampPixel(scene.toPixelY(p0.y)),
                                        clampPixel(scene.toPixelX(x1)), clampPixel(scene.toPixelY(y1)));
}

void Lighting3D::releaseColor(DrawArea* surface, uint32_t color) const { surface->releaseDynamicColor(color); }

}  // namespace pv::pyramid

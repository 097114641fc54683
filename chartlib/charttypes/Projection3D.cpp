/*
 * Moves scene points into view space and works out how brightly a surface is lit. The vector
 * helpers change their object and return it, so steps chain, as in project, where the offset is
 * added before the rotation. transformAll reads the offset, rotation, normal matrix and viewing
 * distance, so these must be set before it runs. The pixel mapping stays out of the stored points
 * and is applied when drawLine draws, while lightIntensity needs just the light and view
 * directions and a normal.
 */
#include "chartlib/charttypes/Projection3D.h"

#include <cmath>

#include "chartlib/charttypes/Scene3D.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

// ---- Point3D -----------------------------------------------------------------

Point3D& Point3D::set(double nx, double ny, double nz)
{
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

Point3D& Point3D::translate(double dx, double dy, double dz) { return set(x + dx, y + dy, z + dz); }

Point3D& Point3D::scale(double f) { return set(x * f, y * f, z * f); }

Point3D& Point3D::addScaled(double dx, double dy, double dz, double f) { return set(x + dx * f, y + dy * f, z + dz * f); }

Point3D& Point3D::addScaledPoint(const Point3D& p, double f) { return addScaled(p.x, p.y, p.z, f); }

Point3D& Point3D::addPoint(const Point3D& p) { return set(x + p.x, y + p.y, z + p.z); }

// All three products are worked out as arguments before set writes anything, so each one reads the
// old x, y and z.
Point3D& Point3D::cross(double px, double py, double pz) { return set(y * pz - z * py, z * px - x * pz, x * py - y * px); }

double Point3D::dot(double px, double py, double pz) const { return x * px + y * py + z * pz; }

double Point3D::dotPoint(const Point3D& p) const { return dot(p.x, p.y, p.z); }

double Point3D::length() const { return std::sqrt(x * x + y * y + z * z); }

Point3D& Point3D::normalize()
{
    const double l = length();
    return l == 0 ? *this : set(x / l, y / l, z / l);
}

// ---- Matrix3 -----------------------------------------------------------------

Matrix3& Matrix3::set(const double values[9])
{
    for (int i = 0; i < 9; ++i) m[i] = values[i];
    return *this;
}

// The product is built in r because every element of m is read for several results; this also lets
// n be this matrix's own m.
Matrix3& Matrix3::multiply(const double n[9])
{
    double r[9];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            r[row * 3 + col] = m[row * 3] * n[col] + m[row * 3 + 1] * n[3 + col] + m[row * 3 + 2] * n[6 + col];
    return set(r);
}

// Angles are in radians. As the new factor goes on the right, the rotation added last acts first
// on a transformed point. A quarter turn here takes (0, 1, 0) to (0, 0, -1).
Matrix3& Matrix3::rotateX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    const double r[9] = {1, 0, 0, 0, c, s, 0, -s, c};
    return multiply(r);
}

// A quarter turn takes (1, 0, 0) to (0, 0, 1).
Matrix3& Matrix3::rotateY(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    const double r[9] = {c, 0, -s, 0, 1, 0, s, 0, c};
    return multiply(r);
}

// A quarter turn takes (1, 0, 0) to (0, -1, 0).
Matrix3& Matrix3::rotateZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    const double r[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    return multiply(r);
}

double Matrix3::determinant() const
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

Point3D& Matrix3::transform(Point3D& p) const
{
    return p.set(m[0] * p.x + m[1] * p.y + m[2] * p.z, m[3] * p.x + m[4] * p.y + m[5] * p.z,
                 m[6] * p.x + m[7] * p.y + m[8] * p.z);
}

void invertMatrix3(double m[9])
{
    Matrix3 a;
    a.set(m);
    const double det = a.determinant();
    if (det == 0) return;
    // The transposed cofactors are all taken from m before the loop below overwrites it.
    const double adj[9] = {
        m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
        m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
        m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3],
    };
    for (int i = 0; i < 9; ++i) m[i] = adj[i] / det;
}

// ---- Projection3D --------------------------------------------------------------

Projection3D::Projection3D() = default;
// Defined here because the header only declares Edge3D and Face3D, and unique_ptr needs the full
// types to delete them.
Projection3D::~Projection3D() = default;

void Projection3D::setRotation(const double m[9])
{
    for (int i = 0; i < 9; ++i) rotation_[i] = normalMatrix_[i] = m[i];
    // The inverse is transposed by the three swaps below. A pure rotation comes out unchanged, but
    // a matrix that scales x by 2 gives normals a factor of 0.5 in x, which keeps them
    // perpendicular to the stretched surface.
    invertMatrix3(normalMatrix_);
    std::swap(normalMatrix_[1], normalMatrix_[3]);
    std::swap(normalMatrix_[2], normalMatrix_[6]);
    std::swap(normalMatrix_[5], normalMatrix_[7]);
}

void Projection3D::setOffset(double x, double y, double z) { offset_.set(x, y, z); }

void Projection3D::setViewDistance(double d) { viewDistance_ = d; }

void Projection3D::setPixelMapping(double xScale, double yScale, double xOffset, double yOffset)
{
    xScale_ = xScale;
    yScale_ = yScale;
    xOffset_ = xOffset;
    yOffset_ = yOffset;
}

// With a zero vector the dot products in lightIntensity are 0, which leaves the ambient part
// alone.
void Projection3D::setLightDirection(double x, double y, double z) { light_.set(x, y, z).normalize(); }

void Projection3D::setViewDirection(double x, double y, double z) { view_.set(x, y, z).normalize(); }

Point3D* Projection3D::addPoint(double x, double y, double z) { return &points_.emplace_back(Point3D{x, y, z}); }

Point3D* Projection3D::addDirection(double x, double y, double z)
{
    return &directions_.emplace_back(Point3D{x, y, z});
}

Point3D* Projection3D::addNormal(double x, double y, double z) { return &normals_.emplace_back(Point3D{x, y, z}); }

Point3D& Projection3D::rotate(Point3D& v) const
{
    const double* m = rotation_;
    return v.set(m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                 m[6] * v.x + m[7] * v.y + m[8] * v.z);
}

Point3D& Projection3D::project(Point3D& p) const
{
    rotate(p.addPoint(offset_));
    // A parallel view needs no division, so x and y stay as rotated.
    if (viewDistance_ >= kParallelViewDistance) return p;
    // A point at the eye itself is pushed out instead of dividing by zero.
    const double f = viewDistance_ != p.z ? viewDistance_ / (viewDistance_ - p.z) : 100;
    // At a distance of 1000, a point with z 200 gets the factor 1000 / 800 = 1.25, so x 40 becomes
    // 50. z keeps its rotated value.
    p.x *= f;
    p.y *= f;
    return p;
}

Point3D& Projection3D::transformNormal(Point3D& n) const
{
    const double* m = normalMatrix_;
    n.set(m[0] * n.x + m[1] * n.y + m[2] * n.z, m[3] * n.x + m[4] * n.y + m[5] * n.z,
          m[6] * n.x + m[7] * n.y + m[8] * n.z);
    // The normal matrix can change lengths when the rotation also scales, and lightIntensity
    // expects unit normals.
    return n.normalize();
}

void Projection3D::drawLine(DrawArea* d, const Point3D& a, const Point3D& b, uint32_t colour, int width) const
{
    d->line(toPixelX(a.x), toPixelY(a.y), toPixelX(b.x), toPixelY(b.y), colour, width);
}

// Pointers returned by addPoint, addDirection and addNormal still refer to the same objects and
// read the transformed values afterwards.
void Projection3D::transformAll()
{
    for (Point3D& p : points_) project(p);
    for (Point3D& v : directions_) rotate(v);
    for (Point3D& n : normals_) transformNormal(n);
}

double Projection3D::lightIntensity(const Point3D& normal, double ka, double kd, double ks, double shininess) const
{
    double result = ambientWeight_ * ka;
    const double c = light_.dotPoint(normal);
    // A negative diffuse coefficient lights the side facing away instead.
    if ((c < 0 && kd >= 0) || (c > 0 && kd < 0)) return result;
    // c is the cosine between light and normal. With ka and kd 1 and ks 0, a face turned straight
    // to the light gets 0.5 + 0.5 = 1 under the default weights.
    result += c * kd * diffuseWeight_;
    Point3D mirrored = normal;
    // Twice c times the normal, minus the light, is the light direction mirrored about the normal.
    mirrored.scale(2 * c).translate(-light_.x, -light_.y, -light_.z);
    const double r = mirrored.dotPoint(view_);
    // The test also keeps negative bases away from pow, which gives NaN for them when shininess is
    // not a whole number.
    if (r > 0) result += std::pow(r, shininess) * ks * diffuseWeight_;
    return result;
}

}  // namespace pv

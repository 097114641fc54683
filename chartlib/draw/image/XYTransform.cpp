/*
 * Computes, for a destination pixel, the source point and kernel stretch of each warp. The affine
 * map gives a point for every pixel, while the sphere, cylinders and triangles answer kNoSource in
 * both coordinates where the shape does not cover the pixel. Work that depends on one coordinate
 * is done once: per column in a table, or per row in a cache, which makes map change the object.
 */
#include "chartlib/draw/image/XYTransform.h"

#include <cmath>
#include <numbers>

namespace pv {

namespace {
// Marks "no source" for the warp engine.
constexpr double kNoSource = -1.0;
}  // namespace

RAffineTransform::RAffineTransform(double a, double b, double c, double d, double e, double f)
    : a_(a), b_(b), c_(c), d_(d), e_(e), f_(f),
      scaleX_(std::sqrt(a * a + b * b)), scaleY_(std::sqrt(d * d + e * e)) {}

void RAffineTransform::map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) {
    sx = a_ * x + b_ * y + c_;
    sy = d_ * x + e_ * y + f_;
    scaleX = scaleX_;
    scaleY = scaleY_;
}

// Scales an arc sine so that the picture's edge lands on the edge of the visible shape. With r >
// c, offset c maps to c; otherwise offset r maps to c, so the whole picture fits in the diameter.
// For c = r = 50 the factor is about 31.8.
double arcFactor(double c, double r) {
    if (r > c)
        return c / std::asin(c / r);
    return 2.0 * c / std::numbers::pi;
}

SphereTransform::SphereTransform(int xDiameter, int yDiameter, int width, int height)
    : rx_(xDiameter / 2.0), ry_(yDiameter / 2.0), cx_(width / 2.0), cy_(height / 2.0) {
    kx_ = arcFactor(cx_, rx_);
    ky_ = arcFactor(cy_, ry_);
}

void SphereTransform::map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) {
    scaleX = scaleY = 1.0;
    // The row values are reused while y stays the same, so going row by row saves the
    // trigonometry; another order gives the same results.
    if (y != cachedRow_) {
        cachedRow_ = y;
        double t = (cy_ - y) / ry_;
        rowHasSource_ = std::fabs(t) <= 1.0;
        if (rowHasSource_) {
            double angle = std::asin(t);
            rowSy_ = cy_ - angle * ky_;
            rowHalfWidth_ = rx_ * std::cos(angle);
        }
    }
    sx = sy = kNoSource;
    if (!rowHasSource_)
        return;
    double u = (cx_ - x) / rowHalfWidth_;
    // Negated so that a NaN also counts as no source.
    if (!(std::fabs(u) <= 1.0))
        return;
    sx = cx_ - std::asin(u) * kx_;
    sy = rowSy_;
}

HCylinderTransform::HCylinderTransform(int diameter, int height)
    : r_(diameter / 2.0), c_(height / 2.0) {
    k_ = arcFactor(c_, r_);
}

void HCylinderTransform::map(int x, int y, double& sx, double& sy, double& scaleX,
                             double& scaleY) {
    scaleX = scaleY = 1.0;
    if (y != cachedRow_) {
        cachedRow_ = y;
        double t = (c_ - y) / r_;
        rowSy_ = std::fabs(t) <= 1.0 ? c_ - std::asin(t) * k_ : kNoSource;
    }
    sx = rowSy_ < 0 ? kNoSource : x;
    sy = rowSy_;
}

VCylinderTransform::VCylinderTransform(int diameter, int width) : columns_(size_t(width)) {
    double r = diameter / 2.0, c = width / 2.0;
    double k = arcFactor(c, r);
    for (int x = 0; x < width; ++x) {
        double t = (c - x) / r;
        columns_[size_t(x)] = std::fabs(t) <= 1.0 ? c - std::asin(t) * k : kNoSource;
    }
}

void VCylinderTransform::map(int x, int y, double& sx, double& sy, double& scaleX,
                             double& scaleY) {
    scaleX = scaleY = 1.0;
    sx = x >= 0 && x < int(columns_.size()) ? columns_[size_t(x)] : kNoSource;
    sy = sx < 0 ? kNoSource : y;
}

// e is the share of the width left at row y. A positive t_ puts the tip at row height_ - t_, a
// negative one at row -t_; t_ must not be 0. With t_ = height_ = 100 and width_ = 200, row 50 has
// e = 0.5, so x from 50 to 150 covers source 0 to 200.
void VTriangleTransform::map(int x, int y, double& sx, double& sy, double& scaleX,
                             double& scaleY) {
    double t = t_;
    double e = t > 0 ? (y + t - height_) / t : (t + y) / t;
    scaleY = 1.0;
    sy = y;
    if (e < 0) {
        sx = sy = kNoSource;
        scaleX = 1.0;
        return;
    }
    // The tip squeezes the full width into one point; 1 / e would divide by zero.
    if (e == 0) {
        sx = width_ / 2;
        scaleX = width_;
        return;
    }
    sx = (x - (1 - e) * width_ / 2) / e;
    scaleX = 1 / e;
}

void HTriangleTransform::map(int x, int y, double& sx, double& sy, double& scaleX,
                             double& scaleY) {
    double t = t_;
    // A positive t_ puts the tip at column t_, a negative one at width_ + t_.
    double e = t > 0 ? (t - x) / t : (t + width_ - x) / t;
    scaleX = 1.0;
    sx = x;
    if (e < 0) {
        sx = sy = kNoSource;
        scaleY = 1.0;
        return;
    }
    if (e == 0) {
        sy = height_ / 2;
        scaleY = height_;
        return;
    }
    sy = (y - (1 - e) * height_ / 2) / e;
    scaleY = 1 / e;
}

void WaveTransform::map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) {
    scaleX = scaleY = 1.0;
    long n = long(dx_.size());
    if (n == 0) {
        sx = x;
        sy = y;
        return;
    }
    // C++ remainders keep the sign, so n is added: -1 with n = 4 gives 3. dy_ is indexed with the
    // length of dx_ and needs at least as many entries.
    auto wrap = [n](int v) { return size_t(((v % n) + n) % n); };
    // Along the picture each axis is shifted by its own position, which stretches and squeezes it;
    // otherwise by the other axis, which bends lines into waves.
    if (along_) {
        sx = x - dx_[wrap(x)];
        sy = y - dy_[wrap(y)];
    } else {
        sx = x - dx_[wrap(y)];
        sy = y - dy_[wrap(x)];
    }
}

}  // namespace pv

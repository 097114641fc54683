#include "chartlib/contour/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {
// Barycentric weights down to this much below 0 still count as inside, so
// that samples on a shared edge are written.
constexpr double kInsideTolerance = -1e-6;

// Bound of the coefficients that carry the slopes across a triangle's edges.
// A coefficient is 6 times how far the opposite corner's foot on the edge's
// line lies from the edge's middle, in edge lengths: past 5 lengths the
// triangle is a sliver against a short edge. There the coefficient turns
// the error that rounded positions leave in z into a bulge across the whole
// triangle; bounded, a plane stays a plane, and triangles of any other
// shape keep their surface.
constexpr double kCrossSlopeBound = 30;

// ceil(p / step) for the first sample at or after p (p >= 0 matters only).
int firstSample(double p, int step) { return static_cast<int>(std::ceil(p / step)); }
int lastSample(double p, int step) { return static_cast<int>(std::floor(p / step)); }
}  // namespace

TriangleRasterizer::TriangleRasterizer(double* raster, int columns, int rows, int step, bool linear)
    : raster_(raster), columns_(columns), rows_(rows), step_(step), linear_(linear)
{
}

void TriangleRasterizer::fillTriangle(const TriangulationVertex& a, const TriangulationVertex& b,
                                      const TriangulationVertex& c)
{
    if (prepareTriangle(a, b, c)) fillPrepared();
}

bool TriangleRasterizer::prepareTriangle(const TriangulationVertex& a, const TriangulationVertex& b,
                                         const TriangulationVertex& c)
{
    a_ = &a;
    b_ = &b;
    c_ = &c;
    exBC_ = static_cast<double>(c.x) - b.x;
    exCA_ = static_cast<double>(a.x) - c.x;
    exAB_ = static_cast<double>(b.x) - a.x;
    eyBC_ = static_cast<double>(c.y) - b.y;
    eyCA_ = static_cast<double>(a.y) - c.y;
    eyAB_ = static_cast<double>(b.y) - a.y;
    g_ = eyCA_ * exBC_ - eyBC_ * exCA_;
    if (g_ == 0) return false;
    double lBC = exBC_ * exBC_ + eyBC_ * eyBC_;
    double lCA = exCA_ * exCA_ + eyCA_ * eyCA_;
    double lAB = exAB_ * exAB_ + eyAB_ * eyAB_;
    kA_ = std::clamp(3 * (lCA - lAB) / lBC, -kCrossSlopeBound, kCrossSlopeBound);
    kB_ = std::clamp(3 * (lAB - lBC) / lCA, -kCrossSlopeBound, kCrossSlopeBound);
    kC_ = std::clamp(3 * (lBC - lCA) / lAB, -kCrossSlopeBound, kCrossSlopeBound);
    return true;
}

// Scans the rows of the triangle's bounding box; in each row the inside run
// starts at the first inside sample and ends at the next outside one.
void TriangleRasterizer::fillPrepared()
{
    double minX = std::min({a_->x, b_->x, c_->x}), maxX = std::max({a_->x, b_->x, c_->x});
    double minY = std::min({a_->y, b_->y, c_->y}), maxY = std::max({a_->y, b_->y, c_->y});
    int row0 = std::max(0, firstSample(minY, step_)), row1 = std::min(rows_ - 1, lastSample(maxY, step_));
    int col0 = std::max(0, firstSample(minX, step_)), col1 = std::min(columns_ - 1, lastSample(maxX, step_));
    for (int j = row0; j <= row1; ++j) {
        double* row = raster_ + static_cast<size_t>(j) * columns_;
        bool inside = false;
        for (int k = col0; k <= col1; ++k) {
            double v = valueAt(static_cast<double>(k) * step_, static_cast<double>(j) * step_);
            if (v == kOutside) {
                if (inside) break;
                continue;
            }
            inside = true;
            row[k] = v;
        }
    }
}

double TriangleRasterizer::valueAt(double px, double py) const
{
    const TriangulationVertex &A = *a_, &B = *b_, &C = *c_;
    double u = px - A.x, v = py - A.y;
    double b = (v * exCA_ - u * eyCA_) / g_;
    double c = (v * exAB_ - u * eyAB_) / g_;
    double a = 1 - b - c;
    if (b < kInsideTolerance || c < kInsideTolerance || a < kInsideTolerance) return kOutside;
    if (linear_) return a * A.z + b * B.z + c * C.z;

    double m = a > b ? (b <= c ? b : c) : (a <= c ? a : c);
    double h = m * m / 2, t = m / 3;
    double P, Q, R;
    if (a == m) {
        P = (5 * h / 3 + b * c) * a - h;
        Q = (c - t) * h;
        R = (b - t) * h;
    } else if (b == m) {
        Q = (5 * h / 3 + a * c) * b - h;
        P = (c - t) * h;
        R = (a - t) * h;
    } else {
        R = (5 * h / 3 + a * b) * c - h;
        P = (b - t) * h;
        Q = (a - t) * h;
    }
    double sA = (b - c) * b * c + kA_ * P - Q + R;
    double sB = (c - a) * a * c + kB_ * Q - R + P;
    double sC = (a - b) * a * b + kC_ * R - P + Q;
    double gA1 = sB - a * c, gA2 = sC + a * b;
    double gB1 = sA + b * c, gB2 = sC - a * b;
    double gC1 = sA - b * c, gC2 = sB + a * c;
    return A.z * (sC + a - sB) + B.z * (sA + b - sC) + C.z * (sB + c - sA) +
           0.5 * (A.gx * (exCA_ * gA1 + exAB_ * gA2) + A.gy * (eyCA_ * gA1 + eyAB_ * gA2) +
                  B.gx * (exBC_ * gB1 + exAB_ * gB2) + B.gy * (eyBC_ * gB1 + eyAB_ * gB2) +
                  C.gx * (exBC_ * gC1 + exCA_ * gC2) + C.gy * (eyBC_ * gC1 + eyCA_ * gC2));
}

}  // namespace pv

/*
 * Fits a polynomial by least squares, using Householder reflections on powers of x scaled to about
 * -1 to 1, which keeps high orders well conditioned. Points are only stored as they arrive; the
 * first query runs fit(), which leaves the coefficients in t and the triangle R. Values come
 * straight from those, while the coefficients in x, the squared error and the inverse of R are
 * worked out on demand and kept until the next fit.
 */
#include "chartlib/layers/PolynomialRegression.h"

#include <algorithm>
#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv::qtz {

namespace {
// A pivot this small against its column's own size means the column depends
// on the ones before it (repeated x values): its coefficient is set to 0
// rather than divided out.
constexpr double kDependentColumn = 1e-12;
}  // namespace

void PolynomialRegression::addPoint(double x, double y)
{
    if (!isObservation(x, y)) return;
    points_.push_back({x, y});
    sy_ += y;
    syy_ += y * y;
    // Empty coefficients mark the fit as stale, so the next query runs it again.
    coeffs_.clear();
}

bool PolynomialRegression::fit()
{
    if (!coeffs_.empty()) return true;
    int n = static_cast<int>(points_.size());
    // n points determine at most degree n - 1: three points under order 5 get a parabola, and a
    // single point gets no fit.
    int d = std::min(order_, n - 1);
    if (d <= 0) return false;
    int m = d + 1;
    double lo = points_[0].x, hi = lo;
    for (const Point& p : points_) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    // Halves first: the sum and the difference of two finite doubles may not be.
    centre_ = lo / 2 + hi / 2;
    halfRange_ = hi / 2 - lo / 2;
    // With all x equal the range is 0; 1 stands in so that scaling does not divide by zero.
    if (!(halfRange_ > 0)) halfRange_ = 1;
    // Column-major Vandermonde matrix of t, reduced in place to R.
    std::vector<double> a(static_cast<size_t>(n) * m);
    auto at = [&](int i, int j) -> double& { return a[static_cast<size_t>(j) * n + i]; };
    std::vector<double> columnNorm(m);
    for (int i = 0; i < n; ++i) {
        const double t = scaled(points_[i].x);
        double p = 1;
        for (int j = 0; j < m; ++j, p *= t) at(i, j) = p;
    }
    // The column sizes are taken before the reduction overwrites the matrix, as the yardstick for
    // dependent columns. Dividing by the largest entry first keeps the squares from overflowing.
    for (int j = 0; j < m; ++j) {
        double s = 0;
        for (int i = 0; i < n; ++i) s = std::max(s, std::fabs(at(i, j)));
        double sum = 0;
        if (s > 0)
            for (int i = 0; i < n; ++i) sum += (at(i, j) / s) * (at(i, j) / s);
        columnNorm[j] = s * std::sqrt(sum);
    }
    std::vector<double> b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) b[i] = points_[i].y;
    std::vector<double> v(n);
    for (int k = 0; k < m; ++k) {
        double scale = 0;
        for (int i = k; i < n; ++i) scale = std::max(scale, std::fabs(at(i, k)));
        if (scale == 0) continue;
        double sum = 0;
        for (int i = k; i < n; ++i) sum += (at(i, k) / scale) * (at(i, k) / scale);
        double norm = scale * std::sqrt(sum);
        // The sign opposite to the pivot makes the subtraction below add magnitudes instead of
        // cancelling digits. For a column (3, 4) the norm is 5, alpha is -5 and v is (8, 4), which
        // reflects the column to (-5, 0).
        double alpha = at(k, k) > 0 ? -norm : norm;
        for (int i = k; i < n; ++i) v[i] = at(i, k);
        v[k] -= alpha;
        double vv = 0;
        for (int i = k; i < n; ++i) vv += v[i] * v[i];
        if (vv == 0) continue;
        auto reflect = [&](auto&& elem) {
            double dot = 0;
            for (int i = k; i < n; ++i) dot += v[i] * elem(i);
            double f = 2 * dot / vv;
            for (int i = k; i < n; ++i) elem(i) -= f * v[i];
        };
        for (int j = k + 1; j < m; ++j) reflect([&](int i) -> double& { return at(i, j); });
        // The right-hand side goes through the same reflections, so the solution of the triangle
        // is still the least-squares one.
        reflect([&](int i) -> double& { return b[i]; });
        at(k, k) = alpha;
        for (int i = k + 1; i < n; ++i) at(i, k) = 0;
    }
    degree_ = d;
    r_.assign(static_cast<size_t>(m) * m, 0);
    for (int i = 0; i < m; ++i)
        for (int j = i; j < m; ++j) r_[i * m + j] = at(i, j);
    for (int i = 0; i < m; ++i)
        if (std::fabs(r_[i * m + i]) <= kDependentColumn * columnNorm[i]) r_[i * m + i] = 0;
    // Sized by the order asked for, so powers above the fitted degree read as 0.
    coeffs_.assign(order_ + 1, 0.0);
    // Back substitution from the highest power down; a dependent column is skipped and keeps its
    // 0.
    for (int i = m - 1; i >= 0; --i) {
        if (r_[i * m + i] == 0) continue;
        double s = b[i];
        for (int j = i + 1; j < m; ++j) s -= r_[i * m + j] * coeffs_[j];
        coeffs_[i] = s / r_[i * m + i];
    }
    // These results belong to the previous fit and must go with it.
    sseKnown_ = false;
    rInv_.clear();
    xCoeffs_.clear();
    return true;
}

double PolynomialRegression::valueAt(double x)
{
    if (!fit()) return kNoValue;
    const double t = scaled(x);
    double r = 0;
    for (auto c = coeffs_.rbegin(); c != coeffs_.rend(); ++c) r = r * t + *c;
    // Far outside the points high powers of t overflow: no value there.
    return std::isfinite(r) ? r : kNoValue;
}

void PolynomialRegression::expandCoefficients()
{
    // Horner's rule on polynomials: p = p * (x - centre) / halfRange + c_j,
    // from the highest power of t down.
    const double slope = 1 / halfRange_, shift = -centre_ / halfRange_;
    xCoeffs_.assign(coeffs_.size(), 0.0);
    for (int j = degree_; j >= 0; --j) {
        // Downwards, because each entry needs the one below it from before this step. With
        // coefficients 1 and 2 in t, centre 10 and half range 5, the result is -3 + 0.4x.
        for (int i = degree_ - j; i >= 0; --i) {
            const double carried = xCoeffs_[i] * shift + (i > 0 ? xCoeffs_[i - 1] * slope : 0);
            xCoeffs_[i] = carried;
        }
        xCoeffs_[0] += coeffs_[j];
    }
}

double PolynomialRegression::coefficient(int i)
{
    if (i < 0 || i > order_ || !fit()) return kNoValue;
    if (xCoeffs_.empty()) expandCoefficients();
    // A coefficient beyond the double range (high orders on large x) has no value.
    return std::isfinite(xCoeffs_[i]) ? xCoeffs_[i] : kNoValue;
}

double PolynomialRegression::sse()
{
    // Callers run fit() first, since that is what drops a sum kept from earlier points.
    if (!sseKnown_) {
        sse_ = 0;
        for (const Point& p : points_) {
            const double e = valueAt(p.x) - p.y;
            sse_ += e * e;
        }
        sseKnown_ = true;
    }
    return sse_;
}

double PolynomialRegression::correlation()
{
    if (points_.empty()) return 1;
    double syy = syy_ - sy_ * sy_ / static_cast<double>(points_.size());
    // Without a spread in y, or without a fit, the answer is 1, which also avoids dividing by
    // zero.
    if (syy == 0 || !fit()) return 1;
    return safeSqrt((syy - sse()) / syy);
}

double PolynomialRegression::stdError()
{
    int dof = degreesOfFreedom();
    if (dof <= 0 || !fit()) return 0;
    return safeSqrt(sse() / dof);
}

// The squared length of the row (1, t, t^2, ...) times the inverse of R: the variance of the
// fitted value at t in units of the error variance. Needs a completed fit() for R and the degree.
double PolynomialRegression::leverage(double t)
{
    int m = degree_ + 1;
    if (rInv_.empty()) {
        // Inverse of the upper triangle, column by column; a dependent
        // column contributes nothing.
        rInv_.assign(static_cast<size_t>(m) * m, 0);
        for (int j = 0; j < m; ++j) {
            if (r_[j * m + j] == 0) continue;
            rInv_[j * m + j] = 1 / r_[j * m + j];
            for (int i = j - 1; i >= 0; --i) {
                if (r_[i * m + i] == 0) continue;
                double s = 0;
                for (int k = i + 1; k <= j; ++k) s += r_[i * m + k] * rInv_[k * m + j];
                rInv_[i * m + j] = -s / r_[i * m + i];
            }
        }
    }
    double h = 0;
    for (int i = 0; i < m; ++i) {
        double s = 0, p = 1;
        for (int j = 0; j <= i; ++j, p *= t) s += rInv_[j * m + i] * p;
        h += s * s;
    }
    return h;
}

double PolynomialRegression::confidenceHalfWidth(double x)
{
    if (!fit()) return kNoValue;
    return stdError() * safeSqrt(leverage(scaled(x)));
}

double PolynomialRegression::predictionHalfWidth(double x)
{
    if (!fit()) return kNoValue;
    // The added 1 is the scatter of a single new observation around the curve, on top of the
    // uncertainty of the curve itself.
    return stdError() * safeSqrt(leverage(scaled(x)) + 1);
}

}  // namespace pv::qtz

#include "chartlib/layers/LinearRegression.h"

#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv::qtz {

void LinearRegression::addPoint(double x, double y)
{
    if (isObservation(x, y)) addSums(x, y);
}

void LinearRegression::addPoints(const double* x, const double* y, int count)
{
    int k = 0;
    // One at a time until the first observation fixes the reference point.
    for (; k < count && n_ == 0; ++k) addPoint(x[k], y[k]);
    // The sums in locals, so that the loop keeps them in registers: each
    // is one chain of additions, and the chains run side by side.
    const double x0 = x0_, y0 = y0_;
    double sx = sx_, sy = sy_, sxx = sxx_, syy = syy_, sxy = sxy_;
    int n = n_;
    for (; k < count; ++k) {
        if (!isObservation(x[k], y[k])) continue;
        const double dx = x[k] - x0, dy = y[k] - y0;
        ++n;
        sx += dx;
        sy += dy;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    if (n == n_) return;
    n_ = n;
    sx_ = sx, sy_ = sy, sxx_ = sxx, syy_ = syy, sxy_ = sxy;
    cached_ = false;
}

void LinearRegression::addSums(double x, double y)
{
    if (n_ == 0) {
        x0_ = x;
        y0_ = y;
    }
    const double dx = x - x0_, dy = y - y0_;
    ++n_;
    sx_ += dx;
    sy_ += dy;
    sxx_ += dx * dx;
    syy_ += dy * dy;
    sxy_ += dx * dy;
    cached_ = false;
}

double LinearRegression::slope()
{
    if (!cached_) {
        double sxxN = n_ * sxx_ - sx_ * sx_;
        if (sxxN == 0) {
            slope_ = kNoValue;
            // No points leave no line at all, rather than 0 / 0.
            intercept_ = n_ > 0 ? x0_ + sx_ / n_ : kNoValue;
        } else {
            slope_ = (n_ * sxy_ - sx_ * sy_) / sxxN;
            // The line through (x0, y0 + a'), moved back to x = 0.
            intercept_ = y0_ + (sxx_ * sy_ - sx_ * sxy_) / sxxN - slope_ * x0_;
        }
        cached_ = true;
    }
    return slope_;
}

double LinearRegression::intercept()
{
    slope();
    return intercept_;
}

double LinearRegression::valueAt(double x)
{
    double a = slope(), b = intercept();
    if (a == kNoValue) return x == b ? b : kNoValue;
    return b + a * x;
}

double LinearRegression::coefficient(int i)
{
    if (i == 0) return intercept();
    if (i == 1) return slope();
    return kNoValue;
}

double LinearRegression::correlation()
{
    double sxxN = n_ * sxx_ - sx_ * sx_;
    double syyN = n_ * syy_ - sy_ * sy_;
    double sxyN = n_ * sxy_ - sx_ * sy_;
    double e = sxxN * syyN;
    if (e <= 0) return 1;
    double root = std::sqrt(e);
    return root == 0 ? 1 : sxyN / root;
}

double LinearRegression::stdError()
{
    double sxxN = n_ * sxx_ - sx_ * sx_;
    double syyN = n_ * syy_ - sy_ * sy_;
    double sxyN = n_ * sxy_ - sx_ * sy_;
    double e = sxxN * syyN;
    if (e == 0) return 0;
    double f = n_ > 2 ? n_ - 2 : n_;
    double s2 = (e - sxyN * sxyN) / e * (syy_ - sy_ * sy_ / n_) / f;
    return s2 <= 0 ? 0 : std::sqrt(s2);
}

// (x - mean)^2 / Sxx + 1/n + extra, or kNoValue without a spread in x.
double LinearRegression::bandRadicand(double x, double extra)
{
    if (n_ <= 0) return kNoValue;
    double sxx = sxx_ - sx_ * sx_ / n_;
    if (sxx == 0) return kNoValue;
    double d = (x - x0_) - sx_ / n_;
    return d * d / sxx + 1.0 / n_ + extra;
}

double LinearRegression::confidenceHalfWidth(double x)
{
    double r = bandRadicand(x, 0);
    return r == kNoValue ? kNoValue : stdError() * safeSqrt(r);
}

double LinearRegression::predictionHalfWidth(double x)
{
    double r = bandRadicand(x, 1);
    return r == kNoValue ? kNoValue : stdError() * safeSqrt(r);
}

// The first point fixes the side; a point at the origin has no logarithm
// and is not an observation.
void LogRegression::addPoint(double x, double y)
{
    if (!isObservation(x, y) || x == origin_) return;
    if (side_ == 0) side_ = x > origin_ ? 1 : -1;
    addSums(std::log(std::fabs(x - origin_)), y);
}

double LogRegression::transformed(double x) const
{
    if (std::isnan(x) || !((x - origin_) * side_ > 0)) return kNoValue;
    return std::log(std::fabs(x - origin_));
}

double LogRegression::valueAt(double x)
{
    double t = transformed(x);
    return t == kNoValue ? kNoValue : LinearRegression::valueAt(t);
}

double LogRegression::confidenceHalfWidth(double x)
{
    double t = transformed(x);
    return t == kNoValue ? kNoValue : LinearRegression::confidenceHalfWidth(t);
}

double LogRegression::predictionHalfWidth(double x)
{
    double t = transformed(x);
    return t == kNoValue ? kNoValue : LinearRegression::predictionHalfWidth(t);
}

void ExpRegression::addPoint(double x, double y)
{
    if (!isObservation(x, y) || y == origin_) return;
    if (side_ == 0) side_ = y > origin_ ? 1 : -1;
    addSums(x, std::log(std::fabs(y - origin_)));
}

double ExpRegression::valueAt(double x)
{
    double a = slope();
    if (a == kNoValue) return LinearRegression::valueAt(x);
    return std::exp(intercept() + a * x) * side_ + origin_;
}

}  // namespace pv::qtz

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
    for (; k < count && s_.n == 0; ++k) addPoint(x[k], y[k]);
    // The sums in a local, so that the loop keeps them in registers: each
    // is one chain of additions, and the chains run side by side.
    const double x0 = x0_, y0 = y0_;
    RegressionSums s = s_;
    for (; k < count; ++k)
        if (isObservation(x[k], y[k])) s.add(x[k] - x0, y[k] - y0);
    if (s.n == s_.n) return;
    s_ = s;
    cached_ = false;
}

void LinearRegression::addSums(double x, double y)
{
    if (s_.n == 0) {
        x0_ = x;
        y0_ = y;
    }
    s_.add(x - x0_, y - y0_);
    cached_ = false;
}

double LinearRegression::slope()
{
    if (!cached_) {
        double sxxN = s_.n * s_.xx - s_.x * s_.x;
        if (sxxN == 0) {
            slope_ = kNoValue;
            // No points leave no line at all, rather than 0 / 0.
            intercept_ = s_.n > 0 ? x0_ + s_.x / s_.n : kNoValue;
        } else {
            slope_ = (s_.n * s_.xy - s_.x * s_.y) / sxxN;
            // The line through (x0, y0 + a'), moved back to x = 0.
            intercept_ = y0_ + (s_.xx * s_.y - s_.x * s_.xy) / sxxN - slope_ * x0_;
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
    double sxxN = s_.n * s_.xx - s_.x * s_.x;
    double syyN = s_.n * s_.yy - s_.y * s_.y;
    double sxyN = s_.n * s_.xy - s_.x * s_.y;
    double e = sxxN * syyN;
    if (e <= 0) return 1;
    double root = std::sqrt(e);
    return root == 0 ? 1 : sxyN / root;
}

double LinearRegression::stdError()
{
    double sxxN = s_.n * s_.xx - s_.x * s_.x;
    double syyN = s_.n * s_.yy - s_.y * s_.y;
    double sxyN = s_.n * s_.xy - s_.x * s_.y;
    double e = sxxN * syyN;
    if (e == 0) return 0;
    double f = s_.n > 2 ? s_.n - 2 : s_.n;
    double s2 = (e - sxyN * sxyN) / e * (s_.yy - s_.y * s_.y / s_.n) / f;
    return s2 <= 0 ? 0 : std::sqrt(s2);
}

// (x - mean)^2 / Sxx + 1/n + extra, or kNoValue without a spread in x.
double LinearRegression::bandRadicand(double x, double extra)
{
    if (s_.n <= 0) return kNoValue;
    double sxx = s_.xx - s_.x * s_.x / s_.n;
    if (sxx == 0) return kNoValue;
    double d = (x - x0_) - s_.x / s_.n;
    return d * d / sxx + 1.0 / s_.n + extra;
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

/*
 * Fits y = y0 + b (x - x0) from running sums of the points' offsets from the origin. setOrigin
 * must come before the first addPoint, because sums already taken are not shifted again. Where the
 * slope or the variance is undefined, kNoValue is passed on to the results built on it.
 */
#include "chartlib/layers/ConstrainedLinearRegression.h"

#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv::qtz {

void ConstrainedLinearRegression::setOrigin(double x0, double y0)
{
    x0_ = x0;
    y0_ = y0;
}

void ConstrainedLinearRegression::addPoint(double x, double y)
{
    if (!isObservation(x, y)) return;
    double dx = x - x0_, dy = y - y0_;
    s_.add(dx, dy);
}

// For the origin (0, 0) and the points (1, 2) and (2, 4) this is 10 / 5 = 2.
double ConstrainedLinearRegression::slope() const { return s_.xx == 0 ? kNoValue : s_.xy / s_.xx; }

double ConstrainedLinearRegression::valueAt(double x)
{
    // Without spread in x the line is vertical, with a value at x0 alone.
    if (s_.xx == 0) return x == x0_ ? y0_ : kNoValue;
    return (x - x0_) * slope() + y0_;
}

double ConstrainedLinearRegression::coefficient(int i)
{
    // Without any point there is no line, not a vertical one at the origin.
    if (i == 0) return s_.n == 0 ? kNoValue : s_.xx == 0 ? x0_ : y0_ - slope() * x0_;
    if (i == 1) return slope();
    return kNoValue;
}

double ConstrainedLinearRegression::correlation()
{
    double den = (s_.n * s_.yy - s_.y * s_.y) * s_.xx;
    if (den == 0) return 1;
    double r2 = (s_.n * s_.xy * s_.xy - s_.y * s_.y * s_.xx) / den;
    // A line forced through the origin can fit worse than the mean of y, which makes r2 negative;
    // that counts as no correlation.
    return r2 <= 0 ? 0 : std::sqrt(r2);
}

double ConstrainedLinearRegression::variance() const
{
    // One is subtracted because the slope is the one fitted parameter.
    double den = (s_.n - 1) * s_.xx;
    if (den == 0) return kNoValue;
    return (s_.xx * s_.yy - s_.xy * s_.xy) / den;
}

double ConstrainedLinearRegression::stdError()
{
    double s2 = variance();
    return s2 == kNoValue ? kNoValue : safeSqrt(s2);
}

double ConstrainedLinearRegression::confidenceHalfWidth(double x)
{
    double s2 = variance();
    // Zero at the origin, where the line is fixed, and growing in proportion to the distance from
    // it.
    return s2 == kNoValue ? kNoValue : std::fabs(x - x0_) * safeSqrt(s2 / s_.xx);
}

double ConstrainedLinearRegression::predictionHalfWidth(double x)
{
    double s2 = variance();
    if (s2 == kNoValue) return kNoValue;
    double d = x - x0_;
    // The added 1 stands for the scatter of a single new observation around the line.
    return safeSqrt(s2 * (d * d / s_.xx + 1));
}

}  // namespace pv::qtz

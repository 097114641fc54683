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
    ++n_;
    sdx_ += dx;
    sdy_ += dy;
    sdxx_ += dx * dx;
    sdyy_ += dy * dy;
    sdxdy_ += dx * dy;
}

double ConstrainedLinearRegression::slope() const { return sdxx_ == 0 ? kNoValue : sdxdy_ / sdxx_; }

double ConstrainedLinearRegression::valueAt(double x)
{
    if (sdxx_ == 0) return x == x0_ ? y0_ : kNoValue;
    return (x - x0_) * slope() + y0_;
}

double ConstrainedLinearRegression::coefficient(int i)
{
    // Without any point there is no line, not a vertical one at the origin.
    if (i == 0) return n_ == 0 ? kNoValue : sdxx_ == 0 ? x0_ : y0_ - slope() * x0_;
    if (i == 1) return slope();
    return kNoValue;
}

double ConstrainedLinearRegression::correlation()
{
    double den = (n_ * sdyy_ - sdy_ * sdy_) * sdxx_;
    if (den == 0) return 1;
    double r2 = (n_ * sdxdy_ * sdxdy_ - sdy_ * sdy_ * sdxx_) / den;
    return r2 <= 0 ? 0 : std::sqrt(r2);
}

double ConstrainedLinearRegression::variance() const
{
    double den = (n_ - 1) * sdxx_;
    if (den == 0) return kNoValue;
    return (sdxx_ * sdyy_ - sdxdy_ * sdxdy_) / den;
}

double ConstrainedLinearRegression::stdError()
{
    double s2 = variance();
    return s2 == kNoValue ? kNoValue : safeSqrt(s2);
}

double ConstrainedLinearRegression::confidenceHalfWidth(double x)
{
    double s2 = variance();
    return s2 == kNoValue ? kNoValue : std::fabs(x - x0_) * safeSqrt(s2 / sdxx_);
}

double ConstrainedLinearRegression::predictionHalfWidth(double x)
{
    double s2 = variance();
    if (s2 == kNoValue) return kNoValue;
    double d = x - x0_;
    return safeSqrt(s2 * (d * d / sdxx_ + 1));
}

}  // namespace pv::qtz

/*
 * Reduces a scale to an origin and a factor, which the inline conversions multiply by and
 * fromFraction divides by.
 */
#include "chartlib/chart/ValueMapping.h"

#include <cmath>

namespace pv {

void ValueMapping::setLinear(double lower, double upper)
{
    if (lower == upper) {
        lower -= 0.00001;
        upper += 0.00001;
    }
    logarithmic_ = false;
    lower_ = lower;
    upper_ = upper;
    origin_ = lower;
    // Ends of -1e308 and 1e308 lie 2e308 apart, which overflows to infinity; halving each end
    // first gives a span of 1e308 and a usable factor.
    halved_ = !std::isfinite(upper - lower) && std::isfinite(lower) && std::isfinite(upper);
    factor_ = halved_ ? 1 / (upper / 2 - lower / 2) : 1 / (upper - lower);
}

void ValueMapping::setLog(double lower, double upper)
{
    if (lower == upper) {
        lower *= 0.99999;
        upper *= 1.00001;
    }
    logarithmic_ = true;
    halved_ = false;
    lower_ = lower;
    upper_ = upper;
    origin_ = lower;
    factor_ = 1 / std::log(upper / lower);
}

double ValueMapping::fromFraction(double f) const
{
    if (logarithmic_) return origin_ * std::exp(f / factor_);
    if (halved_) return 2 * (f / factor_ + origin_ / 2);
    return f / factor_ + origin_;
}

}  // namespace pv

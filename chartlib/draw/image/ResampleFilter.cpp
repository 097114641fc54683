/*
 * Evaluates resampling kernels at a signed distance x from the sample centre and supplies the
 * support radius that goes with each. Both public functions are pure and share one filter code.
 * The radius matters because several kernels are not cut off here, so x has to be limited to it
 * before a value is used.
 */
#include "chartlib/draw/image/ResampleFilter.h"

#include <cmath>

namespace pv {

namespace {

constexpr double kPi = 3.14159265358979323846;

double sinc(double x)
{
    // The limit at 0, where the quotient would be 0 / 0.
    if (x == 0) return 1.0;
    double px = kPi * x;
    return std::sin(px) / px;
}

// Bessel function of the first kind, order one: the classic rational
// approximations below 8, the asymptotic form from 8 on.
double besselJ1(double x)
{
    double ax = std::fabs(x);
    if (ax < 8.0) {
        double y = x * x;
        double p = x * (72362614232.0 + y * (-7895059235.0 + y * (242396853.1 + y * (-2972611.439
                   + y * (15704.48260 + y * (-30.16036606))))));
        double q = 144725228442.0 + y * (2300535178.0 + y * (18583304.74 + y * (99447.43394
                   + y * (376.9991397 + y * 1.0))));
        return p / q;
    }
    double z = 8.0 / ax;
    double y = z * z;
    double xx = ax - 2.356194491;
    double p = 1.0 + y * (0.183105e-2 + y * (-0.3516396496e-4 + y * (0.2457520174e-5
               + y * (-0.240337019e-6))));
    double q = 0.04687499995 + y * (-0.2002690873e-3 + y * (0.8449199096e-5
               + y * (-0.88228987e-6 + y * 0.105787412e-6)));
    double r = std::sqrt(0.636619772 / ax) * (std::cos(xx) * p - z * std::sin(xx) * q);
    // The asymptotic form works on |x|, and J1 is odd, so the sign is put back here; below 8 the
    // factor x carries it.
    return x < 0.0 ? -r : r;
}

}  // namespace

double filterKernel(int filter, double x)
{
    double a = std::fabs(x);
    // The polynomial cases and Lanczos return 0 outside their support. Sinc, Gaussian, Bessel and
    // the cosine windows do not: Hanning at x = 2 gives 1 again.
    switch (filter) {
    case kLinearFilter: return a < 1 ? 1 - a : 0;
    case kQuadraticFilter:
        if (a < 0.5) return 0.75 - a * a;
        if (a < 1.5) return 0.5 * (a - 1.5) * (a - 1.5);
        return 0;
    case kBSplineFilter:
        if (a < 1) return a * a * a / 2 - a * a + 2.0 / 3.0;
        if (a < 2) return (2 - a) * (2 - a) * (2 - a) / 6;
        return 0;
    case kHermiteFilter: return a < 1 ? 2 * a * a * a - 3 * a * a + 1 : 0;
    case kCatromFilter:
        if (a < 1) return (3 * a * a * a - 5 * a * a + 2) / 2;
        if (a < 2) return (-a * a * a + 5 * a * a - 8 * a + 4) / 2;
        return 0;
    case kMitchellFilter:
        if (a < 1) return 7.0 / 6.0 * a * a * a - 2 * a * a + 8.0 / 9.0;
        if (a < 2) return -7.0 / 18.0 * a * a * a + 2 * a * a - 10.0 / 3.0 * a + 16.0 / 9.0;
        return 0;
    case kSincFilter: return sinc(x);
    case kLanczosFilter: return a < 3 ? sinc(x) * sinc(x / 3) : 0;
    case kGaussianFilter: return std::exp(-2 * x * x) * std::sqrt(2 / kPi);
    case kHanningFilter: return 0.5 + 0.5 * std::cos(kPi * x);
    case kHammingFilter: return 0.54 + 0.46 * std::cos(kPi * x);
    case kBlackmanFilter: return 0.42 + 0.5 * std::cos(kPi * x) + 0.08 * std::cos(2 * kPi * x);
    // J1(px) tends to px / 2 near 0, so the quotient tends to pi / 4.
    case kBesselFilter: return x == 0 ? kPi / 4 : besselJ1(kPi * x) / (2 * x);
    // Half-open, so a point midway between two samples counts for just one of them.
    default: return (x >= -0.5 && x < 0.5) ? 1 : 0;
    }
}

double filterRadius(int filter)
{
    // Indexed by filter code, so the order must follow the k...Filter constants.
    static const double radius[] = {0.5, 1.0, 1.5, 2.0, 1.0, 2.0, 2.0, 4.0, 3.0, 1.25, 1.0, 1.0, 1.0, 3.2383};
    return filter >= 0 && filter <= kBesselFilter ? radius[filter] : radius[kBoxFilter];
}

}  // namespace pv

/*
 * Finds the power of ten, then the factor; one self-call gives the minor step.
 */
#include "chartlib/chart/NiceStep.h"

#include <cmath>

namespace pv {

StepPair niceStep(double x, int m)
{
    if (!(x > 0) || !std::isfinite(x)) return {x, x};
    const double e = std::floor(std::log10(x));
    const double power = std::pow(10.0, e);
    const double r = x / power;
    double factor = 10;
    if (r <= 1.0000001) factor = 1;
    else if (r <= 2.0000001) factor = 2;
    else if (r <= 5.0000001) factor = 5;
    const double step = factor * power;
    if (m <= 1) return {step, step};
    // Step 5 with m = 4 would give 1.25, rounded up to 2, which does not divide 5.
    if (factor == 5 && m < 5) return {step, step / 2};
    return {step, niceStep(step / m).major};
}

}  // namespace pv

#include "chartlib/chart/StepGrid.h"

#include <cmath>

namespace pv {

// The quotient is rounded, so its floor or ceiling may be one index off;
// the tick itself decides.
double StepGrid::indexAtOrBelow(double x) const
{
    const double k = std::floor((x - origin) / step);
    if (!std::isfinite(k)) return k;
    if (at(k + 1) <= x) return k + 1;
    if (at(k) > x) return k - 1;
    return k;
}

double StepGrid::indexAtOrAbove(double x) const
{
    const double k = std::ceil((x - origin) / step);
    if (!std::isfinite(k)) return k;
    if (at(k - 1) >= x) return k - 1;
    if (at(k) < x) return k + 1;
    return k;
}

}  // namespace pv

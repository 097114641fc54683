#include "chartlib/utility/Percentile.h"

#include <algorithm>
#include <cmath>

namespace pv {

double percentileRank(std::size_t n, double p)
{
    if (!(p > 0)) p = 0;
    if (p > 100) p = 100;
    return static_cast<double>(n - 1) * p / 100;
}

namespace {
double interpolate(double a, double b, double vb, double vNext) { return (1 - a + b) * vb + (a - b) * vNext; }
}  // namespace

double percentileOfSorted(const double* sorted, std::size_t n, double p)
{
    if (n == 0) return 0;
    if (n == 1) return sorted[0];
    const double a = percentileRank(n, p);
    const double b = std::floor(a);
    const std::size_t i = static_cast<std::size_t>(b);
    if (a == b) return sorted[i];
    return interpolate(a, b, sorted[i], sorted[i + 1]);
}

double percentileInPlace(double* items, std::size_t n, double p)
{
    if (n == 0) return 0;
    if (n == 1) return items[0];
    const double a = percentileRank(n, p);
    const double b = std::floor(a);
    const std::size_t i = static_cast<std::size_t>(b);
    std::nth_element(items, items + i, items + n);
    if (a == b) return items[i];
    // Everything after rank i is at least items[i]: the next rank is their minimum.
    const double next = *std::min_element(items + i + 1, items + n);
    return interpolate(a, b, items[i], next);
}

}  // namespace pv

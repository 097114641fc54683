#include "chartlib/utility/Percentile.h"

#include "chartlib/utility/DataItems.h"
#include "chartlib/utility/ItemLoops.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

namespace {

double copyAndSelect(const double* items, std::size_t n, std::size_t valid, double p)
{
    std::vector<double> copy;
    copy.reserve(valid);
    for (std::size_t i = 0; i < n; ++i)
        if (isValidItem(items[i])) copy.push_back(items[i]);
    return percentileInPlace(copy.data(), copy.size(), p);
}

// Arrays up to this many valid items are simply copied and selected in.
constexpr std::size_t kCopyBelow = std::size_t{1} << 16;
constexpr std::size_t kSampleSize = std::size_t{1} << 16;

}  // namespace

double percentileOfValidItems(const double* items, std::size_t n, double p)
{
    const std::size_t valid = loops::countValid(items, n);
    if (valid == 0) return 0;
    if (valid == 1) {
        std::size_t i = 0;
        while (!isValidItem(items[i])) ++i;
        return items[i];
    }
    if (valid < kCopyBelow) return copyAndSelect(items, n, valid, p);

    // Large arrays: a sample brackets the wanted ranks between two values, and
    // only the items between them are copied and selected in. A fresh copy of
    // the whole array would cost more in memory traffic than the selection.
    const double a = percentileRank(valid, p);
    const std::size_t b = static_cast<std::size_t>(std::floor(a));
    const std::size_t last = a == std::floor(a) ? b : b + 1;
    std::vector<double> sample;
    sample.reserve(kSampleSize);
    for (std::size_t k = 0; k < kSampleSize; ++k) {
        const double x = items[k * (n - 1) / (kSampleSize - 1)];
        if (isValidItem(x)) sample.push_back(x);
    }
    std::sort(sample.begin(), sample.end());
    const double s = static_cast<double>(sample.size());
    const double margin = 4 * std::sqrt(s) + 16;
    const double at = s * static_cast<double>(b) / static_cast<double>(valid);
    const double lowRank = at - margin, highRank = at + margin;
    const double low = lowRank < 0 || sample.empty() ? -std::numeric_limits<double>::infinity()
                                                     : sample[static_cast<std::size_t>(lowRank)];
    const double high = highRank >= s ? std::numeric_limits<double>::infinity()
                                      : sample[static_cast<std::size_t>(highRank)];

    std::vector<double> between;
    between.reserve(static_cast<std::size_t>(static_cast<double>(valid) * (2 * margin + 2) / std::max(s, 1.0)));
    const std::size_t below = loops::bracket(items, n, low, high, between);
    // The sample can miss on unusual data: then the plain way.
    if (below > b || last >= below + between.size()) return copyAndSelect(items, n, valid, p);

    double* first = between.data();
    const std::size_t i = b - below;
    std::nth_element(first, first + i, first + between.size());
    if (last == b) return first[i];
    const double next = *std::min_element(first + i + 1, first + between.size());
    return interpolate(a, std::floor(a), first[i], next);
}

}  // namespace pv

#include "chartlib/plugin/finance/MeanDeviation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "chartlib/plugin/finance/BuildingBlocks.h"

namespace pv::plugin::finance {

namespace {

// Up to this many values a window is summed directly; longer windows go
// through counts and sums by rank, so that no period costs more than
// n log n.
constexpr int kDirectWindow = 64;

// Counts and sums of the values in the window, indexed by the rank of each
// value among all values (a Fenwick tree), so that the values below any
// level are counted and summed in log n steps.
class RankedWindow {
public:
    explicit RankedWindow(std::vector<double> values) : sorted_(std::move(values))
    {
        std::sort(sorted_.begin(), sorted_.end());
        sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
        count_.assign(sorted_.size() + 1, 0);
        sum_.assign(sorted_.size() + 1, 0);
    }
    void add(double x, int sign)
    {
        const size_t rank = static_cast<size_t>(std::lower_bound(sorted_.begin(), sorted_.end(), x) - sorted_.begin());
        for (size_t i = rank + 1; i < count_.size(); i += i & (~i + 1)) {
            count_[i] += sign;
            sum_[i] += sign * x;
        }
        total_ += sign;
        totalSum_ += sign * x;
    }
    // Σ |level − x| over the window.
    double absoluteDeviation(double level) const
    {
        size_t i = static_cast<size_t>(std::upper_bound(sorted_.begin(), sorted_.end(), level) - sorted_.begin());
        int64_t below = 0;
        long double sumBelow = 0;
        for (; i > 0; i -= i & (~i + 1)) {
            below += count_[i];
            sumBelow += sum_[i];
        }
        const long double x = level;
        return static_cast<double>((x * below - sumBelow) + ((totalSum_ - sumBelow) - x * (total_ - below)));
    }

private:
    std::vector<double> sorted_;
    std::vector<int64_t> count_;
    std::vector<long double> sum_;
    int64_t total_ = 0;
    long double totalSum_ = 0;
};

} // namespace

Series meanDeviation(const Series& values, const Series& average, int period)
{
    period = atLeastOne(period);
    const SeriesView v = values.view(), s = average.view();
    std::vector<double> out(static_cast<size_t>(v.count), kNoValue);
    std::vector<double> valid; // the valid values before the position, in order
    valid.reserve(static_cast<size_t>(v.count));
    const int window = period - 1;
    if (window <= kDirectWindow) {
        for (int i = 0; i < v.count; ++i) {
            const double level = at(s, i);
            if (level != kNoValue && static_cast<int>(valid.size()) >= window) {
                // Backwards from the value before the position.
                double sum = 0;
                for (auto it = valid.rbegin(); it != valid.rbegin() + window; ++it) sum += std::fabs(level - *it);
                out[static_cast<size_t>(i)] = sum / period;
            }
            if (v.values[i] != kNoValue) valid.push_back(v.values[i]);
        }
        return Series(out);
    }
    for (int i = 0; i < v.count; ++i)
        if (v.values[i] != kNoValue) valid.push_back(v.values[i]);
    RankedWindow ranked(valid);
    int seen = 0;
    for (int i = 0; i < v.count; ++i) {
        const double level = at(s, i);
        if (level != kNoValue && seen >= window) out[static_cast<size_t>(i)] = ranked.absoluteDeviation(level) / period;
        if (v.values[i] == kNoValue) continue;
        ranked.add(v.values[i], 1);
        if (++seen > window) ranked.add(valid[static_cast<size_t>(seen - 1 - window)], -1);
    }
    return Series(out);
}

} // namespace pv::plugin::finance

#include "chartlib/utility/ArrayMathImpl.h"

#include "chartlib/utility/CalendarSelection.h"
#include "chartlib/utility/DataItems.h"
#include "chartlib/utility/Lowess.h"
#include "chartlib/utility/MovingWindows.h"
#include "chartlib/utility/Percentile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pv {

namespace {

constexpr double kLargest = 1.7e308;

std::vector<double> validItems(const double* data, int count)
{
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        if (isValidItem(data[i])) out.push_back(data[i]);
    return out;
}

double sumOf(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v) s += x;
    return s;
}

double populationStdDev(const std::vector<double>& v)
{
    if (v.empty()) return 0;
    double s = 0, s2 = 0;
    for (double x : v) s += x, s2 += x * x;
    const double n = static_cast<double>(v.size());
    return safeSqrt(n * s2 - s * s) / n;
}

}  // namespace

double findMaxValue(int count, const double* data)
{
    double best = -kLargest;
    if (!data) return best;
    for (int i = 0; i < count; ++i)
        if (isValidItem(data[i]) && data[i] > best) best = data[i];
    return best;
}

double findMinValue(int count, const double* data)
{
    double best = kLargest;
    if (!data) return best;
    for (int i = 0; i < count; ++i)
        if (isValidItem(data[i]) && data[i] < best) best = data[i];
    return best;
}

ArrayMath* createArrayMath(int count, const double* data) { return new ArrayMathImpl(count, data); }

ArrayMathImpl::ArrayMathImpl(int count, const double* data)
{
    if (data && count > 0) items_.assign(data, data + count);
    for (double& x : items_) x = noValueForNaN(x);
}

void ArrayMathImpl::destroy() { delete this; }

template <typename Op>
ArrayMath* ArrayMathImpl::withValue(double v, Op op)
{
    for (double& x : items_) x = isValidItem(x) && isValidItem(v) ? op(x, v) : kNoValue;
    return this;
}

template <typename Op>
ArrayMath* ArrayMathImpl::withArray(DoubleArray values, Op op)
{
    const int n = std::min(count(), values.count);
    for (int i = 0; i < n; ++i) {
        double& x = items_[static_cast<std::size_t>(i)];
        const double y = values.data[i];
        x = isValidItem(x) && isValidItem(y) ? op(x, y) : kNoValue;
    }
    return this;
}

ArrayMath* ArrayMathImpl::add2(double v) { return withValue(v, [](double x, double y) { return y + x; }); }
ArrayMath* ArrayMathImpl::sub2(double v) { return withValue(v, [](double x, double y) { return x - y; }); }
ArrayMath* ArrayMathImpl::mul2(double v) { return withValue(v, [](double x, double y) { return y * x; }); }
ArrayMath* ArrayMathImpl::div2(double v) { return withValue(v, [](double x, double y) { return x / y; }); }
ArrayMath* ArrayMathImpl::add(DoubleArray a) { return withArray(a, [](double x, double y) { return x + y; }); }
ArrayMath* ArrayMathImpl::sub(DoubleArray a) { return withArray(a, [](double x, double y) { return x - y; }); }
ArrayMath* ArrayMathImpl::mul(DoubleArray a) { return withArray(a, [](double x, double y) { return x * y; }); }
ArrayMath* ArrayMathImpl::div(DoubleArray a) { return withArray(a, [](double x, double y) { return x / y; }); }

ArrayMath* ArrayMathImpl::financeDiv(DoubleArray values, double zeroByZeroValue)
{
    const double z = noValueForNaN(zeroByZeroValue);
    return withArray(values, [z](double x, double y) {
        if (y != 0) return x / y;
        return x == 0 ? z : kNoValue;
    });
}

ArrayMath* ArrayMathImpl::shift(int offset, double fillValue)
{
    movingShift(items_.data(), count(), offset, fillValue);
    return this;
}

ArrayMath* ArrayMathImpl::delta(int offset)
{
    movingDelta(items_.data(), count(), offset);
    return this;
}

ArrayMath* ArrayMathImpl::rate(int offset)
{
    movingRate(items_.data(), count(), offset);
    return this;
}

ArrayMath* ArrayMathImpl::abs()
{
    for (double& x : items_)
        if (x != kNoValue) x = std::fabs(x);
    return this;
}

ArrayMath* ArrayMathImpl::acc()
{
    double total = 0;
    for (double& x : items_)
        if (x != kNoValue) x = total += x;
    return this;
}

template <typename Test>
ArrayMath* ArrayMathImpl::selectBy(DoubleArray decision, double fillValue, Test test)
{
    const double f = noValueForNaN(fillValue);
    // An empty decision array decides by the items themselves; a copy, since
    // the items change on the way.
    std::vector<double> own;
    if (decision.count <= 0) {
        own = items_;
        decision = {count(), own.data()};
    }
    const int n = std::min(count(), decision.count);
    for (int i = 0; i < n; ++i) {
        double& x = items_[static_cast<std::size_t>(i)];
        const double d = decision.data[i];
        if (!isValidItem(x) || !isValidItem(d))
            x = kNoValue;
        else if (!test(d))
            x = f;
    }
    return this;
}

ArrayMath* ArrayMathImpl::selectGTZ(DoubleArray d, double f) { return selectBy(d, f, [](double v) { return v > 0; }); }
ArrayMath* ArrayMathImpl::selectGEZ(DoubleArray d, double f) { return selectBy(d, f, [](double v) { return v >= 0; }); }
ArrayMath* ArrayMathImpl::selectLTZ(DoubleArray d, double f) { return selectBy(d, f, [](double v) { return v < 0; }); }
ArrayMath* ArrayMathImpl::selectLEZ(DoubleArray d, double f) { return selectBy(d, f, [](double v) { return v <= 0; }); }
ArrayMath* ArrayMathImpl::selectEQZ(DoubleArray d, double f) { return selectBy(d, f, [](double v) { return v == 0; }); }
ArrayMath* ArrayMathImpl::selectNEZ(DoubleArray d, double f) { return selectBy(d, f, [](double v) { return v != 0; }); }

ArrayMath* ArrayMathImpl::selectStartOfHour(int k, double m)
{
    selectPeriodStarts(items_.data(), count(), CalendarPeriod::Hour, k, m);
    return this;
}

ArrayMath* ArrayMathImpl::selectStartOfDay(int k, double m)
{
    selectPeriodStarts(items_.data(), count(), CalendarPeriod::Day, k, m);
    return this;
}

ArrayMath* ArrayMathImpl::selectStartOfWeek(int k, double m)
{
    selectPeriodStarts(items_.data(), count(), CalendarPeriod::Week, k, m);
    return this;
}

ArrayMath* ArrayMathImpl::selectStartOfMonth(int k, double m)
{
    selectPeriodStarts(items_.data(), count(), CalendarPeriod::Month, k, m);
    return this;
}

ArrayMath* ArrayMathImpl::selectStartOfYear(int k, double m)
{
    selectPeriodStarts(items_.data(), count(), CalendarPeriod::Year, k, m);
    return this;
}

ArrayMath* ArrayMathImpl::selectRegularSpacing(int major, int minor, int margin)
{
    selectRegularPositions(items_.data(), count(), major, minor, margin);
    return this;
}

ArrayMath* ArrayMathImpl::trim(int startIndex, int len)
{
    const int n = count();
    int keep;
    int from = 0;
    if (startIndex >= 1) {
        if (startIndex >= n) {
            items_.clear();
            return this;
        }
        from = startIndex;
        keep = len < 0 ? n - startIndex : std::min(n - startIndex, len);
    } else {
        if (len < 0) return this;
        keep = std::min(n, len);
    }
    keep = std::max(keep, 0);
    std::copy(items_.begin() + from, items_.begin() + from + keep, items_.begin());
    items_.resize(static_cast<std::size_t>(keep));
    return this;
}

void ArrayMathImpl::insertItems(const double* values, int len, int insertPoint)
{
    const int p = insertPoint < 0 || insertPoint > count() ? count() : insertPoint;
    std::vector<double> grown;
    grown.reserve(items_.size() + static_cast<std::size_t>(len));
    grown.insert(grown.end(), items_.begin(), items_.begin() + p);
    grown.insert(grown.end(), values, values + len);
    grown.insert(grown.end(), items_.begin() + p, items_.end());
    for (double& x : grown) x = noValueForNaN(x);
    items_.swap(grown);
}

ArrayMath* ArrayMathImpl::insert(DoubleArray values, int insertPoint)
{
    if (values.count > 0) insertItems(values.data, values.count, insertPoint);
    return this;
}

ArrayMath* ArrayMathImpl::insert2(double value, int len, int insertPoint)
{
    if (len <= 0) return this;
    const std::vector<double> copies(static_cast<std::size_t>(len), noValueForNaN(value));
    insertItems(copies.data(), len, insertPoint);
    return this;
}

ArrayMath* ArrayMathImpl::replace(double a, double b)
{
    a = noValueForNaN(a);
    b = noValueForNaN(b);
    std::replace(items_.begin(), items_.end(), a, b);
    return this;
}

ArrayMath* ArrayMathImpl::movAvg(int interval)
{
    movingAverage(items_.data(), count(), interval);
    return this;
}

ArrayMath* ArrayMathImpl::expAvg(double s)
{
    bool started = false;
    double previous = 0;
    for (double& x : items_) {
        if (!isValidItem(x)) continue;
        if (started) x = s * x + (1 - s) * previous;
        started = true;
        previous = x;
    }
    return this;
}

ArrayMath* ArrayMathImpl::movMed(int interval) { return movPercentile(interval, 50); }

ArrayMath* ArrayMathImpl::movPercentile(int interval, double p)
{
    movingPercentile(items_.data(), count(), interval, p);
    return this;
}

ArrayMath* ArrayMathImpl::movMax(int interval) { return movPercentile(interval, 100); }
ArrayMath* ArrayMathImpl::movMin(int interval) { return movPercentile(interval, 0); }

ArrayMath* ArrayMathImpl::movStdDev(int interval)
{
    movingStdDev(items_.data(), count(), interval);
    return this;
}

ArrayMath* ArrayMathImpl::movCorr(int interval, DoubleArray values)
{
    movingCorrelation(items_.data(), count(), interval, values.data, values.count);
    return this;
}

ArrayMath* ArrayMathImpl::lowess2(DoubleArray xValues, double smoothness, int iteration)
{
    const int n = std::min(count(), xValues.count);
    std::vector<double> xs, ys;
    std::vector<int> positions;
    for (int i = 0; i < n; ++i) {
        const double x = xValues.data[i], y = items_[static_cast<std::size_t>(i)];
        if (!isValidItem(x) || !isValidItem(y)) continue;
        xs.push_back(x);
        ys.push_back(y);
        positions.push_back(i);
    }
    double f = smoothness;
    if (!(f > 0)) f = 0;
    if (f > 1) f = 1;
    const int passes = std::clamp(iteration, 0, 50);
    std::vector<double> fitted(xs.size());
    lowessFit(xs.data(), ys.data(), static_cast<int>(xs.size()), f, passes, fitted.data());
    std::vector<double> out(items_.size(), kNoValue);
    for (std::size_t k = 0; k < positions.size(); ++k) out[static_cast<std::size_t>(positions[k])] = fitted[k];
    items_.swap(out);
    return this;
}

ArrayMath* ArrayMathImpl::lowess(double smoothness, int iteration)
{
    if (count() <= 1) return this;
    std::vector<double> indices(items_.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<double>(i);
    return lowess2({count(), indices.data()}, smoothness, iteration);
}

CountedArray<const double> ArrayMathImpl::result() { return {count(), items_.data()}; }

double ArrayMathImpl::max() { return findMaxValue(count(), items_.data()); }
double ArrayMathImpl::min() { return findMinValue(count(), items_.data()); }

double ArrayMathImpl::avg()
{
    const std::vector<double> v = validItems(items_.data(), count());
    return v.empty() ? 0 : sumOf(v) / static_cast<double>(v.size());
}

double ArrayMathImpl::sum() { return sumOf(validItems(items_.data(), count())); }
double ArrayMathImpl::med() { return percentile(50); }
double ArrayMathImpl::stdDev() { return populationStdDev(validItems(items_.data(), count())); }

double ArrayMathImpl::percentile(double p)
{
    if (count() == 1) return items_[0];
    return percentileOfValidItems(items_.data(), items_.size(), p);
}

int ArrayMathImpl::maxIndex()
{
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const double x = items_[static_cast<std::size_t>(i)];
        if (isValidItem(x) && (best < 0 || x > items_[static_cast<std::size_t>(best)])) best = i;
    }
    return best;
}

int ArrayMathImpl::minIndex()
{
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const double x = items_[static_cast<std::size_t>(i)];
        if (isValidItem(x) && (best < 0 || x < items_[static_cast<std::size_t>(best)])) best = i;
    }
    return best;
}

namespace {

double reduceGroup(const double* s, int from, int to, int method, double param)
{
    std::vector<double> v = validItems(s + from, to - from);
    if (v.empty()) return method == kAggregateCount ? 0 : kNoValue;
    switch (method) {
    case kAggregateSum: return sumOf(v);
    case kAggregateStdDev: return populationStdDev(v);
    case kAggregateMin: return *std::min_element(v.begin(), v.end());
    case kAggregateMed: return percentileInPlace(v.data(), v.size(), 50);
    case kAggregateMax: return *std::max_element(v.begin(), v.end());
    case kAggregatePercentile: return percentileInPlace(v.data(), v.size(), param);
    case kAggregateFirst: return noValueForNaN(s[from]);
    case kAggregateLast: return noValueForNaN(s[to - 1]);
    case kAggregateCount: return static_cast<double>(v.size());
    default: return sumOf(v) / static_cast<double>(v.size());
    }
}

}  // namespace

CountedArray<double> ArrayMathImpl::aggregate(CountedArray<double> src, int method, double param)
{
    if (items_.empty() || src.count <= 0 || !src.data) return src;
    const int n = std::min(count(), src.count);
    std::vector<double> results;
    for (int j = 0; j < n;) {
        int k = j + 1;
        while (k < n && items_[static_cast<std::size_t>(k)] == kNoValue) ++k;
        results.push_back(reduceGroup(src.data, j, k, method, param));
        j = k;
    }
    // The group results go over the front of src; items of src beyond the
    // object's count follow them unchanged.
    const int tail = std::max(src.count - count(), 0);
    std::copy(src.data + count(), src.data + count() + tail, src.data + results.size());
    std::copy(results.begin(), results.end(), src.data);
    return {static_cast<int32_t>(results.size()) + tail, src.data};
}

}  // namespace pv

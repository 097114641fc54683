/*
 * Carries out the array operations on one owned vector, items_, mostly by handing its pointer and
 * length to the shared loops and moving-window helpers, which write their results back over it.
 * Operations that change the length, and the lowess fits, handle the vector here. Modifying calls
 * return this, so a chain runs from left to right and each step sees what the step before it left.
 * Missing items, marked kNoValue, pass through the arithmetic and are left out of the statistics.
 * The grouping operation is the exception: it reads items_ as group markers and writes to the
 * caller's array instead.
 */
#include "chartlib/utility/ArrayMathImpl.h"

#include "chartlib/utility/CalendarSelection.h"
#include "chartlib/utility/DataItems.h"
#include "chartlib/utility/ItemLoops.h"
#include "chartlib/utility/Lowess.h"
#include "chartlib/utility/MovingWindows.h"
#include "chartlib/utility/Percentile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pv {

namespace {

// Starting value for the largest and smallest searches, and so their answer when no item
// qualifies.
constexpr double kLargest = 1.7e308;

// Copies the valid items in their order. The result can be shorter than count, so an index into it
// is no longer a position in data.
std::vector<double> validItems(const double* data, int count)
{
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        if (isValidItem(data[i])) out.push_back(data[i]);
    return out;
}

// Uses sqrt(n * sum of squares - sum * sum) / n, which needs one pass and no separate mean. For 2
// and 4: sqrt(2 * 20 - 36) / 2 = 1. Rounding can push the difference slightly below zero when the
// items are nearly equal, hence safeSqrt rather than a plain root. No items gives 0, which also
// avoids dividing by zero.
double populationStdDev(const loops::Sums& s)
{
    if (s.count == 0) return 0;
    return safeSqrt(s.count * s.sumOfSquares - s.sum * s.sum) / s.count;
}

// A negative int cast straight to size_t would become a huge length, so it is taken as 0 here.
std::size_t sizeOf(int count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

}  // namespace

double findMaxValue(int count, const double* data)
{
    // A null array counts as one with no items, whatever count says.
    if (!data) return -kLargest;
    return loops::largest(data, sizeOf(count), -kLargest);
}

double findMinValue(int count, const double* data)
{
    if (!data) return kLargest;
    return loops::smallest(data, sizeOf(count), kLargest);
}

ArrayMath* createArrayMath(int count, const double* data) { return new ArrayMathImpl(count, data); }

// Null data or a count of 0 or less leaves the array empty. NaN becomes kNoValue during the copy,
// so later code can find missing items with a plain == test, which NaN would never pass.
ArrayMathImpl::ArrayMathImpl(int count, const double* data)
{
    if (!data || count <= 0) return;
    items_.resize(static_cast<std::size_t>(count));  // not zeroed: written once, next
    loops::copyReplacingNaN(items_.data(), data, items_.size());
}

void ArrayMathImpl::destroy() { delete this; }

// A missing operand makes every result missing, so the whole array is filled with kNoValue without
// running the operation.
ArrayMath* ArrayMathImpl::withValue(double v, loops::Arithmetic op)
{
    if (isValidItem(v))
        loops::withValue(op, items_.data(), items_.size(), v);
    else
        std::fill(items_.begin(), items_.end(), kNoValue);
    return this;
}

// Works on the overlap of the two arrays. With 5 items and 3 values, the last two items keep their
// old values.
ArrayMath* ArrayMathImpl::withArray(DoubleArray values, loops::Arithmetic op)
{
    loops::withArray(op, items_.data(), values.data, sizeOf(std::min(count(), values.count)));
    return this;
}

ArrayMath* ArrayMathImpl::add2(double v) { return withValue(v, loops::Arithmetic::Add); }
ArrayMath* ArrayMathImpl::sub2(double v) { return withValue(v, loops::Arithmetic::Sub); }
ArrayMath* ArrayMathImpl::mul2(double v) { return withValue(v, loops::Arithmetic::Mul); }
ArrayMath* ArrayMathImpl::div2(double v) { return withValue(v, loops::Arithmetic::Div); }
ArrayMath* ArrayMathImpl::add(DoubleArray a) { return withArray(a, loops::Arithmetic::Add); }
ArrayMath* ArrayMathImpl::sub(DoubleArray a) { return withArray(a, loops::Arithmetic::Sub); }
ArrayMath* ArrayMathImpl::mul(DoubleArray a) { return withArray(a, loops::Arithmetic::Mul); }
ArrayMath* ArrayMathImpl::div(DoubleArray a) { return withArray(a, loops::Arithmetic::Div); }

ArrayMath* ArrayMathImpl::financeDiv(DoubleArray values, double zeroByZeroValue)
{
    // The value for 0/0 is supplied by the caller and may be NaN, so it is converted before it can
    // be stored.
    loops::financeDivide(items_.data(), values.data, sizeOf(std::min(count(), values.count)),
                         noValueForNaN(zeroByZeroValue));
    return this;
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
    loops::absolute(items_.data(), items_.size());
    return this;
}

// Running total in place. A missing item stays missing and adds nothing: 1, missing, 2 becomes 1,
// missing, 3.
ArrayMath* ArrayMathImpl::acc()
{
    double total = 0;
    for (double& x : items_)
        if (x != kNoValue) x = total += x;
    return this;
}

ArrayMath* ArrayMathImpl::selectBy(DoubleArray decision, double fillValue, loops::Sign sign)
{
    // An empty decision array decides by the items themselves: each item is
    // read as its own decision before it is written.
    if (decision.count <= 0) decision = {count(), items_.data()};
    // Items beyond the end of a shorter decision array are left as they are, not filled.
    loops::selectBySign(sign, items_.data(), decision.data, sizeOf(std::min(count(), decision.count)),
                        noValueForNaN(fillValue));
    return this;
}

ArrayMath* ArrayMathImpl::selectGTZ(DoubleArray d, double f) { return selectBy(d, f, loops::Sign::Positive); }
ArrayMath* ArrayMathImpl::selectGEZ(DoubleArray d, double f) { return selectBy(d, f, loops::Sign::NotNegative); }
ArrayMath* ArrayMathImpl::selectLTZ(DoubleArray d, double f) { return selectBy(d, f, loops::Sign::Negative); }
ArrayMath* ArrayMathImpl::selectLEZ(DoubleArray d, double f) { return selectBy(d, f, loops::Sign::NotPositive); }
ArrayMath* ArrayMathImpl::selectEQZ(DoubleArray d, double f) { return selectBy(d, f, loops::Sign::Zero); }
ArrayMath* ArrayMathImpl::selectNEZ(DoubleArray d, double f) { return selectBy(d, f, loops::Sign::NotZero); }

// The five calendar selections differ only in the period they pass on; k is the major tick step
// and m the initial margin.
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

// Keeps len items from startIndex on. A start below 1 means the beginning, a negative len means up
// to the end, and a start at or past the end empties the array. With 5 items, trim(2, 10) keeps
// min(3, 10) = 3 items, and trim(2, -1) keeps the same 3.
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
    // The kept items move towards the front, so copying forwards reads each one before it is
    // overwritten. The resize must come after, as it drops the tail they came from.
    std::copy(items_.begin() + from, items_.begin() + from + keep, items_.begin());
    items_.resize(static_cast<std::size_t>(keep));
    return this;
}

namespace {
// An array's items are counted in int; copies of one value, made from nothing
// but a count, stop at 2^28 (2 GiB of items), so a stray count cannot take
// the machine's memory.
constexpr std::size_t kMaxItems = std::numeric_limits<int>::max();
constexpr int kMaxCopies = 1 << 28;
}  // namespace

void ArrayMathImpl::insertItems(const double* values, double fill, int len, int insertPoint)
{
    // Compared as a subtraction because the sum of the two lengths could overflow an int. The
    // limit keeps count() exact.
    if (len <= 0 || static_cast<std::size_t>(len) > kMaxItems - items_.size()) return;
    // A negative point, or one past the end, means append.
    const int p = insertPoint < 0 || insertPoint > count() ? count() : insertPoint;
    // Building a second vector leaves items_ untouched until the swap, so values may point into
    // this object's own data, and a failed allocation changes nothing.
    ItemVector grown;
    grown.reserve(items_.size() + static_cast<std::size_t>(len));
    grown.insert(grown.end(), items_.begin(), items_.begin() + p);
    if (values)
        grown.insert(grown.end(), values, values + len);
    else
        grown.insert(grown.end(), static_cast<std::size_t>(len), fill);
    grown.insert(grown.end(), items_.begin() + p, items_.end());
    // Inserted values may hold NaN; converting them here keeps the rule set by the constructor.
    loops::replaceNaN(grown.data(), grown.size());
    items_.swap(grown);
}

ArrayMath* ArrayMathImpl::insert(DoubleArray values, int insertPoint)
{
    // No data is nothing to insert: a null pointer below asks for copies of a fill.
    if (values.count > 0 && values.data) insertItems(values.data, 0, values.count, insertPoint);
    return this;
}

ArrayMath* ArrayMathImpl::insert2(double value, int len, int insertPoint)
{
    // A len above the limit is ignored without notice, as insertItems does with a len of 0 or
    // less.
    if (len <= kMaxCopies) insertItems(nullptr, noValueForNaN(value), len, insertPoint);
    return this;
}

// NaN in either argument stands for a missing item: replace(NaN, 0) fills the gaps with 0, and
// replace(0, NaN) turns zeros into gaps.
ArrayMath* ArrayMathImpl::replace(double a, double b)
{
    loops::replaceEqual(items_.data(), items_.size(), noValueForNaN(a), noValueForNaN(b));
    return this;
}

ArrayMath* ArrayMathImpl::movAvg(int interval)
{
    movingAverage(items_.data(), count(), interval);
    return this;
}

// The first valid item seeds the average and keeps its value. Missing items are stepped over and
// do not reset it: with s = 0.5, the items 10, missing, 20 become 10, missing, 15.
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

ArrayMath* ArrayMathImpl::movMax(int interval)
{
    movingMaximum(items_.data(), count(), interval);
    return this;
}

ArrayMath* ArrayMathImpl::movMin(int interval)
{
    movingMinimum(items_.data(), count(), interval);
    return this;
}

ArrayMath* ArrayMathImpl::movStdDev(int interval)
{
    movingStdDev(items_.data(), count(), interval);
    return this;
}

// Both lengths are passed on uncut, unlike in withArray, so the helper deals with arrays of
// different length.
ArrayMath* ArrayMathImpl::movCorr(int interval, DoubleArray values)
{
    movingCorrelation(items_.data(), count(), interval, values.data, values.count);
    return this;
}

// Fits on the pairs where both x and y are valid, packed together, with positions remembering
// where each pair came from.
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
    // Written as a negated test so that NaN also becomes 0. The fraction thus ends up between 0
    // and 1, and the passes between 0 and 50.
    if (!(f > 0)) f = 0;
    if (f > 1) f = 1;
    const int passes = std::clamp(iteration, 0, 50);
    std::vector<double> fitted(xs.size());
    lowessFit(xs.data(), ys.data(), static_cast<int>(xs.size()), f, passes, fitted.data());
    // Starts as all missing, so items that took no part in the fit, including those past the end
    // of xValues, come out as kNoValue rather than keeping their old value.
    ItemVector out(items_.size(), kNoValue);
    for (std::size_t k = 0; k < positions.size(); ++k) out[static_cast<std::size_t>(positions[k])] = fitted[k];
    items_.swap(out);
    return this;
}

// Uses each item's position, 0, 1, 2 and so on, as its x value. With one item or none there is
// nothing to smooth.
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

// Divides by the number of valid items, not the array length: 2, missing, 4 gives 3. With no valid
// items the result is 0, not kNoValue.
double ArrayMathImpl::avg()
{
    const loops::Sums s = loops::validSums(items_.data(), items_.size());
    return s.count == 0 ? 0 : s.sum / s.count;
}

double ArrayMathImpl::sum() { return loops::validSums(items_.data(), items_.size()).sum; }
double ArrayMathImpl::med() { return percentile(50); }
double ArrayMathImpl::stdDev() { return populationStdDev(loops::validSums(items_.data(), items_.size())); }

double ArrayMathImpl::percentile(double p)
{
    // A single item is returned as it stands, even if it is kNoValue.
    if (count() == 1) return items_[0];
    return percentileOfValidItems(items_.data(), items_.size(), p);
}

// The first of the largest (smallest) valid items: an infinity counts too.
int ArrayMathImpl::maxIndex() { return static_cast<int>(loops::firstLargest(items_.data(), items_.size())); }
int ArrayMathImpl::minIndex() { return static_cast<int>(loops::firstSmallest(items_.data(), items_.size())); }

namespace {

// Reduces s[from] up to but not including s[to]; the range must hold at least one item. It works
// on a copy of the valid items, so the percentile calls leave the source alone.
double reduceGroup(const double* s, int from, int to, int method, double param)
{
    std::vector<double> v = validItems(s + from, to - from);
    // A group with no valid items counts as 0, but any other method has no value to give.
    if (v.empty()) return method == kAggregateCount ? 0 : kNoValue;
    const loops::Sums sums = loops::validSums(v.data(), v.size());
    switch (method) {
    case kAggregateSum: return sums.sum;
    case kAggregateStdDev: return populationStdDev(sums);
    case kAggregateMin: return *std::min_element(v.begin(), v.end());
    case kAggregateMed: return percentileInPlace(v.data(), v.size(), 50);
    case kAggregateMax: return *std::max_element(v.begin(), v.end());
    case kAggregatePercentile: return percentileInPlace(v.data(), v.size(), param);
    // First and last look at the group's end positions, not at its valid items, so they can return
    // kNoValue while other items in the group are valid.
    case kAggregateFirst: return noValueForNaN(s[from]);
    case kAggregateLast: return noValueForNaN(s[to - 1]);
    case kAggregateCount: return static_cast<double>(v.size());
    // The average, which also serves any method number not listed above.
    default: return sums.sum / sums.count;
    }
}

}  // namespace

// An item other than kNoValue starts a group, and the kNoValue items after it extend that group;
// position 0 starts one in either case. With items 1, missing, 1, missing, missing and src 1, 2,
// 3, 4, 5, the sums are 3 and 12. The object's own items do not change.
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
    // The returned array shares src's memory and has a new count: 3 items reduced to 1 group, with
    // a src of 5, gives 1 + 2 = 3.
    return {static_cast<int32_t>(results.size()) + tail, src.data};
}

}  // namespace pv

#include "chartlib/utility/MovingWindows.h"

#include "chartlib/utility/DataItems.h"
#include "chartlib/utility/ItemLoops.h"
#include "chartlib/utility/Percentile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pv {

namespace {

// A window longer than the array never fills: every valid item is missing.
// Returning true tells the caller that it has nothing left to do.
bool windowNeverFills(double* items, int count, int64_t window)
{
    if (window <= count) return false;
    for (int i = 0; i < count; ++i)
        if (isValidItem(items[i])) items[i] = kNoValue;
    return true;
}

// Walks the valid items through a ring of `window` slots and calls
// step(x, oldest, full) for each: `full` once `window` valid items have been
// seen, `oldest` then being the item window - 1 places earlier (the one that
// leaves next). The item becomes step's result when full, kNoValue before.
// A walk that takes over from another starts with the window - 1 valid
// items before the first one as `seen`.
template <typename Step>
void walkWindow(double* items, int count, int window, Step step, const double* seenBefore = nullptr)
{
    std::vector<double> ring(static_cast<std::size_t>(window));
    int pos = 0;
    int seen = 0;
    if (seenBefore) {
        std::copy(seenBefore, seenBefore + window - 1, ring.begin());
        pos = seen = window - 1;
    }
    for (int i = 0; i < count; ++i) {
        const double x = items[i];
        if (!isValidItem(x)) continue;
        ring[static_cast<std::size_t>(pos)] = x;
        if (++pos == window) pos = 0;
        if (seen < window) ++seen;
        const bool full = seen == window;
        const double out = step(x, ring[static_cast<std::size_t>(pos)], full);
        items[i] = full ? out : kNoValue;
    }
}

}  // namespace

namespace {

// The number of equal valid values that end at the latest one. Running sums
// keep a rounding residue of the values that left the window; a window of
// equal values gets its exact mean and a deviation of 0 instead, so that a
// flat stretch of data is flat (a ratio of two such means is then 0 / 0,
// not residue over residue).
class EqualRun {
public:
    int64_t next(double x)
    {
        length_ = length_ > 0 && x == last_ ? length_ + 1 : 1;
        last_ = x;
        return length_;
    }

private:
    double last_ = 0;
    int64_t length_ = 0;
};

}  // namespace

void movingAverage(double* items, int count, int window)
{
    if (window <= 1 || windowNeverFills(items, count, window)) return;
    double sum = 0;
    EqualRun run;
    walkWindow(items, count, window, [&](double x, double oldest, bool full) {
        sum += x;
        const bool flat = run.next(x) >= window;
        if (!full) return 0.0;
        const double out = flat ? x : sum / window;
        sum -= oldest;
        return out;
    });
}

void movingStdDev(double* items, int count, int window)
{
    if (window <= 1 || windowNeverFills(items, count, window)) return;
    double sum = 0, sumSquares = 0;
    const double n = window;
    EqualRun run;
    walkWindow(items, count, window, [&](double x, double oldest, bool full) {
        sum += x;
        sumSquares += x * x;
        const bool flat = run.next(x) >= window;
        if (!full) return 0.0;
        const double out = flat ? 0.0 : safeSqrt(n * sumSquares - sum * sum) / n;
        sum -= oldest;
        sumSquares -= oldest * oldest;
        return out;
    });
}

namespace {

// Replaces one occurrence of `leaving` by `entering` in an ascending array,
// moving only the items between their two places.
void replaceSorted(std::vector<double>& sorted, double leaving, double entering)
{
    auto out = std::lower_bound(sorted.begin(), sorted.end(), leaving);
    if (entering > leaving) {
        auto in = std::upper_bound(out, sorted.end(), entering);
        std::move(out + 1, in, out);
        *(in - 1) = entering;
    } else {
        auto in = std::upper_bound(sorted.begin(), out, entering);
        std::move_backward(in, out, out + 1);
        *in = entering;
    }
}

}  // namespace

void movingPercentile(double* items, int count, int window, double p)
{
    if (window <= 1 || windowNeverFills(items, count, window)) return;
    // The window's items kept in ascending order: two binary searches and one
    // short move per item instead of a selection over the whole window.
    std::vector<double> sorted;
    sorted.reserve(static_cast<std::size_t>(window));
    bool leaving = false;
    double previousOldest = 0;
    walkWindow(items, count, window, [&](double x, double oldest, bool full) {
        if (leaving)
            replaceSorted(sorted, previousOldest, x);
        else
            sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), x), x);
        leaving = full;
        previousOldest = oldest;
        return full ? percentileOfSorted(sorted.data(), sorted.size(), p) : 0.0;
    });
}

namespace {

// The window's largest (or smallest) item from a queue of candidates: an
// item leaves the back of the queue once a newer one at least as large
// comes, so the front is the largest, and each item is queued and dropped
// once. Equal items count alike: the window's extreme value is the same.
template <typename Beats>
void movingExtreme(double* items, int count, int window, Beats beats)
{
    if (window <= 1 || windowNeverFills(items, count, window)) return;
    struct Candidate {
        double value;
        int64_t seen;  // valid items before it
    };
    // A ring: the queue never holds more than a window.
    std::vector<Candidate> queue(static_cast<std::size_t>(window));
    const std::size_t size = queue.size();
    auto next = [size](std::size_t at) { return at + 1 == size ? 0 : at + 1; };
    auto previous = [size](std::size_t at) { return at == 0 ? size - 1 : at - 1; };
    std::size_t front = 0, back = 0;  // back: one past the newest
    std::size_t length = 0;
    int64_t seen = 0;
    for (int i = 0; i < count; ++i) {
        const double x = items[i];
        if (!isValidItem(x)) continue;
        while (length > 0 && !beats(queue[previous(back)].value, x)) {
            back = previous(back);
            --length;
        }
        if (length > 0 && queue[front].seen <= seen - window) {
            front = next(front);
            --length;
        }
        queue[back] = {x, seen};
        back = next(back);
        ++length;
        ++seen;
        items[i] = seen >= window ? queue[front].value : kNoValue;
    }
}

}  // namespace

void movingMaximum(double* items, int count, int window)
{
    movingExtreme(items, count, window, [](double kept, double x) { return kept > x; });
}

void movingMinimum(double* items, int count, int window)
{
    movingExtreme(items, count, window, [](double kept, double x) { return kept < x; });
}

namespace {

// The item and the valid item offset places earlier. Where every item is
// valid that earlier item is simply items[i - offset], and a vector loop
// does the work; the first offset items then see no earlier one. From the
// first stretch with an item that is not valid on, the walk goes on.
template <typename Step>
void withEarlierItem(double* items, int count, int offset, loops::Earlier op, Step step)
{
    const int64_t window = int64_t{offset} + 1;
    if (windowNeverFills(items, count, window)) return;
    std::vector<double> before;
    const std::size_t done =
        loops::withEarlier(op, items, static_cast<std::size_t>(count), static_cast<std::size_t>(offset), before);
    if (done == 0) {
        walkWindow(items, count, static_cast<int>(window), step);
        return;
    }
    std::fill(items, items + offset, kNoValue);
    const int from = static_cast<int>(done);
    if (from < count) walkWindow(items + from, count - from, static_cast<int>(window), step, before.data());
}

}  // namespace

void movingDelta(double* items, int count, int offset)
{
    if (offset <= 0) return;
    withEarlierItem(items, count, offset, loops::Earlier::Difference,
                    [](double x, double earlier, bool) { return x - earlier; });
}

void movingRate(double* items, int count, int offset)
{
    if (offset <= 0) return;
    withEarlierItem(items, count, offset, loops::Earlier::Ratio, [](double x, double earlier, bool) {
        if (earlier == 0) return x == 0 ? 1.0 : kNoValue;
        return x / earlier;
    });
}

void movingShift(double* items, int count, int offset, double fillValue)
{
    if (offset <= 0) return;
    fillValue = noValueForNaN(fillValue);
    withEarlierItem(items, count, offset, loops::Earlier::Copy, [](double, double earlier, bool) { return earlier; });
    std::fill(items, items + std::min(count, offset), fillValue);
}

void movingCorrelation(double* items, int count, int window, const double* y, int yCount)
{
    const bool indexAsY = !y || yCount <= 0;
    const int m = indexAsY ? count : std::min(count, yCount);
    std::fill(items + std::max(m, 0), items + count, kNoValue);
    if (window <= 1) {
        std::fill(items, items + m, 1.0);
        return;
    }
    if (windowNeverFills(items, m, window)) return;

    struct Pair {
        double x, y;
    };
    std::vector<Pair> ring(static_cast<std::size_t>(window));
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    const double n = window;
    int pos = 0, seen = 0;
    for (int i = 0; i < m; ++i) {
        const double xv = items[i];
        const double yv = indexAsY ? i : y[i];
        if (!isValidItem(xv) || !isValidItem(yv)) {
            items[i] = kNoValue;
            continue;
        }
        sx += xv, sy += yv, sxx += xv * xv, syy += yv * yv, sxy += xv * yv;
        ring[static_cast<std::size_t>(pos)] = {xv, yv};
        if (++pos == window) pos = 0;
        if (seen < window) ++seen;
        if (seen < window) {
            items[i] = kNoValue;
            continue;
        }
        // A window in which one series is constant has no correlation.
        const double denominator = (n * syy - sy * sy) * (n * sxx - sx * sx);
        const double r = (n * sxy - sy * sx) / std::sqrt(denominator);
        items[i] = denominator > 0 && std::isfinite(r) ? r : kNoValue;
        const Pair& oldest = ring[static_cast<std::size_t>(pos)];
        sx -= oldest.x, sy -= oldest.y, sxx -= oldest.x * oldest.x, syy -= oldest.y * oldest.y,
            sxy -= oldest.x * oldest.y;
    }
}

}  // namespace pv

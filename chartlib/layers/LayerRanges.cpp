// The value ranges a layer reports for auto-scaling: folds over the x
// values and over the y values with the stacking and percentage rules.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "chartlib/engine/VectorClones.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv {

double foldNeutral(ValueFold f)
{
    return f == ValueFold::Min || f == ValueFold::MinPositive ? kNoValue : -kNoValue;
}

double foldValue(ValueFold f, double r, double v)
{
    if (v == kNoValue) return r;
    switch (f) {
    case ValueFold::Min: return std::min(r, v);
    case ValueFold::Max: return std::max(r, v);
    case ValueFold::MinPositive: return v > 0 && v < r ? v : r;
    case ValueFold::MaxNegative: return v < 0 && v > r ? v : r;
    }
    return r;
}

namespace {

// Partial folds side by side, so that no value waits for the comparison
// before it. Every fold here picks one of its values, so the order of
// picking changes nothing but the sign of a zero among zeros, which a
// single scan then settles.
constexpr std::size_t kPartials = 4;

template <ValueFold F>
double combined(const double (&partial)[kPartials])
{
    return foldValue(F, foldValue(F, partial[0], partial[1]), foldValue(F, partial[2], partial[3]));
}

template <ValueFold F>
double scan(double r, const std::vector<double>& values)
{
    for (double v : values) r = foldValue(F, r, v);
    return r;
}

// The fold over the values, from its neutral value.
template <ValueFold F>
double foldEach(const std::vector<double>& values)
{
    const std::size_t n = values.size(), whole = n / kPartials * kPartials;
    double partial[kPartials];
    std::fill(std::begin(partial), std::end(partial), foldNeutral(F));
    for (std::size_t i = 0; i < whole; i += kPartials)
        for (std::size_t k = 0; k < kPartials; ++k) partial[k] = foldValue(F, partial[k], values[i + k]);
    for (std::size_t i = whole; i < n; ++i) partial[0] = foldValue(F, partial[0], values[i]);
    const double folded = combined<F>(partial);
    return folded != 0 ? folded : scan<F>(foldNeutral(F), values);
}

}  // namespace

PV_VECTOR_CLONES
void foldMinMax(const double* values, std::size_t n, double& lowest, double& highest)
{
    // Partials in a few vectors of four, so that no vector waits for the one
    // before, and foldValue() as selects.
    constexpr std::size_t kLanes = 4, kVectors = 4, kStep = kLanes * kVectors;
    typedef double Partials __attribute__((vector_size(kLanes * sizeof(double))));
    const std::size_t whole = n / kStep * kStep;
    Partials lows[kVectors], highs[kVectors];
    for (std::size_t u = 0; u < kVectors; ++u) {
        lows[u] = Partials{} + foldNeutral(ValueFold::Min);
        highs[u] = Partials{} + foldNeutral(ValueFold::Max);
    }
    for (std::size_t i = 0; i < whole; i += kStep)
        for (std::size_t u = 0; u < kVectors; ++u) {
            Partials v;
            std::memcpy(&v, values + i + u * kLanes, sizeof v);
            const auto there = v != kNoValue;
            lows[u] = (there & (v < lows[u])) ? v : lows[u];
            highs[u] = (there & (v > highs[u])) ? v : highs[u];
        }
    lowest = foldNeutral(ValueFold::Min);
    highest = foldNeutral(ValueFold::Max);
    for (std::size_t u = 0; u < kVectors; ++u)
        for (std::size_t k = 0; k < kLanes; ++k) {
            lowest = foldValue(ValueFold::Min, lowest, lows[u][k]);
            highest = foldValue(ValueFold::Max, highest, highs[u][k]);
        }
    for (std::size_t i = whole; i < n; ++i) {
        lowest = foldValue(ValueFold::Min, lowest, values[i]);
        highest = foldValue(ValueFold::Max, highest, values[i]);
    }
    // A zero among zeros is the first one, as a scan in order finds it.
    if (lowest == 0) {
        lowest = foldNeutral(ValueFold::Min);
        for (std::size_t i = 0; i < n; ++i) lowest = foldValue(ValueFold::Min, lowest, values[i]);
    }
    if (highest == 0) {
        highest = foldNeutral(ValueFold::Max);
        for (std::size_t i = 0; i < n; ++i) highest = foldValue(ValueFold::Max, highest, values[i]);
    }
}

namespace {

// The fold over the values, from its neutral value.
double foldOf(ValueFold f, const std::vector<double>& values)
{
    switch (f) {
    case ValueFold::Min: return foldEach<ValueFold::Min>(values);
    case ValueFold::Max: return foldEach<ValueFold::Max>(values);
    case ValueFold::MinPositive: return foldEach<ValueFold::MinPositive>(values);
    case ValueFold::MaxNegative: return foldEach<ValueFold::MaxNegative>(values);
    }
    return foldNeutral(f);
}

// Whether foldValue() of a value that is there picks it, for one fold, of
// a value or of each lane of a vector. Every comparison is made whatever
// the others give: a comparison made only on some condition keeps a loop
// off vectors. The answer goes out by reference: a vector passed by value
// would pass differently in each instruction set's build.
template <ValueFold F, class T, class Mask>
[[gnu::always_inline]] inline void picks(const T& r, const T& v, Mask& out)
{
    if constexpr (F == ValueFold::Min) out = v < r;
    else if constexpr (F == ValueFold::Max) out = v > r;
    else if constexpr (F == ValueFold::MinPositive) out = (v > 0) & (v < r);
    else out = (v < 0) & (v > r);
}

// Takes one value of an item (or a vector of items) into its two folds and
// its positive and negative heights. Without branches, so that loops run
// on vectors: a missing value picks nothing and adds +0, which changes no
// sum (a sum of this sign is never -0). The two signs are tested apart (NaN
// counting as negative): one test taken both ways turns back into a branch.
template <ValueFold A, ValueFold B, class T>
[[gnu::always_inline]] inline void takeValue(const T& x, T& foldA, T& foldB, T& positive, T& negative)
{
    const auto there = x != kNoValue;
    const auto up = x >= 0;
    const auto down = (x < 0) | (x != x);
    decltype(x < x) pickA, pickB;
    picks<A>(foldA, x, pickA);
    picks<B>(foldB, x, pickB);
    foldA = (there & pickA) ? x : foldA;
    foldB = (there & pickB) ? x : foldB;
    positive += (there & up) ? x : T{};
    negative += (there & down) ? x : T{};
}

// Takes a data set's values of a block into each item's two folds and its
// positive and negative heights.
template <ValueFold A, ValueFold B>
[[gnu::always_inline]] inline void addValues(const double* values, int count, double* foldsA, double* foldsB,
                                             double* positives, double* negatives)
{
    for (int k = 0; k < count; ++k) {
        double a = foldsA[k], b = foldsB[k], positive = positives[k], negative = negatives[k];
        takeValue<A, B>(values[k], a, b, positive, negative);
        foldsA[k] = a;
        foldsB[k] = b;
        positives[k] = positive;
        negatives[k] = negative;
    }
}

// addValues() for the lowest and highest ends, the fold every layout asks for.
PV_VECTOR_CLONES
void addEnds(const double* values, int count, double* lows, double* highs, double* positives, double* negatives)
{
    addValues<ValueFold::Min, ValueFold::Max>(values, count, lows, highs, positives, negatives);
}

// Widens the lowest and highest ends kept for one position (or a vector
// of them) by an item's folds and heights, once both ends hold a value.
// From then on this stacking rule picks the same values as folding, in any
// order, every item's own fold, its positive height and its negative
// height (lowest: only a height below 0; highest: only one above 0 and not
// the missing-value mark): a height the rule passes over for the sign of
// the end so far could never move that end. So each position keeps its own
// ends, and loops run on vectors: every comparison is made whatever the
// others give. Only ends of 0 may differ (+0 or -0 by order).
template <class T>
[[gnu::always_inline]] inline void widenEnd(const T& low, const T& high, const T& positive, const T& negative,
                                            T& lowest, T& highest)
{
    T l = lowest;
    l = low < l ? low : l;
    l = positive < l ? positive : l;
    lowest = ((negative < 0) & (negative < l)) ? negative : l;
    T h = highest;
    h = high > h ? high : h;
    h = ((positive > 0) & (positive != kNoValue) & (positive > h)) ? positive : h;
    highest = negative > h ? negative : h;
}

// widenEnd() at each position of the block by the items of a block.
PV_VECTOR_CLONES
void widenEnds(const double* lows, const double* highs, const double* positives, const double* negatives, int m,
               double* lowest, double* highest)
{
    for (int k = 0; k < m; ++k) widenEnd(lows[k], highs[k], positives[k], negatives[k], lowest[k], highest[k]);
}

// widenEnds() of the items [from, to) straight from the values, every data
// set of every group read in one pass: columns holds each group's data
// sets' values one group after the other, group g's ending before
// groupEnds[g], every one with a value (or the missing mark) for each
// item. The ends are kept per lane of a vector, as widenEnds() keeps them
// per position, and folded into lowest and highest at the end.
PV_VECTOR_CLONES
void widenStackEnds(const double* const* columns, const std::size_t* groupEnds, std::size_t groupCount,
                    std::size_t from, std::size_t to, double& lowest, double& highest)
{
    constexpr std::size_t kLanes = 4;
    typedef double Lanes __attribute__((vector_size(kLanes * sizeof(double))));
    // One item's stack, or a vector of one in each lane.
    const auto widen = [&](std::size_t k, auto& low, auto& high) {
        using T = std::remove_reference_t<decltype(low)>;
        for (std::size_t g = 0, d = 0; g < groupCount; ++g) {
            T groupLow = T{} + foldNeutral(ValueFold::Min), groupHigh = T{} + foldNeutral(ValueFold::Max);
            T positive = T{}, negative = T{};
            for (; d < groupEnds[g]; ++d) {
                T x;
                std::memcpy(&x, columns[d] + k, sizeof x);
                takeValue<ValueFold::Min, ValueFold::Max>(x, groupLow, groupHigh, positive, negative);
            }
            widenEnd(groupLow, groupHigh, positive, negative, low, high);
        }
    };
    Lanes lows = Lanes{} + lowest, highs = Lanes{} + highest;
    std::size_t k = from;
    for (; k + kLanes <= to; k += kLanes) widen(k, lows, highs);
    for (; k < to; ++k) widen(k, lowest, highest);
    for (std::size_t l = 0; l < kLanes; ++l) {
        lowest = foldValue(ValueFold::Min, lowest, lows[l]);
        highest = foldValue(ValueFold::Max, highest, highs[l]);
    }
}

// Two folds over every value of the groups' data sets and, item by item,
// each group's positive and negative stack heights: the layout asks for a
// pair (lowest and highest, or the ends nearest 0 on a log scale), and a
// long series is read from memory once for both. A block of items at a
// time, each group's folds and heights are first found for every item of
// the block in plain loops over the values, then taken in item by item,
// group by group, as the stacking rule needs.
template <ValueFold A, ValueFold B>
std::array<double, 2> foldStacks(const std::vector<std::unique_ptr<DataSetImpl>>& dataSets, const ItemHolders& holders,
                                 const std::vector<std::pair<int, int>>& groups, int itemCount, bool inOrder = false)
{
    constexpr std::size_t kBlock = 256;
    const double neutralA = foldNeutral(A), neutralB = foldNeutral(B);
    const std::size_t groupCount = groups.size();
    std::vector<double> buffer(4 * groupCount * kBlock);
    double* const foldsA = buffer.data();
    double* const foldsB = foldsA + groupCount * kBlock;
    double* const positives = foldsB + groupCount * kBlock;
    double* const negatives = positives + groupCount * kBlock;
    double a = neutralA, b = neutralB;
    // The ends kept per position once they are folded out of order.
    std::vector<double> lowEnds, highEnds;
    // The data sets' values, group by group, and the items all of them hold.
    std::vector<const double*> columns;
    std::vector<std::size_t> groupEnds;
    int held = itemCount;
    for (const auto& [from, to] : groups) {
        for (int d = from; d < to; ++d) {
            const DataSetImpl& ds = *dataSets[static_cast<std::size_t>(d)];
            columns.push_back(ds.values().data());
            // Values stored from a later item leave the first items without.
            held = std::min(held, ds.firstItem() == 0 ? static_cast<int>(ds.values().size()) : 0);
        }
        groupEnds.push_back(columns.size());
    }
    for (int start = 0, m; start < itemCount; start += m) {
        if constexpr (A == ValueFold::Min && B == ValueFold::Max) {
            // Once both ends hold a value, the items every data set holds
            // are folded out of order in one pass.
            if (!inOrder && a != neutralA && b != neutralB && start < held) {
                widenStackEnds(columns.data(), groupEnds.data(), groupCount, static_cast<std::size_t>(start),
                               static_cast<std::size_t>(held), a, b);
                m = held - start;
                continue;
            }
        }
        m = std::min(static_cast<int>(kBlock), itemCount - start);
        for (std::size_t g = 0; g < groupCount; ++g) {
            double* foldA = foldsA + g * kBlock;
            double* foldB = foldsB + g * kBlock;
            double* pos = positives + g * kBlock;
            double* neg = negatives + g * kBlock;
            std::fill_n(foldA, m, neutralA);
            std::fill_n(foldB, m, neutralB);
            std::fill_n(pos, m, 0.0);
            std::fill_n(neg, m, 0.0);
            // Each data set adds the block's items it stores.
            holders.forEachIn(groups[g].first, groups[g].second, start, start + m, [&](int d) {
                const DataSetImpl& ds = *dataSets[static_cast<std::size_t>(d)];
                const int first = ds.firstItem();
                const int from = std::max(first, start);
                const int to = static_cast<int>(
                    std::min(first + static_cast<long long>(ds.values().size()), 0LL + start + m));
                if (from >= to) return;
                const double* v = ds.values().data() + (from - first);
                const int k = from - start;
                if constexpr (A == ValueFold::Min && B == ValueFold::Max)
                    addEnds(v, to - from, foldA + k, foldB + k, pos + k, neg + k);
                else
                    addValues<A, B>(v, to - from, foldA + k, foldB + k, pos + k, neg + k);
            });
        }
        if constexpr (A == ValueFold::Min && B == ValueFold::Max) {
            if (!inOrder && a != neutralA && b != neutralB) {
                if (lowEnds.empty()) lowEnds.assign(kBlock, a), highEnds.assign(kBlock, b);
                for (std::size_t at = 0; at < groupCount * kBlock; at += kBlock)
                    widenEnds(foldsA + at, foldsB + at, positives + at, negatives + at, m, lowEnds.data(),
                              highEnds.data());
                continue;
            }
        }
        for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) {
            for (std::size_t at = k; at < groupCount * kBlock; at += kBlock) {
                // Folding an item's fold is folding its values one by one:
                // each fold picks one of its values.
                a = foldValue(A, a, foldsA[at]);
                if (a != neutralA) {
                    if (a > 0) a = foldValue(A, a, positives[at]);
                    if (a < 0) a = foldValue(A, a, negatives[at]);
                }
                b = foldValue(B, b, foldsB[at]);
                if (b != neutralB) {
                    if (b > 0) b = foldValue(B, b, positives[at]);
                    if (b < 0) b = foldValue(B, b, negatives[at]);
                }
            }
        }
    }
    for (std::size_t k = 0; k < lowEnds.size(); ++k) {
        a = foldValue(A, a, lowEnds[k]);
        b = foldValue(B, b, highEnds[k]);
    }
    if constexpr (A == ValueFold::Min && B == ValueFold::Max) {
        // An end of 0 takes the sign of the first zero met in order.
        if (!inOrder && (a == 0 || b == 0)) return foldStacks<A, B>(dataSets, holders, groups, itemCount, true);
    }
    return {a, b};
}

}  // namespace

double LayerImpl::reduceXValues(ValueFold f)
{
    double r = foldNeutral(f);
    // Folding r with the values' own fold is folding r over them: each
    // fold picks one of its values.
    if (!xData_.empty()) {
        if (xDataRangeKnown_ && (f == ValueFold::Min || f == ValueFold::Max))
            return foldValue(f, r, xDataRange_[f == ValueFold::Min ? 0 : 1]);
        return foldValue(f, r, foldOf(f, xData_));
    }
    if (xMin_ != kNoValue && xMax_ != kNoValue) return foldValue(f, foldValue(f, r, xMin_), xMax_);
    if (itemCount_ < 1) return r;
    return foldValue(f, foldValue(f, r, 0), itemCount_ - 1);
}

double DataSetImpl::fold(int f) const
{
    static_assert(static_cast<int>(ValueFold::Min) == 0 && static_cast<int>(ValueFold::Max) == 1);
    if (f < 0 || f > 3) return 0;
    if (!(foldsKnown_ >> f & 1)) {
        if (f <= static_cast<int>(ValueFold::Max)) {
            foldMinMax(values_.data(), values_.size(), folds_[0], folds_[1]);
            foldsKnown_ |= 3;
        } else {
            folds_[f] = foldOf(static_cast<ValueFold>(f), values_);
            foldsKnown_ |= 1u << f;
        }
    }
    return folds_[f];
}

bool DataSetImpl::missesAfterFirstValue() const
{
    if (!(foldsKnown_ >> 4 & 1)) {
        const std::size_t n = values_.size();
        std::size_t i = 0;
        while (i < n && values_[i] == kNoValue) ++i;
        const bool anyValue = i < n;
        while (i < n && values_[i] != kNoValue) ++i;
        // Items past the stored values have none.
        missesAfterValue_ = i < n || (anyValue && firstItem_ + static_cast<long long>(n) < count_);
        foldsKnown_ |= 1u << 4;
    }
    return missesAfterValue_;
}

bool LayerImpl::groupCountsForAxis(int g, Axis* axis) const
{
    const int first = firstDataSetOfGroup(g);
    return first < dataSetCount() && resolveYAxis(dataSets_[static_cast<std::size_t>(first)]->yAxis()) == axis;
}

double LayerImpl::reduceYValues(Axis* axis, ValueFold f)
{
    axis = resolveYAxis(axis);
    const double neutral = foldNeutral(f);
    double r = neutral;
    if (dataCombineMethod_ == kStack) {
        // Each group on this axis (its first data set decides) is stacked
        // on its own: the range covers every single value and each group's
        // positive and negative stack heights.
        std::vector<std::pair<int, int>> groups;
        for (int g = 0; g < dataGroupCount(); ++g)
            if (groupCountsForAxis(g, axis)) groups.emplace_back(firstDataSetOfGroup(g), endOfGroup(g));
        if (groups.empty()) return r;  // nothing stacked on this axis
        std::vector<std::uint64_t> stamps;
        for (const auto& [from, to] : groups)
            for (int d = from; d < to; ++d) stamps.push_back(dataSets_[static_cast<std::size_t>(d)]->stamp());
        StackedRange& kept = stackedRange_;
        if (kept.axis != axis || kept.itemCount != itemCount_ || kept.groups != groups || kept.stamps != stamps)
            kept = {axis, itemCount_, std::move(groups), std::move(stamps)};
        const auto slot = static_cast<std::size_t>(f);
        if (!kept.known[slot]) {
            const bool ends = f == ValueFold::Min || f == ValueFold::Max;
            const std::array<double, 2> pair =
                ends ? foldStacks<ValueFold::Min, ValueFold::Max>(dataSets_, itemHolders(), kept.groups, itemCount_)
                     : foldStacks<ValueFold::MinPositive, ValueFold::MaxNegative>(dataSets_, itemHolders(), kept.groups,
                                                                                  itemCount_);
            const std::size_t first = ends ? 0 : 2;
            kept.folds[first] = pair[0];
            kept.folds[first + 1] = pair[1];
            kept.known[first] = kept.known[first + 1] = true;
        }
        return kept.folds[slot];
    }
    if (isPercentageAxis(axis)) return foldValue(f, foldValue(f, r, 0), 100);
    for (const auto& ds : dataSets_) {
        if (resolveYAxis(ds->yAxis()) != axis) continue;
        r = foldValue(f, r, ds->fold(static_cast<int>(f)));
    }
    return r;
}

bool LayerImpl::isPercentageAxis(Axis* axis)
{
    if (dataCombineMethod_ != kPercentage || dataSets_.empty()) return false;
    axis = resolveYAxis(axis);
    for (int g = 0; g < dataGroupCount(); ++g)
        if (groupCountsForAxis(g, axis)) return true;
    return false;
}

double LayerImpl::getMinPositiveX()
{
    const double r = reduceXValues(ValueFold::MinPositive);
    return r <= 0 ? kNoValue : r;
}

double LayerImpl::getMaxNegativeX()
{
    const double r = reduceXValues(ValueFold::MaxNegative);
    return r >= 0 ? -kNoValue : r;
}

double LayerImpl::getMinPositiveY(Axis* axis)
{
    const double r = reduceYValues(axis, ValueFold::MinPositive);
    return r <= 0 ? kNoValue : r;
}

double LayerImpl::getMaxNegativeY(Axis* axis)
{
    const double r = reduceYValues(axis, ValueFold::MaxNegative);
    return r >= 0 ? -kNoValue : r;
}

}  // namespace pv

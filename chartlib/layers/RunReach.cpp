#include "chartlib/layers/RunReach.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/FirstEqual.h"

namespace pv {

namespace {

// Independent lanes so that the loop runs several values at a time.
constexpr int kReachLanes = 8;

// Takes lanes found apart into high and low.
void foldLanes(const double* highs, const double* lows, int lanes, double& high, double& low)
{
    for (int j = 0; j < lanes; ++j) {
        high = highs[j] > high ? highs[j] : high;
        low = lows[j] < low ? lows[j] : low;
    }
}

// Folds the leading values of v, kReachLanes at a time, into high and low;
// returns how many it took. maxpd and minpd keep their second operand
// unless the first is greater or less: the scalar comparisons, NaN
// included.
int foldVectors(const double* v, int count, double& high, double& low)
{
    int k = 0;
#if defined(__SSE2__)
    __m128d highs[kReachLanes / 2], lows[kReachLanes / 2];
    for (int j = 0; j < kReachLanes / 2; ++j) highs[j] = _mm_set1_pd(-kNoValue), lows[j] = _mm_set1_pd(kNoValue);
    for (; k + kReachLanes <= count; k += kReachLanes)
        for (int j = 0; j < kReachLanes / 2; ++j) {
            const __m128d x = _mm_loadu_pd(v + k + 2 * j);
            highs[j] = _mm_max_pd(x, highs[j]);
            lows[j] = _mm_min_pd(x, lows[j]);
        }
    double h[kReachLanes], l[kReachLanes];
    for (int j = 0; j < kReachLanes / 2; ++j) _mm_storeu_pd(h + 2 * j, highs[j]), _mm_storeu_pd(l + 2 * j, lows[j]);
    foldLanes(h, l, kReachLanes, high, low);
#endif
    return k;
}

#if defined(__x86_64__) && defined(__GNUC__)
// foldVectors() twice as wide where the processor has it: the pass over
// every value of every data set is most of what a crowded layer costs.
constexpr int kWideLanes = 2 * kReachLanes;

__attribute__((target("avx2"))) int foldWideVectors(const double* v, int count, double& high, double& low)
{
    int k = 0;
    __m256d highs[kWideLanes / 4], lows[kWideLanes / 4];
    for (int j = 0; j < kWideLanes / 4; ++j) highs[j] = _mm256_set1_pd(-kNoValue), lows[j] = _mm256_set1_pd(kNoValue);
    for (; k + kWideLanes <= count; k += kWideLanes)
        for (int j = 0; j < kWideLanes / 4; ++j) {
            const __m256d x = _mm256_loadu_pd(v + k + 4 * j);
            highs[j] = _mm256_max_pd(x, highs[j]);
            lows[j] = _mm256_min_pd(x, lows[j]);
        }
    double h[kWideLanes], l[kWideLanes];
    for (int j = 0; j < kWideLanes / 4; ++j) _mm256_storeu_pd(h + 4 * j, highs[j]), _mm256_storeu_pd(l + 4 * j, lows[j]);
    foldLanes(h, l, kWideLanes, high, low);
    return k;
}

bool wideVectors()
{
    static const bool wide = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return wide;
}
#endif

// The highest and lowest of count values, a no-value in them counting for
// nothing; NaN never compares greater or less. A no-value lies above every
// other low, so the low takes values as they come. So does a first pass
// for the high: only where it lands on the no-value itself is the pass made
// again without them.
void boundsOf(const double* v, int count, double& high, double& low)
{
    high = -kNoValue;
    low = kNoValue;
#if defined(__x86_64__) && defined(__GNUC__)
    int k = wideVectors() ? foldWideVectors(v, count, high, low) : foldVectors(v, count, high, low);
#else
    int k = foldVectors(v, count, high, low);
#endif
    for (; k < count; ++k) {
        high = v[k] > high ? v[k] : high;
        low = v[k] < low ? v[k] : low;
    }
    if (high != kNoValue) return;
    high = -kNoValue;
    for (k = 0; k < count; ++k) {
        const double h = v[k] == kNoValue ? -kNoValue : v[k];
        high = h > high ? h : high;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// How high and low each piece of kPiece items from item first on reaches
// over the data sets, in lanes, a no-value counting as any other value.
// Each piece takes all data sets in turn, so that memory streams them side
// by side instead of one after another.
__attribute__((target("avx2"))) void wideJointPiecesOf(const double* const* values, int sets, int first, int count,
                                                      double* highs, double* lows)
{
    constexpr int kStep = 16;
    for (int at = 0, p = 0; at < count; at += RunReach::kPiece, ++p) {
        const int n = std::min(RunReach::kPiece, count - at), whole = n / kStep * kStep;
        __m256d h[4], l[4];
        for (int j = 0; j < 4; ++j) h[j] = _mm256_set1_pd(-kNoValue), l[j] = _mm256_set1_pd(kNoValue);
        for (int i = 0; i < sets; ++i) {
            const double* w = values[i] + first + at;
            for (int k = 0; k < whole; k += kStep)
                for (int j = 0; j < 4; ++j) {
                    const __m256d x = _mm256_loadu_pd(w + k + 4 * j);
                    h[j] = _mm256_max_pd(x, h[j]);
                    l[j] = _mm256_min_pd(x, l[j]);
                }
        }
        double hs[4], ls[4];
        _mm256_storeu_pd(hs, _mm256_max_pd(_mm256_max_pd(h[0], h[1]), _mm256_max_pd(h[2], h[3])));
        _mm256_storeu_pd(ls, _mm256_min_pd(_mm256_min_pd(l[0], l[1]), _mm256_min_pd(l[2], l[3])));
        double high = -kNoValue, low = kNoValue;
        foldLanes(hs, ls, 4, high, low);
        for (int i = 0; i < sets; ++i) {
            const double* w = values[i] + first + at;
            for (int k = whole; k < n; ++k) {
                high = w[k] > high ? w[k] : high;
                low = w[k] < low ? w[k] : low;
            }
        }
        highs[p] = high;
        lows[p] = low;
    }
}
#endif

// As in boundsOf(): a piece's high on the no-value is found again without
// them, over the data sets' items from first on.
void dropNoValueHighs(const double* const* values, int sets, int first, int count, double* highs)
{
    for (int at = 0, p = 0; at < count; at += RunReach::kPiece, ++p) {
        if (highs[p] != kNoValue) continue;
        highs[p] = -kNoValue;
        for (int i = 0; i < sets; ++i)
            for (int k = first + at, end = first + std::min(count, at + RunReach::kPiece); k < end; ++k) {
                const double h = values[i][k] == kNoValue ? -kNoValue : values[i][k];
                highs[p] = h > highs[p] ? h : highs[p];
            }
    }
}

// The highest and lowest value of each piece of kPiece values of v (the
// last may be shorter), a no-value counting for nothing. Folded in lanes
// where the processor has them: the pieces come with the pass over every
// value, at the cost of one fold of the lanes per piece.
void piecesOf(const double* v, int count, double* highs, double* lows)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (wideVectors()) {
        wideJointPiecesOf(&v, 1, 0, count, highs, lows);
        dropNoValueHighs(&v, 1, 0, count, highs);
        return;
    }
#endif
    for (int at = 0, p = 0; at < count; at += RunReach::kPiece, ++p)
        boundsOf(v + at, std::min(RunReach::kPiece, count - at), highs[p], lows[p]);
}

// The first item from first on where a data set holds target, each data
// set holding items first .. end - 1: only the first piece whose bound is
// target is looked through, item by item; end if none holds it.
int firstHolding(const std::vector<const double*>& values, int first, int end, const double* pieceBounds,
                 double target)
{
    for (int at = first, p = 0; at < end; at += RunReach::kPiece, ++p) {
        if (pieceBounds[p] != target) continue;
        for (int k = at, stop = std::min(end, at + RunReach::kPiece); k < stop; ++k)
            for (const double* v : values)
                if (v[k] == target) return k;
    }
    return end;
}

// Widens each of count items' reach (highs, lows) by its value in one data
// set, a no-value leaving it as it was. Free of branches and aliasing so
// that it runs several items at a time: the pass reads every value of
// every data set.
void foldItemReach(const double* __restrict values, double* __restrict highs, double* __restrict lows, int count)
{
    for (int k = 0; k < count; ++k) {
        const double v = values[k];
        const bool none = v == kNoValue;
        const double high = none ? -kNoValue : v, low = none ? kNoValue : v;
        highs[k] = highs[k] < high ? high : highs[k];
        lows[k] = low < lows[k] ? low : lows[k];
    }
}

}  // namespace

RunReach::RunReach(std::vector<const double*> values, std::vector<int> lengths)
    : values_(std::move(values)),
      lengths_(std::move(lengths)),
      blocks_(values_.size(), nullptr),
      highs_(values_.size()),
      lows_(values_.size())
{
}

RunReach::RunReach(std::vector<const double*> values, std::vector<int> lengths, std::vector<const BlockReach*> blocks)
    : RunReach(std::move(values), std::move(lengths))
{
    // Only blocks that match their data set's values stand in for them.
    for (size_t i = 0; i < blocks.size() && i < values_.size(); ++i) {
        const size_t count = static_cast<size_t>((lengths_[i] + BlockReach::kItems - 1) / BlockReach::kItems);
        if (blocks[i] != nullptr && blocks[i]->highs.size() == count && blocks[i]->lows.size() == count)
            blocks_[i] = blocks[i];
    }
}

void RunReach::itemReach(int first, int count, double* highs, double* lows) const
{
    std::fill_n(highs, count, -kNoValue);
    std::fill_n(lows, count, kNoValue);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const int end = std::min(count, lengths_[i] - first);
        if (end > 0) foldItemReach(values_[i] + first, highs, lows, end);
    }
}

void RunReach::boundSet(size_t i, int first, int stop)
{
    constexpr int kItems = BlockReach::kItems;
    const BlockReach* blocks = blocks_[i];
    const int from = (first + kItems - 1) / kItems, to = stop / kItems;  // the blocks inside
    if (blocks == nullptr || from >= to) {
        boundsOf(values_[i] + first, stop - first, highs_[i], lows_[i]);
        return;
    }
    double h, l;
    boundsOf(values_[i] + first, from * kItems - first, highs_[i], lows_[i]);
    for (int b = from; b < to; ++b) {
        h = blocks->highs[static_cast<size_t>(b)], l = blocks->lows[static_cast<size_t>(b)];
        highs_[i] = h > highs_[i] ? h : highs_[i];
        lows_[i] = l < lows_[i] ? l : lows_[i];
    }
    boundsOf(values_[i] + to * kItems, stop - to * kItems, h, l);
    highs_[i] = h > highs_[i] ? h : highs_[i];
    lows_[i] = l < lows_[i] ? l : lows_[i];
}

int RunReach::firstOfSet(size_t i, int from, int end, double target, bool high) const
{
    constexpr int kItems = BlockReach::kItems;
    const BlockReach* blocks = blocks_[i];
    const double* v = values_[i];
    if (blocks == nullptr) return firstEqual(v, from, end, target);
    // Of the blocks inside, the first reaching target holds the item: none
    // before it reaches so far, and target is one of the stretch's values.
    const std::vector<double>& bounds = high ? blocks->highs : blocks->lows;
    int k = std::min(end, (from + kItems - 1) / kItems * kItems);
    const int head = firstEqual(v, from, k, target);
    if (head < k) return head;
    for (; k + kItems <= end; k += kItems) {
        if (bounds[static_cast<size_t>(k / kItems)] != target) continue;
        const int at = firstEqual(v, k, k + kItems, target);
        if (at < k + kItems) return at;
    }
    return firstEqual(v, k, end, target);
}

void RunReach::bound(int first, int end)
{
    high = -kNoValue;
    low = kNoValue;
    const size_t sets = values_.size();
    for (size_t i = 0; i < sets; ++i) {
        const int stop = std::min(end, lengths_[i]);
        highs_[i] = -kNoValue;
        lows_[i] = kNoValue;
        if (stop > first) boundSet(i, first, stop);
        high = highs_[i] > high ? highs_[i] : high;
        low = lows_[i] < low ? lows_[i] : low;
    }
}

void RunReach::find(int first, int end, double* pieceHighs, double* pieceLows)
{
    const int pieces = (end - first + kPiece - 1) / kPiece;
#if defined(__x86_64__) && defined(__GNUC__)
    if (wideVectors() && std::all_of(lengths_.begin(), lengths_.end(), [end](int n) { return n >= end; })) {
        findJointly(first, end, pieceHighs, pieceLows);
        return;
    }
#endif
    std::fill_n(pieceHighs, pieces, -kNoValue);
    std::fill_n(pieceLows, pieces, kNoValue);
    pieceHighs_.resize(static_cast<size_t>(pieces));
    pieceLows_.resize(static_cast<size_t>(pieces));
    high = -kNoValue;
    low = kNoValue;
    for (size_t i = 0; i < values_.size(); ++i) {
        const int stop = std::min(end, lengths_[i]);
        highs_[i] = -kNoValue;
        lows_[i] = kNoValue;
        if (stop <= first) continue;
        piecesOf(values_[i] + first, stop - first, pieceHighs_.data(), pieceLows_.data());
        for (int p = 0; p < (stop - first + kPiece - 1) / kPiece; ++p) {
            const double h = pieceHighs_[static_cast<size_t>(p)], l = pieceLows_[static_cast<size_t>(p)];
            pieceHighs[p] = h > pieceHighs[p] ? h : pieceHighs[p];
            pieceLows[p] = l < pieceLows[p] ? l : pieceLows[p];
            highs_[i] = h > highs_[i] ? h : highs_[i];
            lows_[i] = l < lows_[i] ? l : lows_[i];
        }
        high = highs_[i] > high ? highs_[i] : high;
        low = lows_[i] < low ? lows_[i] : low;
    }
    findHolders(first, end);
}

void RunReach::findJointly(int first, int end, double* pieceHighs, double* pieceLows)
{
#if defined(__x86_64__) && defined(__GNUC__)
    const int pieces = (end - first + kPiece - 1) / kPiece;
    wideJointPiecesOf(values_.data(), static_cast<int>(values_.size()), first, end - first, pieceHighs, pieceLows);
    high = -kNoValue;
    low = kNoValue;
    dropNoValueHighs(values_.data(), static_cast<int>(values_.size()), first, end - first, pieceHighs);
    for (int p = 0; p < pieces; ++p) {
        high = pieceHighs[p] > high ? pieceHighs[p] : high;
        low = pieceLows[p] < low ? pieceLows[p] : low;
    }
    // Where nothing reaches beyond the no-value bounds every item reaches
    // them, the first included.
    highest = high == -kNoValue ? first : firstHolding(values_, first, end, pieceHighs, high);
    lowest = low == kNoValue ? first : firstHolding(values_, first, end, pieceLows, low);
#else
    (void)first, (void)end, (void)pieceHighs, (void)pieceLows;
#endif
}

void RunReach::find(int first, int end)
{
    bound(first, end);
    findHolders(first, end);
}

void RunReach::findHolders(int first, int end)
{
    const size_t sets = values_.size();
    // Where nothing reaches beyond the no-value bounds every item reaches
    // them, the first included.
    highest = high == -kNoValue ? first : end;
    lowest = low == kNoValue ? first : end;
    for (size_t i = 0; i < sets; ++i) {
        if (highs_[i] == high && highest > first)
            highest = firstOfSet(i, first, std::min(highest, lengths_[i]), high, true);
        if (lows_[i] == low && lowest > first)
            lowest = firstOfSet(i, first, std::min(lowest, lengths_[i]), low, false);
    }
}

}  // namespace pv

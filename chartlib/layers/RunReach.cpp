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

namespace pv {

namespace {

// Independent lanes so that the loop runs several values at a time.
constexpr int kLanes = 8;

// Takes lanes found apart into high and low.
void foldLanes(const double* highs, const double* lows, int lanes, double& high, double& low)
{
    for (int j = 0; j < lanes; ++j) {
        high = highs[j] > high ? highs[j] : high;
        low = lows[j] < low ? lows[j] : low;
    }
}

// Folds the leading values of v, kLanes at a time, into high and low;
// returns how many it took. maxpd and minpd keep their second operand
// unless the first is greater or less: the scalar comparisons, NaN
// included.
int foldVectors(const double* v, int count, double& high, double& low)
{
    int k = 0;
#if defined(__SSE2__)
    __m128d highs[kLanes / 2], lows[kLanes / 2];
    for (int j = 0; j < kLanes / 2; ++j) highs[j] = _mm_set1_pd(-kNoValue), lows[j] = _mm_set1_pd(kNoValue);
    for (; k + kLanes <= count; k += kLanes)
        for (int j = 0; j < kLanes / 2; ++j) {
            const __m128d x = _mm_loadu_pd(v + k + 2 * j);
            highs[j] = _mm_max_pd(x, highs[j]);
            lows[j] = _mm_min_pd(x, lows[j]);
        }
    double h[kLanes], l[kLanes];
    for (int j = 0; j < kLanes / 2; ++j) _mm_storeu_pd(h + 2 * j, highs[j]), _mm_storeu_pd(l + 2 * j, lows[j]);
    foldLanes(h, l, kLanes, high, low);
#endif
    return k;
}

#if defined(__x86_64__) && defined(__GNUC__)
// foldVectors() twice as wide where the processor has it: the pass over
// every value of every data set is most of what a crowded layer costs.
constexpr int kWideLanes = 2 * kLanes;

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

// The first of v[from] .. v[end - 1] equal to target, or end.
int firstEqual(const double* v, int from, int end, double target)
{
#if defined(__SSE2__)
    const __m128d t = _mm_set1_pd(target);
    for (; from + kLanes <= end; from += kLanes) {
        __m128d any = _mm_cmpeq_pd(_mm_loadu_pd(v + from), t);
        for (int j = 1; j < kLanes / 2; ++j) any = _mm_or_pd(any, _mm_cmpeq_pd(_mm_loadu_pd(v + from + 2 * j), t));
        if (_mm_movemask_pd(any) != 0) break;
    }
#endif
    for (; from < end; ++from)
        if (v[from] == target) return from;
    return end;
}

}  // namespace

RunReach::RunReach(std::vector<const double*> values, std::vector<int> lengths)
    : values_(std::move(values)), lengths_(std::move(lengths)), highs_(values_.size()), lows_(values_.size())
{
}

void RunReach::find(int first, int end)
{
    high = -kNoValue;
    low = kNoValue;
    const size_t sets = values_.size();
    for (size_t i = 0; i < sets; ++i) {
        const int stop = std::min(end, lengths_[i]);
        highs_[i] = -kNoValue;
        lows_[i] = kNoValue;
        if (stop > first) boundsOf(values_[i] + first, stop - first, highs_[i], lows_[i]);
        high = highs_[i] > high ? highs_[i] : high;
        low = lows_[i] < low ? lows_[i] : low;
    }
    // Where nothing reaches beyond the no-value bounds every item reaches
    // them, the first included.
    highest = high == -kNoValue ? first : end;
    lowest = low == kNoValue ? first : end;
    for (size_t i = 0; i < sets; ++i) {
        if (highs_[i] == high && highest > first)
            highest = firstEqual(values_[i], first, std::min(highest, lengths_[i]), high);
        if (lows_[i] == low && lowest > first)
            lowest = firstEqual(values_[i], first, std::min(lowest, lengths_[i]), low);
    }
}

}  // namespace pv

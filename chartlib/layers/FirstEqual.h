#pragma once
// The search that crowded-item reductions use to find which item holds a
// bound they have already worked out: eight values compared at a time,
// since the bound is usually far into the run.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pv {

// The first of v[from] .. v[end - 1] equal to target, or end (always end for
// a NaN target).
inline int firstEqual(const double* v, int from, int end, double target)
{
#if defined(__SSE2__)
    constexpr int kLanes = 8;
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

}  // namespace pv

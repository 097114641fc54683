#include "chartlib/layers/DenseColumnReducerScan.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "chartlib/engine/EngineMath.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace pv::denserun {

namespace {

using Extend = int (*)(const double*, const double*, int, int, Scan&);

// The lane types of one width, in the compiler's portable vector types.
#define PV_DENSE_SCAN_LANES(width)                                                               \
    constexpr int kLanes = width;                                                                \
    typedef double Lanes __attribute__((vector_size(kLanes * sizeof(double))));                  \
    typedef std::int64_t LaneMasks __attribute__((vector_size(kLanes * sizeof(double))));

// Plain x86-64 (SSE2), or whatever the build targets elsewhere.
namespace base {
PV_DENSE_SCAN_LANES(2)
#if defined(__SSE2__)
// The sign bits in one instruction (a cast between vectors of one size
// keeps the bits); lane by lane, the test costs more than the scan.
bool allLanes(LaneMasks m) { return _mm_movemask_pd((__m128d)m) == 0x3; }
bool anyLane(LaneMasks m) { return _mm_movemask_pd((__m128d)m) != 0; }
#else
bool allLanes(LaneMasks m) { return (m[0] & m[1]) != 0; }
bool anyLane(LaneMasks m) { return (m[0] | m[1]) != 0; }
#endif
#include "chartlib/layers/DenseColumnReducerScan.inc"
}  // namespace base

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_DENSE_SCAN_WIDE 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
PV_DENSE_SCAN_LANES(4)
bool allLanes(LaneMasks m) { return _mm256_movemask_pd((__m256d)m) == 0xF; }
bool anyLane(LaneMasks m) { return _mm256_movemask_pd((__m256d)m) != 0; }
#include "chartlib/layers/DenseColumnReducerScan.inc"
}  // namespace avx2
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f")
namespace avx512 {
PV_DENSE_SCAN_LANES(8)
bool allLanes(LaneMasks m)
{
    const __m512i v = (__m512i)m;
    return _mm512_test_epi64_mask(v, v) == 0xFF;
}
bool anyLane(LaneMasks m)
{
    const __m512i v = (__m512i)m;
    return _mm512_test_epi64_mask(v, v) != 0;
}
#include "chartlib/layers/DenseColumnReducerScan.inc"
}  // namespace avx512
#pragma GCC pop_options
#endif
#undef PV_DENSE_SCAN_LANES

Extend scanOf(loops::InstructionSet set)
{
#ifdef PV_DENSE_SCAN_WIDE
    __builtin_cpu_init();
    if (set == loops::InstructionSet::Avx512) return __builtin_cpu_supports("avx512f") ? &avx512::extend : nullptr;
    if (set == loops::InstructionSet::Avx2) return __builtin_cpu_supports("avx2") ? &avx2::extend : nullptr;
#else
    if (set != loops::InstructionSet::Base) return nullptr;
#endif
    return &base::extend;
}

// The widest set the processor has, chosen at the first call.
Extend& current()
{
    static Extend scan = [] {
        for (loops::InstructionSet set : {loops::InstructionSet::Avx512, loops::InstructionSet::Avx2})
            if (const Extend e = scanOf(set)) return e;
        return &base::extend;
    }();
    return scan;
}

}  // namespace

int extend(const double* xs, const double* ys, int k, int count, Scan& s) { return current()(xs, ys, k, count, s); }

bool useInstructionSet(loops::InstructionSet set)
{
    const Extend e = scanOf(set);
    if (e) current() = e;
    return e != nullptr;
}

}  // namespace pv::denserun

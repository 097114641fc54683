#include "chartlib/layers/DenseColumnReducerScan.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "chartlib/engine/EngineMath.h"

namespace pv::denserun {

namespace {

using Extend = int (*)(const double*, const double*, int, int, Scan&);

// Plain x86-64 (SSE2), or whatever the build targets elsewhere.
namespace base {
constexpr int kLanes = 2;
#include "chartlib/layers/DenseColumnReducerScan.inc"
}  // namespace base

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_DENSE_SCAN_WIDE 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
constexpr int kLanes = 4;
#include "chartlib/layers/DenseColumnReducerScan.inc"
}  // namespace avx2
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f")
namespace avx512 {
constexpr int kLanes = 8;
#include "chartlib/layers/DenseColumnReducerScan.inc"
}  // namespace avx512
#pragma GCC pop_options
#endif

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

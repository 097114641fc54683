/*
 * Runs the bulk loops over arrays of doubles with the widest vector instructions the processor
 * offers. The loop body is included once per instruction set, each time in a namespace of its own
 * with its own vector width, and each set ends up as a table of function pointers. The first call
 * picks a table, and the public functions at the end forward to whichever is current. A caller can
 * switch to another set, provided build and processor support it.
 */
#include "chartlib/utility/ItemLoops.h"

#include "chartlib/engine/EngineMath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#endif

namespace pv::loops {

namespace {

// A multiple of each kWidth below (2, 4 and 8), so a row of lanes is a whole number of vectors in
// each set.
constexpr std::size_t kLanes = 16;

// Written as two ordered comparisons: NaN fails both, kNoValue fails both,
// and the compiler turns the choice between them into a vector blend.
[[gnu::always_inline]] inline bool valid(double x) { return (x < kNoValue) | (x > kNoValue); }

// The loops of one instruction set.
struct Table {
    // The pointers match the public functions at the end of the namespace, which forward to them
    // one by one.
    void (*withValue)(Arithmetic, double*, std::size_t, double);
    void (*withArray)(Arithmetic, double*, const double*, std::size_t);
    void (*financeDivide)(double*, const double*, std::size_t, double);
    void (*absolute)(double*, std::size_t);
    void (*replaceEqual)(double*, std::size_t, double, double);
    void (*replaceNaN)(double*, std::size_t);
    void (*copyReplacingNaN)(double*, const double*, std::size_t);
    void (*selectBySign)(Sign, double*, const double*, std::size_t, double);
    std::size_t (*countValid)(const double*, std::size_t);
    std::size_t (*bracket)(const double*, std::size_t, double, double, std::vector<double>&);
    std::size_t (*withEarlier)(Earlier, double*, std::size_t, std::size_t, std::vector<double>&);
    double (*largest)(const double*, std::size_t, double);
    double (*smallest)(const double*, std::size_t, double);
    std::ptrdiff_t (*firstLargest)(const double*, std::size_t);
    std::ptrdiff_t (*firstSmallest)(const double*, std::size_t);
    Sums (*validSums)(const double*, std::size_t);
};

// The items of the last, partial row go to lanes 0, 1, ...; then the lanes
// are added pairwise: lane k and lane k + width, for widths 8, 4, 2 and 1.
Sums sumOfLanes(const double* items, std::size_t n, std::size_t whole, double (&lanes)[3][kLanes])
{
    // At most kLanes items may remain from whole on, because i - whole indexes a lane. A skipped
    // item leaves its lane as it was; the items after it do not move up.
    for (std::size_t i = whole; i < n; ++i) {
        const double x = items[i];
        if (!valid(x)) continue;
        // Row 0 of lanes counts the valid items, row 1 sums them and row 2 sums their squares.
        lanes[0][i - whole] += 1;
        lanes[1][i - whole] += x;
        lanes[2][i - whole] += x * x;
    }
    // Floating-point addition depends on its order, so this fixed folding is part of the result.
    // Width 8 adds lanes 8 to 15 onto 0 to 7, width 4 adds 4 to 7 onto 0 to 3, and so on until
    // lane 0 holds the total.
    for (auto& lane : lanes)
        for (std::size_t width = kLanes / 2; width > 0; width /= 2)
            for (std::size_t k = 0; k < width; ++k) lane[k] = lane[k] + lane[k + width];
    return {lanes[0][0], lanes[1][0], lanes[2][0]};
}

// A vector's store past the caches (at aligned to the vector), and the
// fence that orders such stores before the ones that follow. Plain stores
// where the build has no such instruction.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_STREAM(intrinsic, type) \
    template <typename V>         \
    [[gnu::always_inline]] inline void stream(double* at, const V& v) { intrinsic(at, (type)v); }
// Streaming stores are weakly ordered; without the fence another thread could see a later ordinary
// store before the streamed data.
[[gnu::always_inline]] inline void streamed() { _mm_sfence(); }
#else
#define PV_STREAM(intrinsic, type) \
    template <typename V>         \
    [[gnu::always_inline]] inline void stream(double* at, const V& v) { std::memcpy(at, &v, sizeof v); }
[[gnu::always_inline]] inline void streamed() {}
#endif

// Plain x86-64 (SSE2), or whatever the build targets elsewhere.
namespace base {
// The width in doubles, here 128 bits. Both this and stream() have to stand before the include, so
// that the body finds those of its own namespace.
constexpr std::size_t kWidth = 2;
PV_STREAM(_mm_stream_pd, __m128d)
#include "chartlib/utility/ItemLoopsBody.inc"
}  // namespace base

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_ITEM_LOOPS_WIDE 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
constexpr std::size_t kWidth = 4;
PV_STREAM(_mm256_stream_pd, __m256d)
#include "chartlib/utility/ItemLoopsBody.inc"
}  // namespace avx2
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f")
namespace avx512 {
constexpr std::size_t kWidth = 8;
PV_STREAM(_mm512_stream_pd, __m512d)

// The items inside go out through a compressing store, eight at a time:
// a percentile of ten million items spends most of its time here.
std::size_t bracket(const double* items, std::size_t n, double low, double high, std::vector<double>& between)
{
    // The stretch bounds the stack buffer: no more than 1024 items can be kept before it is
    // emptied into the vector.
    constexpr std::size_t kStretch = 1024;
    double inside[kStretch];
    const __m512d none = _mm512_set1_pd(kNoValue), from = _mm512_set1_pd(low), to = _mm512_set1_pd(high);
    std::size_t below = 0;
    for (std::size_t start = 0; start < n; start += kStretch) {
        const std::size_t end = n - start < kStretch ? n : start + kStretch;
        std::size_t kept = 0, i = start;
        // Whole vectors only; the loop after this one takes the up to seven items left at the end
        // of the array, with the same tests.
        for (; i + kWidth <= end; i += kWidth) {
            const __m512d x = _mm512_loadu_pd(items + i);
            const __mmask8 ok = _mm512_cmp_pd_mask(x, none, _CMP_NEQ_OQ);  // neither kNoValue nor NaN
            const __mmask8 under = _mm512_mask_cmp_pd_mask(ok, x, from, _CMP_LT_OQ);
            // The first comparison is masked by ok, so kNoValue stays out even if it lies between
            // low and high.
            const __mmask8 in = _mm512_mask_cmp_pd_mask(ok, x, from, _CMP_GE_OQ) & _mm512_cmp_pd_mask(x, to, _CMP_LE_OQ);
            below += static_cast<std::size_t>(__builtin_popcount(under));
            // Writes just the selected items, packed together and in their order, so the next free
            // place moves on by the number of bits set in the mask.
            _mm512_mask_compressstoreu_pd(inside + kept, in, x);
            kept += static_cast<std::size_t>(__builtin_popcount(in));
        }
        for (; i < end; ++i) {
            const double x = items[i];
            if (!valid(x)) continue;
            if (x < low)
                ++below;
            else if (x <= high)
                inside[kept++] = x;
        }
        // Appends without clearing. For 1, 5, 3, 9 with low 3 and high 6 the vector gains 5 and 3
        // and the result is 1, the count below low. An item of rank r in the whole array that
        // falls inside then has rank r - 1 among those two.
        between.insert(between.end(), inside, inside + kept);
    }
    return below;
}

#define PV_ITEM_LOOPS_OWN_BRACKET
#include "chartlib/utility/ItemLoopsBody.inc"
#undef PV_ITEM_LOOPS_OWN_BRACKET
}  // namespace avx512
#pragma GCC pop_options
#endif

// Null means that the build or the processor lacks the set; the base table is there in each build.
const Table* tableOf(InstructionSet set)
{
#ifdef PV_ITEM_LOOPS_WIDE
    // Fills in the data that __builtin_cpu_supports reads, which matters if a loop is first called
    // during static initialization.
    __builtin_cpu_init();
    if (set == InstructionSet::Avx512) return __builtin_cpu_supports("avx512f") ? &avx512::table : nullptr;
    if (set == InstructionSet::Avx2) return __builtin_cpu_supports("avx2") ? &avx2::table : nullptr;
#else
    if (set != InstructionSet::Base) return nullptr;
#endif
    return &base::table;
}

// The widest set the processor has, chosen at the first call.
const Table*& current()
{
    // Returned by reference so that useInstructionSet can replace the choice. Only the first
    // initialization is guarded by the language; the pointer itself is a plain one, so switch sets
    // while no other thread is running a loop.
    static const Table* table = [] {
        // Widest first, since the first table found is taken.
        for (InstructionSet set : {InstructionSet::Avx512, InstructionSet::Avx2})
            if (const Table* t = tableOf(set)) return t;
        return &base::table;
    }();
    return table;
}

const Table& chosen() { return *current(); }

}  // namespace

// Returns false and leaves the current choice alone when the set is not available. A switch takes
// effect from the next call of a loop, as each one looks up the table anew.
bool useInstructionSet(InstructionSet set)
{
    const Table* table = tableOf(set);
    if (table) current() = table;
    return table != nullptr;
}

void withValue(Arithmetic op, double* items, std::size_t n, double v) { chosen().withValue(op, items, n, v); }

void withArray(Arithmetic op, double* items, const double* y, std::size_t n)
{
    chosen().withArray(op, items, y, n);
}

void financeDivide(double* items, const double* y, std::size_t n, double zeroByZero)
{
    chosen().financeDivide(items, y, n, zeroByZero);
}

void absolute(double* items, std::size_t n) { chosen().absolute(items, n); }
void replaceEqual(double* items, std::size_t n, double a, double b) { chosen().replaceEqual(items, n, a, b); }
void replaceNaN(double* items, std::size_t n) { chosen().replaceNaN(items, n); }

void selectBySign(Sign sign, double* items, const double* decision, std::size_t n, double fill)
{
    chosen().selectBySign(sign, items, decision, n, fill);
}

// The two arrays must not overlap: __restrict promises this to the compiler.
void copyReplacingNaN(double* __restrict to, const double* __restrict from, std::size_t n)
{
    chosen().copyReplacingNaN(to, from, n);
}

std::size_t countValid(const double* items, std::size_t n) { return chosen().countValid(items, n); }

std::size_t bracket(const double* items, std::size_t n, double low, double high, std::vector<double>& between)
{
    return chosen().bracket(items, n, low, high, between);
}

std::size_t withEarlier(Earlier op, double* items, std::size_t n, std::size_t offset, std::vector<double>& before)
{
    return chosen().withEarlier(op, items, n, offset, before);
}

double largest(const double* items, std::size_t n, double start) { return chosen().largest(items, n, start); }
double smallest(const double* items, std::size_t n, double start) { return chosen().smallest(items, n, start); }
std::ptrdiff_t firstLargest(const double* items, std::size_t n) { return chosen().firstLargest(items, n); }
std::ptrdiff_t firstSmallest(const double* items, std::size_t n) { return chosen().firstSmallest(items, n); }
Sums validSums(const double* items, std::size_t n) { return chosen().validSums(items, n); }

}  // namespace pv::loops

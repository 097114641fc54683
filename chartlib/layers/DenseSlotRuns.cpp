#include "chartlib/layers/DenseSlotRuns.h"

#include <cmath>

#include "chartlib/layers/FirstEqual.h"
#include "chartlib/layers/LayerImpl.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pv::slotruns {

namespace {

// Pixels this far out are held positions, not spans of their own.
constexpr int kFarPixel = 1 << 27;
// Rounding half up moves the ends of a span from p - 0.5 and p + 0.5 by an
// ulp or so at most.
constexpr int kEndSteps = 4;

double below(double v) { return std::nextafter(v, -HUGE_VAL); }
double above(double v) { return std::nextafter(v, HUGE_VAL); }

// The furthest reach first, in lanes, then its first holder; a reach that
// is not a number (never one of a layer's) falls back to a pass one item at
// a time.
template <bool Highest>
int firstReaching(const double* reach, int from, int end)
{
    const auto beyond = [](double a, double b) { return Highest ? a > b : a < b; };
    double top = reach[from];
    int k = from + 1;
#if defined(__SSE2__)
    __m128d lanes = _mm_set1_pd(top);
    for (; k + 2 <= end; k += 2) {
        const __m128d v = _mm_loadu_pd(reach + k);
        lanes = Highest ? _mm_max_pd(v, lanes) : _mm_min_pd(v, lanes);
    }
    const double other = _mm_cvtsd_f64(_mm_unpackhi_pd(lanes, lanes));
    top = beyond(other, _mm_cvtsd_f64(lanes)) ? other : _mm_cvtsd_f64(lanes);
#endif
    for (; k < end; ++k) top = beyond(reach[k], top) ? reach[k] : top;
    int at = firstEqual(reach, from, end, top);
    if (at == end) {
        at = from;
        for (k = from + 1; k < end; ++k)
            if (beyond(reach[k], reach[at])) at = k;
    }
    return at;
}

}  // namespace

bool pixelSpan(double exact, int& pixel, double& lo, double& hi)
{
    pixel = pixelOf(exact);
    if (!(std::fabs(exact) < kFarPixel)) return false;
    const int p = pixel;
    lo = p - 0.5;
    hi = p + 0.5;
    for (int i = 0; i < kEndSteps && pixelOf(lo) < p; ++i) lo = above(lo);
    for (int i = 0; i < kEndSteps && pixelOf(below(lo)) == p; ++i) lo = below(lo);
    for (int i = 0; i < kEndSteps && pixelOf(hi) > p; ++i) hi = below(hi);
    for (int i = 0; i < kEndSteps && pixelOf(above(hi)) == p; ++i) hi = above(hi);
    return pixelOf(lo) == p && pixelOf(hi) == p && pixelOf(below(lo)) < p && pixelOf(above(hi)) > p;
}

int runEnd(const double* exact, int from, int count, double lo, double hi)
{
    int k = from;
#if defined(__SSE2__)
    const __m128d l = _mm_set1_pd(lo), h = _mm_set1_pd(hi);
    for (; k + 4 <= count; k += 4) {
        const __m128d a = _mm_loadu_pd(exact + k), b = _mm_loadu_pd(exact + k + 2);
        const int inside = _mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(a, l), _mm_cmple_pd(a, h))) |
                           _mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(b, l), _mm_cmple_pd(b, h))) << 2;
        if (inside != 0xF) return k + __builtin_ctz(static_cast<unsigned>(~inside));
    }
#endif
    while (k < count && exact[k] >= lo && exact[k] <= hi) ++k;
    return k;
}

int firstHighest(const double* reach, int from, int end) { return firstReaching<true>(reach, from, end); }

int firstLowest(const double* reach, int from, int end) { return firstReaching<false>(reach, from, end); }

}  // namespace pv::slotruns

#include "chartlib/layers/PointPixels.h"

#include <cstring>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv::pointpixels {

namespace {

// Four points at a time in the compiler's portable vector types: its
// element-wise selects have no branch to keep the loop from vectorising.
typedef double Lanes __attribute__((vector_size(4 * sizeof(double))));
typedef int Pixels __attribute__((vector_size(4 * sizeof(int))));

}  // namespace

// Wider vectors where the processor has them: a dense series places
// millions of points here.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void wholePixels(const double* in, int* out, int count)
{
    // pixelOf, lane by lane: NaN far off, the rest clamped, rounded half up
    // by truncation and stepped down where that rounded up (below 0). The
    // steps stay in doubles, which hold every result exactly, so that one
    // conversion gives the pixels.
    constexpr double kFarOff = 1 << 28;
    const Lanes far = {kFarOff, kFarOff, kFarOff, kFarOff};
    const Lanes half = {0.5, 0.5, 0.5, 0.5};
    const Lanes one = {1, 1, 1, 1};
    const Lanes none = {kNoValue, kNoValue, kNoValue, kNoValue};
    const Lanes missing = {kMissing, kMissing, kMissing, kMissing};
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        Lanes v;
        std::memcpy(&v, in + k, sizeof v);
        Lanes c = v == v ? v : far;
        c = c < -far ? -far : c;
        c = c > far ? far : c;
        const Lanes up = c + half;
        const Lanes whole = __builtin_convertvector(__builtin_convertvector(up, Pixels), Lanes);
        Lanes p = whole > up ? whole - one : whole;
        p = v == none ? missing : p;
        const Pixels pixels = __builtin_convertvector(p, Pixels);
        std::memcpy(out + k, &pixels, sizeof pixels);
    }
    for (; k < count; ++k) out[k] = in[k] == kNoValue ? kMissing : pixelOf(in[k]);
}

int endOfRun(const int* xs, const int* ys, int from, int count, int x, int y)
{
    int k = from;
    while (k < count && xs[k] == x && ys[k] == y) ++k;
    return k;
}

}  // namespace pv::pointpixels

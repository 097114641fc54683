/*
 * Turns mapped positions into whole pixels four at a time, with a scalar loop for the last up to
 * three, and finds where a run of points on one pixel ends.
 */
#include "chartlib/layers/PointPixels.h"

#include <cstring>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/engine/VectorClones.h"
#include "chartlib/layers/PixelOf.h"

namespace pv::pointpixels {

// Wider vectors where the processor has them: a dense series places
// millions of points here.
PV_VECTOR_CLONES
void wholePixels(const double* in, int* out, int count)
{
    typedef int Pixels __attribute__((vector_size(4 * sizeof(int))));
    const PixelLanes none = PixelLanes{} + kNoValue;
    const PixelLanes missing = PixelLanes{} + kMissing;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        PixelLanes v, p;
        std::memcpy(&v, in + k, sizeof v);
        pixelOfLanes(v, p);
        // The test is on v, not p, because rounding has already clamped a missing position to an
        // ordinary far-off pixel. INT_MIN is exact in a double, so it survives the conversion.
        const Pixels pixels = __builtin_convertvector(v == none ? missing : p, Pixels);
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

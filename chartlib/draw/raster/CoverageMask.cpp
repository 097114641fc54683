/*
 * Quantises an edge's distance at four sub-row heights into one nibble each, building a 16-bit
 * coverage mask.
 */
#include "chartlib/draw/raster/CoverageMask.h"

namespace pv {

uint32_t edgeCoverageMask(double a, double slope)
{
    uint32_t mask = 0;
    for (int k = 0; k < kSubSamplesPerSide; ++k) {
        // a = 0 and slope = 1 give 0.375, 0.125, -0.125 and -0.375, hence mask 0x1337.
        const double d = a + slope * (3.0 / 8 - k / 4.0);
        uint32_t nibble;
        if (d > 0.375) {
            nibble = 0xF;
        } else if (d < -0.375) {
            nibble = 0x0;
        } else if (d > 0.125) {
            nibble = 0x7;
        } else if (d < -0.125) {
            nibble = 0x1;
        } else {
            nibble = 0x3;
        }
        mask |= nibble << (4 * k);
    }
    return mask;
}

}  // namespace pv

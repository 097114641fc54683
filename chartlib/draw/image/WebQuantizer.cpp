/*
 * Fills the web palette once and finds indices by arithmetic, without a search. For 0x808080 each
 * channel snaps from 128 to 153, giving 36 * 3 + 6 * 3 + 3 = 129.
 */
#include "chartlib/draw/image/Quantizer.h"

namespace pv {

WebQuantizer::WebQuantizer() {
    for (int r = 0; r <= 255; r += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int b = 0; b <= 255; b += 51)
                palette_[indexOfSnapped(r, g, b)] = (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

int WebQuantizer::indexOf(uint32_t colour) {
    return indexOfSnapped(snap((colour >> 16) & 0xFF), snap((colour >> 8) & 0xFF), snap(colour & 0xFF));
}

// Channels must be snapped first, as indexOfSnapped divides them by 51.
int WebQuantizer::nearestIndex(int& red, int& green, int& blue) {
    red = snap(red);
    green = snap(green);
    blue = snap(blue);
    return indexOfSnapped(red, green, blue);
}

const uint32_t* WebQuantizer::getPalette(int& count) {
    count = 216;
    return palette_;
}

}  // namespace pv

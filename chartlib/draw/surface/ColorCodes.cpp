/*
 * Darkens or lightens a colour code channel by channel in integer arithmetic.
 */
#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {

uint32_t scaleBrightness(uint32_t c, int k)
{
    uint32_t t = transparencyOf(c);
    if (t == 255) return c;
    if (k <= 0) return t << 24;
    int ch[3] = {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF),
                 static_cast<int>(c & 0xFF)};
    // From 200, k = 512 gives 100 and k = 2048 gives 228 (-27.5 becomes -27).
    for (int& v : ch) {
        if (k <= kBrightnessOne)
            v = (v * k) >> kBrightnessShift;
        else
            v = 255 + ((v - 255) * kBrightnessOne) / k;  // truncates toward zero
    }
    return makeColor(t, ch[0], ch[1], ch[2]);
}

}  // namespace pv

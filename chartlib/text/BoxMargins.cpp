/*
 * Works out the margin of one side of a text box: a set margin is taken as it is, otherwise the
 * font size and the raised effect decide it, with the sides shifted by the text's quarter turns.
 */
#include "chartlib/text/BoxMargins.h"

#include <cmath>
#include <cstdlib>

#include "chartlib/text/TextBox.h"

namespace pv {

namespace {

// Margins turn with the text only within this many degrees of a quarter turn.
constexpr double kTurnTolerance = 15;

// NaN fails the first comparison and gives 0, and large values stop at 1000000, so the cast stays
// in int's range.
int wholeSize(double v) {
    if (!(v > -1e6)) return 0;
    return v > 1e6 ? 1000000 : static_cast<int>(v);
}

}  // namespace

// Top and bottom follow the font height, left and right its width: unpacked, a height of 12 gives
// 2 above and 1 below.
int autoMargin(TextBox& box, int side, bool packedEffect) {
    const int H = wholeSize(box.getFontHeight()), W = wholeSize(box.getFontWidth());
    switch (((side % 4) + 4) % 4) {
        case 0: return packedEffect ? (H + 4) / 6 + 2 : H / 12 + 1;
        case 1: return packedEffect ? (W + 1) / 2 + 2 : (W + 2) / 4;
        case 2: return packedEffect ? (H + 4) / 6 + 1 : H / 12;
        default: return packedEffect ? (W + 1) / 2 + 3 : (W + 2) / 4 + 1;
    }
}

int averageAutoMargin(TextBox& box, bool packedEffect) {
    int sum = 0;
    for (int side = 0; side < 4; ++side) sum += autoMargin(box, side, packedEffect);
    return sum / 4;
}

int effectiveMargin(TextBox& box, int setting, int side) {
    if (setting >= 0) return setting;
    const unsigned m = raisedEffectMagnitude(box.getRaisedEffect());
    const bool packed = (m & kPackedEffectBit) != 0;
    const int extra = packed ? 0 : box.raisedEffectMargin(static_cast<int>(m & (kPackedEffectBit - 1)));
    const double angle = box.getFontAngle();
    // At 80 degrees q is 125 / 90 = 1, 10 degrees off, so the top takes the right side's formula;
    // 60 degrees is 30 off and falls back to getMargin().
    const int q = (wholeSize(angle) + 45) / 90;
    if (!(std::fabs(angle - q * 90.0) <= kTurnTolerance)) return extra + box.getMargin();
    return (packed ? 0 : extra) + autoMargin(box, side + q, packed);
}

}  // namespace pv

#pragma once
// Margins of a text box: automatic ones grow with the font, effect borders
// add room, and margins turn with the text in quarter turns.

namespace pv {

class TextBox;

// Where a box keeps each side's margin in its margin array.
namespace box_side {
enum Index { kLeft, kRight, kTop, kBottom };
}

// Sides: 0 top, 1 right, 2 bottom, 3 left (taken modulo 4).
int autoMargin(TextBox& box, int side, bool packedEffect);
// The average of the four automatic margins.
int averageAutoMargin(TextBox& box, bool packedEffect);
// The margin of a side for a setting (-1: automatic).
int effectiveMargin(TextBox& box, int setting, int side);

// Raised-effect codes with this bit are packed shading-effect codes.
inline constexpr int kPackedEffectBit = 0x1000;

// The size of a raised (positive) or sunken (negative) effect, taken
// unsigned: INT_MIN has no int magnitude.
inline constexpr unsigned raisedEffectMagnitude(int raised)
{
    return raised < 0 ? 0u - static_cast<unsigned>(raised) : static_cast<unsigned>(raised);
}

}  // namespace pv

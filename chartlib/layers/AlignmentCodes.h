#pragma once
// Alignment codes 1-9 in keypad layout (1 bottom left, 5 centre, 9 top
// right): the offsets of the named point inside a box, and the codes
// mirrored or turned. Codes outside 1-9 pass through the mirrors unchanged.

namespace pv {

// Distance of the named point from the box's left edge.
inline int alignOffsetX(int width, int alignment)
{
    switch (alignment) {
    case 2: case 5: case 8: return width / 2;
    case 3: case 6: case 9: return width - 1;
    default: return 0;
    }
}

// Distance of the named point from the box's top edge.
inline int alignOffsetY(int height, int alignment)
{
    switch (alignment) {
    case 1: case 2: case 3: return height - 1;
    case 4: case 5: case 6: return height / 2;
    default: return 0;
    }
}

// Left and right exchanged: 1<->3, 4<->6, 7<->9.
inline int flipAlignmentX(int alignment)
{
    switch (alignment) {
    case 1: return 3;
    case 3: return 1;
    case 4: return 6;
    case 6: return 4;
    case 7: return 9;
    case 9: return 7;
    default: return alignment;
    }
}

// Top and bottom exchanged: 1<->7, 2<->8, 3<->9.
inline int flipAlignmentY(int alignment)
{
    if (alignment >= 1 && alignment <= 3) return alignment + 6;
    if (alignment >= 7 && alignment <= 9) return alignment - 6;
    return alignment;
}

// Half a turn: 1<->9, 2<->8, 3<->7, 4<->6; 5 stays.
inline int rotateAlignment180(int alignment)
{
    return alignment >= 1 && alignment <= 9 ? 10 - alignment : alignment;
}

inline bool isRightAlignment(int alignment) { return alignment == 3 || alignment == 6 || alignment == 9; }

}  // namespace pv

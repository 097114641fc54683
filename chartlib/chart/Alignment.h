#pragma once
// Alignment codes: the keypad positions 1-9 (7 8 9 top, 4 5 6 middle,
// 1 2 3 bottom) that name a point of a box. These helpers turn a code into
// the point's offset inside a box and mirror codes.

namespace pv {

// width / 2 for the centre column (2, 5, 8), width - 1 for the right (3, 6, 9), else 0.
inline int alignOffsetX(int width, int alignment) {
    switch (alignment) {
        case 2: case 5: case 8: return width / 2;
        case 3: case 6: case 9: return width - 1;
        default: return 0;
    }
}

// height - 1 for the bottom row (1, 2, 3), height / 2 for the middle (4, 5, 6), else 0.
inline int alignOffsetY(int height, int alignment) {
    switch (alignment) {
        case 1: case 2: case 3: return height - 1;
        case 4: case 5: case 6: return height / 2;
        default: return 0;
    }
}

// Left and right exchanged: 1-3, 4-6, 7-9.
inline int flipAlignmentX(int alignment) {
    switch (alignment) {
        case 1: return 3; case 3: return 1;
        case 4: return 6; case 6: return 4;
        case 7: return 9; case 9: return 7;
        default: return alignment;
    }
}

// Top and bottom exchanged: 1-7, 2-8, 3-9.
inline int flipAlignmentY(int alignment) {
    switch (alignment) {
        case 1: return 7; case 7: return 1;
        case 2: return 8; case 8: return 2;
        case 3: return 9; case 9: return 3;
        default: return alignment;
    }
}

// Half a turn: 1-9, 2-8, 3-7, 4-6; 5 stays.
inline int rotateAlignment180(int alignment) {
    return alignment >= 1 && alignment <= 9 ? 10 - alignment : alignment;
}

inline bool isRightAlignment(int alignment) { return alignment == 3 || alignment == 6 || alignment == 9; }

}  // namespace pv

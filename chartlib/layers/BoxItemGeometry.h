#pragma once
// Where a box layer's items stand: the pixels left and right of an item's
// centre line, and the hot-spot rectangle of an item.

namespace pv {

struct BoxItemHalves {
    int left = 0;
    int right = 0;
};

// Item width from the gap (part of each x slot left empty) over span pixels
// shared by itemCount items, or, when the gap is kNoValue, the fixed width.
// A computed width d that is a multiple of 4 draws d - 1 pixels.
BoxItemHalves boxItemHalves(double dataGap, int dataWidth, int span, int itemCount);

struct BoxItemRect {
    int left, top, right, bottom;
};

// The hot spot of an item centred at px between the pixel rows of its largest
// (yHigh) and smallest (yLow) value, held inside the plot region's columns
// and stretched to at least minSize pixels along the value axis.
BoxItemRect boxItemOutline(int px, BoxItemHalves halves, int plotLeft, int plotWidth, int yHigh, int yLow,
                           int minSize);

}  // namespace pv

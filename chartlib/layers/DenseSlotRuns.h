#pragma once
// DenseSlotRuns: hands a block of positioned items to a DenseSlot as runs,
// a run being the items in a row on one pixel position. A dense series has
// runs of thousands of items, so the slot then sees each pixel once instead
// of each item. A run is found by the span of exact positions that round to
// its pixel (rounding is monotone, so the span is one interval), and its
// first item reaching highest and lowest by a pass over its reaches; these
// passes take several items at a time. Runs that go on past the block's end
// are joined by the slot with the next block's.
//
// exact, highs and lows hold count items in drawing order, the first of them
// being item first: each item's exact position (rounded by pixelOf) and how
// far it reaches up and down.

#include "chartlib/layers/DenseSlot.h"

namespace pv::slotruns {

// The pixel that pixelOf rounds exact to, and the smallest and largest
// position rounded to it; false when the pixel has no such span near it
// (far off the image, where positions are held, or not a number).
bool pixelSpan(double exact, int& pixel, double& lo, double& hi);
// The first k from `from` on whose exact[k] lies outside [lo, hi], or count.
int runEnd(const double* exact, int from, int count, double lo, double hi);
// The first of items from .. end - 1 (from < end) reaching highest
// (firstHighest) or lowest (firstLowest): strictly beyond wins, so of
// equal reaches the first stays.
int firstHighest(const double* reach, int from, int end);
int firstLowest(const double* reach, int from, int end);

}  // namespace pv::slotruns

namespace pv {

template <class Draw>
void addSlotRuns(DenseSlot& slot, int first, int count, const double* exact, const double* highs,
                 const double* lows, Draw&& draw)
{
    for (int k = 0; k < count;) {
        int pixel;
        double lo, hi;
        if (!slotruns::pixelSpan(exact[k], pixel, lo, hi)) {
            slot.add(first + k, pixel, highs[k], lows[k], draw);
            ++k;
            continue;
        }
        const int end = slotruns::runEnd(exact, k + 1, count, lo, hi);
        const int highest = slotruns::firstHighest(highs, k, end);
        const int lowest = slotruns::firstLowest(lows, k, end);
        slot.addRun(pixel, first + k, first + end - 1, end - k, first + highest, highs[highest], first + lowest,
                    lows[lowest], draw);
        k = end;
    }
}

}  // namespace pv

#pragma once
// DenseSlotRuns: hands a block of positioned items to a DenseSlot as runs,
// a run being the items in a row on one position. A dense series has runs of
// thousands of items, so the slot then sees each pixel once instead of each
// item; a run's first item reaching highest and lowest is found in one pass
// over its reach. Runs that go on past the block's end are joined by the
// slot with the next block's.
//
// positions, highs and lows hold count items in drawing order, the first of
// them being item first; every item has a position.

#include "chartlib/layers/DenseSlot.h"

namespace pv {

template <class Draw>
void addSlotRuns(DenseSlot& slot, int first, int count, const int* positions, const double* highs,
                 const double* lows, Draw&& draw)
{
    for (int k = 0; k < count;) {
        const int position = positions[k];
        int highest = k, lowest = k;
        double high = highs[k], low = lows[k];
        int end = k + 1;
        // Strictly beyond: of equal reaches the first stays.
        for (; end < count && positions[end] == position; ++end) {
            if (highs[end] > high) high = highs[end], highest = end;
            if (lows[end] < low) low = lows[end], lowest = end;
        }
        slot.addRun(position, first + k, first + end - 1, end - k, first + highest, high, first + lowest, low, draw);
        k = end;
    }
}

}  // namespace pv

#pragma once
// IndexRuns: the stretches of items that share one pixel position along x
// when an item's x value is its index. The position is found by the very
// arithmetic a pass over every item takes, but only at a few items per
// stretch: a linear axis maps indices monotonically (each step rounds
// monotonically, and finite positions at both ends keep every step between
// them finite), so a stretch ends where a doubling then halving search
// says. Other axes are not taken: their positions are found item by item.
//
//   1. follows(count) tells whether items 0 .. count - 1 can be walked so;
//   2. at(item) gives an item's position, end(item, position, count) the
//      end of the stretch it starts.

#include <cmath>
#include <cstdint>

#include "chartlib/layers/LayerImpl.h"

namespace pv {

class IndexRuns {
public:
    explicit IndexRuns(const LayerImpl::AxisMapping& map) : map_(map) {}

    bool follows(int count) const
    {
        double origin, factor;
        if (count < 1 || !map_.mapped || !map_.map.mapping.linearTerms(origin, factor)) return false;
        return std::isfinite(exactAt(0)) && std::isfinite(exactAt(count - 1));
    }

    int at(int item) const { return pixelOf(exactAt(item)); }

    // The first item after item (at position) that has another position,
    // or count.
    int end(int item, int position, int count) const
    {
        int64_t known = item, step = 1;  // known has the position
        int64_t beyond = count;          // the first item known past it
        while (known + step < count) {
            if (at(static_cast<int>(known + step)) != position) {
                beyond = known + step;
                break;
            }
            known += step;
            step *= 2;
        }
        while (beyond - known > 1) {
            const int64_t mid = known + (beyond - known) / 2;
            (at(static_cast<int>(mid)) == position ? known : beyond) = mid;
        }
        return static_cast<int>(beyond);
    }

private:
    // Through atMany(), as the pass over every item maps x.
    double exactAt(int item) const
    {
        const double x = item;
        double position;
        map_.atMany(&x, &position, 1);
        return position;
    }

    const LayerImpl::AxisMapping& map_;
};

}  // namespace pv

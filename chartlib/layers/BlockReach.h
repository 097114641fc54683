#pragma once
// BlockReach: how high and low each block of kItems values of a series
// reaches, a no-value counting for nothing (-kNoValue high and kNoValue low
// for a block without values). Noted while the values are copied, from the
// fold the copy makes anyway: a crowded box layer then bounds a long
// stretch of items by its blocks and reads only the items at its ends.
// Block b holds values b * kItems .. (b + 1) * kItems - 1 (the last may be
// shorter).

#include <vector>

namespace pv {

struct BlockReach {
    static constexpr int kItems = 1024;
    std::vector<double> highs, lows;
};

}  // namespace pv

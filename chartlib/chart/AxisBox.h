#pragma once
// The extent of everything an axis draws, relative to its drawn origin.

#include <algorithm>

namespace pv {

struct AxisBox {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;

    void grow(int x1, int y1, int x2, int y2)
    {
        minX = std::min({minX, x1, x2});
        maxX = std::max({maxX, x1, x2});
        minY = std::min({minY, y1, y2});
        maxY = std::max({maxY, y1, y2});
    }
};

}  // namespace pv

/*
 * Works out an item's pixel widths around its centre line and its hot-spot rectangle, from numbers
 * alone.
 */
#include "chartlib/layers/BoxItemGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartlib/engine/EngineMath.h"

namespace pv {

BoxItemHalves boxItemHalves(double dataGap, int dataWidth, int span, int itemCount)
{
    if (dataGap == kNoValue) {
        // A fixed width below one pixel still draws the item's centre line.
        const int w = std::max(dataWidth, 1);
        // The centre pixel is counted apart: width 4 gives 2 left and 1 right.
        const int left = w / 2;
        return {left, w - left - 1};
    }
    const double exact = std::fabs(double(span)) * (1 - dataGap) / std::max(itemCount, 1);
    const int d = exact >= 1 ? static_cast<int>(std::min(exact, 1e9)) : 1;  // NaN gives 1 too
    BoxItemHalves h{(d - 1) / 2, (d - 1) / 2};
    // An even d has one pixel left over: 6 gives 3 and 2, but 8 stays at 3 and 3, so 7 pixels.
    if (h.left % 2 == 0 && d % 2 == 0) ++h.left;
    return h;
}

BoxItemRect boxItemOutline(int px, BoxItemHalves halves, int plotLeft, int plotWidth, int yHigh, int yLow,
                           int minSize)
{
    BoxItemRect r{std::max(plotLeft, px - halves.left), yHigh, std::min(plotLeft + plotWidth, px + halves.right),
                  yLow};
    const long long f = (long long)minSize - std::llabs((long long)yHigh - yLow);
    if (f < 1) return r;
    // The missing length is split over both ends: rows 100 and 102 with minSize 5 lack 3 and
    // become 99 and 104.
    const int half = static_cast<int>(f / 2), rest = static_cast<int>(f - f / 2);
    if (yHigh < yLow) {
        r.top = yHigh - half;
        r.bottom = yLow + rest;
    } else {
        r.top = yHigh + rest;
        r.bottom = yLow - half;
    }
    return r;
}

}  // namespace pv

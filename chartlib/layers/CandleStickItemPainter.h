#pragma once
// Draws one candlestick: the high-low wick in the fall data set's edge colour
// and the open-close body in the rise colour (data set 0) or the fall colour
// (data set 1).

#include "chartlib/layers/BoxItem.h"

namespace pv {

void paintCandleStickItem(const BoxItem& item);

}  // namespace pv

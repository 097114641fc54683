#pragma once
// Draws one box-whisker item: the whisker from the maximum to the minimum,
// the box from the top to the bottom value, and a full-width line at the
// maximum, the minimum, the median and any further data set's value.

#include <cstdint>

#include "chartlib/layers/BoxItem.h"

namespace pv {

// Positions of the data sets of a box-whisker layer.
inline constexpr int kBoxTopData = 0;
inline constexpr int kBoxBottomData = 1;
inline constexpr int kMaxData = 2;
inline constexpr int kMinData = 3;
inline constexpr int kMedianData = 4;

// boxColor fills the box; whiskerColor draws the whisker and every line whose
// data colour is kWhiskerColorMarker.
void paintBoxWhiskerItem(const BoxItem& item, uint32_t boxColor, uint32_t whiskerColor);

}  // namespace pv

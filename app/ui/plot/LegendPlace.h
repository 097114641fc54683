#pragma once
// Where the plot tab's legend goes. The chart lays the legend's entries out
// in a row from the chart's left edge, wrapping only what the chart's whole
// width cannot hold; the legend then keeps its usual place where every
// entry shows from there, and otherwise moves left, and then up, only as
// far as its entries need to lie inside the part of the chart the canvas
// shows: right of its left edge, and no row lower than the last row of the
// canvas or the bottom of the first row at the usual place.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace marvist {

// A rectangle of pixels, its right and bottom edges included.
struct PixelRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct LegendPosition {
  int32_t x = 0, y = 0;
  bool operator==(const LegendPosition&) const = default;
};

// The rectangle of a hot-spot text as the chart writes it for a legend
// entry (shape="rect" coords="left,top,right,bottom"); nothing for any other
// text.
std::optional<PixelRect> HotSpotRect(std::string_view hotSpot);

// The legend's top-left corner, given its entries as laid out with that
// corner at (0, usual.y), and the width and height of the chart shown from
// its top-left corner.
LegendPosition LegendPlace(const std::vector<PixelRect>& entries, LegendPosition usual, int32_t shownWidth,
                           int32_t shownHeight);

}  // namespace marvist

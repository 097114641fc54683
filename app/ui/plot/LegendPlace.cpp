#include "app/ui/plot/LegendPlace.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace marvist {

std::optional<PixelRect> HotSpotRect(std::string_view hotSpot) {
  constexpr std::string_view kRect = "shape=\"rect\" coords=\"";
  if (hotSpot.substr(0, kRect.size()) != kRect) return std::nullopt;
  const char* at = hotSpot.data() + kRect.size();
  const char* const end = hotSpot.data() + hotSpot.size();
  std::array<int32_t, 4> edges{};
  for (size_t k = 0; k < edges.size(); ++k) {
    const auto [next, error] = std::from_chars(at, end, edges[k]);
    const char separator = k + 1 < edges.size() ? ',' : '"';
    if (error != std::errc() || next == end || *next != separator) return std::nullopt;
    at = next + 1;
  }
  if (at != end) return std::nullopt;
  return PixelRect{edges[0], edges[1], edges[2], edges[3]};
}

LegendPosition LegendPlace(const std::vector<PixelRect>& entries, LegendPosition usual, int32_t shownWidth,
                           int32_t shownHeight) {
  if (entries.empty()) return usual;
  int32_t right = entries.front().right, top = entries.front().top, bottom = entries.front().bottom;
  for (const PixelRect& e : entries) {
    right = std::max(right, e.right);
    top = std::min(top, e.top);
    bottom = std::max(bottom, e.bottom);
  }
  LegendPosition place = usual;
  // Laid out from x = 0, the entries end at `right`; at x they end at x + right.
  if (int64_t{usual.x} + right >= shownWidth) place.x = std::max(0, shownWidth - 1 - right);
  // Rows below the shown part move up, as far as the chart's top allows. A
  // first row at the usual place shows (its entries' last row, empty below
  // the text, may be the row just below), and the rows after it end there.
  const int64_t lowest = std::max(shownHeight - 1, entries.front().bottom);
  const int64_t below = bottom - lowest;
  if (below > 0) place.y = static_cast<int32_t>(usual.y - std::min<int64_t>(below, std::max(0, top)));
  return place;
}

}  // namespace marvist

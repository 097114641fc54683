#include "framework/gui/detail/ColumnShares.h"

#include <algorithm>
#include <numeric>

namespace fw::detail {

std::vector<int> ShareColumnWidths(const std::vector<int>& needs, int width) {
  // The widest columns take their needs first, one by one, for as long as
  // one needs more than an equal share of what the others leave.
  std::vector<size_t> widestFirst(needs.size());
  std::iota(widestFirst.begin(), widestFirst.end(), size_t{0});
  std::stable_sort(widestFirst.begin(), widestFirst.end(), [&](size_t a, size_t b) { return needs[a] > needs[b]; });
  std::vector<int> widths(needs.size(), 0);
  long long left = std::max(0, width);
  size_t sharing = needs.size();
  size_t next = 0;
  while (sharing > 0 && needs[widestFirst[next]] > left / static_cast<long long>(sharing)) {
    widths[widestFirst[next]] = needs[widestFirst[next]];
    left = std::max(0LL, left - needs[widestFirst[next]]);
    ++next;
    --sharing;
  }
  for (; next < widestFirst.size(); ++next) widths[widestFirst[next]] = static_cast<int>(left / static_cast<long long>(sharing));
  return widths;
}

}  // namespace fw::detail

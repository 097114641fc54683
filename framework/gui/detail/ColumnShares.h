#pragma once
// How a list's columns divide its width, given what each needs: when an
// equal share of the width is enough for every column, they share it
// equally; otherwise a column that needs more than a share takes its need
// and the rest share what is left, never below their own needs. Needs that
// add up to more than the width are all met and the list scrolls sideways.

#include <vector>

namespace fw::detail {

// The width of each column, in the order of `needs`.
std::vector<int> ShareColumnWidths(const std::vector<int>& needs, int width);

}  // namespace fw::detail

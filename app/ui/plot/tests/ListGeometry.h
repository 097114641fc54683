#pragma once
// Where a list shows its rows and columns, found as a user's pointer finds
// them: for tests that drag a column's edge and see where it went.

#include <cstdint>

#include "framework/gui/Listbox.h"

namespace marvist::plottest {

// A height on the list's first row, below the heading.
inline int32_t FirstRowY(const fw::Listbox& list) {
  int32_t y = 0;
  while (y < list.Height() && list.RowFromXY(5, y) != 0) ++y;
  return y + 3;
}

// Where the list's second column begins at height y.
inline int32_t SecondColumnX(const fw::Listbox& list, int32_t y) {
  int32_t x = 0;
  while (x < list.Width() && list.ColumnFromXY(x, y) != 1) ++x;
  return x;
}

}  // namespace marvist::plottest

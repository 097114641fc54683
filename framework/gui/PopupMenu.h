#pragma once
// A pop-up menu of text rows. Change follows every change of the selected
// row, by the user or by code (SetListIndex).

#include <cstdint>
#include <functional>
#include <string>

#include "framework/gui/Control.h"

namespace fw {

class PopupMenu : public Control {
 public:
  PopupMenu();

  void AddRow(const std::string& text);
  void DeleteAllRows();
  int32_t ListCount() const;
  // The text of row i; "" outside the rows.
  std::string List(int32_t row) const;
  // The selected row; -1 when none.
  int32_t ListIndex() const;
  // Selects a row; an index outside the rows selects none.
  void SetListIndex(int32_t row);
  // The selected row's text; "" when none is selected.
  std::string Text() const;

  std::function<void()> Change;
};

}  // namespace fw

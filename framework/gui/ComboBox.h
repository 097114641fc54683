#pragma once
// A text field with a list of rows to choose from; the typed text need not be
// a row. The chosen row is the row whose text the box shows (typing a row's
// text chooses it), and none while the text is no row's. Change follows a
// change of the chosen row, TextChange every change of the text.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/gui/Control.h"

namespace fw {

class ComboBox : public Control {
 public:
  ComboBox();

  void AddRow(const std::string& text);
  void DeleteAllRows();
  int32_t ListCount() const;
  std::string List(int32_t row) const;
  // The chosen row; -1 when the text is no row's.
  int32_t ListIndex() const;
  void SetListIndex(int32_t row);
  std::string Text() const;
  void SetText(const std::string& text);
  void SetAutoComplete(bool autoComplete);

  std::function<void()> Change;
  std::function<void()> TextChange;

 private:
  // Raises Change when the chosen row is not the one last reported.
  void ChosenRowMayHaveChanged();
  int32_t reportedRow_ = -1;
};

}  // namespace fw

#pragma once
// A panel of pages with a row of tabs; controls are placed on a page with
// SetParent(panel, page). Change follows a change of the shown page by the
// user or by SetValue; the program's own Append, Insert and Remove raise
// none, whichever page they leave shown. A right-click on a tab shows that
// tab (with its Change) before the contextual menu is asked for. The row of
// tabs takes the keyboard focus, and the panel's KeyDown sees its keys.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/gui/Control.h"

namespace fw {

class TabPanel : public Control {
 public:
  TabPanel();

  int32_t PanelCount() const;
  // Adds a page at the end, or before page `index`.
  void Append(const std::string& caption);
  void Insert(int32_t index, const std::string& caption);
  void Remove(int32_t index);
  std::string Caption(int32_t index) const;
  void SetCaption(int32_t index, const std::string& caption);
  // The page shown; -1 without pages.
  int32_t Value() const;
  void SetValue(int32_t index);

  std::function<void()> Change;

 protected:
  void Resized() override;
};

}  // namespace fw

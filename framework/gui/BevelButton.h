#pragma once
// A flat button with a caption that takes no keyboard focus; the plot tab's
// step buttons and the main window's Compute and Stop.

#include <functional>
#include <string>

#include "framework/gui/Control.h"

namespace fw {

class BevelButton : public Control {
 public:
  BevelButton();
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void Push();

  std::function<void()> Action;
};

}  // namespace fw

#pragma once
// A push button. Never a default or cancel button: Return and Escape press
// none. Action follows a click or Push.

#include <functional>
#include <string>

#include "framework/gui/Control.h"

namespace fw {

class PushButton : public Control {
 public:
  PushButton();
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // Presses the button as a click does (nothing while it is disabled).
  void Push();

  std::function<void()> Action;
};

}  // namespace fw

#pragma once
// A radio button. The radio buttons of one parent (the window, a group box or
// a tab page) form one group: turning one on turns the others off. Action
// follows a button's turning on, by a click or by code. A caption too wide
// for one line wraps at its blanks within the button's height, and a click
// anywhere on the button counts.

#include <functional>
#include <string>

#include "framework/gui/Control.h"

namespace fw {

class RadioButton : public Control {
 public:
  RadioButton();
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool value);

  std::function<void()> Action;
};

}  // namespace fw

#pragma once
// A check box. Action follows every change of its value, by a click or by code.

#include <functional>
#include <string>

#include "framework/gui/Control.h"

namespace fw {

class CheckBox : public Control {
 public:
  CheckBox();
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool value);

  std::function<void()> Action;
};

}  // namespace fw

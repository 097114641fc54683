#pragma once
// A text label; it takes no focus.

#include <cstdint>
#include <string>

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"

namespace fw {

class Label : public Control {
 public:
  Label();
  std::string Text() const;
  void SetText(const std::string& text);
  void SetMultiline(bool multiline);
  // 0 default (left), 1 left, 2 centre, 3 right.
  void SetTextAlign(int32_t align);
  // A transparent label shows what lies under it instead of its own background.
  void SetTransparent(bool transparent);
  void SetTextColor(Color color);
};

}  // namespace fw

#pragma once
// A framed box with a caption that holds other controls (SetParent).

#include <string>

#include "framework/gui/Control.h"

namespace fw {

class GroupBox : public Control {
 public:
  GroupBox();
  std::string Caption() const;
  void SetCaption(const std::string& caption);
};

}  // namespace fw

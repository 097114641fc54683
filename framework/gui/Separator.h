#pragma once
// A line that divides a window; horizontal when wider than high.

#include "framework/gui/Control.h"

namespace fw {

class Separator : public Control {
 public:
  Separator();

 protected:
  void Resized() override;
};

}  // namespace fw

#pragma once
// A line that divides a window, drawn as a groove (a dark and a light line);
// horizontal when wider than high.

#include "framework/gui/Control.h"

namespace fw {

class Separator : public Control {
 public:
  Separator();

 protected:
  void Resized() override;
};

}  // namespace fw

#pragma once
// A bar that shows progress from 0 to Maximum.

#include <cstdint>

#include "framework/gui/Control.h"

namespace fw {

class ProgressBar : public Control {
 public:
  ProgressBar();
  int32_t Maximum() const;
  void SetMaximum(int32_t maximum);
  int32_t Value() const;
  // Kept within 0 and Maximum.
  void SetValue(int32_t value);
};

}  // namespace fw

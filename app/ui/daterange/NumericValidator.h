#pragma once
// Accepts a text that the framework reads as a number (IsNumeric) whose value
// is finite.

#include <string>

#include "app/ui/daterange/AbstractValidator.h"

namespace marvist {

class NumericValidator : public AbstractValidator {
 public:
  // The message starts as "invalid number".
  NumericValidator();
  bool IsValid(const std::string& text) override;
};

}  // namespace marvist

#pragma once
// Accepts a text that the framework reads as a number (IsNumeric) whose value
// is finite.

#include <string>

#include "app/ui/daterange/AbstractValidator.h"

namespace marvist {

// A number too large for a Double ("1" and 400 zeros) would be taken as
// infinite: it is refused like any text that is no number, and so are "nan"
// and "inf".
bool IsFiniteNumber(const std::string& text);

class NumericValidator : public AbstractValidator {
 public:
  // The message starts as "invalid number".
  NumericValidator();
  bool IsValid(const std::string& text) override;
};

}  // namespace marvist

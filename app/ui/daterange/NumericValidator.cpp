/*
 * Accepts only text that converts to a finite number.
 */
#include "app/ui/daterange/NumericValidator.h"

#include <cmath>

#include "framework/core/Text.h"

namespace marvist {

// IsNumeric comes first, so CDbl converts only text already recognised as numeric.
bool IsFiniteNumber(const std::string& text) { return fw::IsNumeric(text) && std::isfinite(fw::CDbl(text)); }

NumericValidator::NumericValidator() { errorMsg = "invalid number"; }

bool NumericValidator::IsValid(const std::string& text) { return IsFiniteNumber(text); }

}  // namespace marvist

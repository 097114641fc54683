#include "app/ui/daterange/NumericValidator.h"

#include "framework/core/Text.h"

namespace marvist {

NumericValidator::NumericValidator() { errorMsg = "invalid number"; }

bool NumericValidator::IsValid(const std::string& text) { return fw::IsNumeric(text); }

}  // namespace marvist

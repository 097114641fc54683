#include "app/ui/daterange/NumericValidator.h"

#include <cmath>

#include "framework/core/Text.h"

namespace marvist {

NumericValidator::NumericValidator() { errorMsg = "invalid number"; }

// A number too large for a Double ("1" and 400 zeros) would be taken as
// infinite: it is refused like any text that is no number.
bool NumericValidator::IsValid(const std::string& text) { return fw::IsNumeric(text) && std::isfinite(fw::CDbl(text)); }

}  // namespace marvist

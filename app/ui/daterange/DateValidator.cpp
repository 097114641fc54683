/*
 * Checks for a date-time by regular-expression search, so other text may surround the match.
 */
#include "app/ui/daterange/DateValidator.h"

#include "framework/core/RuntimeException.h"
#include "framework/regex/RegEx.h"

namespace marvist {

// Both date separators are matched independently, so "2024-02/31 10:00:00" passes.
const char* const DateValidator::kPattern =
    R"(20\d{2}(-|\/)((0[1-9])|(1[0-2]))(-|\/)((0[1-9])|([1-2][0-9])|(3[0-1]))(T|\s)(([0-1][0-9])|(2[0-3])):([0-5][0-9]):([0-5][0-9]))";

DateValidator::DateValidator() { errorMsg = "invalid Date"; }

bool DateValidator::isSQLDate(const std::string& text) {
  try {
    fw::RegEx re;
    re.SearchPattern = kPattern;
    return re.Search(text) != nullptr;
  } catch (const fw::RegExException&) {
    // A regular-expression error counts as a refusal and does not reach the caller.
    return false;
  }
}

}  // namespace marvist

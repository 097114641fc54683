#include "app/dataset/SampleNumber.h"

#include <cmath>
#include <limits>

#include "framework/core/Text.h"

namespace marvist {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is a plain decimal of a few digits (a sign, digits, at
// most one point), the usual value: fw::CDbl reads it whole, and it is
// always finite.
bool PlainDecimal(std::string_view text) {
  constexpr size_t kFewDigits = 18;
  size_t i = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  return digits > 0 && digits <= kFewDigits && i == text.size();
}

}  // namespace

double SampleNumber(std::string_view text) {
  if (PlainDecimal(text)) return fw::CDbl(text);
  if (!fw::IsNumeric(text)) return std::numeric_limits<double>::quiet_NaN();
  const double value = fw::CDbl(text);
  return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

bool IsSampleNumber(std::string_view text) { return PlainDecimal(text) || !std::isnan(SampleNumber(text)); }

}  // namespace marvist

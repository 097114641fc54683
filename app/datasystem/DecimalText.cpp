#include "app/datasystem/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "framework/core/Format.h"

namespace marvist::DecimalText {

namespace {

constexpr int kDecimals = 4;
constexpr uint64_t kScale = 10000;
// Magnitudes below this keep their scaled value within 63 bits.
constexpr double kLargest = 9.0e14;
// Below this a double lies within far less than half a ten-thousandth of
// the four-decimal number it stands for, so that it writes that number back.
constexpr double kLargestNumber = 1.0e9;

// |value| times 10^4, rounded to a whole number from the exact value, ties
// to even; false for what does not fit.
bool Scaled(double value, uint64_t& scaled) {
  if (!(std::fabs(value) < kLargest)) return false;
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased == 0) {
    scaled = 0;  // zero, or far below half a unit of the last decimal
    return true;
  }
  // |value| * 10^4 = mantissa * 625 * 2^-shift, mantissa a 53-bit whole
  // number: the product stays below 2^63.
  const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const uint64_t product = mantissa * (kScale / 16);
  const int shift = 1075 - 4 - biased;
  if (shift <= 0) {
    scaled = product << -shift;  // below kLargest * 10^4: no bit lost
    return true;
  }
  if (shift >= 64) {
    scaled = 0;  // below half a unit
    return true;
  }
  const uint64_t whole = product >> shift;
  const uint64_t rest = product - (whole << shift);
  const uint64_t half = uint64_t{1} << (shift - 1);
  scaled = whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
  return true;
}

// The integer digits (none for 0 when `zeroDigit` is false), a point and
// `decimals` digits of the scaled value, after a minus sign when asked for.
std::string Text(uint64_t scaled, bool minus, bool zeroDigit, int decimals) {
  char buffer[40];
  char* at = buffer;
  if (minus) *at++ = '-';
  const uint64_t integer = scaled / kScale;
  if (integer != 0 || zeroDigit) at = std::to_chars(at, buffer + sizeof buffer, integer).ptr;
  *at++ = '.';
  uint64_t fraction = scaled % kScale;
  for (int i = kDecimals - 1; i >= 0; --i) {
    at[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  return std::string(buffer, static_cast<size_t>(at + decimals - buffer));
}

}  // namespace

std::string FourDecimals(double value) {
  uint64_t scaled = 0;
  if (!Scaled(value, scaled)) return fw::Format(value, "#.0000");
  return Text(scaled, value < 0 && scaled != 0, false, kDecimals);
}

std::string UpToFourDecimals(double value) {
  uint64_t scaled = 0;
  if (!Scaled(value, scaled)) return fw::Format(value, "-0.0###");
  int decimals = kDecimals;
  for (uint64_t rest = scaled % kScale; decimals > 1 && rest % 10 == 0; rest /= 10) --decimals;
  return Text(scaled, value < 0 && scaled != 0, true, decimals);
}

double FourDecimalsNumber(double value) {
  uint64_t scaled = 0;
  if (!(std::fabs(value) < kLargestNumber) || !Scaled(value, scaled)) return std::numeric_limits<double>::quiet_NaN();
  if (scaled == 0) return 0;  // no minus sign is written
  // scaled is below 2^53: one correctly rounded division reads the text.
  const double magnitude = static_cast<double>(scaled) / kScale;
  return value < 0 ? -magnitude : magnitude;
}

}  // namespace marvist::DecimalText

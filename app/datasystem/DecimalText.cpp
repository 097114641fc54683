#include "app/datasystem/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "framework/core/Format.h"

namespace marvist::DecimalText {

namespace {

constexpr int kDecimals = 4;
constexpr uint64_t kScale = 10000;
// Magnitudes below this keep their scaled value within 63 bits.
constexpr double kLargest = 9.0e14;

// |value| times 10^4, rounded to a whole number from the exact value, ties
// to even; false for what does not fit.
bool Scaled(double value, uint64_t& scaled) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < kLargest)) return false;
  if (magnitude == 0) {
    scaled = 0;
    return true;
  }
  int exponent = 0;
  // magnitude = mantissa * 2^(exponent - 53), mantissa a 53-bit whole number.
  const auto mantissa = static_cast<uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
  const int shift = 53 - exponent;
  const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * kScale;
  if (shift <= 0) {
    scaled = static_cast<uint64_t>(product << -shift);
    return true;
  }
  if (shift >= 120) {
    scaled = 0;  // far below half a unit of the last decimal
    return true;
  }
  const unsigned __int128 whole = product >> shift;
  const unsigned __int128 rest = product - (whole << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  scaled = static_cast<uint64_t>(whole) + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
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

}  // namespace marvist::DecimalText

/*
 * Turns numbers into text by a spec. Format splits the spec into sections, picks one by the
 * value's sign, has Analyse count its placeholders, and has Render walk the section again to write
 * the text. Digits does the rounding for both Format and Render, so the test for a visible minus
 * sign sees the same digits that are written. FieldStr stands apart and needs no spec.
 */
#include "framework/core/Format.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace fw {

namespace {

// What one pass over a section learns; text views the caller's spec, which must outlive it.
struct Section {
  std::string_view text;
  int integerZeros = 0;   // "0" before the point
  int integerDigits = 0;  // "#" and "0" before the point
  int decimalZeros = 0;   // "0" after the point
  int decimalDigits = 0;  // "#" and "0" after the point
  bool hasPoint = false;
  bool thousands = false;
  bool percent = false;
  bool sign = false;  // "-" or "+" present
};

Section Analyse(std::string_view text) {
  Section s;
  s.text = text;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      // Skips the escaped character, so "\#" is not counted as a placeholder.
      ++i;
    } else if (c == '#' || c == '0') {
      if (s.hasPoint) {
        ++s.decimalDigits;
        // Takes the position of the last "0", not the number of zeros: "0.#0" needs two decimals,
        // because the "#" before the "0" must be filled as well.
        if (c == '0') s.decimalZeros = s.decimalDigits;
      } else {
        ++s.integerDigits;
        if (c == '0') ++s.integerZeros;
      }
    } else if (c == '.') {
      s.hasPoint = true;
    } else if (c == ',') {
      s.thousands = true;
    } else if (c == '%') {
      s.percent = true;
    } else if (c == '-' || c == '+') {
      s.sign = true;
    }
  }
  return s;
}

// Cuts the spec at each ";" that is not escaped. There is always at least one part, even for an
// empty spec, so parts[0] in Format exists.
std::vector<std::string_view> Sections(std::string_view spec) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i < spec.size(); ++i) {
    if (spec[i] == '\\') {
      ++i;
    } else if (spec[i] == ';') {
      parts.push_back(spec.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(spec.substr(start));
  return parts;
}

std::string GroupThousands(const std::string& digits) {
  std::string result;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes where a multiple of three digits remains: for 1234567, before i = 1 and i = 4,
    // giving 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) result += ',';
    result += digits[i];
  }
  return result;
}

// The digits of |value| for the section: integer part and decimals.
void Digits(double magnitude, const Section& s, std::string& integer, std::string& decimals) {
  // Room for the 309 integer digits of the largest double, whatever the
  // decimals; written without the process locale's decimal comma.
  std::vector<char> buffer(330 + static_cast<size_t>(s.decimalDigits));
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, s.decimalDigits);
  // Without a point, as with no decimals asked for, text.find gives npos and the whole text is the
  // integer part.
  std::string text(buffer.data(), written.ec == std::errc() ? written.ptr : buffer.data());
  const size_t point = text.find('.');
  integer = text.substr(0, point);
  decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
  // Trailing decimals beyond the required zeros are dropped when zero.
  while (static_cast<int>(decimals.size()) > s.decimalZeros && !decimals.empty() && decimals.back() == '0') {
    decimals.pop_back();
  }
  // Leading integer zeros are kept only as far as "0" placeholders ask.
  size_t strip = 0;
  while (strip < integer.size() && integer[strip] == '0') ++strip;
  // May leave nothing: 0.5 with "#.0" has no integer digits and shows as ".5".
  integer = integer.substr(strip);
  while (static_cast<int>(integer.size()) < s.integerZeros) integer.insert(integer.begin(), '0');
  // Grouping comes after the padding, so padded zeros are grouped too: 5 with "0,000" gives
  // "0,005".
  if (s.thousands) integer = GroupThousands(integer);
}

// Writes the value's magnitude through the section. The sign comes only from negative: at a "-" or
// "+" in the section, or in front when implicitMinus is set and the section has neither.
std::string Render(double value, const Section& s, bool negative, bool implicitMinus) {
  double magnitude = std::fabs(value);
  if (s.percent) magnitude *= 100;
  std::string integer;
  std::string decimals;
  Digits(magnitude, s, integer, decimals);

  std::string out;
  if (implicitMinus && negative && !s.sign) out += '-';
  bool numberWritten = false;
  bool pointWritten = false;
  for (size_t i = 0; i < s.text.size(); ++i) {
    const char c = s.text[i];
    if (c == '\\') {
      if (i + 1 < s.text.size()) out += s.text[++i];
    } else if (c == '#' || c == '0' || c == ',') {
      // All decimals are written at the point, so later placeholders add nothing.
      if (pointWritten) continue;
      if (!numberWritten) {
        // The first placeholder writes the whole integer part; the others before the point only
        // shaped it.
        out += integer;
        numberWritten = true;
      }
    } else if (c == '.') {
      if (!numberWritten) {
        out += integer;
        numberWritten = true;
      }
      // The point goes too when no decimals are left: 3 with "0.##" gives "3".
      if (!decimals.empty()) out += '.' + decimals;
      pointWritten = true;
    } else if (c == '-') {
      if (negative) out += '-';
    } else if (c == '+') {
      out += negative ? '-' : '+';
    } else {
      // A "%" is also copied here; the scaling was done above.
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string Format(double value, std::string_view spec) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const std::vector<std::string_view> parts = Sections(spec);
  const bool negative = value < 0;
  // Only an exact zero, of either sign, takes the third section; a small value that rounds to zero
  // does not.
  if (value == 0 && parts.size() >= 3) return Render(value, Analyse(parts[2]), false, false);
  // The negative section gets no automatic minus: -5 with "0;(0)" gives "(5)".
  if (negative && parts.size() >= 2) return Render(value, Analyse(parts[1]), true, false);
  const Section s = Analyse(parts[0]);
  // A value that rounds to zero shows no minus sign.
  std::string integer;
  std::string decimals;
  Digits(std::fabs(value) * (s.percent ? 100 : 1), s, integer, decimals);
  // Any digit other than 0 keeps the sign: with "0.00", -0.004 shows "0.00" and -0.006 shows
  // "-0.01". The comma is skipped since grouping may have put it among zeros.
  const bool shownNegative = negative && (integer.find_first_not_of("0,") != std::string::npos ||
                                          decimals.find_first_not_of('0') != std::string::npos);
  return Render(value, s, shownNegative, true);
}

std::string FieldStr(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buffer[32];
  // The longest result, such as "-1.234568e-308", has 14 characters, so 32 are enough.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return std::string(buffer, written.ptr);
}

}  // namespace fw

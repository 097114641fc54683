#include "framework/core/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <system_error>

namespace fw {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// Byte offset of find in text at or after from, letters in either case when
// folded; npos when absent.
size_t FindFrom(std::string_view text, std::string_view find, size_t from, bool folded) {
  if (find.size() > text.size() || from > text.size() - find.size()) return std::string_view::npos;
  if (!folded) return text.find(find, from);
  const size_t last = text.size() - find.size();
  for (size_t i = from; i <= last; ++i) {
    if (EqualFolded(text.substr(i, find.size()), find)) return i;
  }
  return std::string_view::npos;
}

std::string ReplaceOccurrences(std::string_view text, std::string_view find,
                               std::string_view replacement, bool folded, bool all) {
  if (find.empty()) return std::string(text);
  std::string result;
  size_t pos = 0;
  while (true) {
    const size_t hit = FindFrom(text, find, pos, folded);
    if (hit == std::string_view::npos) break;
    result.append(text.substr(pos, hit - pos));
    result.append(replacement);
    pos = hit + find.size();
    if (!all) break;
  }
  result.append(text.substr(pos));
  return result;
}

// The decimal number at the start of a text (sign, digits, point, digits,
// exponent) and, for its value, its digits read as one whole number.
struct DecimalScan {
  size_t length = 0;  // 0 when it holds no digit
  bool negative = false;
  bool exponent = false;
  size_t digits = 0;    // before and after the point
  size_t decimals = 0;  // after the point
  uint64_t whole = 0;   // the digits as a number; wraps past 19 of them
};

// Inlined, so that its fields stay in registers: Val reads millions of numbers.
[[gnu::always_inline]] inline DecimalScan ScanDecimal(std::string_view text) {
  DecimalScan scan;
  size_t i = 0;
  scan.negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++scan.digits) {
    scan.whole = scan.whole * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++scan.digits, ++scan.decimals) {
      scan.whole = scan.whole * 10 + static_cast<uint64_t>(text[i] - '0');
    }
  }
  if (scan.digits == 0) return scan;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
      scan.exponent = true;
    }
  }
  scan.length = i;
  return scan;
}

// The power of ten of the first digit other than 0 of a decimal number
// (sign, digits, point, digits, exponent): 2 for "123.4", -3 for "-0.00123",
// -1 for "1e-1". Exponents far beyond any double's are held at a bound that
// keeps the sum from overflowing.
int64_t DecimalPower(std::string_view number) {
  constexpr int64_t kFar = int64_t{1} << 40;
  size_t i = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
  int64_t power = 0;
  bool found = false;
  for (; i < number.size() && IsDigit(number[i]); ++i) {
    if (found) {
      ++power;
    } else if (number[i] != '0') {
      found = true;
    }
  }
  if (i < number.size() && number[i] == '.') {
    for (++i; i < number.size() && IsDigit(number[i]); ++i) {
      if (!found) --power;
      if (!found && number[i] != '0') found = true;
    }
  }
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    const bool below = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    int64_t exponent = 0;
    for (; i < number.size() && IsDigit(number[i]); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), kFar);
    power += below ? -exponent : exponent;
  }
  return power;
}

// The value of a decimal number with an exponent or many digits, as the C
// library reads it.
double FullDecimalValue(std::string_view number, bool negative) {
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);  // from_chars takes no '+'
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too large saturates to infinity, too small underflows to zero; which
    // one is told by the power of ten of the first digit that is not 0, since
    // a long decimal ("0.000…01") underflows without any exponent.
    if (DecimalPower(number) < 0) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return value;
}

// The value of the decimal number `scan` found at the start of text. The
// usual number, a few digits with or without a point and no exponent
// ("-12.345"), takes one step: up to 2^53 its digits are a double as they
// stand, and one division by an exact power of ten rounds correctly, as the
// full reading does.
double DecimalValue(std::string_view text, const DecimalScan& scan) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                            1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
  constexpr size_t kMostDigits = 18;  // their number stays below 10^18
  if (scan.exponent || scan.digits > kMostDigits || scan.whole > (uint64_t{1} << 53)) {
    return FullDecimalValue(text.substr(0, scan.length), scan.negative);
  }
  const double magnitude = static_cast<double>(scan.whole) / kPowersOfTen[scan.decimals];
  return scan.negative ? -magnitude : magnitude;
}

// Length of "&h" and hex digits at the start of text, or 0.
size_t HexLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '&' || (text[1] != 'h' && text[1] != 'H')) return 0;
  size_t i = 2;
  while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) ++i;
  return i > 2 ? i : 0;
}

double HexValue(std::string_view digits) {
  double value = 0;
  for (char c : digits) {
    const int d = IsDigit(c) ? c - '0' : FoldCase(c) - 'a' + 10;
    value = value * 16 + d;
  }
  return value;
}

std::string_view SkipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

}  // namespace

Array<std::string> Split(std::string_view text, std::string_view delimiter) {
  Array<std::string> pieces;
  if (delimiter.empty()) {
    pieces.Append(std::string(text));
    return pieces;
  }
  size_t start = 0;
  while (true) {
    const size_t hit = text.find(delimiter, start);
    if (hit == std::string_view::npos) break;
    pieces.Append(std::string(text.substr(start, hit - start)));
    start = hit + delimiter.size();
  }
  pieces.Append(std::string(text.substr(start)));
  return pieces;
}

std::string Join(const Array<std::string>& pieces, std::string_view delimiter) {
  std::string result;
  bool first = true;
  for (const std::string& piece : pieces) {
    if (!first) result.append(delimiter);
    result.append(piece);
    first = false;
  }
  return result;
}

std::string LTrim(std::string_view text) { return std::string(SkipBlanks(text)); }

std::string RTrim(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return RTrim(SkipBlanks(text)); }

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  return ReplaceOccurrences(text, find, replacement, true, true);
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement) {
  return ReplaceOccurrences(text, find, replacement, true, false);
}

std::string ReplaceAllB(std::string_view text, std::string_view find, std::string_view replacement) {
  return ReplaceOccurrences(text, find, replacement, false, true);
}

int64_t InStr(std::string_view text, std::string_view find) { return InStr(1, text, find); }

int64_t InStr(int64_t start, std::string_view text, std::string_view find) {
  const size_t from = start < 1 ? 0 : static_cast<size_t>(std::min<int64_t>(start - 1, Len(text) + 1));
  const size_t hit = FindFrom(text, find, from, true);
  return hit == std::string_view::npos ? 0 : static_cast<int64_t>(hit) + 1;
}

int64_t InStrB(int64_t start, std::string_view text, std::string_view find) {
  const size_t from = start < 1 ? 0 : static_cast<size_t>(std::min<int64_t>(start - 1, Len(text) + 1));
  const size_t hit = FindFrom(text, find, from, false);
  return hit == std::string_view::npos ? 0 : static_cast<int64_t>(hit) + 1;
}

std::string Mid(std::string_view text, int64_t start) {
  return Mid(text, start, Len(text));
}

std::string Mid(std::string_view text, int64_t start, int64_t length) {
  const int64_t from = std::max<int64_t>(start, 1) - 1;
  if (from >= Len(text) || length <= 0) return std::string();
  const int64_t count = std::min(length, Len(text) - from);
  return std::string(text.substr(static_cast<size_t>(from), static_cast<size_t>(count)));
}

std::string Left(std::string_view text, int64_t count) {
  if (count <= 0) return std::string();
  return std::string(text.substr(0, static_cast<size_t>(std::min(count, Len(text)))));
}

std::string Right(std::string_view text, int64_t count) {
  if (count <= 0) return std::string();
  const int64_t n = std::min(count, Len(text));
  return std::string(text.substr(static_cast<size_t>(Len(text) - n)));
}

int64_t Len(std::string_view text) { return static_cast<int64_t>(text.size()); }

std::string Uppercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string Lowercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = FoldCase(c);
  return result;
}

bool TextEquals(std::string_view a, std::string_view b) { return EqualFolded(a, b); }

int32_t StrComp(std::string_view a, std::string_view b, int32_t mode) {
  if (mode != 0) {
    // Alphabetical order first, then the case decides between equal letters.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
      const char fa = FoldCase(a[i]);
      const char fb = FoldCase(b[i]);
      if (fa != fb) return static_cast<unsigned char>(fa) < static_cast<unsigned char>(fb) ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  }
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

double Val(std::string_view text) {
  const std::string_view body = SkipBlanks(text);
  // A hex number starts with '&', where a decimal one cannot.
  if (const DecimalScan scan = ScanDecimal(body); scan.length > 0) return DecimalValue(body, scan);
  const size_t hex = HexLength(body);
  return hex == 0 ? 0.0 : HexValue(body.substr(2, hex - 2));
}

double CDbl(std::string_view text) { return Val(text); }

bool IsNumeric(std::string_view text) {
  const std::string_view body = SkipBlanks(text);
  size_t length = HexLength(body);
  if (length == 0) length = ScanDecimal(body).length;
  if (length == 0) return false;
  return SkipBlanks(body.substr(length)).empty();
}

std::string Str(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}


std::string Chr(int32_t code) { return std::string(1, static_cast<char>(code)); }

int32_t Asc(std::string_view text) {
  return text.empty() ? 0 : static_cast<unsigned char>(text.front());
}

std::string Hex(int64_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
  return buffer;
}

int64_t CountFields(std::string_view text, std::string_view delimiter) {
  if (text.empty()) return 0;
  return Split(text, delimiter).Count();
}

std::string NthField(std::string_view text, std::string_view delimiter, int64_t index) {
  const Array<std::string> pieces = Split(text, delimiter);
  if (text.empty() || index < 1 || index > pieces.Count()) return std::string();
  return pieces[index - 1];
}

}  // namespace fw

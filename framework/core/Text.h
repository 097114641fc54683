#pragma once
// The framework's text functions. Texts are byte strings; positions count
// bytes from 1; comparisons that the framework makes without regard to case
// fold ASCII letters only. Numbers are read and written in the C locale,
// whatever the process locale is.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/Array.h"

namespace fw {

// Every piece between delimiters, empty ones included, untrimmed. A text
// without the delimiter (the empty text too) gives one piece. An empty
// delimiter gives the whole text as one piece.
Array<std::string> Split(std::string_view text, std::string_view delimiter);
std::string Join(const Array<std::string>& pieces, std::string_view delimiter);

// Blanks and tabs removed at both ends, at the start, at the end.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Every occurrence of find, letters matched in either case, left to right,
// not overlapping. An empty find changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
// The first occurrence only, letters matched in either case.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement);
// Every occurrence, bytes compared exactly.
std::string ReplaceAllB(std::string_view text, std::string_view find, std::string_view replacement);

// 1-based position of find in text from position start, letters matched in
// either case; 0 when absent. InStrB compares bytes exactly.
int64_t InStr(std::string_view text, std::string_view find);
int64_t InStr(int64_t start, std::string_view text, std::string_view find);
int64_t InStrB(int64_t start, std::string_view text, std::string_view find);

// Mid from a 1-based start (below 1 counts as 1) to the end, or length bytes.
std::string Mid(std::string_view text, int64_t start);
std::string Mid(std::string_view text, int64_t start, int64_t length);
std::string Left(std::string_view text, int64_t count);
std::string Right(std::string_view text, int64_t count);
int64_t Len(std::string_view text);

std::string Uppercase(std::string_view text);
std::string Lowercase(std::string_view text);

// Equality of texts without regard to letter case.
bool TextEquals(std::string_view a, std::string_view b);
// -1, 0 or 1. Mode 0 compares bytes; mode 1 compares letters alphabetically
// (a before B) and still counts texts that differ in case only as different.
int32_t StrComp(std::string_view a, std::string_view b, int32_t mode);

// The number at the start of the text after blanks and tabs (sign, digits,
// point, exponent); 0 when there is none. "&h" introduces a hexadecimal number.
double Val(std::string_view text);
// The text as a number: blanks and tabs around it are allowed, and text that
// does not begin with a number gives 0.
double CDbl(std::string_view text);
// True when the whole text, blanks and tabs around it aside, is a number.
bool IsNumeric(std::string_view text);

// Shortest decimal text that reads back as the same value; whole numbers
// without a point.
std::string Str(double value);
template <class I>
  requires std::is_integral_v<I>
std::string Str(I value) {
  return std::to_string(value);
}
inline std::string CStr(double value) { return Str(value); }
template <class I>
  requires std::is_integral_v<I>
std::string CStr(I value) {
  return Str(value);
}

std::string Chr(int32_t code);
int32_t Asc(std::string_view text);
std::string Hex(int64_t value);

// Fields counted and taken as the framework does: CountFields("a,b", ",") is
// 2, NthField(text, delimiter, 1) is the first; outside gives "".
int64_t CountFields(std::string_view text, std::string_view delimiter);
std::string NthField(std::string_view text, std::string_view delimiter, int64_t index);

}  // namespace fw

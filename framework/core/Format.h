#pragma once
// Format(number, spec): the framework's number formatting, in the C locale.
// A spec holds up to three sections separated by ";" (positive; negative;
// zero). Within a section:
//   #  a digit, shown only when significant   0  a digit, always shown
//   .  the decimal point                       ,  thousands separators
//   %  the value times 100, then "%"           -  a minus sign when negative
//   +  the sign, "+" or "-"                    \c the character c as it is
// Any other character stands as it is. Without "-" or "+" in the section, a
// negative number is still written with its minus sign in front (the first
// section), or without a sign (a negative section gives its own).

#include <string>
#include <string_view>

namespace fw {

std::string Format(double value, std::string_view spec);

// The text a field shows for a number that has no format of its own: at most
// 7 significant digits, trailing zeros dropped, plain from 1e-5 to below 1e7
// and in exponent form outside ("1.234568e+07", "2.5e-06"); "NaN", "INF" and
// "-INF" as Str gives them. Texts written to the log, a query or an export
// keep Str's full precision.
std::string FieldStr(double value);

}  // namespace fw

#pragma once
// The import's two number texts, written as fw::Format writes them with the
// patterns "#.0000" (the sensor means) and "-0.0###" (the ADCP velocities),
// but without taking the pattern apart and printing twice for every value: a
// week of 1 Hz data writes millions of them. Digits are rounded from the
// double's exact value, half to even as the C library prints; values
// too large for that, infinities and NaN go to fw::Format itself.

#include <string>

namespace marvist::DecimalText {

// fw::Format(value, "#.0000"): no integer digit for a value below 1
// (".5000"), four decimals, a minus sign only where a digit is not 0.
std::string FourDecimals(double value);

// fw::Format(value, "-0.0###"): at least one integer and one decimal digit,
// at most four decimals ("-12.3", "0.0").
std::string UpToFourDecimals(double value);

// What fw::CDbl reads from either text of the value: the value rounded to
// four decimals, for a series that keeps it as a number and writes its text
// only when it is read (TextList); both texts of the number are those of the
// value. NaN for a magnitude of 10^9 or more, infinities and NaN, whose
// texts are kept as texts.
double FourDecimalsNumber(double value);

}  // namespace marvist::DecimalText

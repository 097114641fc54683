#pragma once
// formatValue: the text of a number under a number or date format, the one
// formatter behind every label, axis value and computed template field.
//
// Number formats: [style][precision][t[d[s]]] with style e/E (exponent),
// g/G (general), p/P (significant digits) or none (fixed); precision digits
// or "@" (the settings' context); t, d, s override the thousands separator,
// decimal point and sign ("~" = none). A format starting with a letter other
// than e, E, g, G, p, P is a date format. A leading byte 0x01 marks the
// neutral form used inside computed fields: no separators, "." and, without
// style and precision, "E" with 18 digits, so that the text reads back exactly.

#include <string>
#include <string_view>

namespace pv {

class FormatSettings;

inline constexpr char kNeutralFormatMark = '\x01';

// Appends the formatted value to out. Null settings use the defaults.
// The text is bounded: precisions above kMaxFormatPrecision are cut to it,
// and a date text stops at 255 bytes.
void appendFormattedValue(std::string& out, const FormatSettings* settings, std::string_view format, double value);
std::string formatValue(const FormatSettings* settings, std::string_view format, double value);
// A null format is the empty (default number) format.
std::string formatValue(const FormatSettings* settings, const char* format, double value);

// True when value lies between the chart times of 1800-01-01 and 2200-01-01.
bool isDateValue(double value);

inline constexpr int kMaxFormatPrecision = 100;

// The two halves of formatValue; the format is without its neutral mark.
void appendNumberText(std::string& out, const FormatSettings* settings, std::string_view format, bool neutral,
                      double value);
void appendDateText(std::string& out, const FormatSettings* settings, std::string_view format, double value);

}  // namespace pv

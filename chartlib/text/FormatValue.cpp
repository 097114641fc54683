/*
 * Chooses between number and date formatting for one value: the neutral mark is stripped first,
 * then the first remaining character decides which formatter appends to the caller's string.
 */
#include "chartlib/text/FormatValue.h"

#include "chartlib/engine/Engine.h"

namespace pv {

namespace {

bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isNumberFormat(std::string_view format)
{
    if (format.empty()) return true;
    const unsigned char c = static_cast<unsigned char>(format[0]);
    return !isAsciiLetter(c) || std::string_view("eEgGpP").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

void appendFormattedValue(std::string& out, const FormatSettings* settings, std::string_view format, double value)
{
    // With "\x01p4", neutral becomes true and "p4" goes on as a number format; the date branch
    // does not receive the flag.
    const bool neutral = !format.empty() && format[0] == kNeutralFormatMark;
    if (neutral) format.remove_prefix(1);
    if (isNumberFormat(format))
        appendNumberText(out, settings, format, neutral, value);
    else
        appendDateText(out, settings, format, value);
}

std::string formatValue(const FormatSettings* settings, std::string_view format, double value)
{
    std::string out;
    appendFormattedValue(out, settings, format, value);
    return out;
}

std::string formatValue(const FormatSettings* settings, const char* format, double value)
{
    return formatValue(settings, format ? std::string_view(format) : std::string_view(), value);
}

bool isDateValue(double value)
{
    const double a = dateLowerBound();
    const double b = dateUpperBound();
    // The bounds may come in either order, hence both tests; NaN fails every comparison and gives
    // false.
    return (a <= value && value <= b) || (b <= value && value <= a);
}

}  // namespace pv

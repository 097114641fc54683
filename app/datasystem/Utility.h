#pragma once

#include <string>
#include <string_view>

#include "framework/core/Date.h"
#include "framework/core/Ref.h"

// The data system's date texts. Every reader returns a new GMT date built in
// one step from the text's fields, so nothing of the current moment survives
// in it. A text with too few pieces raises fw::OutOfBoundsException; a month
// abbreviation that is not English raises fw::KeyNotFoundException; a field
// that is not a number reads as 0.
namespace marvist::Utility {

// "2010-11-01T00:00:00Z" (the "Z" may be missing, "T" may be ",").
fw::Ref<fw::Date> CreateDateFromGMT8601String(std::string_view text);

// "1 Nov 2010 00:00:00 GMT" (day with or without a leading zero, month
// abbreviation in any case, "GMT" optional).
fw::Ref<fw::Date> CreateDateFromOrvexDateTime(std::string_view text);
// The TotalSeconds of that date, read alike (with the same exceptions)
// without making it: a raw-data reply has a date on every line.
double OrvexDateTimeSeconds(std::string_view text);

// "2010-11-01 00:00:00" (a comma may stand for the blank). Both readers'
// ConvertSQLDateStringToZtDate use this.
fw::Ref<fw::Date> CreateDateFromSQLDateTime(std::string_view text);

// A request's range end: the date's SQL date-time text in its own offset with
// "T" for the blank and "Z" appended ("2010-11-01T00:00:00Z").
std::string CreateGMT8601StringFromDate(const fw::Date& date);

}  // namespace marvist::Utility

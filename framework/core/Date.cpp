/*
 * Keeps a moment as seconds since 1904 beside the six calendar fields it stands for, and converts
 * either into the other. Field setters hand all six fields through ChangeFields to SetFields,
 * which carries what is out of range and computes the seconds; setters of the seconds or the
 * offset go the other way, through UpdateFields. Afterwards both forms agree, except that a
 * fraction of a second lives in the seconds alone. Changes to an existing date also raise the
 * shared change count.
 */
#include "framework/core/Date.h"

#include <cmath>
#include <cstdio>

#include "framework/core/Clock.h"
#include "framework/core/Text.h"

namespace fw {

namespace {

// Seconds from 1904-01-01 to 1970-01-01.
constexpr double kSeconds1904To1970 = 2082844800.0;
// The same span in days: 24107 * 86400 = 2082844800.
constexpr int64_t kDays1904To1970 = 24107;
// Moments beyond some 300 million years are held at that limit, so that the
// calendar arithmetic never overflows and the year fits its field.
constexpr double kSecondsLimit = 1e16;

// C++ division cuts towards zero, which would put the last second of 1903 on day 0: -1 / 86400 is
// 0, while the floor is -1. With a positive divisor FloorMod then gives 0 to b - 1.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so that the leap day comes last and shifts no other month;
  // January and February belong to the year before.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // The fraction yields the days before a month counted from March: April is (153 + 2) / 5 = 31,
  // May (306 + 2) / 5 = 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Days in the month of the proleptic Gregorian calendar, month 1 to 12.
int64_t DaysInMonth(int64_t y, int64_t m) {
  static constexpr int64_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
  return m == 2 && leap ? 29 : kDays[m - 1];
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // The inverse of the leap-day count above: leap days are taken out so that 365 divides evenly.
  // The last term matters only on the final day of a 400-year cycle: (146096 - 100 + 4 - 1) / 365
  // gives 399, and without it the result would be 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

double Limited(double seconds) {
  // NaN would pass both comparisons below, and converting it to an integer later is undefined.
  if (std::isnan(seconds)) return 0;
  if (seconds > kSecondsLimit) return kSecondsLimit;
  if (seconds < -kSecondsLimit) return -kSecondsLimit;
  return seconds;
}

// Reads exactly `count` digits at text[pos]; advances pos.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int32_t& value) {
  value = 0;
  for (size_t i = 0; i < count; ++i, ++pos) {
    // Signs and blanks are refused too. The callers ask for at most 4 digits, so the value cannot
    // overflow.
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
    value = value * 10 + (text[pos] - '0');
  }
  return true;
}

bool Expect(std::string_view text, size_t& pos, std::string_view separators) {
  if (pos >= text.size() || separators.find(text[pos]) == std::string_view::npos) return false;
  ++pos;
  return true;
}

}  // namespace

Date::Date() {
  // Whole seconds only: a clock at .75 gives the second that has begun.
  totalSeconds_ = Limited(std::floor(Clock::Now() + kSeconds1904To1970));
  UpdateFields();
}

Date::Date(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           double gmtOffset)
    : gmtOffset_(std::isnan(gmtOffset) ? 0 : gmtOffset) {
  // Month and day below 1 become 1 before any carrying, so month 0 is January here, while
  // SetMonth(0) goes back to December. A new date does not raise the change count, hence SetFields
  // and not ChangeFields.
  SetFields(year, month > 0 ? month : 1, day > 0 ? day : 1, hour, minute, second);
}

void Date::SetFields(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                     int64_t second) {
  // Counted from 0, month 13 is 12 and gives the next year's January; month 0 is -1 and gives
  // December of the year before.
  year += FloorDiv(month - 1, 12);
  month = FloorMod(month - 1, 12) + 1;
  // The day is added to the first of the month, so any day number carries: 31 February 2010 is 1
  // February plus 30 days, 3 March.
  const int64_t days = DaysFromCivil(year, month, 1) + (day - 1) + kDays1904To1970;
  const int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  totalSeconds_ = Limited(static_cast<double>(seconds));
  // Fields that are already in range are what UpdateFields would derive
  // from the moment again; a raw-data reply makes a date on every line.
  const bool inRange = day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
                       minute < 60 && second >= 0 && second < 60 && totalSeconds_ == static_cast<double>(seconds);
  // A moment held at the limit no longer matches the given fields, so they are derived from it as
  // well.
  if (!inRange) {
    UpdateFields();
    return;
  }
  year_ = static_cast<int32_t>(year);
  month_ = static_cast<int32_t>(month);
  day_ = static_cast<int32_t>(day);
  hour_ = static_cast<int32_t>(hour);
  minute_ = static_cast<int32_t>(minute);
  second_ = static_cast<int32_t>(second);
}

void Date::UpdateFields() {
  // Floor, not a plain cast: -0.5 must become -1, which gives day -1 and a rest of 86399, that is
  // 1903-12-31 23:59:59.
  const int64_t seconds = static_cast<int64_t>(std::floor(totalSeconds_));
  const int64_t days = FloorDiv(seconds, 86400);
  const int64_t rest = seconds - days * 86400;
  int64_t y = 0, m = 0, d = 0;
  CivilFromDays(days - kDays1904To1970, y, m, d);
  year_ = static_cast<int32_t>(y);
  month_ = static_cast<int32_t>(m);
  day_ = static_cast<int32_t>(d);
  hour_ = static_cast<int32_t>(rest / 3600);
  minute_ = static_cast<int32_t>(rest / 60 % 60);
  second_ = static_cast<int32_t>(rest % 60);
}

void Date::ChangeFields(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                        int64_t second) {
  NoteChange();
  SetFields(year, month, day, hour, minute, second);
}

// Each setter carries at once, so the order of several calls matters: on 31 March 2010,
// SetMonth(2) gives 3 March, and a SetDay(1) after it gives 1 March, not 1 February.
void Date::SetYear(int32_t year) { ChangeFields(year, month_, day_, hour_, minute_, second_); }
void Date::SetMonth(int32_t month) { ChangeFields(year_, month, day_, hour_, minute_, second_); }
void Date::SetDay(int32_t day) { ChangeFields(year_, month_, day, hour_, minute_, second_); }
void Date::SetHour(int32_t hour) { ChangeFields(year_, month_, day_, hour, minute_, second_); }
void Date::SetMinute(int32_t minute) { ChangeFields(year_, month_, day_, hour_, minute, second_); }
void Date::SetSecond(int32_t second) { ChangeFields(year_, month_, day_, hour_, minute_, second); }

void Date::SetGMTOffset(double hours) {
  NoteChange();
  if (std::isnan(hours)) hours = 0;
  // Back to GMT with the old offset, then forward with the new one: going from 2 to 5 hours adds 3
  // hours to the seconds.
  const double moment = totalSeconds_ - gmtOffset_ * 3600;
  gmtOffset_ = hours;
  totalSeconds_ = Limited(moment + hours * 3600);
  UpdateFields();
}

void Date::SetTotalSeconds(double seconds) {
  NoteChange();
  totalSeconds_ = Limited(seconds);
  UpdateFields();
}

// Day 0 gives (0 + 5) mod 7 + 1 = 6, a Friday when Sunday is 1. FloorMod keeps days before 1904
// within 1 to 7.
int32_t Date::DayOfWeek() const {
  const int64_t days = FloorDiv(static_cast<int64_t>(std::floor(totalSeconds_)), 86400);
  return static_cast<int32_t>(FloorMod(days + 5, 7) + 1);  // 1904-01-01 was a Friday
}

int32_t Date::DayOfYear() const {
  return static_cast<int32_t>(DaysFromCivil(year_, month_, day_) - DaysFromCivil(year_, 1, 1) + 1);
}

std::string Date::SQLDate() const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year_, month_, day_);
  return buffer;
}

std::string Date::SQLDateTime() const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year_, month_, day_, hour_,
                minute_, second_);
  return buffer;
}

bool Date::SetSQLDateTime(std::string_view text) {
  const std::string trimmed = Trim(text);
  // This view looks into trimmed, which must stay alive and unchanged while it is read.
  const std::string_view t = trimmed;
  size_t pos = 0;
  int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(t, pos, 4, y) || !Expect(t, pos, "-") || !ReadDigits(t, pos, 2, mo) ||
      !Expect(t, pos, "-") || !ReadDigits(t, pos, 2, d)) {
    return false;
  }
  // The time may be left out, and so may its seconds, but an hour needs its minutes.
  if (pos < t.size()) {
    if (!Expect(t, pos, " Tt") || !ReadDigits(t, pos, 2, h) || !Expect(t, pos, ":") ||
        !ReadDigits(t, pos, 2, mi)) {
      return false;
    }
    if (pos < t.size() && (!Expect(t, pos, ":") || !ReadDigits(t, pos, 2, s))) return false;
    if (pos != t.size()) return false;
  }
  // The date is still untouched here, so a refused text leaves it as it was. Hour 24, which
  // SetHour would carry, is refused.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return false;
  ChangeFields(y, mo, d, h, mi, s);
  return true;
}

Ref<Date> ParseDate(std::string_view text) {
  // Naming a day avoids asking the clock. The parse below goes through ChangeFields, so a
  // successful one raises the change count although the date is new.
  Ref<Date> date = New<Date>(1904, 1, 1);
  if (!date->SetSQLDateTime(text)) return nullptr;
  return date;
}

bool ParseDate(std::string_view text, Ref<Date>& date) {
  Ref<Date> parsed = ParseDate(text);
  if (parsed == nullptr) return false;
  date = parsed;
  return true;
}

}  // namespace fw

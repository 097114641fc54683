#pragma once
// A calendar moment: year, month, day, hour, minute and second in the date's
// own GMT offset (hours). TotalSeconds counts seconds since 1904-01-01
// 00:00:00 on the date's own calendar fields. Dates are reference objects:
// share them through Ref<Date>.
//
// A field set out of its range carries into its neighbours: day 0 is the
// last day of the month before, month 13 January of the next year, hour 24
// midnight of the next day. Setting the GMT offset keeps the moment and moves
// the calendar fields. A new date holds the current moment (Clock) with GMT
// offset 0: the workbench keeps its dates in GMT.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Ref.h"

namespace fw {

class Date {
 public:
  // The current moment.
  Date();
  // The given day at the given time. The day and the month start at 1 and
  // take the given value only when it is greater than 0; hour, minute and
  // second carry.
  Date(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
       int32_t second = 0, double gmtOffset = 0);

  int32_t Year() const { return year_; }
  int32_t Month() const { return month_; }
  int32_t Day() const { return day_; }
  int32_t Hour() const { return hour_; }
  int32_t Minute() const { return minute_; }
  int32_t Second() const { return second_; }
  void SetYear(int32_t year);
  void SetMonth(int32_t month);
  void SetDay(int32_t day);
  void SetHour(int32_t hour);
  void SetMinute(int32_t minute);
  void SetSecond(int32_t second);

  double GMTOffset() const { return gmtOffset_; }
  void SetGMTOffset(double hours);

  double TotalSeconds() const { return totalSeconds_; }
  void SetTotalSeconds(double seconds);

  // 1 for Sunday to 7 for Saturday.
  int32_t DayOfWeek() const;
  int32_t DayOfYear() const;

  // "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DD"; ShortDate is the SQL date too.
  std::string SQLDateTime() const;
  std::string SQLDate() const;
  std::string ShortDate() const { return SQLDate(); }
  // Reads "YYYY-MM-DD" or "YYYY-MM-DD HH:MM[:SS]" (blank or "T" between);
  // raises no exception: false leaves the date unchanged.
  bool SetSQLDateTime(std::string_view text);

  Date(const Date&) = default;
  Date& operator=(const Date& other) {
    NoteChange();
    totalSeconds_ = other.totalSeconds_;
    gmtOffset_ = other.gmtOffset_;
    year_ = other.year_, month_ = other.month_, day_ = other.day_;
    hour_ = other.hour_, minute_ = other.minute_, second_ = other.second_;
    return *this;
  }

  // A count that grows whenever a date that exists changes (new dates do
  // not count): a holder of many dates that keeps their seconds beside
  // them knows its copy is still right while the count stands.
  static uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }

 private:
  static void NoteChange() { changes_.fetch_add(1, std::memory_order_relaxed); }
  static inline std::atomic<uint64_t> changes_{0};

  void SetFields(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second);
  // SetFields on a date that exists: counts the change.
  void ChangeFields(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second);
  void UpdateFields();

  double totalSeconds_ = 0;
  double gmtOffset_ = 0;
  int32_t year_ = 1904, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};

// Reads a date text as SetSQLDateTime does into a new date; nil when the
// text is no date.
Ref<Date> ParseDate(std::string_view text);
// The same, telling whether it succeeded; date is set only then.
bool ParseDate(std::string_view text, Ref<Date>& date);

}  // namespace fw

/*
 * Checks that a date's seconds and its calendar fields agree in both directions, with tables of
 * moments around 1904, leap days and the edges of each field. Many cases build a date, change one
 * thing and compare the SQL text, which shows all six fields at once. The test of the current
 * moment fixes the clock for its own length; the others name their dates, so the time of the run
 * does not matter.
 */
#include "framework/core/Date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/Clock.h"

namespace fw {
namespace {

TEST(Date, TotalSecondsCountFrom1904InTheDatesOwnFields) {
  // The totals cover the start of the count, the second before it, which is negative, and noon on
  // a leap day.
  struct Case { int y, mo, d, h, mi, s; double total; };
  const Case cases[] = {
      {1904, 1, 1, 0, 0, 0, 0},
      {2010, 11, 1, 0, 0, 0, 3371414400.0},
      {1903, 12, 31, 23, 59, 59, -1},
      {2000, 2, 29, 12, 0, 0, 3034670400.0},
  };
  for (const Case& c : cases) {
    const Date date(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(date.TotalSeconds(), c.total) << c.y << "-" << c.mo << "-" << c.d;
    // The way back: the seconds alone must give the same six fields.
    Date back(1904, 1, 1);
    back.SetTotalSeconds(c.total);
    EXPECT_EQ(back.SQLDateTime(), date.SQLDateTime());
  }
}

TEST(Date, NegativeFractionalSecondsFloorToTheSecondBefore) {
  // For -86400.25 the floor is -86401, which is day -2 with 86399 seconds left: 30 December
  // 23:59:59, a Wednesday (4). Cutting towards zero would give midnight of the 31st.
  struct Case { double total; const char* text; int32_t dayOfWeek; };
  const Case cases[] = {
      {-0.5, "1903-12-31 23:59:59", 5},      {-0.000001, "1903-12-31 23:59:59", 5},
      {-1.0, "1903-12-31 23:59:59", 5},      {-1.5, "1903-12-31 23:59:58", 5},
      {-59.999, "1903-12-31 23:59:00", 5},   {-86400.25, "1903-12-30 23:59:59", 4},
      {0.5, "1904-01-01 00:00:00", 6},
  };
  for (const Case& c : cases) {
    Date date(2010, 1, 1);
    date.SetTotalSeconds(c.total);
    EXPECT_EQ(date.SQLDateTime(), c.text) << c.total;
    EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.total;
    // The fields drop the fraction, but the seconds keep it.
    EXPECT_EQ(date.TotalSeconds(), c.total);
  }
}

TEST(Date, FieldsSetOutOfRangeCarry) {
  // Each case starts from 2010-03-31 10:20:30 and changes one field. Month 2 keeps day 31 and so
  // runs 3 days past the end of February. Second 3600 replaces the 30, which makes 10:20:00 plus
  // an hour.
  struct Case { const char* what; void (*set)(Date&); const char* expected; };
  const Case cases[] = {
      {"day 0", [](Date& d) { d.SetDay(0); }, "2010-02-28 10:20:30"},
      {"day 32", [](Date& d) { d.SetDay(32); }, "2010-04-01 10:20:30"},
      {"month 13", [](Date& d) { d.SetMonth(13); }, "2011-01-31 10:20:30"},
      {"month 0", [](Date& d) { d.SetMonth(0); }, "2009-12-31 10:20:30"},
      {"month 2 on the 31st", [](Date& d) { d.SetMonth(2); }, "2010-03-03 10:20:30"},
      {"hour 24", [](Date& d) { d.SetHour(24); }, "2010-04-01 00:20:30"},
      {"hour 29", [](Date& d) { d.SetHour(29); }, "2010-04-01 05:20:30"},
      {"minute -1", [](Date& d) { d.SetMinute(-1); }, "2010-03-31 09:59:30"},
      {"second 3600", [](Date& d) { d.SetSecond(3600); }, "2010-03-31 11:20:00"},
      {"year 2012 on Feb 29 path", [](Date& d) { d.SetYear(2012); }, "2012-03-31 10:20:30"},
  };
  for (const Case& c : cases) {
    Date date(2010, 3, 31, 10, 20, 30);
    c.set(date);
    EXPECT_EQ(date.SQLDateTime(), c.expected) << c.what;
  }
}

TEST(Date, ConstructorIgnoresMonthAndDayBelowOne) {
  // Unlike in the setters, a month or day below 1 counts as 1 here; the hour still carries, 25
  // becoming 01:00 of the next day.
  EXPECT_EQ(Date(2010, 0, 0).SQLDateTime(), "2010-01-01 00:00:00");
  EXPECT_EQ(Date(2010, -3, 5).SQLDate(), "2010-01-05");
  EXPECT_EQ(Date(2010, 11, 1, 25, 0, 0).SQLDateTime(), "2010-11-02 01:00:00");
}

// The last day of each month and the first second past the range of each
// field: whatever is out of range carries, whatever is in range stays.
TEST(Date, ConstructorKeepsFieldsInRangeAndCarriesTheRest) {
  // The table takes both ways through the constructor: fields in range are kept as given, the
  // others are worked out from the seconds. 1900 has no 29 February and 2000 has one, as only
  // every fourth century year is a leap year.
  struct Case {
    int32_t year, month, day, hour, minute, second;
    const char* expected;
  };
  const Case cases[] = {
      {2010, 2, 28, 23, 59, 59, "2010-02-28 23:59:59"}, {2010, 2, 29, 0, 0, 0, "2010-03-01 00:00:00"},
      {2000, 2, 29, 0, 0, 0, "2000-02-29 00:00:00"},    {1900, 2, 29, 0, 0, 0, "1900-03-01 00:00:00"},
      {2012, 2, 29, 12, 0, 0, "2012-02-29 12:00:00"},   {2010, 4, 30, 0, 0, 0, "2010-04-30 00:00:00"},
      {2010, 4, 31, 0, 0, 0, "2010-05-01 00:00:00"},    {2010, 12, 31, 23, 59, 59, "2010-12-31 23:59:59"},
      {2010, 12, 32, 0, 0, 0, "2011-01-01 00:00:00"},   {2010, 11, 1, 0, 0, 60, "2010-11-01 00:01:00"},
      {2010, 11, 1, 0, 60, 0, "2010-11-01 01:00:00"},   {2010, 11, 1, 0, 0, -1, "2010-10-31 23:59:59"},
      {2010, 13, 1, 0, 0, 0, "2011-01-01 00:00:00"},    {1, 1, 1, 0, 0, 0, "0001-01-01 00:00:00"},
      {2010, 11, 1, 24, 0, 0, "2010-11-02 00:00:00"},
  };
  for (const Case& c : cases) {
    const Date date(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(date.SQLDateTime(), c.expected) << c.expected;
  }
  // 2010-11-01 is 3,371,414,400 s after 1904-01-01.
  EXPECT_EQ(Date(2010, 11, 1, 0, 0, 1).TotalSeconds(), 3371414401.0);
  // January to October 2010 have 304 days, and counting starts at 1.
  EXPECT_EQ(Date(2010, 11, 1, 0, 0, 1).DayOfYear(), 305);
}

TEST(Date, GMTOffsetKeepsTheMomentAndMovesTheFields) {
  Date date(2010, 11, 1, 0, 0, 0, 0);
  date.SetGMTOffset(2);
  EXPECT_EQ(date.SQLDateTime(), "2010-11-01 02:00:00");
  // The seconds count on the date's own fields, so they grow by 2 * 3600 = 7200 although the
  // moment is the same.
  EXPECT_EQ(date.TotalSeconds(), 3371414400.0 + 7200);
  // The constructor takes its fields as already being in the given offset, so the hour stays 10.
  const Date local(2010, 11, 1, 10, 0, 0, 2);
  EXPECT_EQ(local.GMTOffset(), 2);
  EXPECT_EQ(local.Hour(), 10);
}

TEST(Date, NewDateTakesTheInjectedClockInGMT) {
  // The clock counts from 1970 and the date from 1904: 1288569600 + 2082844800 = 3371414400, with
  // the .75 dropped.
  const ScopedClock clock(1288569600.0 + 0.75);  // 2010-11-01 00:00:00.75 GMT
  const Date now;
  EXPECT_EQ(now.SQLDateTime(), "2010-11-01 00:00:00");
  EXPECT_EQ(now.GMTOffset(), 0);
  EXPECT_EQ(now.TotalSeconds(), 3371414400.0);
}

TEST(Date, ExtremeValuesSaturateInsteadOfOverflowing) {
  Date date(2010, 1, 1);
  // Infinity is held at 1e16 seconds, more than 300 million years; NaN becomes 0, the start of
  // 1904.
  date.SetTotalSeconds(std::numeric_limits<double>::infinity());
  EXPECT_GT(date.Year(), 100000000);
  date.SetTotalSeconds(std::nan(""));
  EXPECT_EQ(date.SQLDateTime(), "1904-01-01 00:00:00");
  // These fields add up to some 7e16 seconds, which still fits 64 bits, and are then held at 1e16.
  // Summed in 32 bits they would overflow.
  Date big(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
           std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
           std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
  EXPECT_GT(big.Year(), 0);
  big.SetHour(std::numeric_limits<int32_t>::min());
  EXPECT_LT(big.TotalSeconds(), 1e17);
}

TEST(Date, DayOfWeekAndTexts) {
  EXPECT_EQ(Date(1904, 1, 1).DayOfWeek(), 6);    // Friday
  EXPECT_EQ(Date(2010, 11, 1).DayOfWeek(), 2);   // Monday
  // A day before 1904 has a negative day number: -1454 + 5 = -1449 is a multiple of 7, which gives
  // 1, Sunday.
  EXPECT_EQ(Date(1900, 1, 7).DayOfWeek(), 1);    // Sunday
  EXPECT_EQ(Date(2010, 12, 31).DayOfYear(), 365);
  // The year is padded to four digits, the width that the parser reads.
  EXPECT_EQ(Date(987, 6, 5, 4, 3, 2).SQLDateTime(), "0987-06-05 04:03:02");
}

TEST(Date, ParseDateReadsSQLTextsAndRefusesOthers) {
  // A blank or a T may stand before the time, missing seconds count as 0, and blanks around the
  // text are ignored.
  EXPECT_EQ(ParseDate("2010-11-01 12:34:56")->SQLDateTime(), "2010-11-01 12:34:56");
  EXPECT_EQ(ParseDate("2010-11-01T12:34")->SQLDateTime(), "2010-11-01 12:34:00");
  EXPECT_EQ(ParseDate(" 2010-11-01 ")->SQLDateTime(), "2010-11-01 00:00:00");
  Ref<Date> date;
  EXPECT_TRUE(ParseDate("2010-11-01", date));
  EXPECT_EQ(date->SQLDate(), "2010-11-01");
  // A refused text must leave the reference with the date of the successful parse before it.
  EXPECT_FALSE(ParseDate("2010-11-32", date));
  EXPECT_EQ(date->SQLDate(), "2010-11-01");
  // Hour 24 is refused here although the setters carry it, and an hour without minutes is no time.
  for (const char* bad : {"", "2010-13-01", "2010-11-01 24:00:00", "2010/11/01", "2010-11-01 12", "x"}) {
    EXPECT_EQ(ParseDate(bad), nullptr) << bad;
  }
}

}  // namespace
}  // namespace fw

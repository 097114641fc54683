// Times as the plot tab finds, shows and reads them: the search of sorted
// times in both directions, a chart time as date-time text, and the one
// reading of typed date-time texts.

#include "app/ui/plot/PlotTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace marvist {
namespace {

TEST(binarySearch, FindsTheSampleOrTheOneBeforeItInEitherDirection) {
  const fw::Array<double> up{10, 20, 30}, down{30, 20, 10}, flat{7, 7, 7}, one{5}, none;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const fw::Array<double>* values;
    double x;
    int32_t index;
  };
  for (const Case& c : {Case{&up, 20, 1}, Case{&up, 25, 1}, Case{&up, 5, -1}, Case{&up, 35, 2}, Case{&up, 10, 0},
                        Case{&down, 25, 0}, Case{&down, 10, 2}, Case{&down, 35, -1}, Case{&flat, 1, 1},
                        Case{&flat, 100, 1}, Case{&one, -3, 0}, Case{&one, 9, 0}, Case{&none, 4, -1},
                        Case{&up, nan, -1}}) {
    EXPECT_EQ(binarySearch(*c.values, c.x), c.index) << "x " << c.x << " in " << c.values->Count() << " values";
  }
  // Every sample of a long grid is found, and a time between two finds the earlier.
  fw::Array<double> grid;
  for (int32_t i = 0; i < 86400; ++i) grid.Append(63424166400.0 + i);
  for (int32_t i : {0, 1, 43199, 86398, 86399}) {
    EXPECT_EQ(binarySearch(grid, grid[i]), i);
    EXPECT_EQ(binarySearch(grid, grid[i] + 0.5), i);
  }
}

TEST(DateTextOfChartTime, WritesTheCalendarDateOfWholeSeconds) {
  EXPECT_EQ(DateTextOfChartTime(63424166400.0), "2010-11-01 00:00:00");
  EXPECT_EQ(DateTextOfChartTime(63424166400.0 + 3600 + 62.4), "2010-11-01 01:01:02");
  EXPECT_EQ(DateTextOfChartTime(63424166400.0 + 0.5), "2010-11-01 00:00:01");  // half away from zero
  EXPECT_EQ(DateTextOfChartTime(60052752000.0), "1904-01-01 00:00:00");
  EXPECT_EQ(DateTextOfChartTime(std::numeric_limits<double>::infinity()), "");
}

TEST(ParseDateTimeText, ReadsWhatTheDateValidatorAcceptsAndNothingElse) {
  struct Case {
    const char* text;
    const char* read;  // nullptr: no date
  };
  const Case cases[] = {
      {"2010-11-01 12:30:05", "2010-11-01 12:30:05"},
      {"2010/11/01 12:30:05", "2010-11-01 12:30:05"},
      {"2010-11-01T12:30:05", "2010-11-01 12:30:05"},
      {"2010-11-01 12:30:05 GMT", "2010-11-01 12:30:05"},
      {"from 2012-02-29\t23:59:59 on", "2012-02-29 23:59:59"},
      {"2010-12-31 00:00:00", "2010-12-31 00:00:00"},
      {"2010-11-01", nullptr},
      {"2010-11-01,12:30:05", nullptr},
      {"1999-11-01 12:30:05", nullptr},
      {"2010-13-01 12:30:05", nullptr},
      {"2010-11-01 24:00:00", nullptr},
      {"2010-11-31 10:00:00", nullptr},  // the pattern allows day 31 in every month
      {"2011-02-29 10:00:00", nullptr},
      {"garbage", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const fw::Ref<fw::Date> date = ParseDateTimeText(c.text);
    if (c.read == nullptr) {
      EXPECT_EQ(date, nullptr) << c.text;
    } else {
      ASSERT_NE(date, nullptr) << c.text;
      EXPECT_EQ(date->SQLDateTime(), c.read);
      EXPECT_EQ(date->GMTOffset(), 0);
    }
  }
  // A long hostile text is searched, not crashed on.
  EXPECT_EQ(ParseDateTimeText(std::string(1 << 20, '2')), nullptr);
}

}  // namespace
}  // namespace marvist

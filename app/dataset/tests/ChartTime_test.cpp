/*
 * Checks chartTime against known second counts, including hours and months beyond their usual
 * range, which must carry into the next day or a neighbouring year.
 */
#include "app/dataset/ChartTime.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartTime, CountsSecondsFromYearOne) {
  struct Case { int32_t y, mo, d, h, mi, s; double expected; };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1904, 1, 1, 0, 0, 0, 60052752000.0},
      {2010, 11, 1, 0, 0, 0, 63424166400.0},
      {2010, 10, 31, 24, 0, 0, 63424166400.0},  // hour 24 is the next midnight
      {2010, 23, 1, 0, 0, 0, 63424166400.0 + 365 * 86400.0},  // month 23: November next year
  };
  for (const Case& c : cases) {
    // Exact comparison of doubles is sound here, since whole seconds of this size are far below
    // 2^53.
    EXPECT_EQ(VxBaseChartQb::chartTime(c.y, c.mo, c.d, c.h, c.mi, c.s), c.expected) << c.y << "-" << c.mo;
  }
  // Leap days and centuries; expectations reckoned apart with Python's datetime.
  const Case leapCases[] = {
      {2000, 3, 1, 0, 0, 0, 63087465600.0},
      {1900, 2, 28, 23, 59, 59, 59931705599.0},
      {2400, 12, 31, 0, 0, 0, 75736598400.0},
  };
  for (const Case& c : leapCases) {
    EXPECT_EQ(VxBaseChartQb::chartTime(c.y, c.mo, c.d, c.h, c.mi, c.s), c.expected) << c.y << "-" << c.mo;
  }
  // Month 0 counts back to December of the year before.
  EXPECT_EQ(VxBaseChartQb::chartTime(2010, 0, 1), VxBaseChartQb::chartTime(2009, 12, 1));
}

}  // namespace

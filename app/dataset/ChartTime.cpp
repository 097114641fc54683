/*
 * Folds the month into range first, since both the leap-year test and the month table depend on
 * the adjusted year and month.
 */
#include "app/dataset/ChartTime.h"

namespace VxBaseChartQb {

double chartTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  static constexpr int64_t kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int64_t y = year;
  int64_t m = month;
  if (m < 1 || m > 12) {
    // Rounds down for months below 1 too: month 0 gives shift -1, so December of the year before.
    const int64_t shift = (m - 1) >= 0 ? (m - 1) / 12 : -((12 - m) / 12);
    y += shift;
    m -= shift * 12;
  }
  // For 1904-01-01, p is 1903 and days 695055.
  const int64_t p = y - 1;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  int64_t days = 365 * p + p / 4 - p / 100 + p / 400 + kDaysBeforeMonth[m - 1] + day - 1;
  if (leap && m > 2) days += 1;
  const int64_t seconds = days * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  return static_cast<double>(seconds);
}

}  // namespace VxBaseChartQb

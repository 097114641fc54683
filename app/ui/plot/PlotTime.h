#pragma once
// Chart times as the plot tab finds, shows and reads them: the position of a
// time in a sorted array of times, a chart time as date-time text, and the
// one reading of a typed date-time text.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Array.h"
#include "framework/core/Date.h"

namespace marvist {

// Seconds from 0001-01-01 00:00:00 to 1904-01-01 00:00:00 (695055 days):
// chart time minus this is the framework's TotalSeconds of the same calendar
// date and time.
inline constexpr double kChartTimeOf1904 = 60052752000.0;

// The position of x in values sorted in either direction (the direction is
// that from the first to the last element): the index of an element equal to
// x, else that of the last element before x in the array's order (-1 when x
// comes before the first element). When the first and the last element are
// equal, the middle index. An empty array or a NaN x gives -1.
int32_t binarySearch(const fw::Array<double>& values, double x);

// "YYYY-MM-DD HH:MM:SS" of the chart time rounded to whole seconds, on its
// own calendar fields (no time-zone shift).
std::string DateTextOfChartTime(double chartTime);

// The first date-time in the text as the date validator finds it (year
// 2000-2099, "-" or "/", month, "-" or "/", day, "T" or one blank, HH:MM:SS),
// as a date in GMT; nil when the text holds none or names a day its month
// lacks (2010-02-30).
fw::Ref<fw::Date> ParseDateTimeText(std::string_view text);

}  // namespace marvist

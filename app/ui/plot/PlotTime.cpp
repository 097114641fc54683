/*
 * Finds a time's position in a sorted array, renders chart times as text and parses typed text
 * into dates. The three functions share no state and need no call order. A missing result comes
 * back as -1, an empty string or nil, so callers must test for it.
 */
#include "app/ui/plot/PlotTime.h"

#include <cmath>

#include "app/ui/daterange/DateValidator.h"
#include "framework/core/Numeric.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "framework/regex/RegEx.h"

namespace marvist {

namespace {

// The groups of DateValidator::kPattern that hold the fields; the year is the
// match's first four characters.
constexpr int32_t kMonthGroup = 2;
// These numbers count the pattern's parentheses, so a group added or removed there shifts them.
constexpr int32_t kDayGroup = 6;
constexpr int32_t kHourGroup = 11;
constexpr int32_t kMinuteGroup = 14;
constexpr int32_t kSecondGroup = 15;

}  // namespace

int32_t binarySearch(const fw::Array<double>& values, double x) {
  if (values.Count() == 0 || std::isnan(x)) return -1;
  int64_t hi = values.Ubound();
  int64_t lo = 0;
  // One loop serves both sort orders through this factor; equal ends make it 0, so the first probe
  // counts as a hit.
  const int32_t direction = fw::Sign(values[hi] - values[0]);
  while (lo <= hi) {
    const int64_t mid = fw::ToInt64((static_cast<double>(lo) + static_cast<double>(hi)) / 2);
    const int32_t c = direction * fw::Sign(values[mid] - x);
    if (c == 0) return static_cast<int32_t>(mid);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
    fw::YieldToNextThread();
  }
  // Now hi is lo - 1: for 10, 20, 30 and x = 25, lo reaches 2, then hi drops to 1.
  return static_cast<int32_t>(hi);
}

std::string DateTextOfChartTime(double chartTime) {
  if (!std::isfinite(chartTime)) return "";
  fw::Date date;
  // For example, 60052752001.4 rounds down and leaves 1, shown as 1904-01-01 00:00:01.
  date.SetTotalSeconds(fw::Round(chartTime) - kChartTimeOf1904);
  return date.SQLDateTime();
}

fw::Ref<fw::Date> ParseDateTimeText(std::string_view text) {
  fw::Ref<fw::RegExMatch> match;
  try {
    fw::RegEx re;
    re.SearchPattern = DateValidator::kPattern;
    match = re.Search(text);
  } catch (const fw::RegExException&) {
    return nullptr;
  }
  if (match == nullptr) return nullptr;
  const auto field = [&](int32_t group) { return static_cast<int32_t>(fw::Val(match->SubExpressionString(group))); };
  const int32_t year = static_cast<int32_t>(fw::Val(match->SubExpressionString(0).substr(0, 4)));
  const int32_t month = field(kMonthGroup), day = field(kDayGroup);
  // The check below relies on an impossible day coming back as a different month or day.
  auto date = fw::New<fw::Date>(year, month, day, field(kHourGroup), field(kMinuteGroup), field(kSecondGroup), 0.0);
  // The pattern allows day 31 in every month; such a day is no date.
  if (date->Month() != month || date->Day() != day) return nullptr;
  return date;
}

}  // namespace marvist

#pragma once
// Read access to a calendar's shown month and cells for tests, the moment
// that the tests take as "now": 2010-10-20 12:00:00 GMT, a Wednesday, and
// dates given in GMT.

#include <array>
#include <string>

#include "app/ui/daterange/Calendar.h"
#include "framework/core/Date.h"
#include "framework/core/Ref.h"

namespace marvist {

constexpr double kTestNow = 1287576000.0;  // 2010-10-20 12:00:00 GMT

inline fw::Ref<fw::Date> GMT(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return fw::New<fw::Date>(y, m, d, h, mi, s, 0.0);
}

struct CalendarProbe {
  static int32_t Year(const Calendar& c) { return c.YearToShow; }
  static int32_t Month(const Calendar& c) { return c.MonthToShow; }
  static int32_t UnitH(const Calendar& c) { return c.UnitH; }
  static int32_t UnitV(const Calendar& c) { return c.UnitV; }
  static const std::array<std::string, 42>& Dates(const Calendar& c) { return c.ArrayDates; }
  static const std::array<int32_t, 42>& Numbers(const Calendar& c) { return c.ArrayNumbers; }
  static const std::array<int32_t, 42>& Back(const Calendar& c) { return c.ArrayBack; }
  static const std::array<int32_t, 42>& TextColor(const Calendar& c) { return c.ArrayTextColor; }
  // The cell that carries the selection; -1 when none.
  static int32_t Selected(const Calendar& c) {
    for (int32_t i = 0; i < 42; ++i) {
      if (c.ArrayBack[static_cast<size_t>(i)] >= 10) return i;
    }
    return -1;
  }
};

}  // namespace marvist

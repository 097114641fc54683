#include "chartlib/utility/CalendarSelection.h"

#include "chartlib/engine/ChartTime.h"
#include "chartlib/utility/ArrayMath.h"
#include "chartlib/utility/DataItems.h"

#include <cstdint>
#include <cstdlib>

namespace pv {

namespace {

int64_t periodOf(CalendarPeriod period, int64_t t)
{
    switch (period) {
    case CalendarPeriod::Hour: return t / 3600;
    case CalendarPeriod::Day: return t / kSecondsPerDay;
    // Day 0 is a Monday: shifting by one day starts weeks on Sunday.
    case CalendarPeriod::Week: return (t / kSecondsPerDay + 1) / 7;
    case CalendarPeriod::Month:
    case CalendarPeriod::Year: {
        ChartDate date;
        date.dateFromChartTime(t);
        return period == CalendarPeriod::Year ? date.getYear() : int64_t{date.getYear()} * 12 + date.getMonth();
    }
    }
    return 0;
}

}  // namespace

void selectPeriodStarts(double* items, int count, CalendarPeriod period, int majorTickStep, double initialMargin)
{
    bool first = true;
    int64_t previous = 0;
    int64_t counter = majorTickStep;  // 64 bits: a step of INT_MAX must not overflow
    for (int i = 0; i < count; ++i) {
        const double x = items[i];
        if (x == kNoValue || x == kMinorTickOnly) continue;
        if (first) {
            // The first item starts its period only when that began less than
            // about initialMargin seconds earlier.
            previous = periodOf(period, roundToInt64(x - initialMargin) - 1);
            first = false;
        }
        const int64_t current = periodOf(period, roundToInt64(x));
        if (current == previous) {
            items[i] = kNoValue;
            continue;
        }
        if (++counter >= majorTickStep) {
            counter = 0;
        } else {
            items[i] = kMinorTickOnly;
        }
        previous = current;
    }
}

void selectRegularPositions(double* items, int count, int majorTickStep, int minorTickStep, int initialMargin)
{
    if (majorTickStep < 1) return;  // no spacing to select by
    if (minorTickStep <= 0) minorTickStep = majorTickStep;
    for (int i = 0; i < count; ++i) {
        const int64_t d = std::llabs(int64_t{i} - initialMargin);
        if (d % majorTickStep == 0) continue;
        items[i] = d % minorTickStep == 0 ? kMinorTickOnly : kNoValue;
    }
}

}  // namespace pv

#pragma once
// Picks the items of an ascending array of chart times that start a new
// hour, day, week, month or year, for axis labels: every majorTickStep-th
// start keeps its time, the other starts become kMinorTickOnly, and items
// inside a period already started become kNoValue.

namespace pv {

enum class CalendarPeriod { Hour, Day, Week, Month, Year };

void selectPeriodStarts(double* items, int count, CalendarPeriod period, int majorTickStep, double initialMargin);

// By position: |i - margin| a multiple of major keeps the item, of minor
// marks it kMinorTickOnly, else kNoValue. A minor step of 0 or less is major.
void selectRegularPositions(double* items, int count, int majorTickStep, int minorTickStep, int initialMargin);

}  // namespace pv

#pragma once
// Calendar arithmetic of date axes. Durations are seconds; the axis calendar
// counts a month as 30 days and a year as 360 days, and a step of such a
// month or year moves the date by one calendar month or year.

#include "chartlib/chart/NiceStep.h"

namespace pv {

inline constexpr double kAxisDay = 86400;
inline constexpr double kAxisMonth = 2592000;
inline constexpr double kAxisYear = 31104000;

// Plain seconds below 29 days; otherwise field by field with carries.
double addCalendarDuration(double date, double seconds);
// Whether addCalendarDuration adds these seconds as they are, at any date.
bool isFixedDuration(double seconds);
// The grid boundary at or below date for a step of that many seconds.
double floorToTimeStep(double date, double step);
// The major step for an interval of about x seconds, and the minor step for m
// minor intervals per major one.
StepPair chooseDateStep(double x, int m);

struct DateAlignment {
    double start;
    double unit;
};
// Where the tick grid of step c over a range of R seconds starting at lo is
// anchored (at or below lo), and the calendar unit by which that anchor may
// move.
DateAlignment alignDateTick(double lo, double c, double range);

}  // namespace pv

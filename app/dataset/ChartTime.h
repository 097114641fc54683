#pragma once
// Chart time: whole seconds since 0001-01-01 00:00:00 in the proleptic
// Gregorian calendar, as a Double. The chart plug-in offers it as the shared
// method VxBaseChartQb.chartTime; this is the workbench's own copy of the
// same rule until the plug-in's is bound.

#include <cstdint>

namespace VxBaseChartQb {

// Reckoned in 64-bit integers: days before the date (365 per year, the
// Gregorian leap days, the days before the month) times 86400, plus the time
// of day; day, hour, minute and second count linearly without range tests.
// A month outside 1 to 12 carries into the year instead of reading past the
// month table.
double chartTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                 int32_t second = 0);

// Chart time of 1904-01-01 00:00:00, the origin of the framework's seconds.
constexpr double kChartTime1904 = 60052752000.0;

}  // namespace VxBaseChartQb

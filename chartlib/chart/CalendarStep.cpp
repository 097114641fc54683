/*
 * Converts chart times to calendar fields and back, so that date axes can step by months and years
 * of uneven length. chooseDateStep picks a major and a minor step, alignDateTick finds where a
 * grid of such a step starts, and addCalendarDuration moves a date by one. A step is a count of
 * seconds throughout, in which 2592000 means a month and 31104000 a year. Dates that are not
 * finite or too large for calendar fields get plain arithmetic or come back unchanged.
 */
#include "chartlib/chart/CalendarStep.h"

#include "chartlib/engine/ChartTime.h"

#include <cmath>
#include <cstdint>

namespace pv {

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kDay = kAxisDay;

// Chart times outside this range have no calendar fields worth splitting.
constexpr double kLargestDate = 3.0e11;

struct DateStepRow {
    int64_t major;
    int64_t minors[3];  // 0 = no more candidates
};

constexpr int64_t s = 1, mi = 60, h = 3600, d = 86400;
// Majors ascend down the table and minors ascend within a row, zeros last, because chooseDateStep
// takes the first match in each. Every minor divides its major evenly.
constexpr DateStepRow kDateSteps[] = {
    {15 * s, {1 * s, 5 * s, 0}},       {20 * s, {1 * s, 5 * s, 10 * s}},   {30 * s, {5 * s, 10 * s, 15 * s}},
    {1 * mi, {10 * s, 15 * s, 30 * s}}, {2 * mi, {20 * s, 30 * s, 1 * mi}}, {5 * mi, {1 * mi, 150 * s, 0}},
    {10 * mi, {1 * mi, 2 * mi, 5 * mi}}, {20 * mi, {2 * mi, 5 * mi, 10 * mi}}, {30 * mi, {5 * mi, 10 * mi, 15 * mi}},
    {1 * h, {5 * mi, 15 * mi, 30 * mi}}, {2 * h, {15 * mi, 30 * mi, 1 * h}}, {3 * h, {15 * mi, 30 * mi, 1 * h}},
    {6 * h, {1 * h, 2 * h, 3 * h}},     {12 * h, {2 * h, 3 * h, 6 * h}},    {1 * d, {3 * h, 6 * h, 12 * h}},
    {2 * d, {6 * h, 12 * h, 1 * d}},    {3 * d, {6 * h, 12 * h, 1 * d}},    {4 * d, {12 * h, 1 * d, 2 * d}},
    {5 * d, {6 * h, 12 * h, 1 * d}},    {10 * d, {1 * d, 2 * d, 5 * d}},    {15 * d, {1 * d, 3 * d, 5 * d}},
    {30 * d, {5 * d, 10 * d, 15 * d}},  {60 * d, {10 * d, 15 * d, 30 * d}}, {90 * d, {10 * d, 15 * d, 30 * d}},
    {180 * d, {30 * d, 60 * d, 90 * d}}, {360 * d, {60 * d, 90 * d, 180 * d}}, {720 * d, {180 * d, 360 * d, 0}},
    {1080 * d, {360 * d, 0, 0}},        {1440 * d, {360 * d, 720 * d, 0}},  {1800 * d, {360 * d, 0, 0}},
    {3600 * d, {360 * d, 720 * d, 1800 * d}},
};

bool isCalendarDate(double t) { return std::isfinite(t) && std::fabs(t) < kLargestDate; }

ChartDate dateOf(double t)
{
    ChartDate date;
    date.dateFromChartTime(static_cast<int64_t>(std::floor(t + 0.5)));
    return date;
}

double timeOf(const ChartDate& date) { return static_cast<double>(date.chartTimeFromDate()); }

}  // namespace

// A duration too large to split also counts as fixed, so addCalendarDuration splits less than
// 3.0e11 seconds, about 9645 years, and its int fields cannot overflow.
bool isFixedDuration(double seconds) { return std::fabs(seconds) < 2505600 || !isCalendarDate(seconds); }

double addCalendarDuration(double date, double seconds)
{
    if (isFixedDuration(seconds) || !isCalendarDate(date)) return date + seconds;
    // The magnitude is split and the sign only chooses between adding and subtracting. 31 days,
    // 2678400 seconds, give months 1 and days 1.
    const int64_t total = static_cast<int64_t>(std::floor(std::fabs(seconds) + 0.5));
    const auto years = static_cast<int>(total / 31104000);
    const auto months = static_cast<int>(total % 31104000 / 2592000 % 12);
    const auto days = static_cast<int>(total / 86400 % 30);
    const auto hours = static_cast<int>(total / 3600 % 24);
    const auto minutes = static_cast<int>(total / 60 % 60);
    const auto secs = static_cast<int>(total % 60);
    ChartDate d = dateOf(date);
    if (seconds > 0) d.addToDate(years, months, days, hours, minutes, secs);
    else d.subtractFromDate(years, months, days, hours, minutes, secs);
    return timeOf(d);
}

double floorToTimeStep(double date, double step)
{
    const double c = std::floor(std::fabs(step) + 0.5);
    if (c == 0 || !isCalendarDate(date)) return date;
    const double t = std::trunc(date);
    if (c <= kDay) return t - std::fmod(t, c);
    // Above one day, a step that is no multiple of 30 days goes back to midnight only: 7 days
    // gives the start of date's own day, not of a week.
    if (c < kAxisMonth || std::fmod(c, kAxisMonth) != 0) return t - std::fmod(t, kDay);
    const double months = c / kAxisMonth;
    ChartDate d = dateOf(t);
    // The number of months does not matter here: a 90-day step from May 20 gives May 1, a 720-day
    // step January 1 of the same year.
    const bool wholeYears = std::fmod(months, 12) == 0;
    return timeOf(ChartDate(d.getYear(), wholeYears ? 1 : d.getMonth(), 1));
}

StepPair chooseDateStep(double x, int m)
{
    if (x < 15) return niceStep(x, m);
    if (x > 10 * kAxisYear) {
        StepPair years = niceStep(x / kAxisYear, m);
        return {years.major * kAxisYear, years.minor * kAxisYear};
    }
    // For x = 100000 and m = 2 the first major not below x is 2 days; the first minor above 50000
    // is 1 day, as 12 hours is only 43200. Without such a minor the major serves as both.
    for (const DateStepRow& row : kDateSteps) {
        const auto major = static_cast<double>(row.major);
        if (major < x) continue;
        const double wanted = x / (m > 0 ? m : 1);
        for (int64_t candidate : row.minors) {
            if (candidate != 0 && static_cast<double>(candidate) > wanted) return {major, static_cast<double>(candidate)};
        }
        return {major, major};
    }
    return {x, x};  // not reached: the last row covers ten years
}

DateAlignment alignDateTick(double lo, double c, double range)
{
    if (!isCalendarDate(lo)) return {lo, c};
    // The fields of the second lo falls in, not of its nearest second: in the
    // last half second before a minute, day or year that would anchor the
    // grid after lo, and a rounded axis would start after its first data.
    const ChartDate f = dateOf(std::floor(lo));
    const int y = f.getYear(), mo = f.getMonth(), dd = f.getDay(), hh = f.getHour(), mm = f.getMinute();
    auto at = [](int year, int month, int day, int hour, int minute) {
        return timeOf(ChartDate(year, month, day, hour, minute, 0));
    };
    if (c >= 360 * kDay) return {at(y, 1, 1, 0, 0), 360 * kDay};
    if (c >= 30 * kDay) {
        // A range of three steps or more anchors at the next larger unit and moves by whole steps:
        // 90-day steps over 360 days start on January 1. Shorter ranges start at the month of lo
        // and move by single months.
        if (range >= 3 * c && range >= 360 * kDay) return {at(y, 1, 1, 0, 0), c};
        return {at(y, mo, 1, 0, 0), 30 * kDay};
    }
    if (c >= kDay) return {at(y, mo, dd, 0, 0), kDay};
    if (c >= kHour) {
        if (range >= 3 * c && range >= kDay) return {at(y, mo, dd, 0, 0), c};
        return {at(y, mo, dd, hh, 0), kHour};
    }
    if (c >= kMinute) {
        if (range >= 3 * c && range >= kHour) return {at(y, mo, dd, hh, 0), c};
        return {at(y, mo, dd, hh, mm), kMinute};
    }
    return {at(y, mo, dd, hh, mm), c};
}

}  // namespace pv

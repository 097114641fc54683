#pragma once
// Chart time: seconds since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar, without time zones; every day has 86400 seconds. ChartDate holds
// the calendar fields of one chart time.

#include <cstdint>

namespace pv {

inline constexpr int64_t kSecondsPerDay = 86400;

bool isLeapYear(int y);
// Days from 0001-01-01 to 1 January of year y.
int64_t daysBeforeYear(int64_t y);
// Months outside 1-12 are carried into the year first.
int daysInMonth(int m, int y);
int daysBeforeMonth(int m, int y);

class ChartDate {
public:
    ChartDate() = default;
    ChartDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second)
    {
    }

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }

    // Day, hour, minute and second count linearly (31 February is in March);
    // a month outside 1-12 is carried into the year.
    int64_t chartTimeFromDate() const;
    void dateFromChartTime(int64_t seconds);
    // 0 Sunday ... 6 Saturday.
    int weekDay() const;
    // Forward with carries; the amounts are not negative.
    void addToDate(int years, int months, int days, int hours, int minutes, int seconds);
    // Back with borrows; the day is not adjusted after the months.
    void subtractFromDate(int years, int months, int days, int hours, int minutes, int seconds);

private:
    int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};

int weekDayOfChartTime(int64_t seconds);
// yyyymmdd of a chart time, truncated toward zero to whole seconds.
int getChartYMD(double t);
double chartTime(int year, int month, int day, int hour, int minute, int second);
// Chart time of a C time value as local wall-clock time; t <= 0 counts as 0.
double chartTime2(int64_t t);

}  // namespace pv

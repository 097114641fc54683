/*
 * Converts between calendar fields and a linear count of seconds, and moves dates by amounts per
 * field. Both directions rest on daysBeforeYear and the month tables, and months are carried into
 * 1-12 before a table is indexed. dateFromChartTime splits off the time of day, guesses the year
 * and corrects it. The free functions at the end go through ChartDate for their calendar work.
 */
#include "chartlib/engine/ChartTime.h"

#include <cmath>
#include <ctime>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr double kDaysPerYear = 365.2425;
// Chart times are held to about +-2e9 years so that years fit an int.
constexpr int64_t kMaxSeconds = kSecondsPerDay * 365 * 2000000000LL;

// Carries a month outside 1-12 into the year (never a table index out of range).
void normalizeMonth(int64_t& month, int64_t& year)
{
    if (month >= 1 && month <= 12) return;
    int64_t m0 = month - 1;
    // Floor division, so months below 1 go back a year: month 0 has m0 = -1 and carry -1, giving
    // month 12 of the year before; month 14 carries 1 and becomes 2.
    int64_t carry = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
    year += carry;
    month = m0 - carry * 12 + 1;
}

int yearLength(int64_t y) { return isLeapYear(static_cast<int>(y)) ? 366 : 365; }

}  // namespace

bool isLeapYear(int y) { return y % 400 == 0 || (y % 4 == 0 && y % 100 != 0); }

int64_t daysBeforeYear(int64_t y)
{
    int64_t a = y - 1;
    // Adds one day for each leap year before y: for 2001, 730000 + 500 - 20 + 5 = 730485.
    return 365 * a + floorDiv(a, 4) - floorDiv(a, 100) + floorDiv(a, 400);
}

int daysInMonth(int m, int y)
{
    int64_t month = m, year = y;
    normalizeMonth(month, year);
    return kMonthLength[month - 1] + (month == 2 && isLeapYear(static_cast<int>(year)) ? 1 : 0);
}

int daysBeforeMonth(int m, int y)
{
    int64_t month = m, year = y;
    normalizeMonth(month, year);
    return kDaysBefore[month - 1] + (month > 2 && isLeapYear(static_cast<int>(year)) ? 1 : 0);
}

int64_t ChartDate::chartTimeFromDate() const
{
    int64_t month = month_, year = year_;
    normalizeMonth(month, year);
    int64_t days = daysBeforeYear(year) + daysBeforeMonth(static_cast<int>(month), static_cast<int>(year)) + day_;
    // day_ counts from 1, so one day is taken off again and 0001-01-01 00:00:00 comes out as 0.
    return days * kSecondsPerDay + int64_t{hour_} * 3600 + int64_t{minute_} * 60 + second_ - kSecondsPerDay;
}

void ChartDate::dateFromChartTime(int64_t s)
{
    if (s > kMaxSeconds) s = kMaxSeconds;
    if (s < -kMaxSeconds) s = -kMaxSeconds;
    // Times before 0001-01-01 count back by whole days (floor), so their
    // fields stay in range; for later times this is plain truncation.
    int64_t days = s / kSecondsPerDay;
    int64_t secondOfDay = s % kSecondsPerDay;
    // For s = -1 the remainder -1 becomes 86399 and days becomes -1, the last second of the day
    // before 0001-01-01.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    second_ = static_cast<int>(secondOfDay % 60);
    minute_ = static_cast<int>(secondOfDay / 60 % 60);
    hour_ = static_cast<int>(secondOfDay / 3600 % 24);

    // The average year length gives only a guess, which the loops below correct: days = 365
    // guesses year 1 with rem 365, a full year, and steps to year 2 with rem 0.
    int64_t year = 1 + static_cast<int64_t>(static_cast<double>(days) / kDaysPerYear);
    int64_t rem = days - daysBeforeYear(year);
    // From year 1 to 9999 one step up at most; the loops cover the rest.
    while (rem >= yearLength(year)) rem -= yearLength(year++);
    while (rem < 0) rem += yearLength(--year);
    year_ = static_cast<int>(year);

    const bool leap = isLeapYear(year_);
    // kDaysBefore[month] is where the following month starts, one day later from March on in a
    // leap year. There rem = 59 stops at February, and the day is 59 - 31 + 1 = 29.
    int month = 1;
    while (month < 12 && rem >= kDaysBefore[month] + (month >= 2 && leap ? 1 : 0)) ++month;
    month_ = month;
    day_ = static_cast<int>(rem - daysBeforeMonth(month, year_) + 1);
}

int ChartDate::weekDay() const { return weekDayOfChartTime(chartTimeFromDate()); }

int weekDayOfChartTime(int64_t seconds)
{
    // Day 0, 0001-01-01, is a Monday, hence the + 1.
    int64_t d = (seconds / kSecondsPerDay + 1) % 7;
    return static_cast<int>(d < 0 ? d + 7 : d);
}

void ChartDate::addToDate(int years, int months, int days, int hours, int minutes, int seconds)
{
    month_ += months;
    if (month_ > 12) {
        year_ += (month_ - 1) / 12;
        month_ = (month_ - 1) % 12 + 1;
    }
    second_ += seconds;
    year_ += years;
    // Carries run from seconds up to days, each reaching the next field before that field is
    // reduced: 50 + 20 seconds leaves 10 and adds a minute.
    if (second_ >= 60) {
        minute_ += second_ / 60;
        second_ %= 60;
    }
    minute_ += minutes;
    if (minute_ >= 60) {
        hour_ += minute_ / 60;
        minute_ %= 60;
    }
    hour_ += hours;
    if (hour_ > 23) {
        day_ += hour_ / 24;
        hour_ %= 24;
    }
    day_ += days;
    int64_t month = month_, year = year_;
    normalizeMonth(month, year);
    month_ = static_cast<int>(month);
    year_ = static_cast<int>(year);
    // Surplus days roll on month by month, after the months were added: 31 January plus one month
    // is 31 February, which becomes 3 March in a common year.
    while (day_ > daysInMonth(month_, year_)) {
        day_ -= daysInMonth(month_, year_);
        if (++month_ > 12) {
            ++year_;
            month_ = 1;
        }
    }
}

namespace {

// Brings value into 0..base - 1, moving the floor of value / base into carry.
void borrow(int& value, int& carry, int base)
{
    if (value >= 0) return;
    // Rounds up, so that just enough is borrowed: -61 with base 60 takes 2 steps and leaves 59,
    // while -60 takes 1 and leaves 0.
    int steps = (-value + base - 1) / base;
    value += steps * base;
    carry -= steps;
}

}  // namespace

void ChartDate::subtractFromDate(int years, int months, int days, int hours, int minutes, int seconds)
{
    second_ -= seconds;
    borrow(second_, minute_, 60);
    minute_ -= minutes;
    borrow(minute_, hour_, 60);
    hour_ -= hours;
    borrow(hour_, day_, 24);
    day_ -= days;
    int64_t month = month_, year = year_;
    normalizeMonth(month, year);
    month_ = static_cast<int>(month);
    year_ = static_cast<int>(year);
    // Steps to the previous month before adding its length, so day 0 of March becomes the last day
    // of February.
    while (day_ <= 0) {
        if (--month_ < 1) {
            --year_;
            month_ = 12;
        }
        day_ += daysInMonth(month_, year_);
    }
    month_ -= months;
    if (month_ > 0) {
        year_ -= years;
    } else {
        // Here month_ is 0 or less: March minus 5 months is -2, giving 12 - 2 = October of the
        // year before; 0 gives December.
        year_ = year_ + month_ / 12 - 1 - years;
        month_ = 12 - ((-month_) % 12);
    }
}

int getChartYMD(double t)
{
    double whole = std::trunc(t);
    // NaN fails the comparison with itself and counts as 0. The limits are applied while the value
    // is still a double, because converting one outside the int64_t range is undefined.
    int64_t s = !(whole == whole) ? 0
              : whole > static_cast<double>(kMaxSeconds) ? kMaxSeconds
              : whole < -static_cast<double>(kMaxSeconds) ? -kMaxSeconds
                                                          : static_cast<int64_t>(whole);
    ChartDate d;
    d.dateFromChartTime(s);
    return static_cast<int>(int64_t{d.getYear()} * 10000 + d.getMonth() * 100 + d.getDay());
}

double chartTime(int year, int month, int day, int hour, int minute, int second)
{
    return static_cast<double>(ChartDate(year, month, day, hour, minute, second).chartTimeFromDate());
}

double chartTime2(int64_t t)
{
    std::time_t value = static_cast<std::time_t>(t <= 0 ? 0 : t);
    std::tm local{};
    if (!localtime_r(&value, &local)) {
        // Beyond what the C library can split: count the seconds from 1970 as they are.
        return chartTime(1970, 1, 1, 0, 0, 0) + static_cast<double>(value);
    }
    // The local fields are read as a plain calendar date, so the result carries the local clock
    // reading and no zone offset.
    return chartTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec);
}

}  // namespace pv

/*
 * Checks the conversion between calendar fields and chart time, which counts seconds from
 * 0001-01-01 00:00. One test walks the days of years 1 to 9999 against a table read from the file
 * PV_MONTH_ORDINALS names; the others pin single cases such as carried months, times before the
 * epoch, date arithmetic and local time. The tests do not depend on each other's order: the one
 * process-wide setting they touch, the time zone, is put back after each case.
 */
#include "chartlib/engine/ChartTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace pv {
namespace {

// The ordinal is the day number of the month's first day, with 0001-01-01 as day 1.
struct MonthStart {
    int year, month;
    long ordinal;
};

// Reads rows until one does not parse. A file that cannot be opened gives an empty vector, which
// the caller's size check turns into a test failure.
std::vector<MonthStart> readMonthOrdinals()
{
    std::vector<MonthStart> months;
    std::FILE* in = std::fopen(PV_MONTH_ORDINALS, "r");
    if (!in) return months;
    MonthStart m{};
    while (std::fscanf(in, "%d %d %ld", &m.year, &m.month, &m.ordinal) == 3) months.push_back(m);
    std::fclose(in);
    return months;
}

// Every day of years 1 to 9999, both ways, against Python's calendar.
TEST(ChartTime, EveryDayAgreesWithPythonOrdinals)
{
    const std::vector<MonthStart> months = readMonthOrdinals();
    // Stops here on a short or missing table, as the loop below would otherwise pass having
    // checked little or nothing.
    ASSERT_EQ(months.size(), 9999u * 12);
    long failures = 0;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const MonthStart& m = months[i];
        const long next = i + 1 < months.size() ? months[i + 1].ordinal : 3652059 + 1;  // 9999-12-31 + 1
        // The gap between two month starts is the month's length, so this tests daysInMonth too.
        ASSERT_EQ(next - m.ordinal, daysInMonth(m.month, m.year)) << m.year << "-" << m.month;
        for (long d = 1; m.ordinal + d - 1 < next; ++d) {
            // Ordinals and d both start at 1, hence the 2: for 0001-01-01 this is (1 + 1 - 2) *
            // 86400 = 0.
            const int64_t expected = (m.ordinal + d - 2) * kSecondsPerDay;
            ChartDate date(m.year, m.month, static_cast<int>(d));
            ChartDate back;
            // Converts back from the day's last second, 23:59:59, where a slip into the next day
            // would show.
            back.dateFromChartTime(expected + 86399);
            if (date.chartTimeFromDate() != expected || back.getYear() != m.year || back.getMonth() != m.month ||
                back.getDay() != d || back.getHour() != 23 || back.getSecond() != 59) {
                // Prints the first nine mismatches at most; the total is checked at the end.
                if (++failures < 10) ADD_FAILURE() << m.year << "-" << m.month << "-" << d;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ChartTime, WorkedExamples)
{
    EXPECT_EQ(chartTime(1, 1, 1, 0, 0, 0), 0.0);
    EXPECT_EQ(chartTime(1904, 1, 1, 0, 0, 0), 60052752000.0);
    // 2000 is divisible by 400 and has a 29 February, so two days pass; 1900 is not a leap year,
    // so one does.
    EXPECT_EQ(chartTime(2000, 3, 1, 0, 0, 0) - chartTime(2000, 2, 28, 0, 0, 0), 172800.0);
    EXPECT_EQ(chartTime(1900, 3, 1, 0, 0, 0) - chartTime(1900, 2, 28, 0, 0, 0), 86400.0);
    // February 2011 has 28 days, so its day 31 runs three days on into March.
    EXPECT_EQ(chartTime(2011, 2, 31, 0, 0, 0), chartTime(2011, 3, 3, 0, 0, 0));  // fields count linearly
    EXPECT_EQ(chartTime(2011, 1, 1, 24, 0, 0), chartTime(2011, 1, 2, 0, 0, 0));
    EXPECT_EQ(getChartYMD(chartTime(2010, 11, 1, 12, 0, 0)), 20101101);
    // This is 23:59:58.5 of the day before; the fraction must not round up into the next day.
    EXPECT_EQ(getChartYMD(chartTime(2010, 11, 2, 0, 0, 0) - 1.5), 20101101);
    // Chart time 0 falls on a Monday, which counts as 1; Saturday is 6.
    EXPECT_EQ(weekDayOfChartTime(0), 1);
    EXPECT_EQ(ChartDate(2010, 11, 1).weekDay(), 1);
    EXPECT_EQ(ChartDate(2024, 6, 15).weekDay(), 6);
}

TEST(ChartTime, MonthsOutsideTheYearAreCarried)
{
    EXPECT_EQ(chartTime(2010, 13, 1, 0, 0, 0), chartTime(2011, 1, 1, 0, 0, 0));
    EXPECT_EQ(chartTime(2010, 0, 1, 0, 0, 0), chartTime(2009, 12, 1, 0, 0, 0));
    // Month 0 is December 2009 and month -12 December 2008, so month -13 is November 2008.
    EXPECT_EQ(chartTime(2010, -13, 5, 0, 0, 0), chartTime(2008, 11, 5, 0, 0, 0));
    // 1000000 = 83333 * 12 + 4, hence April, 83333 years on.
    EXPECT_EQ(chartTime(2010, 1000000, 1, 0, 0, 0), chartTime(2010 + 83333, 4, 1, 0, 0, 0));
    EXPECT_EQ(daysInMonth(14, 2011), 29);  // February 2012
}

TEST(ChartTime, TimesBeforeTheEpochStayInRange)
{
    ChartDate d;
    d.dateFromChartTime(-1);
    // Division that rounds toward zero would give negative fields here; the time must instead
    // count back from midnight into the day before.
    EXPECT_EQ(d.getHour(), 23);
    EXPECT_EQ(d.getMinute(), 59);
    EXPECT_EQ(d.getSecond(), 59);
    EXPECT_EQ(d.chartTimeFromDate(), -1);
    EXPECT_GE(d.getMonth(), 1);
    EXPECT_LE(d.getMonth(), 12);
    EXPECT_GE(d.getDay(), 1);
    d.dateFromChartTime(-86400LL * 366);
    // Year 0 is a leap year of 366 days, so this lands on its first day: 0 * 10000 + 1 * 100 + 1 =
    // 101.
    EXPECT_EQ(getChartYMD(-86400.0 * 366), 101);  // 0000-01-01
    // No result is expected of these two; values far beyond a 64-bit integer just have to return
    // without a crash.
    getChartYMD(-1e300);
    getChartYMD(1e300);
}

TEST(ChartTime, AddAndSubtract)
{
    // The amounts run from years down to seconds, in the order of the methods' arguments.
    struct Case {
        ChartDate start;
        bool add;
        int amounts[6];
        ChartDate expected;
    };
    // A month added to 31 January gives day 31 of February, which runs on to 3 March in 2011 and 2
    // March in leap year 2012. Month amounts may exceed a year: 15 months back from March 2011 is
    // December 2009, the same as 1 year and 3 months.
    const Case cases[] = {
        {{2011, 1, 31}, true, {0, 1, 0, 0, 0, 0}, {2011, 3, 3}},
        {{2012, 1, 31}, true, {0, 1, 0, 0, 0, 0}, {2012, 3, 2}},
        {{2011, 1, 1, 23, 30, 0}, true, {0, 0, 0, 0, 0, 3600}, {2011, 1, 2, 0, 30, 0}},
        {{2011, 12, 31, 23, 59, 59}, true, {0, 0, 0, 0, 0, 1}, {2012, 1, 1, 0, 0, 0}},
        {{2011, 11, 15}, true, {1, 14, 0, 0, 0, 0}, {2014, 1, 15}},
        {{2011, 3, 1}, false, {0, 0, 1, 0, 0, 0}, {2011, 2, 28}},
        {{2011, 3, 31}, false, {0, 1, 0, 0, 0, 0}, {2011, 2, 31}},
        {{2011, 1, 1, 0, 0, 0}, false, {0, 0, 0, 0, 0, 1}, {2010, 12, 31, 23, 59, 59}},
        {{2011, 3, 15}, false, {0, 15, 0, 0, 0, 0}, {2009, 12, 15}},
        {{2011, 3, 15}, false, {1, 3, 0, 0, 0, 0}, {2009, 12, 15}},
    };
    for (const Case& c : cases) {
        // Both methods change the date in place, so they work on a copy and the start stays
        // available for the message.
        ChartDate d = c.start;
        const int* a = c.amounts;
        if (c.add)
            d.addToDate(a[0], a[1], a[2], a[3], a[4], a[5]);
        else
            d.subtractFromDate(a[0], a[1], a[2], a[3], a[4], a[5]);
        // Comparing all six fields as one vector prints the whole date on a mismatch.
        EXPECT_EQ((std::vector<int>{d.getYear(), d.getMonth(), d.getDay(), d.getHour(), d.getMinute(), d.getSecond()}),
                  (std::vector<int>{c.expected.getYear(), c.expected.getMonth(), c.expected.getDay(),
                                    c.expected.getHour(), c.expected.getMinute(), c.expected.getSecond()}))
            << c.start.getYear() << "-" << c.start.getMonth() << "-" << c.start.getDay();
    }
}

// Pins the time zone of the C library for one scope (POSIX rules, so no
// zone database is needed), and puts the process's own back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
    {
        // The old text is copied before setenv, which may invalidate what getenv returned. An
        // unset TZ is remembered apart from an empty one, because the C library treats the two
        // differently.
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (hadOld_)
            old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; not every local time function does so by itself.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

TEST(ChartTime, LocalTimeOfCTime)
{
    // Expected chart times: seconds from 0001-01-01 to the local clock time,
    // reckoned apart with Python's datetime.
    struct Case {
        const char* zone;
        int64_t unixTime;
        double chartTime;
    };
    // 1970-01-01 is 719162 days after 0001-01-01, hence 62135596800 for UTC, and CET adds 3600. On
    // 1 November 2010 the two rules differ: the European one has been back on winter time since 31
    // October, the American one changes on 7 November.
    const Case cases[] = {
        {"UTC0", 0, 62135596800.0},                               // 1970-01-01 00:00
        {"UTC0", -5, 62135596800.0},                              // before 1970: held at 1970
        {"CET-1CEST,M3.5.0,M10.5.0/3", 0, 62135600400.0},         // 01:00 CET
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1288612800, 63424213200.0}, // 2010-11-01 13:00 CET
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1277985600, 63413589600.0}, // 2010-07-01 14:00 CEST
        {"EST5EDT,M3.2.0,M11.1.0", 1288612800, 63424195200.0},     // 2010-11-01 08:00 EDT
        {"EST5EDT,M3.2.0,M11.1.0", 1277985600, 63413568000.0},     // 2010-07-01 08:00 EDT
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the old zone is back before the next case starts.
        const ScopedTimeZone zone(c.zone);
        EXPECT_EQ(chartTime2(c.unixTime), c.chartTime) << c.zone << " " << c.unixTime;
    }
}

}  // namespace
}  // namespace pv

/*
 * Checks how tick steps are chosen for number and date axes, and how those steps then move or
 * floor a time on the calendar. Steps are plain seconds, but from 30 days up they stand for
 * calendar units: 30 days is a month and 360 days is a year. The expected times are fixed
 * constants, so no test takes its answer from another function of the library.
 */
#include "chartlib/chart/CalendarStep.h"
#include "chartlib/chart/NiceStep.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"

#include <gtest/gtest.h>

namespace pv {
namespace {

using test::kNov1st2010;
using test::kDay;

// Chart times from Python's datetime: (datetime(...) - datetime(1, 1, 1)).total_seconds().
constexpr double kJan1st2009 = 63366364800;
constexpr double kJan1st2010 = 63397900800;
constexpr double kFeb1st2010 = 63400579200;
constexpr double kNov17th2010 = 63425548800;
constexpr double kNov17th2010At1347 = 63425598432;  // 13:47:12
constexpr double kNov17th2010At1300 = 63425595600;

TEST(CalendarStep, NiceStepRoundsUpToOneTwoOrFive)
{
    struct Case {
        double x;
        int m;
        double major, minor;
    } cases[] = {
        {3.33, 1, 5, 5},   {1.25, 1, 2, 2},      {11.1, 1, 20, 20},  {1.0000001, 1, 1, 1},   {0.12, 1, 0.2, 0.2},
        {7, 1, 10, 10},    {5, 2, 5, 2.5},       {40, 4, 50, 25},    {1, 5, 1, 0.2},         {2, 4, 2, 0.5},
    };
    for (const Case& c : cases) {
        StepPair s = niceStep(c.x, c.m);
        EXPECT_NEAR(s.major, c.major, 1e-12) << c.x;
        EXPECT_NEAR(s.minor, c.minor, 1e-12) << c.x << " m " << c.m;
    }
}

TEST(CalendarStep, DateStepsComeFromTheTable)
{
    struct Case {
        double x;
        int m;
        double major, minor;
    } cases[] = {
        {3000, 4, 3600, 900},          // first row of at least 3000 s; first candidate above 750 s
        {10, 2, 10, 5},                // below 15 s: a nice step
        {416.7, 1, 600, 600},          // no candidate above x: no minor ticks
        {159.75 * kDay, 1, 180 * kDay, 180 * kDay},
        {20 * 31104000.0, 2, 20 * 31104000.0, 10 * 31104000.0},  // beyond ten years: nice years
    };
    for (const Case& c : cases) {
        StepPair s = chooseDateStep(c.x, c.m);
        EXPECT_EQ(s.major, c.major) << c.x;
        EXPECT_EQ(s.minor, c.minor) << c.x;
    }
}

TEST(CalendarStep, LongDurationsMoveByCalendarMonthsAndYears)
{
    // The switch to calendar months lies between 28 and 30 days: 28 days are added as seconds,
    // while 30 days from January 1st land on February 1st, 2678400 seconds later.
    EXPECT_EQ(addCalendarDuration(kJan1st2010, 28 * kDay), kJan1st2010 + 28 * kDay);  // plain seconds
    EXPECT_EQ(addCalendarDuration(kJan1st2010, 30 * kDay), kFeb1st2010);             // one month of 31 days
    EXPECT_EQ(addCalendarDuration(kJan1st2010, -360 * kDay), kJan1st2009);          // one year of 365 days
    EXPECT_EQ(addCalendarDuration(kJan1st2009, 360 * kDay), kJan1st2010);
    // 360 + 60 nominal days are fourteen months, so November 2010 becomes January 2012. The extra
    // hour must survive the move.
    EXPECT_EQ(addCalendarDuration(kNov1st2010 + 3600, 12 * 30 * kDay + 2 * 30 * kDay), kJan1st2010 + 730 * kDay + 3600);  // 2012-01-01 01:00
}

TEST(CalendarStep, FloorToTimeStepFindsTheBoundary)
{
    EXPECT_EQ(floorToTimeStep(kNov17th2010At1347, 3600), kNov17th2010At1300);
    // A step of several days floors to midnight of the same day, not to a multiple of seven days.
    EXPECT_EQ(floorToTimeStep(kNov17th2010At1347, 7 * kDay), kNov17th2010);
    EXPECT_EQ(floorToTimeStep(kNov17th2010At1347, 3 * 2592000), kNov1st2010);
    EXPECT_EQ(floorToTimeStep(kNov17th2010At1347, 12 * 2592000), kJan1st2010);
    // A step of zero returns the time unchanged.
    EXPECT_EQ(floorToTimeStep(kNov17th2010At1347, 0), kNov17th2010At1347);
}

TEST(CalendarStep, AlignmentAnchorsOnCalendarUnits)
{
    DateAlignment yearly = alignDateTick(kNov17th2010At1347, 360 * kDay, 3000 * kDay);
    EXPECT_EQ(yearly.start, kJan1st2010);
    DateAlignment monthly = alignDateTick(kNov17th2010At1347, 30 * kDay, 100 * kDay);
    EXPECT_EQ(monthly.start, kNov1st2010);
    EXPECT_EQ(monthly.unit, 30 * kDay);
    DateAlignment hourly = alignDateTick(kNov17th2010At1347, 6 * 3600, 10 * kDay);
    // The anchor is midnight, not 12:00, the last multiple of six hours before 13:47.
    EXPECT_EQ(hourly.start, kNov17th2010);
    EXPECT_EQ(hourly.unit, 6 * 3600);
}

}  // namespace
}  // namespace pv

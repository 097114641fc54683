// Ticks of a fixed-length step lie on their multiples of the step, however
// far from the anchor: at chart times near 6e10 s doubles are 7.6e-6 s
// apart, and a tick found by adding 0.2 s again and again lost 3e-6 s per
// step, so the tick of a whole second read as the second before. A rounded
// date axis ends on ticks of that grid at or beyond its data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/TickGenerator.h"

namespace pv {
namespace {

// Chart times from Python's datetime: (datetime(...) - datetime(1, 1, 1)).total_seconds().
const struct {
    const char* when;
    double time;
} kDates[] = {
    {"1970-01-01 00:00:00", 62135596800}, {"1999-12-31 23:59:58", 63082281598},
    {"2010-11-01 23:59:58", 63424252798}, {"2038-01-19 03:14:07", 64283080447},
    {"2099-12-31 23:59:57", 66238041597}, {"2100-02-28 23:59:59", 66243139199},
};

// A step as the fraction num / den of a second, so that its multiples are
// known exactly.
struct Step {
    long num, den;
    double seconds() const { return static_cast<double>(num) / static_cast<double>(den); }
};
const Step kSteps[] = {{1, 10}, {1, 5}, {1, 4}, {1, 2}, {1, 1}, {2, 1}, {5, 1}};

double spacingAt(double t) { return std::nextafter(t, std::numeric_limits<double>::infinity()) - t; }

// hh:nn:ss of a whole-second chart time (days start at multiples of 86400).
std::string timeOfDay(double t)
{
    const long s = static_cast<long>(std::fmod(t, 86400.0));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// The major ticks of the axis, in order.
std::vector<double> majorsOf(AxisImpl& axis)
{
    std::vector<double> majors;
    for (const auto& [pos, entry] : axis.labelMap())
        if (!(entry.flags & kLabelMinorTick)) majors.push_back(pos);
    return majors;
}

// Every tick lies within one double spacing of anchor + k × step, whole
// seconds exactly, one step after the other; a major tick on a whole second
// is labelled with that second.
void expectOnTheGrid(AxisImpl& axis, double anchor, Step step, const std::string& what)
{
    const std::vector<double> majors = majorsOf(axis);
    ASSERT_GE(majors.size(), 2u) << what;
    double previous = 0;
    for (std::size_t i = 0; i < majors.size(); ++i) {
        const double t = majors[i];
        const double offset = t - anchor;  // exact: both lie within a factor of two
        const double k = std::nearbyint(offset * static_cast<double>(step.den) / static_cast<double>(step.num));
        if (i > 0) {
            EXPECT_EQ(k, previous + 1) << what << " tick " << i;
        }
        previous = k;
        const double exact = k * static_cast<double>(step.num) / static_cast<double>(step.den);
        EXPECT_LE(std::fabs(offset - exact), spacingAt(t)) << what << " tick " << i;
        if (static_cast<long>(k) * step.num % step.den != 0) continue;
        EXPECT_EQ(offset, exact) << what << " tick " << i;
        const std::string label = axis.getLabel(t).value_or("(none)");
        const std::string second = timeOfDay(anchor + exact);
        EXPECT_EQ(label.substr(label.size() - std::min(label.size(), second.size())), second)
            << what << " tick " << i << " label " << label;
    }
}

TEST(DateTicks, SubSecondStepsLandOnTheirSeconds)
{
    for (const auto& date : kDates)
        for (const Step step : kSteps) {
            const double s = step.seconds();
            const std::string what = std::string(date.when) + ", step " + std::to_string(s);
            // Given steps count from the lower limit, a whole second before the date.
            {
                AxisImpl axis;
                axis.setLength(600);
                const double lo = date.time - 1;
                axis.setDateScale(lo, lo + std::max(3.0, 20 * s), s, 0);
                axis.autoScale(0, 0);
                expectOnTheGrid(axis, lo, step, what + " (given)");
            }
            // Automatic steps count from the minute of the first date; 8.6
            // steps over ten intervals ask for this step. A quarter second
            // is no automatic step.
            if (step.den == 4) continue;
            AxisImpl axis;
            axis.setLength(500);
            axis.setTickDensity(50);
            axis.setDateScale(date.time - 4.3 * s, date.time + 4.3 * s);
            axis.autoScale(0, 0);
            const std::vector<double> majors = majorsOf(axis);
            ASSERT_GE(majors.size(), 2u) << what;
            ASSERT_NEAR(majors[1] - majors[0], s, 1e-4) << what << " (automatic)";
            expectOnTheGrid(axis, std::floor((date.time - 4.3 * s) / 60) * 60, step, what + " (automatic)");
        }
}

TEST(DateTicks, TheSecondsOfADateAxisOverMidnightReadAsTheirOwn)
{
    // 23:59:58 to midnight: the tick of midnight is the next day's.
    AxisImpl axis;
    axis.setLength(600);
    const double t = 63424252798;  // 2010-11-01 23:59:58
    axis.setDateScale(t, t + 2);
    axis.autoScale(0, 0);
    std::string label = axis.getLabel(t + 2).value_or("(none)");
    for (char& c : label)
        if (c == '\n') c = ' ';
    EXPECT_EQ(label, "11/02/10 00:00:00");
    label = axis.getLabel(t + 1).value_or("(none)");
    EXPECT_EQ(label.substr(label.size() - 8), "23:59:59");
}

// The walk itself, in each generator: ticks of a fixed step (major and
// minor) are the reference plus whole steps, far from zero too.
TEST(DateTicks, EveryGeneratorCountsFixedStepsFromItsReference)
{
    const double t = 63424252798;
    const struct {
        const char* name;
        std::shared_ptr<TickGenerator> generator;
        double lo, hi, reference, step, minor;
        std::size_t majors, minors;
    } cases[] = {
        {"linear", std::make_shared<LinearTickGenerator>(), t, t + 2, t, 0.2, 0.1, 11, 10},
        {"linear, descending", std::make_shared<LinearTickGenerator>(), t + 2, t, t, -0.2, 0, 11, 0},
        {"linear, reference far below", std::make_shared<LinearTickGenerator>(), t + 100, t + 102, t, 0.2, 0.05, 11,
         30},
        {"time", std::make_shared<TimeTickGenerator>(), t, t + 2, t, 0.2, 0.1, 11, 10},
        {"time, reference above", std::make_shared<TimeTickGenerator>(), t, t + 2, t + 1.3, 0.2, 0, 10, 0},
        {"log", std::make_shared<LogTickGenerator>(), 10.8, 11.8, 10.8, 0.01, 0, 101, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.generator->enumerate(c.lo, c.hi, c.reference, c.step, c.minor)) << c.name;
        EXPECT_EQ(c.generator->major().size(), c.majors) << c.name;
        EXPECT_EQ(c.generator->minor().size(), c.minors) << c.name;
        const double unit = c.minor != 0 ? c.minor : std::fabs(c.step);
        for (const std::vector<double>* list : {&c.generator->major(), &c.generator->minor()})
            for (double v : *list) {
                const double k = std::nearbyint((v - c.reference) / unit);
                EXPECT_LE(std::fabs(v - (c.reference + k * unit)), spacingAt(v)) << c.name << " at " << v;
            }
    }
}

// A date axis of n major intervals of 100 pixels over the data lo … hi.
std::unique_ptr<AxisImpl> dateAxisOver(double lo, double hi, int n, bool rounded)
{
    auto axis = std::make_unique<AxisImpl>();
    axis->setLength(100 * n);
    axis->setTickDensity(100);
    axis->setDateScale3("");
    axis->setRounding(rounded, rounded);
    axis->autoScale(lo, hi);
    return axis;
}

void expectWithinASpacing(double actual, double expected, const std::string& what)
{
    EXPECT_LE(std::fabs(actual - expected), spacingAt(expected))
        << what << ": " << std::to_string(actual) << " for " << std::to_string(expected);
}

// Data in the last half second before a minute, a day, a month or a year:
// rounded, the axis starts on its step's grid at or below the first value and
// ends at or above the last; unrounded, it keeps the data's ends. A rounded
// axis rounded again keeps its ends and its ticks.
TEST(DateTicks, ARoundedAxisHoldsDataJustBeforeACalendarBoundary)
{
    // Chart times from Python's datetime, as above.
    constexpr double k1970 = 62135596800, k1999 = 63050745600, k2000 = 63082281600, k2003 = 63176976000,
                     k2004 = 63208512000, kJun1st2003 = 63190022400;
    constexpr double kFeb1st2000 = 63084960000, kMar1st2000 = 63087465600, kJun1st2000 = 63095414400,
                     kJun9th2000 = 63096105600, kJul1st2000 = 63098006400;
    constexpr double kAt1348 = 63424216080, kNov1st2010 = 63424166400;  // 2010-11-01 13:48, 00:00
    constexpr double kDaySeconds = 86400;
    const struct {
        const char* what;
        double lo, hi;
        int n;
        double step;  // 0: calendar months or years
        double roundedLo, roundedHi;
        std::size_t roundedCount;
        double firstTick, lastTick;  // the ticks inside the data, unrounded
        std::size_t count;
    } cases[] = {
        {"tenths before 1970", k1970 - 0.5, k1970 - 0.05, 6, 0.1, k1970 - 0.5, k1970, 6, k1970 - 0.5, k1970 - 0.1, 5},
        {"a minute over 1970", k1970 - 0.3, k1970 + 59.7, 5, 20, k1970 - 20, k1970 + 60, 5, k1970, k1970 + 40, 3},
        {"two seconds over 2000", k2000 - 0.3, k2000 + 1.7, 12, 0.2, k2000 - 0.4, k2000 + 1.8, 12, k2000 - 0.2,
         k2000 + 1.6, 10},
        {"tenths over 13:48", kAt1348 - 0.25, kAt1348 + 0.45, 9, 0.1, kAt1348 - 0.3, kAt1348 + 0.5, 9, kAt1348 - 0.2,
         kAt1348 + 0.4, 7},
        {"days over a midnight", kNov1st2010 + kDaySeconds - 0.3, kNov1st2010 + 3 * kDaySeconds + 5 * 3600, 4,
         kDaySeconds, kNov1st2010, kNov1st2010 + 4 * kDaySeconds, 5, kNov1st2010 + kDaySeconds,
         kNov1st2010 + 3 * kDaySeconds, 3},
        {"months over the first of March", kMar1st2000 - 0.3, kJun9th2000, 8, 0, kFeb1st2000, kJul1st2000, 6,
         kMar1st2000, kJun1st2000, 4},
        {"years over 2000", k2000 - 0.3, kJun1st2003, 8, 0, k1999, k2004, 6, k2000, k2003, 4},
    };
    for (const auto& c : cases) {
        for (const bool rounded : {true, false}) {
            const std::string what = std::string(c.what) + (rounded ? ", rounded" : ", unrounded");
            const auto axis = dateAxisOver(c.lo, c.hi, c.n, rounded);
            const std::vector<double> majors = majorsOf(*axis);
            const double lo = axis->getMinValue(), hi = axis->getMaxValue();
            const std::size_t count = rounded ? c.roundedCount : c.count;
            EXPECT_EQ(majors.size(), count) << what;
            if (majors.size() != count) continue;
            const double first = rounded ? c.roundedLo : c.firstTick;
            expectWithinASpacing(majors.front(), first, what + ", first tick");
            expectWithinASpacing(majors.back(), rounded ? c.roundedHi : c.lastTick, what + ", last tick");
            for (std::size_t i = 0; c.step != 0 && i < majors.size(); ++i)
                expectWithinASpacing(majors[i], first + static_cast<double>(i) * c.step,
                                     what + ", tick " + std::to_string(i));
            if (!rounded) {
                EXPECT_EQ(lo, c.lo) << what;
                EXPECT_EQ(hi, c.hi) << what;
                continue;
            }
            EXPECT_LE(lo, c.lo) << what;
            EXPECT_GE(hi, c.hi) << what;
            expectWithinASpacing(lo, c.roundedLo, what + ", lower end");
            expectWithinASpacing(hi, c.roundedHi, what + ", upper end");
            const auto again = dateAxisOver(lo, hi, c.n, true);
            EXPECT_EQ(again->getMinValue(), lo) << what << ", rounded again, moved by " << again->getMinValue() - lo;
            EXPECT_EQ(again->getMaxValue(), hi) << what << ", rounded again, moved by " << again->getMaxValue() - hi;
            EXPECT_EQ(majorsOf(*again), majors) << what << ", rounded again";
        }
    }
}

// The ends of a rounded range are ticks, and rounding it again must find each
// as the tick it is, although the quotient by the step that finds it may come
// out a little above or below its whole number.
TEST(DateTicks, ARoundedRangeRoundedAgainKeepsItsEndsAndStep)
{
    const long kStepsInMs[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
    for (const auto& date : kDates) {
        const double minute = std::floor(date.time / 60) * 60;
        for (const long ms : kStepsInMs) {
            const double step = static_cast<double>(ms) / 1000;
            const std::string what = std::string(date.when) + ", step " + std::to_string(step);
            // 7 steps over 10 intervals ask for this step; the ends round to
            // the fourth tick either side of the minute.
            const auto axis = dateAxisOver(minute - 3.3 * step, minute + 3.7 * step, 10, true);
            const std::vector<double> majors = majorsOf(*axis);
            EXPECT_EQ(majors.size(), 9u) << what;
            if (majors.size() != 9u) continue;
            for (std::size_t i = 0; i < majors.size(); ++i)
                expectWithinASpacing(majors[i], minute + static_cast<double>(static_cast<long>(i) - 4) * step,
                                     what + ", tick " + std::to_string(i));
            const double lo = axis->getMinValue(), hi = axis->getMaxValue();
            expectWithinASpacing(lo, majors.front(), what + ", lower end");
            expectWithinASpacing(hi, majors.back(), what + ", upper end");
            const auto again = dateAxisOver(lo, hi, 10, true);
            EXPECT_EQ(again->getMinValue(), lo) << what << ", moved by " << again->getMinValue() - lo;
            EXPECT_EQ(again->getMaxValue(), hi) << what << ", moved by " << again->getMaxValue() - hi;
            EXPECT_EQ(majorsOf(*again), majors) << what;
        }
    }
}

}  // namespace
}  // namespace pv

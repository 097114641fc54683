/*
 * Checks axis behaviour directly on AxisImpl, with no chart around it. Each test builds one or
 * more axes, sets a range through an explicit scale, a fixed scale, autoScale or a tie to a master
 * axis, and then reads back limits, coordinates, ticks or labels. Explicit scales put their ticks
 * in the label map, which getTicks and findLabel are checked against. A synchronised or copied
 * axis gets its ticks when autoScaleSynced runs, so the tests call that after syncAxis or copyAxis
 * and before they look at ticks.
 */
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/ScaleCodes.h"
#include "chartlib/engine/ChartTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pv {
namespace {

// Compares with a relative tolerance of 1e-9 plus an absolute 1e-12, since a relative one alone
// would demand an exact match where the expected value is 0. The size check comes first so that
// indexing stays in bounds; when it fails it leaves this helper, not the calling test.
void expectValues(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::fabs(expected[i]) + 1e-12) << i;
}

TEST(AxisModel, NewAxisMapsZeroToHundredBetweenTheMargins)
{
    AxisImpl a;
    a.setLength(200);
    // The second margin lies at the start of the axis and the first at its end: 200 pixels less 30
    // and 10 leave 160, running from 10 to 170. Pixel 90 is 80 of 160 along, hence value 50.
    a.setMargin(30, 10);
    EXPECT_EQ(a.getCoor(0), 10);
    EXPECT_EQ(a.getCoor(100), 170);
    EXPECT_EQ(a.getMinValue(), 0);
    EXPECT_EQ(a.getMaxValue(), 100);
    EXPECT_TRUE(a.getTicks().empty());
    EXPECT_EQ(a.getScaleMode(), 3);
    EXPECT_NEAR(a.getValueAtCoor(90), 50, 1e-9);
}

TEST(AxisModel, CoordinatesRoundHalfUp)
{
    AxisImpl a;  // 0..100 over 100 pixels
    EXPECT_EQ(a.getCoor(10.5), 11);
    EXPECT_EQ(a.getCoor(10.4999), 10);
    // Half up means floor(x + 0.5), so -10.5 goes to -10, where std::round would give -11.
    EXPECT_EQ(a.getCoor(-10.5), -10);
}

TEST(AxisModel, ReversedAxisReportsItsUpperEndAsMinimum)
{
    // On a reversed axis the minimum is the value at the start of the axis, not the smaller
    // number, so code that needs ordered limits has to ask isReversedRange.
    AxisImpl a;
    a.setReverse(true);
    EXPECT_EQ(a.getMinValue(), 100);
    EXPECT_EQ(a.getMaxValue(), 0);
    EXPECT_TRUE(a.isReversedRange());
    EXPECT_EQ(a.getCoor(0), 100);
    EXPECT_NEAR(a.getValueAtCoor(25), 75, 1e-9);
}

TEST(AxisModel, IndentCentresEachValueInItsSlot)
{
    AxisImpl a;
    // The range 0 to 4 holds five slots of 20 pixels each, so value 0 sits at 10 and value 4 at
    // 90. The half slot before the first value also belongs to the range, which is why -0.5 is in
    // and -0.6 is out.
    a.setFixedScale(0, 4);
    a.setIndent(true);
    EXPECT_NEAR(a.getExactCoor(0), 100 * 0.5 / 5, 1e-9);
    EXPECT_NEAR(a.getExactCoor(4), 100 * 4.5 / 5, 1e-9);
    EXPECT_NEAR(a.getValueAtCoor(50), 2, 1e-9);
    EXPECT_TRUE(a.isInRange(-0.5));
    EXPECT_FALSE(a.isInRange(-0.6));
    EXPECT_EQ(a.getScaleMode(), 2);
}

TEST(AxisModel, MarginsLeavingNoLengthGiveTheStartValue)
{
    AxisImpl a;
    a.setLinearScale(20, 80, 10);
    // The margins use up all 100 pixels, so inverting a coordinate would divide by a zero length;
    // the start value 20 comes back instead.
    a.setMargin(60, 40);
    EXPECT_EQ(a.getValueAtCoor(50), 20);
}

TEST(AxisModel, SynchronisedAxisFollowsItsMaster)
{
    AxisImpl master, slave;
    master.setLinearScale(0, 50, 10);
    // A slave value is the master's times 2 plus 10: 0..50 becomes 10..110, and slave value 30
    // shares its pixel with master value 10.
    slave.syncAxis(&master, 2, 10);
    EXPECT_EQ(slave.getScaleState(), 6);
    EXPECT_DOUBLE_EQ(slave.getExactCoor(30), master.getExactCoor(10));
    EXPECT_DOUBLE_EQ(slave.getMinValue(), 10);
    EXPECT_DOUBLE_EQ(slave.getMaxValue(), 110);
    EXPECT_NEAR(slave.getValueAtCoor(master.getExactCoor(20)), 50, 1e-9);

    slave.autoScaleSynced();  // rounding not set: master's scale ticks carried over
    expectValues(slave.getTicks(), {10, 30, 50, 70, 90, 110});
    EXPECT_EQ(slave.findLabel(30)->flags, kLabelScaleTick | kLabelTextFixed);
    EXPECT_EQ(slave.findLabel(30)->text, "30");  // labelled after the ticks came over

    AxisImpl self;
    // An axis tied to itself would ask itself for its range without end, so it must not enter the
    // synchronised state 6 and keeps its own 0 to 100.
    self.syncAxis(&self, 2, 10);
    EXPECT_EQ(self.getScaleState(), 1);
    EXPECT_EQ(self.getMaxValue(), 100);
}

TEST(AxisModel, SynchronisedAxisWithoutRoundingComputesItsOwnTicks)
{
    AxisImpl master, slave;
    master.setLinearScale(0, 50, 10);
    slave.setSide(4);
    slave.setLength(100);  // room for 5 intervals
    slave.setRounding(false, false);
    slave.syncAxis(&master, 2, 10);  // 10..110
    slave.autoScaleSynced();
    // These are multiples of 20 inside 10..110. Carrying over the master's ticks would have given
    // 10, 30, 50 and so on.
    expectValues(slave.getTicks(), {20, 40, 60, 80, 100});
}

// A synchronised axis computing its own ticks takes date ticks where both
// its ends lie in the years 1800 to 2200, the last day included, and plain
// ones where an end lies outside: master 0..50 seen as the years from
// 2000 (to 2200 itself) or from 1700 on, two centuries long.
TEST(AxisModel, SynchronisedAxisTakesDateTicksOnlyWithBothEndsInTheDateYears)
{
    const struct {
        int from;
        bool dates;
    } cases[] = {{2000, true}, {1700, false}};
    for (const auto& c : cases) {
        const double lo = chartTime(c.from, 1, 1, 0, 0, 0), hi = chartTime(c.from + 200, 1, 1, 0, 0, 0);
        AxisImpl master, slave;
        master.setLinearScale(0, 50, 10);
        slave.setSide(4);
        slave.setLength(100);
        slave.setRounding(false, false);
        // The span is a whole number of days, and 86400 / 50 is 1728, so the slope is a whole
        // number and master value 50 lands on hi exactly. The assertion below relies on that,
        // because one second past 2200 would leave the date years.
        slave.syncAxis(&master, (hi - lo) / 50, lo);
        ASSERT_EQ(slave.getMaxValue(), hi) << c.from;
        slave.autoScaleSynced();
        const std::vector<double> ticks = slave.getTicks();
        ASSERT_FALSE(ticks.empty()) << c.from;
        // Counts the ticks that fall on a January 1st. Date ticks must all do so here, while for
        // plain ticks it is enough that one misses.
        int onYears = 0;
        for (const double t : ticks)
            for (int year = c.from; year <= c.from + 200; ++year)
                onYears += t == chartTime(year, 1, 1, 0, 0, 0);
        EXPECT_EQ(onYears == static_cast<int>(ticks.size()), c.dates) << c.from << " " << ticks.front();
    }
}

TEST(AxisModel, CopiedAxisTakesTheMastersEntries)
{
    AxisImpl master, copy;
    master.setLinearScale(0, 10, 5, 1);
    // This label is set before the copy and sits where the master has a tick. Its text must
    // survive, and the equal map sizes show that position 5 is not entered twice.
    copy.addLabel(5, "mine");
    copy.copyAxis(&master);
    copy.autoScaleSynced();
    ASSERT_EQ(copy.labelMap().size(), master.labelMap().size());
    EXPECT_EQ(copy.findLabel(5)->text, "mine");
    EXPECT_EQ(copy.findLabel(1)->flags, kLabelScaleTick | kLabelNoText | kLabelMinorTick);
    EXPECT_EQ(copy.getCoor(5), master.getCoor(5));
}

TEST(AxisModel, CycleOfSynchronisedAxesEndsWithZero)
{
    AxisImpl a, b;
    // Each axis now takes its range from the other, so every query would recurse forever unless
    // the cycle is detected; the getters then answer 0.
    a.syncAxis(&b, 1, 0);
    b.syncAxis(&a, 1, 0);
    EXPECT_EQ(a.getExactCoor(5), 0);
    EXPECT_EQ(a.getMinValue(), 0);
    EXPECT_EQ(a.getValueAtCoor(5), 0);
    EXPECT_EQ(a.getScaleMode(), 3);
    EXPECT_EQ(a.getTickOffsetValue(), 0);
    a.autoScaleSynced();
    EXPECT_TRUE(a.getTicks().empty());
}

TEST(AxisModel, OffsetsCountInTickSteps)
{
    AxisImpl a;
    a.setLinearScale(0, 100, 20);
    // An offset given as a multiple of kTickInc scales with the major step, so half of 20 is 10; a
    // plain number such as 3 is taken in axis units.
    a.setTickOffset(0.5 * kTickInc);
    a.setLabelOffset(3);
    EXPECT_DOUBLE_EQ(a.getTickOffsetValue(), 10);
    EXPECT_DOUBLE_EQ(a.getLabelOffsetValue(), 3);
}

TEST(AxisModel, TickLengthAndAngleSetters)
{
    AxisImpl a;
    EXPECT_EQ(a.majorTickLength(), 4);
    EXPECT_EQ(a.minorTickLength(), 3);
    // A single length also sets the minor one to half of it, rounded away from zero: 5 gives 3 and
    // -5 gives -3. setTickLength2 sets the two separately.
    a.setTickLength(5);
    EXPECT_EQ(a.minorTickLength(), 3);
    a.setTickLength(-5);
    EXPECT_EQ(a.majorTickLength(), -5);
    EXPECT_EQ(a.minorTickLength(), -3);
    a.setTickLength2(7, 2);
    EXPECT_EQ(a.minorTickLength(), 2);
    a.setAngle(-30);
    EXPECT_EQ(a.angle(), 330);
    // Angles are brought into one turn: 725 less two turns is 5, and -30 becomes 330.
    a.setAngle(725);
    EXPECT_EQ(a.angle(), 5);
}

TEST(AxisModel, ExplicitLinearScales)
{
    struct Case {
        const char* name;
        bool roundMin;
        double lo, hi, step;
        std::vector<double> ticks;
    } cases[] = {
        {"from the lower limit", true, 0.5, 10.5, 2, {0.5, 2.5, 4.5, 6.5, 8.5, 10.5}},
        {"on multiples of the step", false, 0.5, 10.5, 2, {2, 4, 6, 8, 10}},
        {"step pointing away", true, 10, 0, 2, {}},
        {"descending", true, 10, 0, -2, {0, 2, 4, 6, 8, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxisImpl a;
        // With the lower end unrounded, ticks start at the first multiple of the step inside the
        // range, 2 for a start of 0.5, instead of at the limit itself.
        if (!c.roundMin) a.setRounding(false, true);
        a.setLinearScale(c.lo, c.hi, c.step);
        // getTicks returns ascending positions even for a descending scale, whose minimum is still
        // its start, 10. A step of the wrong sign yields no ticks, but the limits are still taken.
        expectValues(a.getTicks(), c.ticks);
        EXPECT_EQ(a.getMinValue(), c.lo);
        EXPECT_EQ(a.getScaleState(), 3);
    }
    AxisImpl noTicks;
    noTicks.setLinearScale(0, 10, kNoValue);
    EXPECT_TRUE(noTicks.getTicks().empty());
    EXPECT_EQ(noTicks.getMaxValue(), 10);
}

TEST(AxisModel, LimitsWithoutIncrementStillRoundToTicks)
{
    AxisImpl a;
    a.setSide(4);
    a.setLength(100);  // 5 intervals: step 2
    a.setAutoScaleDefaults(0.1, 0.1, 0.8);
    // Without an increment the limits replace the data, so autoScale(1, 3) still scales 0 to 7:
    // five intervals need a step of 2, which takes the upper end to 8.
    a.setLinearScale(0, 7);
    a.autoScale(1, 3);
    EXPECT_EQ(a.getMinValue(), 0);
    EXPECT_NEAR(a.getMaxValue(), 8, 1e-12);

    AxisImpl reversed;
    reversed.setLinearScale(7, 0);
    reversed.autoScale(1, 3);
    EXPECT_NEAR(reversed.getMinValue(), 8, 1e-12);
    EXPECT_TRUE(reversed.isReversedRange());
}

TEST(AxisModel, ExplicitLogScales)
{
    AxisImpl codes;
    codes.setLogScale(1, 100, kLogTick);
    expectValues(codes.getTicks(), {1, 2, 5, 10, 20, 50, 100});
    EXPECT_TRUE(codes.isLogScale());

    AxisImpl factor;
    factor.setLogScale(1, 10000, 100, kLinearTick);
    expectValues(factor.scaleRecord().majorTicks, {});  // explicit scales go to the label map only
    std::vector<double> majors;
    // The map holds majors and minors together, so the flag is what tells them apart.
    for (const auto& [pos, e] : factor.labelMap())
        if (!(e.flags & kLabelMinorTick)) majors.push_back(pos);
    expectValues(majors, {1, 100, 10000});
    EXPECT_EQ(factor.labelMap().size(), 3u + 2 * 17);  // 2..9 and 10..90 in each step

    AxisImpl negative;
    negative.setLogScale(-1, -1000, 10);  // the walk runs on the magnitudes
    expectValues(negative.getTicks(), {-1000, -100, -10, -1});
    EXPECT_EQ(negative.getMinValue(), -1);

    AxisImpl unchanged;
    // A log scale cannot cross zero, so ends of opposite sign are refused and the axis stays at 0
    // to 100.
    unchanged.setLogScale(-1, 100, 10);
    EXPECT_EQ(unchanged.getScaleState(), 0);
    EXPECT_EQ(unchanged.getMaxValue(), 100);
    EXPECT_TRUE(unchanged.getTicks().empty());
}

TEST(AxisModel, LabelScalesSpreadTheTexts)
{
    AxisImpl linear;
    // The texts are spread evenly from end to end, so three of them land on 0, 5 and 10. On the
    // log axis below they are even in ratio: 1, 10, 100.
    linear.setLinearScale2(0, 10, {"a", "b", "c"});
    EXPECT_EQ(linear.findLabel(5)->text, "b");
    EXPECT_EQ(linear.findLabel(10)->flags, kLabelTextFixed);

    AxisImpl log;
    log.setLogScale2(1, 100, {"a", "b", "c"});
    expectValues(log.getTicks(), {1, 10, 100});
    log.setLogScale2(0, 100, {"x"});
    EXPECT_EQ(log.findLabel(10)->text, "b");  // refused: nothing changed

    AxisImpl date;
    date.setDateScale2(63424166400, 63424252800, {"d"});
    EXPECT_EQ(date.getScaleMode(), 5);
}

TEST(AxisModel, SetAutoScaleRefusesExtensionsTakingTheWholeRange)
{
    AxisImpl a;
    a.setAutoScale(0.3, 0.2, 2);
    // Extensions adding up to 1 would leave no room for the data, so the earlier 0.3 and 0.2 stay.
    // The zero affinity of the same call is still taken, clamped to 0..1, which is why it reads 0
    // afterwards.
    a.setAutoScale(0.5, 0.5, -1);
    EXPECT_EQ(a.scaleRecord().topExtension, 0.3);
    EXPECT_EQ(a.scaleRecord().bottomExtension, 0.2);
    EXPECT_EQ(a.scaleRecord().zeroAffinity, 0);
    a.setAutoScale(-1, 0.1, 7);
    EXPECT_EQ(a.scaleRecord().topExtension, 0);
    EXPECT_EQ(a.scaleRecord().zeroAffinity, 1);
}

TEST(AxisModel, ExplicitDateScaleWalksCalendarMonths)
{
    constexpr double kJan1st2010 = 63397900800, kMay1st2010 = 63408268800;  // from Python's datetime
    // Thirty days in seconds. As a step it stands for a calendar month, so the ticks land on the
    // first of each month instead of drifting by a day or more.
    constexpr double kMonth = 2592000;
    AxisImpl a;
    a.setDateScale(kJan1st2010, kMay1st2010, kMonth);
    // Jan 31, Feb 28, Mar 31 and Apr 30 days apart.
    expectValues(a.getTicks(), {kJan1st2010, kJan1st2010 + 31 * 86400.0, kJan1st2010 + 59 * 86400.0,
                                kJan1st2010 + 90 * 86400.0, kMay1st2010});
    EXPECT_EQ(a.getScaleMode(), 5);

    AxisImpl descending;
    descending.setDateScale(kMay1st2010, kJan1st2010, -kMonth);
    EXPECT_EQ(descending.getTicks().size(), 5u);
    EXPECT_EQ(descending.getMinValue(), kMay1st2010);

    AxisImpl midnights;
    midnights.setRounding(false, true);
    // The start is 13:47:12, so with the lower end unrounded the first daily tick is the next
    // midnight and three midnights fit.
    midnights.setDateScale(kJan1st2010 + 49632, kJan1st2010 + 49632 + 3 * 86400.0, 86400);
    expectValues(midnights.getTicks(), {kJan1st2010 + 86400, kJan1st2010 + 2 * 86400.0, kJan1st2010 + 3 * 86400.0});
}

}  // namespace
}  // namespace pv

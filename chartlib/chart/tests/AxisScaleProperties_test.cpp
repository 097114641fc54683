/*
 * Tests rules that autoscaling must keep for any data, where exact results matter less than sane
 * ones. Random ranges go through autoScale and the resulting major ticks and limits are checked
 * against general properties. Further tests feed it NaN, infinities, reversed, constant and huge
 * ranges, and drive explicit and automatic scales towards far more ticks than
 * TickGenerator::kMaxTicks allows.
 */
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/ScaleCodes.h"
#include "chartlib/chart/TickGenerator.h"
#include "chartlib/chart/tests/EveryDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace pv {
namespace {

// Divides out the power of ten and compares the remaining factor. The 10 is needed because
// rounding can leave a step just below a power of ten: 0.9999999999 gets exponent -1 and factor
// 9.999999999, which is still a step of 1. The step must be positive for the logarithm.
bool isOneTwoFive(double step)
{
    const double e = std::floor(std::log10(step));
    const double r = step / std::pow(10.0, e);
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (std::fabs(r - f) <= 1e-6 * f) return true;
    return false;
}

TEST(AxisScaleProperties, RandomLinearRanges)
{
    // The fixed seed repeats the same sequence in every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(20101101);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> exponent(-6, 9);
    for (int i = 0; i < 3000; ++i) {
        const double scale = std::pow(10.0, exponent(rng));
        double lo = (unit(rng) * 2 - 1) * scale, hi = (unit(rng) * 2 - 1) * scale;
        // autoScale refuses a lower end above the upper one, as the next test shows, so the ends
        // are put in order first.
        if (lo > hi) std::swap(lo, hi);
        AxisImpl a;
        const bool vertical = unit(rng) < 0.5;
        a.setSide(vertical ? 4 : 2);
        a.setLength(100 + static_cast<int>(unit(rng) * 900));
        if (unit(rng) < 0.5) a.setAutoScaleDefaults(0.1, 0.1, 0.8);
        a.autoScale(lo, hi);
        SCOPED_TRACE(::testing::Message() << lo << " .. " << hi);

        const std::vector<double>& ticks = a.scaleRecord().majorTicks;
        ASSERT_GE(ticks.size(), 2u);
        ASSERT_LE(ticks.size(), static_cast<std::size_t>(TickGenerator::kMaxTicks));
        // The two size assertions must come before this, as it reads the first two ticks. The
        // difference carries rounding error, hence the slack of a millionth of a step below.
        const double step = ticks[1] - ticks[0];
        EXPECT_TRUE(isOneTwoFive(step)) << step;
        const double slack = step * 1e-6;
        EXPECT_LE(a.getMinValue(), lo + slack);
        EXPECT_GE(a.getMaxValue(), hi - slack);
        // An axis with both signs must have a tick at zero, within the slack.
        if (a.getMinValue() < 0 && a.getMaxValue() > 0) {
            bool zero = false;
            for (double t : ticks) zero = zero || std::fabs(t) <= slack;
            EXPECT_TRUE(zero);
        }
    }
}

TEST(AxisScaleProperties, BadDataLeavesASensibleAxis)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double lo, hi;
    } refused[] = {{nan, 5}, {0, nan}, {-inf, 3}, {0, inf}, {5, 1}, {kNoValue, 3}};
    // Each of these is refused outright, leaving a new axis at 0 to 100 without ticks.
    for (const Case& c : refused) {
        AxisImpl a;
        a.autoScale(c.lo, c.hi);
        EXPECT_EQ(a.getMinValue(), 0);
        EXPECT_EQ(a.getMaxValue(), 100);
        EXPECT_TRUE(a.getTicks().empty());
    }

    AxisImpl huge;
    // The width 2e308 overflows a double although both ends are finite, so the coordinate mapping
    // must not depend on a plain hi - lo.
    huge.autoScale(-1e308, 1e308);
    EXPECT_LE(huge.getMinValue(), -1e308);
    EXPECT_GE(huge.getMaxValue(), 1e308);
    EXPECT_EQ(huge.getCoor(0), 50);
    EXPECT_EQ(huge.getCoor(1e308), 100);

    AxisImpl high;
    high.autoScale(0, 1e308);
    EXPECT_TRUE(std::isfinite(high.getMaxValue()));
    EXPECT_GE(high.getMaxValue(), 1e308);
    for (double t : high.scaleRecord().majorTicks) EXPECT_TRUE(std::isfinite(t));

    AxisImpl constant;
    // All-zero data counts as 0 to 100, and the top extension then takes the upper end past 100.
    constant.autoScale(0, 0);
    EXPECT_EQ(constant.getMinValue(), 0);
    EXPECT_GT(constant.getMaxValue(), 100);

    AxisImpl flat;
    flat.autoScale(5, 5);
    EXPECT_LT(flat.getMinValue(), 5);
    EXPECT_GT(flat.getMaxValue(), 5);

    AxisImpl date;
    date.setSide(2);
    // Constant data gives a date axis no width, so it is widened by 60 seconds on each side.
    date.autoScale(63424166400, 63424166400);
    EXPECT_EQ(date.getMinValue(), 63424166400 - 60);
    EXPECT_EQ(date.getMaxValue(), 63424166400 + 60);

    AxisImpl logMixed;
    logMixed.setLogScaleMode(true);
    logMixed.setAutoScale(0, 0, 0);
    logMixed.setRounding(false, false);
    // With a positive upper end, a lower end that has no logarithm is replaced by the upper one
    // over 10000: 100 / 10000 is 0.01.
    logMixed.autoScale(-5, 100);
    EXPECT_NEAR(logMixed.getMinValue(), 0.01, 1e-12);

    AxisImpl logNegative;
    logNegative.setLogScaleMode(true);
    logNegative.setAutoScale(0, 0, 0);
    logNegative.setSide(4);
    logNegative.setLength(80);
    // All-negative data works on a log axis too: five decade ticks, with -1000 still at the start.
    logNegative.autoScale(-1000, -0.1);
    EXPECT_NEAR(logNegative.getMinValue(), -1000, 1e-9);
    EXPECT_NEAR(logNegative.getMaxValue(), -0.1, 1e-12);
    EXPECT_EQ(logNegative.getTicks().size(), 5u);
    EXPECT_EQ(logNegative.getCoor(-1000), 0);
    EXPECT_EQ(logNegative.getCoor(-0.1), 80);
}

TEST(AxisScaleProperties, TickWalksStopAtTheCap)
{
    const std::size_t cap = TickGenerator::kMaxTicks;
    AxisImpl linear;
    // An uncapped walk would make a billion and one ticks here.
    linear.setLinearScale(0, 1e9, 1);
    EXPECT_EQ(linear.getTicks().size(), cap);

    AxisImpl minors;
    minors.setLinearScale(0, 1e9, 1e8, 1e-3);
    EXPECT_LE(minors.labelMap().size(), cap);

    AxisImpl dense;
    // A billion pixels at one pixel per tick ask for about a billion intervals, so the cap has to
    // hold for automatic steps as well.
    dense.setLength(1000000000);
    dense.setTickDensity(1);
    dense.autoScale(0, 1);
    EXPECT_LE(dense.scaleRecord().majorTicks.size(), cap);

    AxisImpl date;
    date.setDateScale(63424166400, 63424166400 + 1e9, 1);
    EXPECT_LE(date.getTicks().size(), cap);

    AxisImpl log;
    log.setLogScale(1, 1e300, kLinearTick, kLinearTick);
    EXPECT_LE(log.labelMap().size(), cap);

    // A step lost in the precision of the values ticks each value from the
    // lower limit on, up to the cap.
    AxisImpl tiny;
    // At this size 1e300 + 1 equals 1e300, so a walk that merely added the step would never
    // advance.
    tiny.setLinearScale(1e300, 2e300, 1);
    const std::vector<double> ticks = tiny.getTicks();
    EXPECT_EQ(ticks.size(), cap);
    EXPECT_EQ(ticks.back(), test::everyDouble(1e300, 2e300, cap).back());
}

}  // namespace
}  // namespace pv

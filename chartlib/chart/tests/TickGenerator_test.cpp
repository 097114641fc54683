// The tick walk: minor ticks before the first major one, and steps finer
// than the spacing of the doubles far from zero, where several ticks round
// to one value and later ones move on again.
#include "chartlib/chart/TickGenerator.h"
#include "chartlib/chart/tests/EveryDouble.h"
#include "chartlib/chart/tests/TieTicks.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/layers/LineLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pv {
namespace {

// The walk starts at the last major tick at or below the lower end (0 here,
// outside the range), so that the minor ticks up to the first major tick
// inside the range are walked too.
TEST(TickGenerator, MinorTicksBeforeTheFirstMajorTickAreKept)
{
    const std::vector<double> majors = {2, 4, 6, 8, 10};
    const std::vector<double> minors = {0.5, 1, 1.5, 2.5, 3, 3.5, 4.5, 5, 5.5, 6.5, 7, 7.5, 8.5, 9, 9.5};
    const struct {
        const char* name;
        double lo, hi, reference, step, minor;
    } cases[] = {
        {"reference at zero", 0.5, 10, 0, 2, 0.5},
        {"reference above the range", 0.5, 10, 20, 2, 0.5},
        {"descending", 10, 0.5, 0, -2, -0.5},
    };
    for (const auto& c : cases) {
        LinearTickGenerator generator;
        ASSERT_TRUE(generator.enumerate(c.lo, c.hi, c.reference, c.step, c.minor)) << c.name;
        EXPECT_EQ(generator.major(), majors) << c.name;
        EXPECT_EQ(generator.minor(), minors) << c.name;
    }
}

// A minor tick closer to the next major tick than half a minor step is
// left out: 0.9 and 1.9 would crowd the majors at 1 and 2.
TEST(TickGenerator, MinorTicksStopHalfAMinorStepShortOfTheNextMajor)
{
    LinearTickGenerator generator;
    ASSERT_TRUE(generator.enumerate(0, 3, 0, 1, 0.3));
    EXPECT_EQ(generator.major(), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(generator.minor(), (std::vector<double>{0.3, 0.6, 1.3, 1.6, 2.3, 2.6}));
}

// A tick is the double nearest its exact value, also where the product of
// index and step lies halfway between two doubles: majors counted from the
// reference, and minors counted from their major.
TEST(TickGenerator, TicksAtTiesAreTheDoublesNearestTheirExactValues)
{
    LinearTickGenerator majors;
    ASSERT_TRUE(majors.enumerate(test::kTieOrigin, test::kTieEnd, test::kTieOrigin, test::kTieStep, 0));
    ASSERT_EQ(majors.major().size(), 101u);
    LinearTickGenerator minors;
    ASSERT_TRUE(minors.enumerate(test::kTieOrigin, test::kTieEnd, test::kTieOrigin, 1, test::kTieStep));
    ASSERT_EQ(minors.major(), std::vector<double>{test::kTieOrigin});
    ASSERT_EQ(minors.minor().size(), 100u);
    for (const auto& tick : test::kTieTicks) {
        EXPECT_EQ(majors.major()[tick.k], tick.value) << tick.k;
        EXPECT_EQ(minors.minor()[tick.k - 1], tick.value) << tick.k;
    }
}

// The y axis of a line chart, scaled automatically to the data or by
// setLinearScale when a step is given. Where the step is finer than the
// spacing of the doubles (1e15 + 0.1 k rounds to every multiple of 0.125),
// the ticks cover the whole axis, each value once, and the whole major steps
// stay majors, also where a minor step rounds onto them.
TEST(TickGenerator, StepsFinerThanTheDoublesTickEveryValueOfTheAxis)
{
    const struct {
        const char* name;
        std::vector<double> data;
        double lo, hi, step, minor;
        std::size_t ticks;
        double majorEvery;  // 0: every tick is a major one
    } cases[] = {
        {"automatic, 1e15 to 1e15 + 1", {1e15, 1e15 + 1}, 0, 0, 0, 0, 11, 0},
        {"automatic, 1e14 to 1e14 + 0.1", {1e14, 1e14 + 0.1}, 0, 0, 0, 0, 9, 0},
        {"step 0.1", {1, 2}, 1e15, 1e15 + 10, 0.1, 0, 81, 0},
        {"step 1, minor step 0.1", {1, 2}, 1e15, 1e15 + 10, 1, 0.1, 81, 1},
        {"step 1, minor step 0.05", {1, 2}, 1e15, 1e15 + 10, 1, 0.05, 81, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = test::newChart(600, 400);
        chart->setPlotArea(50, 20, 500, 340);
        chart->addLineLayer(c.data.data(), static_cast<int>(c.data.size()));
        Axis* y = chart->yAxis();
        if (c.step != 0) y->setLinearScale(c.lo, c.hi, c.step, c.minor);
        chart->layoutAxes();
        const std::vector<double> expected = test::everyDouble(y->getMinValue(), y->getMaxValue());
        ASSERT_EQ(expected.size(), c.ticks);
        EXPECT_EQ(y->getTicks(), expected);
        for (const auto& [position, entry] : dynamic_cast<AxisImpl*>(y)->labelMap()) {
            const bool major = c.majorEvery == 0 || std::fmod(position, c.majorEvery) == 0;
            EXPECT_EQ((entry.flags & kLabelMinorTick) == 0, major) << std::fmod(position, 1);
        }
    }
}

}  // namespace
}  // namespace pv

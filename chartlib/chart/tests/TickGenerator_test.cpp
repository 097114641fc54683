// The tick walk: minor ticks before the first major one.
#include "chartlib/chart/TickGenerator.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pv

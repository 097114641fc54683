// The search for the next tick with a value of its own, on grids whose steps
// are finer than the spacing of the doubles and on a step function. The
// expected indices were found apart from this code: the first whole index
// whose exact tick origin + i × step rounds above the tick at k, by bisection
// in exact rational arithmetic.
#include "chartlib/chart/DistinctTickIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pv {
namespace {

TEST(DistinctTickIndex, FindsTheFirstIndexWhoseTickRoundsAboveOnAGrid)
{
    const struct {
        double origin, step, k, next;
    } cases[] = {
        // 12.75e9 ticks round to one value; the first of the next one lies
        // far past the guess.
        {6484661505075030, 3.9205171203653376e-11, 656, 12753419630},
        {1e15, 0.01, 0, 7},
        {1e15, 0.01, 13, 19},
        {-1e15, 0.01, 0, 7},
        // Indices past 2^53, whole numbers further apart than 1.
        {1e16, 1e-3, 3e16, 3.0000000000001e+16},
        {1e300, 1e-9, 0, 7.435084542388915e+292},
        {1e300, 1e-9, 1e293, 2.2305253627166746e+293},
        {0, 1, 1152921504606846976, 1.1529215046068472e+18},
        // Ticks 1.1 doubles apart: each has a value of its own.
        {1e12, 0.00013427734375, 14, 15},
    };
    for (const auto& c : cases) {
        const StepGrid grid{c.origin, c.step};
        EXPECT_EQ(nextDistinctIndex(grid, c.k), c.next) << c.origin << " + " << c.k << " x " << c.step;
    }
}

// Ticks that hold each value for seven indices: the search must land on the
// first index of the next value from any index before it, the guess (one
// tick a value here) being short of it.
TEST(DistinctTickIndex, FindsTheFirstIndexOfTheNextValueOfAStepFunction)
{
    const auto sevens = [](double i) { return std::floor(i / 7); };
    const struct {
        double k, next;
    } cases[] = {{0, 7}, {3, 7}, {6, 7}, {7, 14}, {13, 14}, {700, 707}, {1e6 + 1, 1000006}};
    for (const auto& c : cases) EXPECT_EQ(nextDistinctIndex(sevens, c.k, 1.0 / 7), c.next) << c.k;

    // A guess far past the next value (doubles 2 apart, a step said to be
    // ten times finer than it is) is searched back down.
    const auto hundreds = [](double i) { return 1e16 + std::floor(i / 100) * 2; };
    EXPECT_EQ(nextDistinctIndex(hundreds, 0, 0.002), 100);
    EXPECT_EQ(nextDistinctIndex(hundreds, 250, 0.002), 300);

    // Ticks that never rise have no next index.
    const auto flat = [](double) { return 5.0; };
    EXPECT_EQ(nextDistinctIndex(flat, 3, 1), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace pv

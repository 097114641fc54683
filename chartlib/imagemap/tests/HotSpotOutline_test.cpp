// Expected outlines are worked by hand from the outline rules (thick lines)
// or by Python's math module (arcs, in the comments).
#include "chartlib/imagemap/HotSpotOutline.h"
#include "chartlib/engine/tests/NumericConstants.h"
#include "chartlib/imagemap/tests/OutlineValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace pv {
namespace {

using pv::testing::kPi;
using pv::testing::values;

TEST(HotSpotOutline, ThickLines)
{
    int s[kThickLineCapacity];
    EXPECT_EQ(values(thickLinePolygon(s, 10, 0, 10, 50, 5)), (std::vector<int>{8, 0, 13, 50}));
    EXPECT_EQ(values(thickLinePolygon(s, 0, 10, 50, 10, 4)), (std::vector<int>{0, 8, 50, 12}));
    EXPECT_EQ(thickLinePolygon(s, 10, 0, 10, 50, 0).count, 0);
    EXPECT_EQ(thickLinePolygon(s, 0, 0, 30, 40, -3).count, 0);
    // (0,0)-(30,40), width 10, length 50: a = floor(0.5 - 8) = -8,
    // b = floor(6 + 0.5) = 6, half offsets (-4, 3).
    EXPECT_EQ(values(thickLinePolygon(s, 0, 0, 30, 40, 10)), (std::vector<int>{-4, 3, 4, -3, 34, 37, 26, 43}));
    // Width 5: a = floor(0.5 - 4) = -4, b = floor(3.5) = 3, halves toward
    // zero (-2, 1): the odd pixel lies on one side.
    EXPECT_EQ(values(thickLinePolygon(s, 0, 0, 30, 40, 5)), (std::vector<int>{-2, 1, 2, -2, 32, 38, 28, 41}));
}

TEST(HotSpotOutline, SectorsAndRings)
{
    int s[kArcPolygonCapacity];
    // Radii 100 become 103.5. Python:
    // [(floor(103.5*sin(t)+.5), -floor(103.5*cos(t)+.5)) for t in (0, pi/6, pi/3, pi/2)]
    EXPECT_EQ(values(arcPolygon(s, 100, 100, 0, 0, 0, kPi / 2)),
              (std::vector<int>{0, -104, 52, -90, 90, -52, 104, 0, 0, 0}));
    // The inner edge runs back from the last angle to the first.
    EXPECT_EQ(values(arcPolygon(s, 100, 100, 50, 50, 0, kPi / 2)),
              (std::vector<int>{0, -104, 52, -90, 90, -52, 104, 0, 52, 0, 45, -26, 26, -45, 0, -52}));
    // An end below the start is one turn later: 270 to 360 degrees.
    EXPECT_EQ(values(arcPolygon(s, 100, 100, 0, 0, 3 * kPi / 2, 0)),
              (std::vector<int>{-103, 0, -90, -52, -52, -90, 0, -104, 0, 0}));
    EXPECT_EQ(arcPolygon(s, 100, 100, 0, 0, 1, 1).count, 0);
    EXPECT_EQ(arcPolygon(s, 100, 100, 0, 0, 0, std::numeric_limits<double>::quiet_NaN()).count, 0);
    EXPECT_EQ(arcPolygon(s, 100, 100, 0, 0, 0, 2 * kPi).count, 2 * 13 + 2);
    // Many turns apart: never more than one turn, never past the storage.
    EXPECT_EQ(arcPolygon(s, 100, 100, 40, 40, 0, 100).count, 4 * 13);
    // From 100 back to 0 radians: (0 - 100) mod 2 pi = 0.53, one step.
    EXPECT_EQ(arcPolygon(s, 100, 100, 40, 40, 100, 0).count, 4 * 2);
    EXPECT_EQ(arcPolygon(s, 1e300, 1e300, 0, 0, 0, 1).values[1], -std::numeric_limits<int>::max());
}

TEST(HotSpotOutline, SwapXY)
{
    int v[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(values(swapXYCoords(5, v)), (std::vector<int>{2, 1, 4, 3, 5}));
}

}  // namespace
}  // namespace pv

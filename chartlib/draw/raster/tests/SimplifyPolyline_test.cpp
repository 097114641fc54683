#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/draw/raster/SimplifyPolyline.h"

namespace pv {
namespace {

struct PolylinePoints {
    std::vector<double> x, y;
    int simplify(double tolerance, int first = 0, int last = -1)
    {
        if (last < 0) last = static_cast<int>(x.size()) - 1;
        return simplifyPolyline(x.data(), y.data(), first, last, tolerance);
    }
};

TEST(SimplifyPolyline, CollinearPointsCollapse)
{
    PolylinePoints l{{0, 1, 2, 3}, {0, 1, 2, 3}};
    ASSERT_EQ(l.simplify(0.3), 2);
    EXPECT_EQ(l.x[1], 3);
    EXPECT_EQ(l.y[1], 3);
}

TEST(SimplifyPolyline, ToleranceIsADistanceFromTheChord)
{
    PolylinePoints near{{0, 5, 10}, {0, 0.3, 0}};
    EXPECT_EQ(near.simplify(0.3), 2);
    PolylinePoints far{{0, 5, 10}, {0, 0.31, 0}};
    EXPECT_EQ(far.simplify(0.3), 3);
}

TEST(SimplifyPolyline, MissingPointsCloseUp)
{
    PolylinePoints l{{0, 1, 2, 3, 4}, {0, kNoValue, 5, kNoValue, 0}};
    ASSERT_EQ(l.simplify(0.3), 3);
    EXPECT_EQ((std::vector<double>(l.x.begin(), l.x.begin() + 3)), (std::vector<double>{0, 2, 4}));
    EXPECT_EQ((std::vector<double>(l.y.begin(), l.y.begin() + 3)), (std::vector<double>{0, 5, 0}));
    // Missing ends: the present points in between are still reduced, not lost.
    PolylinePoints ends{{0, 1, 2, 3, 4, 5}, {kNoValue, 0, 5, 6, 0, kNoValue}};
    ASSERT_EQ(ends.simplify(0.3), 4);
    EXPECT_EQ((std::vector<double>(ends.x.begin(), ends.x.begin() + 4)),
              (std::vector<double>{1, 2, 3, 4}));
}

TEST(SimplifyPolyline, CoincidingPoints)
{
    PolylinePoints twin{{1, 1}, {2, 2}};
    EXPECT_EQ(twin.simplify(0.3), 1);
    // A closed outline is split at its middle index first.
    PolylinePoints closed{{0, 10, 10, 0, 0}, {0, 0, 10, 10, 0}};
    EXPECT_EQ(closed.simplify(0.3), 5);
    // Three coinciding points: the later ones go, the rest still reduces.
    PolylinePoints three{{4, 4, 4, 8}, {4, 4, 4, 4}};
    EXPECT_EQ(three.simplify(0.3), 2);
    // A closed outline whose middle point is missing splits at a present one.
    PolylinePoints gapped{{0, 10, 10, 10, 0, 0, 0}, {0, 0, 10, kNoValue, 10, 5, 0}};
    EXPECT_EQ(gapped.simplify(0.3), 5);
    PolylinePoints hollow{{3, 5, 5, 3}, {3, kNoValue, kNoValue, 3}};
    EXPECT_EQ(hollow.simplify(0.3), 2);
}

TEST(SimplifyPolyline, RangesAndLongLines)
{
    PolylinePoints l{{9, 0, 1, 2, 9}, {9, 0, 0, 0, 9}};
    EXPECT_EQ(l.simplify(0.3, 1, 3), 3);  // one past the last kept point
    EXPECT_EQ(l.x[2], 2);
    EXPECT_EQ(l.x[4], 9);  // outside the range: untouched
    EXPECT_EQ(PolylinePoints{}.simplify(0.3, 0, -5), 0);
    // A million points of a smooth curve.
    PolylinePoints wave;
    for (int i = 0; i < 1000000; ++i) {
        wave.x.push_back(i);
        wave.y.push_back(100 * std::sin(i / 50000.0));
    }
    const int kept = wave.simplify(0.3);
    EXPECT_GT(kept, 10);
    EXPECT_LT(kept, 2000);
    // A curve whose farthest point is always next to the chord's end nests
    // its splits as deep as the line is long, without recursion.
    PolylinePoints steep;
    for (int i = 0; i < 20000; ++i) {
        steep.x.push_back(i);
        steep.y.push_back(std::exp(i * 0.002));
    }
    EXPECT_GT(steep.simplify(0.3), 100);
}

}  // namespace
}  // namespace pv

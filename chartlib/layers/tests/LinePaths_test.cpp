// Paths of the line layers: gaps, reading a path as a line, splines, steps,
// the automatic spline constraint and the hot-spot outlines around a line.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/CardinalSpline.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineLayerImpl.h"
#include "chartlib/layers/SplineLayerImpl.h"
#include "chartlib/layers/StepLine.h"
#include "chartlib/layers/StepLineLayerImpl.h"
#include "chartlib/imagemap/tests/OutlineValues.h"

namespace pv {
namespace {

using testing::values;

using PathPoints = std::vector<LinePath::Point>;

void fill(LinePath& path, const std::vector<std::pair<double, double>>& xy)
{
    for (auto [x, y] : xy) path.addPoint(x, y);
}

TEST(LinePathPoints, MissingValuesMarkTheGapBeforeThem)
{
    LinePath path;
    fill(path, {{kNoValue, 1}, {0, 5}, {10, kNoValue}, {20, kNoValue}, {30, 7}, {40, 8}, {50, kNoValue}});
    const PathPoints& p = path.points();
    ASSERT_EQ(p.size(), 3u);  // leading missing values leave no trace
    EXPECT_TRUE(p[0].gapAfter);  // one mark for the run of two
    EXPECT_FALSE(p[1].gapAfter);
    EXPECT_TRUE(p[2].gapAfter);
}

TEST(LinePathValue, InterpolatesWithinThePointsOnly)
{
    LinePath path;
    fill(path, {{100, 50}, {110, 70}, {120, 60}});
    path.finish(100, 40, 0, 0);
    path.points();
    EXPECT_EQ(path.value(0), 10);            // exactly on the first point
    EXPECT_EQ(path.value(-1), kNoValue);     // one pixel left of it
    EXPECT_EQ(path.value(5), 20);            // half way to the second
    EXPECT_EQ(path.value(15), 25);
    EXPECT_EQ(path.value(20), 20);
    EXPECT_EQ(path.value(21), kNoValue);
    EXPECT_FALSE(path.inGap());
}

TEST(LinePathValue, DescendingPathsAndGapFlags)
{
    LinePath path;
    fill(path, {{30, 0}, {20, 10}, {15, kNoValue}, {10, 30}});
    EXPECT_EQ(path.value(25), 5);
    EXPECT_FALSE(path.inGap());
    EXPECT_EQ(path.value(15), 20);
    EXPECT_TRUE(path.inGap());
    EXPECT_EQ(path.value(20), 10);  // a point that starts a gap
    EXPECT_TRUE(path.inGap());
    EXPECT_EQ(path.value(40), kNoValue);
    EXPECT_FALSE(path.inGap());
    LinePath empty;
    EXPECT_EQ(empty.value(0), kNoValue);
}

PathPoints splineOf(const std::vector<std::pair<double, double>>& xy, double tension, int monotonicity)
{
    CardinalSpline s;
    fill(s, xy);
    s.tension = tension;
    s.monotonicity = monotonicity;
    s.finish(0, 0, 0, 0);
    return s.points();
}

TEST(Spline, TwoPointsStayStraight)
{
    const PathPoints p = splineOf({{0, 0}, {100, 40}}, 0, kMonotonicNone);
    ASSERT_EQ(p.size(), 2u);
}

TEST(Spline, ThreePointsPassThroughTheDataWithFlatEnds)
{
    const PathPoints p = splineOf({{0, 0}, {20, 20}, {40, 0}}, 0, kMonotonicNone);
    ASSERT_GT(p.size(), 10u);
    EXPECT_EQ(p.front().x, 0);
    EXPECT_EQ(p.back().x, 40);
    bool throughMiddle = false;
    for (const auto& q : p) throughMiddle |= q.x == 20 && q.y == 20;
    EXPECT_TRUE(throughMiddle);
    // Zero curvature at the ends: the second difference next to an end is
    // small beside the one at the middle point, where the curve turns.
    const auto second = [&](std::size_t i) { return p[i - 1].y - 2 * p[i].y + p[i + 1].y; };
    const double middle = std::fabs(second(p.size() / 2));
    EXPECT_LT(std::fabs(second(1)), 0.25 * middle);
    EXPECT_LT(std::fabs(second(p.size() - 2)), 0.25 * middle);
    // Symmetric data, symmetric curve.
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i].y, p[p.size() - 1 - i].y, 1e-9);
    // One step per two pixels of the larger coordinate: 10 per segment.
    EXPECT_EQ(p.size(), 21u);
}

TEST(Spline, TensionOneMakesStraightPiecesBetweenInnerPoints)
{
    const PathPoints p = splineOf({{0, 0}, {10, 10}, {20, 0}, {30, 10}}, 1, kMonotonicNone);
    for (const auto& q : p)
        if (q.x > 10 && q.x < 20) {  // on the chord
            EXPECT_NEAR(q.y, 10 - (q.x - 10), 1e-9);
        }
}

TEST(Spline, MonotonicYNeverOvershootsAFlatStretch)
{
    const PathPoints p = splineOf({{0, 0}, {10, 10}, {20, 10}, {30, 20}}, 0, kMonotonicY);
    for (const auto& q : p) {
        if (q.x < 10) {
            EXPECT_LE(q.y, 10);
        }
        if (q.x > 10 && q.x < 20) {
            EXPECT_EQ(q.y, 10);
        }
        if (q.x > 20) {
            EXPECT_GE(q.y, 10);
        }
    }
    // Without the constraint the curve swings past 10.
    bool overshoot = false;
    for (const auto& q : splineOf({{0, 0}, {10, 10}, {20, 10}, {30, 20}}, 0, kMonotonicNone))
        overshoot |= q.x > 10 && q.x < 20 && q.y != 10;
    EXPECT_TRUE(overshoot);
}

TEST(Spline, ShortSegmentsGetNoInnerPoints)
{
    const PathPoints p = splineOf({{0, 0}, {2, 1}, {4, 0}}, 0, kMonotonicNone);
    EXPECT_EQ(p.size(), 3u);
}

TEST(Spline, PiecesOverAGapCarryTheGap)
{
    CardinalSpline s;
    fill(s, {{0, 0}, {20, 10}, {30, kNoValue}, {40, 0}, {60, 10}});
    s.finish(0, 0, 0, 0);
    for (const auto& q : s.points()) {
        if (q.x > 20 && q.x < 40) {
            EXPECT_TRUE(q.gapAfter);
        }
        if (q.x > 0 && q.x < 20) {
            EXPECT_FALSE(q.gapAfter);
        }
    }
}

TEST(Spline, HugeAndNonFiniteSpansStayBounded)
{
    const PathPoints p = splineOf({{0, 0}, {1e300, 1e300}, {2e300, 0}}, 0, kMonotonicNone);
    EXPECT_LT(p.size(), 5'000'000u);
    const PathPoints q = splineOf({{0, 0}, {INFINITY, 5}, {10, 0}}, 0, kMonotonicXY);
    EXPECT_LT(q.size(), 5'000'000u);
}

TEST(Spline, DetectedConstraint)
{
    struct Case {
        std::vector<std::pair<double, double>> xy;
        int expected;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 1}, {2, 2}}, kMonotonicXY},
        {{{0, 0}, {1, 5}, {2, 1}}, kMonotonicX},
        {{{0, 0}, {1, 1}, {0, 2}}, kMonotonicY},
        {{{0, 0}, {1, 1}, {0, 0}}, kMonotonicNone},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 2}}, kMonotonicXY},  // equal steps do not count
    };
    for (const Case& c : cases) {
        LinePath path;
        fill(path, c.xy);
        EXPECT_EQ(detectMonotonicity(path.points()), c.expected);
    }
}

TEST(SplineLayer, FirstLongDataSetDecidesTheAutomaticConstraint)
{
    SplineLayerImpl layer;
    CardinalSpline shortOne, rising, goingBack;
    fill(shortOne, {{0, 0}, {5, 5}});
    layer.finishPath(0, 0, &shortOne);
    EXPECT_EQ(layer.monotonicity(), kMonotonicAuto);  // two points show nothing
    fill(rising, {{0, 0}, {10, 5}, {20, 0}});
    layer.finishPath(0, 0, &rising);
    EXPECT_EQ(layer.monotonicity(), kMonotonicX);
    fill(goingBack, {{20, 0}, {10, 5}, {0, 0}, {10, 10}});
    layer.finishPath(0, 0, &goingBack);
    EXPECT_EQ(goingBack.monotonicity, kMonotonicX);  // not examined again
    EXPECT_EQ(layer.gapColor(), 0xFFFF0007u);  // gaps joined in the data colour
}

PathPoints stepsOf(int alignment)
{
    StepLine s;
    s.alignment = alignment;
    fill(s, {{0, 1}, {10, 3}, {20, 2}});
    s.finish(0, 0, 0, 0);
    return s.points();
}

TEST(StepLines, Alignments)
{
    struct Case {
        int alignment;
        std::vector<std::pair<double, double>> expected;
    };
    const Case cases[] = {
        {4, {{0, 1}, {10, 1}, {10, 3}, {20, 3}, {20, 2}}},
        {6, {{0, 1}, {0, 3}, {10, 3}, {10, 2}, {20, 2}}},
        {5, {{0, 1}, {5, 1}, {5, 3}, {15, 3}, {15, 2}, {20, 2}}},
    };
    for (const Case& c : cases) {
        const PathPoints p = stepsOf(c.alignment);
        ASSERT_EQ(p.size(), c.expected.size()) << c.alignment;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].x, c.expected[i].first) << c.alignment << " point " << i;
            EXPECT_EQ(p[i].y, c.expected[i].second) << c.alignment << " point " << i;
        }
    }
}

TEST(StepLines, CentreKeepsEqualValuesInOnePiece)
{
    StepLine s;
    s.alignment = 5;
    fill(s, {{0, 1}, {10, 1}, {20, 1}, {30, 4}});
    s.finish(0, 0, 0, 0);
    // Collinear points stay (no notch), but no riser appears before 25.
    const std::vector<std::pair<double, double>> expected = {{0, 1},  {5, 1},  {5, 1},  {15, 1},
                                                             {15, 1}, {25, 1}, {25, 4}, {30, 4}};
    const PathPoints& p = s.points();
    ASSERT_EQ(p.size(), expected.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].x, expected[i].first);
        EXPECT_EQ(p[i].y, expected[i].second);
    }
}

TEST(StepLines, ValueAtARiserIsTheFirstPointThere)
{
    StepLine s;
    s.alignment = 4;
    fill(s, {{0.4, 1}, {10, 3}, {20, 2}});
    s.finish(0, 0, 0, 0);
    EXPECT_EQ(s.points()[0].x, 0);  // rounded to whole pixels
    EXPECT_EQ(s.value(10), 1);
    EXPECT_EQ(s.value(15), 3);
}

AreaOutline outline(LineLayerImpl& layer, std::vector<int> a, std::vector<int> p, std::vector<int> n)
{
    return layer.segmentOutline(a.data(), p.data(), n.data());
}

TEST(LineHotSpots, SegmentOutlines)
{
    LineLayerImpl layer;  // half width 5
    struct Case {
        std::vector<int> a, p, n, expected;
    };
    const Case cases[] = {
        // Along x: a hexagon widened up and down.
        {{0, 10}, {10, 20}, {20, 10}, {0, 5, 10, 15, 20, 5, 20, 15, 10, 25, 0, 15}},
        // Vertical: the ends move apart in x, so the hexagon is widened in y.
        {{10, 0}, {10, 20}, {10, 40}, {9, -5, 10, 15, 11, 35, 11, 45, 10, 25, 9, 5}},
        // A turn at p: follow the longer arm, closed behind p.
        {{0, 20}, {10, 20}, {5, 0}, {5, 25, 5, 20, 0, 0, 10, 0, 15, 20, 15, 25}},
        // The last point: a band from the previous midpoint.
        {{0, 10}, {10, 20}, {10, 20}, {0, 5, 10, 15, 10, 25, 0, 15}},
        // Steeper than wide: the band is widened sideways.
        {{10, 0}, {12, 20}, {12, 20}, {5, 0, 7, 20, 17, 20, 15, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(values(outline(layer, c.a, c.p, c.n)), c.expected);
}

TEST(LineHotSpots, StepOutlinesByAlignment)
{
    StepLineLayerImpl layer;
    DrawAreaImpl surface;
    surface.setSize(200, 100, 0xFFFFFF);
    layer.attachToChart(0, nullptr, &surface, nullptr);
    layer.setImageMapWidth(10);
    EXPECT_EQ(layer.hotSpotHalfWidth(), 5);
    // Left aligned, last item: zero width.
    layer.setAlignment(4);
    EXPECT_EQ(values(outline(layer, {5, 10}, {10, 20}, {10, 20})),
              (std::vector<int>{10, 15, 10, 15, 10, 25, 10, 25}));
    layer.setAlignment(5);
    EXPECT_EQ(values(outline(layer, {5, 10}, {10, 20}, {15, 20})),
              (std::vector<int>{5, 15, 15, 15, 15, 25, 5, 25}));
    layer.setImageMapWidth(-3);
    EXPECT_EQ(layer.hotSpotHalfWidth(), 0);
}

}  // namespace
}  // namespace pv

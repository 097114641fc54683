/*
 * Feeds single segments to a ContourPathBuilder and checks the paths it joins them into and the
 * lines it draws from them. Segments go in as pixel coordinates and come back through paths() and
 * pointsOf as integers in sixteenths of a pixel, so 1 reads as 16. Several tests leave open which
 * end a joined path starts from: they compare in either direction or work out the direction first.
 * Drawing goes to a RecordingSurface, whose recorded polylines are then compared with the expected
 * ends, colours and widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "chartlib/contour/ContourPathBuilder.h"
#include "chartlib/contour/tests/ContourTestSupport.h"
#include "chartlib/contour/tests/RecordingSurface.h"

namespace pv {
namespace {

using Points = testing::PathPoints;
using testing::pointsOf;

// The same polyline read in either direction.
bool sameLine(Points got, const Points& want)
{
    // got is a copy, so reversing it leaves the caller's points alone. A closed loop that starts
    // at another corner would not match either way; use this for open lines.
    if (got == want) return true;
    std::reverse(got.begin(), got.end());
    return got == want;
}

struct Segment {
    double x1, y1, x2, y2;
};

TEST(ContourPathBuilder, SegmentsMeetingJoinInAnyOrderAndDirection)
{
    const Segment a{0, 0, 1, 0}, b{1, 0, 1, 1};
    for (int order = 0; order < 2; ++order) {
        for (int flip = 0; flip < 4; ++flip) {
            Segment s[2] = {order ? b : a, order ? a : b};
            // Bit k of flip turns segment k around: flip 2 reverses s[1] alone. With the two
            // orders this makes eight cases.
            for (int k = 0; k < 2; ++k)
                if (flip & (1 << k)) s[k] = {s[k].x2, s[k].y2, s[k].x1, s[k].y1};
            ContourPathBuilder builder;
            for (const Segment& seg : s) builder.addSegment(seg.x1, seg.y1, seg.x2, seg.y2);
            auto paths = builder.paths();
            ASSERT_EQ(paths.size(), 1u) << order << flip;
            EXPECT_TRUE(sameLine(pointsOf(paths[0]), {{0, 0}, {16, 0}, {16, 16}})) << order << flip;
        }
    }
}

TEST(ContourPathBuilder, SquareClosesAndDrawsWithItsClosingJoin)
{
    ContourPathBuilder builder;
    // The first two sides don't touch, so they begin as two paths; the third bridges them and the
    // fourth has both its ends on the same path, which closes it.
    builder.addSegment(1, 0, 1, 1);
    builder.addSegment(0, 1, 0, 0);
    builder.addSegment(0, 0, 1, 0);
    builder.addSegment(0, 1, 1, 1);
    auto paths = builder.paths();
    ASSERT_EQ(paths.size(), 1u);
    // Four corners, with the first one repeated at the end.
    EXPECT_EQ(paths[0]->count(), 5);
    EXPECT_TRUE(paths[0]->isClosed());
    // A further segment at a closed loop's corner starts a new path.
    builder.addSegment(0, 0, -1, 0);
    EXPECT_EQ(builder.paths().size(), 2u);

    testing::RecordingSurface d;
    d.setSize(20, 20, 0xFFFFFF);
    ContourPathBuilder square;
    // The shift by 5 keeps the wide line inside the 20 x 20 surface and puts the closing corner
    // (0, 0) on pixel (5, 5), which is read below.
    for (const Segment& s : {Segment{0, 0, 4, 0}, Segment{4, 0, 4, 4}, Segment{4, 4, 0, 4}, Segment{0, 4, 0, 0}})
        square.addSegment(s.x1 + 5, s.y1 + 5, s.x2 + 5, s.y2 + 5);
    square.draw(&d, 0, 0, 0x000000, 2, 0, false, false);
    ASSERT_EQ(d.polylines.size(), 1u);
    const auto& line = d.polylines[0];
    ASSERT_TRUE(line.joined);
    ASSERT_EQ(line.segments.size(), 4u);
    // The join runs from the last-but-one point into the first one.
    EXPECT_EQ(line.joinX2, line.segments[0].x1);
    EXPECT_EQ(line.joinY2, line.segments[0].y1);
    EXPECT_EQ(line.joinX1, line.segments[3].x1);
    EXPECT_EQ(line.joinY1, line.segments[3].y1);
    d.resolvePixels();
    EXPECT_NE(d.getPixel(5, 5), 0xFFFFFFu);  // the closing corner is filled
}

TEST(ContourPathBuilder, BridgingSegmentJoinsTwoPaths)
{
    ContourPathBuilder builder;
    builder.addSegment(0, 0, 1, 0);
    builder.addSegment(1, 0, 2, 0);
    // This segment and the bridge run right to left, against the first two, so the joined line has
    // to read some of them backwards.
    builder.addSegment(4, 0, 3, 0);
    ASSERT_EQ(builder.paths().size(), 2u);
    builder.addSegment(3, 0, 2, 0);
    auto paths = builder.paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(sameLine(pointsOf(paths[0]), {{0, 0}, {16, 0}, {32, 0}, {48, 0}, {64, 0}}));
    // Its two ends are still open: extending both keeps one path.
    builder.addSegment(-1, 0, 0, 0);
    builder.addSegment(4, 0, 5, 0);
    ASSERT_EQ(builder.paths().size(), 1u);
    EXPECT_EQ(builder.paths()[0]->count(), 7);
}

TEST(ContourPathBuilder, EndsSnapToSixteenthsOfAPixel)
{
    ContourPathBuilder builder;
    builder.addSegment(0.01, 0, 0.02, 0);  // both ends snap to (0, 0)
    auto paths = builder.paths();
    ASSERT_EQ(paths.size(), 1u);
    // A segment without length still starts a path when no path has a point there to take it.
    EXPECT_EQ(paths[0]->count(), 1);
    // The one-point path grows from its point like any other end.
    builder.addSegment(0.03, 0, 1, 0);
    // 1.02 * 16 = 16.32 and 1.01 * 16 = 16.16 both round to 16, and y rounds to 0, so both ends
    // fall on the path's end (16, 0).
    builder.addSegment(1.02, 0.01, 1.01, -0.01);  // no length: leaves the path as it is
    paths = builder.paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(sameLine(pointsOf(paths[0]), {{0, 0}, {16, 0}}));
    // Half a sixteenth rounds up.
    ContourPathBuilder rounding;
    // 0.5 goes to 1 but -0.5 goes to 0: halves go towards plus infinity, not away from zero.
    rounding.addSegment(1.0 / 32, -1.0 / 32, 0.5, 0.5);
    EXPECT_EQ(pointsOf(rounding.paths()[0]), (Points{{1, 0}, {8, 8}}));

    ContourPathBuilder dot;
    // 3 * 16 = 48 and 3.01 * 16 = 48.16 snap together; a path of one point has no segment to draw.
    dot.addSegment(3, 3, 3.01, 3);
    testing::RecordingSurface d;
    d.setSize(8, 8, 0xFFFFFF);
    dot.draw(&d, 0, 0, 0, 1, 0, false, false);
    EXPECT_TRUE(d.polylines.empty());
}

TEST(ContourPathBuilder, LongPathsGrowAtBothEnds)
{
    ContourPathBuilder builder;
    // Outward from the middle, alternating ends, past several doublings.
    for (int k = 0; k < 400; ++k) {
        // k = 0, 1, 2, 3 give i = 499, 500, 498, 501, and the last two give 300 and 699. The 400
        // segments therefore cover x = 300 to 700, which is 401 points.
        int i = k % 2 ? 500 + k / 2 : 499 - k / 2;
        builder.addSegment(i, 0, i + 1, 0);
    }
    auto paths = builder.paths();
    ASSERT_EQ(paths.size(), 1u);
    ASSERT_EQ(paths[0]->count(), 401);
    Points pts = pointsOf(paths[0]);
    // Puts the smaller x first, so that the loop below can expect 300 * 16 upwards.
    if (pts.front().first > pts.back().first) std::reverse(pts.begin(), pts.end());
    for (int i = 0; i < 401; ++i) ASSERT_EQ(pts[i].first, (300 + i) * 16) << i;
}

TEST(ContourPathBuilder, DrawOffsetsSwapReverseAndSimplify)
{
    ContourPathBuilder builder;
    builder.addSegment(0, 0, 1, 0);
    builder.addSegment(1, 0, 2, 0);
    builder.addSegment(2, 0, 2, 1);
    struct Case {
        bool swap, reverse;
        double tolerance;
        std::vector<std::array<double, 2>> points;
    };
    // The path reads (0,0) (1,0) (2,0) (2,1) or backwards; offsets (10, 20).
    Points raw = pointsOf(builder.paths()[0]);
    bool forward = raw.front() == std::make_pair(0, 0);
    std::vector<std::array<double, 2>> along{{10, 20}, {11, 20}, {12, 20}, {12, 21}};
    if (!forward) std::reverse(along.begin(), along.end());
    auto reversed = along;
    std::reverse(reversed.begin(), reversed.end());
    auto swapped = along;
    // The offsets are swapped along with the points: (10, 20) becomes (20, 10).
    for (auto& p : swapped) std::swap(p[0], p[1]);
    auto simplified = along;
    // Drops (11, 20), which lies on the line from (10, 20) to (12, 20); it is at index 1 forwards
    // and 2 backwards. The corner (12, 20) is about 0.89 from the line between the path's ends,
    // well over the tolerance of 0.33, and stays.
    simplified.erase(simplified.begin() + (forward ? 1 : 2));
    for (const Case& c : {Case{false, false, 0, along}, Case{false, true, 0, reversed}, Case{true, false, 0, swapped},
                          Case{false, false, 0.33, simplified}}) {
        // A fresh surface for each case keeps the polyline count at one; the builder is shared, so
        // draw must leave its paths unchanged.
        testing::RecordingSurface d;
        d.setSize(30, 30, 0xFFFFFF);
        builder.draw(&d, 10, 20, 0x123456, 3, c.tolerance, c.swap, c.reverse);
        ASSERT_EQ(d.polylines.size(), 1u);
        EXPECT_FALSE(d.polylines[0].joined);
        const auto& segs = d.polylines[0].segments;
        // n points make n - 1 segments; stopping here on a mismatch keeps the loop from indexing
        // past c.points.
        ASSERT_EQ(segs.size() + 1, c.points.size());
        for (size_t k = 0; k < segs.size(); ++k) {
            EXPECT_EQ(segs[k].x1, c.points[k][0]);
            EXPECT_EQ(segs[k].y1, c.points[k][1]);
            EXPECT_EQ(segs[k].x2, c.points[k + 1][0]);
            EXPECT_EQ(segs[k].y2, c.points[k + 1][1]);
            EXPECT_EQ(segs[k].colour, 0x123456u);
            EXPECT_EQ(segs[k].width, 3);
        }
    }
}

TEST(ContourPathBuilder, DrawSplitMovesPathsRightOfTheThreshold)
{
    ContourPathBuilder builder;
    builder.addSegment(2, 1, 3, 1);
    builder.addSegment(102, 2, 103, 2);
    testing::RecordingSurface d;
    d.setSize(10, 10, 0xFFFFFF);
    // The path at x = 102 is drawn 100 further left in the second colour, its y unchanged; the one
    // at x = 2 keeps its place and takes the first colour.
    builder.drawSplit(&d, 0x111111, 0x222222, 1, 100, 100);
    ASSERT_EQ(d.polylines.size(), 2u);
    const auto& near = d.polylines[0].segments[0];
    const auto& far = d.polylines[1].segments[0];
    EXPECT_EQ(near.colour, 0x111111u);
    EXPECT_EQ(std::min(near.x1, near.x2), 2);
    EXPECT_EQ(far.colour, 0x222222u);
    EXPECT_EQ(std::min(far.x1, far.x2), 2);
    EXPECT_EQ(far.y1, 2);
}

TEST(ContourPathBuilder, BadCoordinatesNeitherCrashNorJoin)
{
    ContourPathBuilder builder;
    double nan = std::numeric_limits<double>::quiet_NaN();
    // One NaN among the four coordinates is enough to drop the segment, whichever end it is at.
    builder.addSegment(nan, 0, 1, 1);
    builder.addSegment(0, 0, 1, nan);
    EXPECT_TRUE(builder.paths().empty());
    // These values are far beyond the range of int, where a plain cast from double is undefined in
    // C++; the segment must still give a path.
    builder.addSegment(1e300, -1e300, std::numeric_limits<double>::infinity(), 0);
    EXPECT_EQ(builder.paths().size(), 1u);
    testing::RecordingSurface d;
    d.setSize(10, 10, 0xFFFFFF);
    // Nothing is checked on the surface: the call has only to return, with simplifying, swapping
    // and reversing all switched on.
    builder.draw(&d, 0, 0, 0, 1, 0.33, true, true);
    builder.clear();
    EXPECT_TRUE(builder.paths().empty());
}

}  // namespace
}  // namespace pv

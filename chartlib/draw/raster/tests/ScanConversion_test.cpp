/*
 * Checks how shapes, ellipses and arcs are turned into pixels, by comparing painted canvases and
 * run tables with hand-worked values or with a second, simpler calculation. Polygon tests build
 * the expected picture from edge runs, fill first and outline after, and compare it cell by cell.
 * Arc tests replace the shape with a recorder, so that the splitting is seen without any painting.
 * Two rules recur: an edge covers its rows from the top up to but not including the bottom, and a
 * joined outline leaves out one end of each piece so that shared pixels are painted once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "chartlib/draw/raster/AAEdge.h"
#include "chartlib/draw/raster/EdgeShape.h"
#include "chartlib/draw/raster/EdgeSpan.h"
#include "chartlib/draw/raster/EllipseRunTable.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::Canvas;
using testing::kBlack;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

TEST(PlainShape, SquareRowsFillBetweenEdgeRuns)
{
    Canvas c(12, 12, false);
    const double xs[] = {2, 8, 8, 2}, ys[] = {2, 2, 8, 8};
    c.s.polygon(4, xs, 4, ys, kTransparent, kRed);
    // The side edges have their runs at x = 2 and x = 8, and the fill lies strictly between them,
    // giving columns 3 to 7. Rows stop at 7 because the bottom row, 8, is not covered.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(c.at(x, y), x >= 3 && x <= 7 && y >= 2 && y <= 7 ? kRed : kWhite)
                << x << "," << y;
    // With an edge, the last row is painted only by the bottom edge's outline.
    Canvas e(12, 12, false);
    e.s.polygon(4, xs, 4, ys, kBlack, kRed);
    for (int x = 2; x <= 8; ++x) EXPECT_EQ(e.at(x, 8), kBlack);
    // The outline takes row 2 from the fill, leaving rows 3 to 7 by columns 3 to 7: 5 * 5 = 25 red
    // cells.
    EXPECT_EQ(e.count([](int, int, uint32_t p) { return p == kRed; }), 25);
}

TEST(PlainShape, ClosedOutlinePaintsEveryPixelOnce)
{
    Canvas c(20, 20, false);
    const double xs[] = {3, 15, 12, 4}, ys[] = {2, 6, 17, 12};
    // The colour has to be translucent for this check, since an opaque one would hide a second
    // coat. One blend over white gives 0x80 per channel, a second would give about 0x40.
    c.s.polygon(4, xs, 4, ys, 0x80000000, kTransparent);
    // Painted twice, a cell would be darker than one blend of 50% black.
    EXPECT_GT(c.count([](int, int, uint32_t p) { return p == 0x00808080u; }), 30);
    EXPECT_EQ(c.count([](int, int, uint32_t p) { return p != kWhite && p != 0x00808080u; }), 0);
}

// The whole-pixel line walk of a plain edge, stepped row by row (or column
// by column) with the midpoint decision value: run ends per row.
std::map<int, std::pair<int, int>> midpointRuns(int x1, int y1, int x2, int y2)
{
    std::map<int, std::pair<int, int>> runs;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    // A steep edge has one pixel per row, so each run is a single x. Equal dx and dy go to the
    // other branch.
    if (dx < dy) {
        if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
        // The sign of e tells whether x stays or moves, and zero moves. From (2,1) to (6,17), dx =
        // 4 and dy = 16, so e starts at -8. Row 2 keeps x = 2 and raises e to 0, then row 3 moves
        // to x = 3 and e falls to -24, so the next move comes at row 7.
        int x = x1, e = 2 * dx - dy;
        runs[y1] = {x, x};
        for (int y = y1 + 1; y <= y2; ++y) {
            if (e < 0) {
                e += 2 * dx;
            } else {
                x += x2 > x1 ? 1 : -1;
                e += 2 * (dx - dy);
            }
            runs[y] = {x, x};
        }
        return runs;
    }
    // Walking from left to right whatever the edge's direction makes both directions give the same
    // pixels, ties included.
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    int y = y1, e = 2 * dy - dx;
    runs[y] = {x1, x1};
    for (int x = x1 + 1; x <= x2; ++x) {
        if (e < 0) {
            e += 2 * dy;
        } else {
            y += y2 > y1 ? 1 : -1;
            e += 2 * (dy - dx);
            // A step in y opens a new run here, and the line after the branch extends it. From
            // (1,2) to (14,5) the runs are 1 to 3 in row 2, 4 to 7 in row 3, 8 to 11 in row 4 and
            // 12 to 14 in row 5.
            runs[y].first = x;
        }
        runs[y].second = x;
    }
    return runs;
}

// Plain polygons with slanted edges, steep and shallow, against the picture
// the rule gives: inside each row the fill runs from after one edge's run to
// before the next (an edge covers its rows from top up to, not including,
// bottom); then every edge paints its runs but its end point.
TEST(PlainShape, SlantedPolygonsFollowTheMidpointRule)
{
    const std::vector<std::vector<int>> polygons = {
        {2, 1, 6, 17, 9, 3},
        {1, 2, 14, 5, 11, 18, 3, 12},
        {17, 1, 18, 18, 2, 15, 8, 9},
        {3, 3, 16, 4, 4, 16},
    };
    const uint32_t edge = kBlack, fill = kRed;
    for (const auto& p : polygons) {
        const int n = static_cast<int>(p.size()) / 2;
        std::vector<double> xs, ys;
        for (int i = 0; i < n; ++i) xs.push_back(p[2 * i]), ys.push_back(p[2 * i + 1]);
        Canvas c(20, 20, false);
        c.s.polygon(n, xs.data(), n, ys.data(), edge, fill);

        std::vector<std::vector<uint32_t>> want(20, std::vector<uint32_t>(20, kWhite));
        struct EdgeRuns {
            // x2 and y2 keep the end point in drawing order, which the runs no longer show because
            // the walk may swap the ends.
            int top, bottom, x2, y2;
            std::map<int, std::pair<int, int>> runs;
        };
        std::vector<EdgeRuns> edges;
        for (int i = 0; i < n; ++i) {
            // Edge i runs from the previous corner to corner i, so edge 0 closes the polygon from
            // the last corner. The end point each edge leaves out is therefore the start of the
            // next.
            int a = (i + n - 1) % n;
            edges.push_back({std::min(p[2 * a + 1], p[2 * i + 1]), std::max(p[2 * a + 1], p[2 * i + 1]), p[2 * i],
                             p[2 * i + 1], midpointRuns(p[2 * a], p[2 * a + 1], p[2 * i], p[2 * i + 1])});
        }
        for (int y = 0; y < 20; ++y) {
            std::vector<std::pair<int, int>> row;
            // Leaving out the bottom row counts a corner once where the outline passes on
            // downwards, and drops horizontal edges altogether. That keeps the number of crossings
            // even, as the pairing below needs.
            for (const EdgeRuns& e : edges)
                if (e.top <= y && y < e.bottom) row.push_back(e.runs.at(y));
            std::sort(row.begin(), row.end());
            ASSERT_EQ(row.size() % 2, 0u);
            for (std::size_t k = 0; k < row.size(); k += 2)
                for (int x = row[k].second + 1; x < row[k + 1].first; ++x) want[y][x] = fill;
        }
        // The outline goes on after the fill because it also paints rows an edge does not cover
        // for filling, such as its bottom row, and must win there.
        for (const EdgeRuns& e : edges)
            for (const auto& [y, run] : e.runs)
                for (int x = run.first; x <= run.second; ++x)
                    if (x != e.x2 || y != e.y2) want[y][x] = edge;
        int wrong = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (c.at(x, y) != want[y][x]) {
                    ++wrong;
                    ADD_FAILURE() << "polygon from " << p[0] << "," << p[1] << " pixel " << x << "," << y;
                }
        EXPECT_EQ(wrong, 0);
    }
}

// Records the pieces an arc is split into.
class PieceRecorder : public EdgeShape {
public:
    explicit PieceRecorder(bool aa) : aa_(aa) {}
    struct Piece {
        double x1, y1, x2, y2;
    };
    std::vector<Piece> pieces;
    void addLine(double, double, double, double, uint32_t, bool) override {}
    void addEllipseEdge(int, int, int, int, double, double, double, double, uint32_t) override {}
    void rasterize(uint32_t, bool, bool) override {}

protected:
    // Leaves the ends as they are, so the recorded points can be compared exactly with those
    // handed to addArc.
    void roundArcEnds(double&, double&, double&, double&) const override {}
    void addArcPiece(int, int, int, int, double x1, double y1, double x2, double y2, uint32_t,
                     bool) override
    {
        pieces.push_back({x1, y1, x2, y2});
    }
    bool isAntiAliased() const override { return aa_; }

private:
    bool aa_;
};

TEST(ArcSplit, PiecesNeverPassAnApex)
{
    const double kT = 10, kB = -10;  // apex offsets for ry = 10
    struct Case {
        double a1, a2;
        std::vector<double> pieceEnds;  // y of each piece's end, S = 1 and E = 2 marked
    };
    // Start (S) and end (E) are given as x = 1, y = 1 and x = 2, y = 2 so that
    // the pieces show which points they join.
    struct Expect {
        // The angles alone decide where the arc is split; the end points are only passed through
        // and need not lie on the ellipse. Angle 0 is the top and 180 the bottom, and an end angle
        // below the start wraps through 0. So 200 to 100 meets only the top, while 100 to 90 meets
        // the bottom and then the top.
        double a1, a2;
        std::vector<std::vector<double>> pieces;
    } cases[] = {
        {10, 100, {{1, 1, 2, 2}}},
        {200, 300, {{1, 1, 2, 2}}},
        {10, 350, {{1, 1, 0, kB}, {0, kB, 2, 2}}},                  // bottom apex
        {350, 10, {{1, 1, 0, kT}, {0, kT, 2, 2}}},                  // top apex
        {200, 100, {{1, 1, 0, kT}, {0, kT, 2, 2}}},                 // passes the top only
        {100, 90, {{1, 1, 0, kB}, {0, kB, 0, kT}, {0, kT, 2, 2}}},  // almost a full turn
        {300, 200, {{1, 1, 0, kT}, {0, kT, 0, kB}, {0, kB, 2, 2}}},
    };
    for (const Expect& k : cases) {
        PieceRecorder r(true);
        r.addArc(0, 0, 10, 10, k.a1, k.a2, 1, 1, 2, 2, 0, false);
        // Must stop the test on a mismatch, as the loop below indexes both lists by the expected
        // count.
        ASSERT_EQ(r.pieces.size(), k.pieces.size()) << k.a1 << "-" << k.a2;
        for (size_t i = 0; i < k.pieces.size(); ++i) {
            EXPECT_EQ(r.pieces[i].x1, k.pieces[i][0]);
            EXPECT_EQ(r.pieces[i].y1, k.pieces[i][1]);
            EXPECT_EQ(r.pieces[i].x2, k.pieces[i][2]);
            EXPECT_EQ(r.pieces[i].y2, k.pieces[i][3]);
        }
    }
    // Ending exactly at the top: the anti-aliased shape adds only start to top.
    PieceRecorder aa(true), plain(false);
    aa.addArc(0, 0, 10, 10, 270, 0, -10, 0, 0, 10, 0, false);
    plain.addArc(0, 0, 10, 10, 270, 0, -10, 0, 0, 10, 0, false);
    EXPECT_EQ(aa.pieces.size(), 1u);
    EXPECT_EQ(plain.pieces.size(), 2u);
}

// Independent midpoint ellipse: the implicit function evaluated at midpoints
// in doubles, region by region, giving the outline pixels of the upper right
// quarter.
std::vector<EllipseRun> midpointRuns(int rx, int ry)
{
    // Indexed by distance from the centre row, so rows 0 to ry need ry + 1 entries.
    std::vector<EllipseRun> runs(static_cast<size_t>(ry) + 1);
    const double a2 = double(rx) * rx, b2 = double(ry) * ry;
    auto f = [&](double x, double y) { return b2 * x * x + a2 * y * y - a2 * b2; };
    // The x at which the outline's slope reaches 45 degrees. Up to there the walk goes by columns,
    // beyond it by rows. For radii 5 and 5 it is 25 / 7.07, cut to 3.
    const int limit = static_cast<int>(a2 / std::sqrt(a2 + b2));
    int y = ry;
    runs[static_cast<size_t>(y)].inner = 0;
    for (int x = 0; x <= limit && y > 0; ++x) {
        runs[static_cast<size_t>(y)].outer = x;
        // The midpoint between the two candidate pixels is on or outside the ellipse, so the lower
        // one is taken. With radii 5 and 5, row 5 gets 0 to 2 and row 4 gets 3 to 3.
        if (f(x + 1, y - 0.5) >= 0) {
            --y;
            runs[static_cast<size_t>(y)].inner = x + 1;
        }
    }
    int x = rx;
    // Row y is included on purpose: the last step down may have set its inner end without an outer
    // one, and this pass writes both.
    for (int row = 0; row <= y; ++row) {
        runs[static_cast<size_t>(row)] = {x, x};
        if (f(x - 0.5, row + 1) >= 0) --x;
    }
    return runs;
}

TEST(EllipseRunTable, MatchesAnIndependentMidpointEllipse)
{
    const int radii[][2] = {{1, 1},   {5, 5},  {10, 5},    {5, 10},
                            {37, 12}, {3, 40}, {100, 100}, {250, 7}};
    for (const auto& r : radii) {
        const EllipseRunTable table(r[0], r[1]);
        const auto expected = midpointRuns(r[0], r[1]);
        ASSERT_EQ(table.size(), r[1] + 1);
        for (int d = 0; d <= r[1]; ++d) {
            EXPECT_EQ(table.at(d).inner, expected[static_cast<size_t>(d)].inner)
                << r[0] << "x" << r[1] << " row " << d;
            EXPECT_EQ(table.at(d).outer, expected[static_cast<size_t>(d)].outer)
                << r[0] << "x" << r[1] << " row " << d;
        }
    }
    // With no height there is one row, whose run is just the pixel at the horizontal radius.
    const EllipseRunTable flat(7, 0);
    ASSERT_EQ(flat.size(), 1);
    EXPECT_EQ(flat.at(0).inner, 7);
    EXPECT_EQ(flat.at(0).outer, 7);
}

TEST(AAShape, SpanNarrowerThanAPixelIsTwoFringePixels)
{
    Canvas c(12, 12);
    auto shape = createShape(c.s, 4, true, true);
    shape->addLine(5.2, 9, 5.2, 1, kBlack, false);
    shape->addLine(5.2, 1, 5.6, 1, kBlack, false);
    shape->addLine(5.6, 1, 5.6, 9, kBlack, false);
    shape->addLine(5.6, 9, 5.2, 9, kBlack, false);
    shape->rasterize(kBlack, false, true);
    for (int y = 1; y <= 8; ++y) {
        // Pixel 5 reaches from 4.5 to 5.5 and pixel 6 from 5.5 to 6.5, so the span from 5.2 to 5.6
        // splits into 0.3 and 0.1. In sixteenths that is 4.8 and 1.6, rounded to 5 and 2.
        EXPECT_EQ(c.at(5, y), 0x00B0B0B0u) << y;  // coverage 0.3: 5/16
        EXPECT_EQ(c.at(6, y), 0x00E0E0E0u) << y;  // coverage 0.1: 2/16
        EXPECT_EQ(c.at(4, y), kWhite);
        EXPECT_EQ(c.at(7, y), kWhite);
    }
    EXPECT_EQ(c.at(5, 9), kWhite);  // the bottom row is not covered
}

TEST(AAShape, InsetSkipsTheFirstRowAndShrinksSpans)
{
    for (bool inset : {false, true}) {
        Canvas c(12, 12);
        auto shape = createShape(c.s, 4, true, true);
        const double xs[] = {2, 8, 8, 2}, ys[] = {2, 2, 8, 8};
        for (int i = 0; i < 4; ++i)
            shape->addLine(xs[(i + 3) % 4], ys[(i + 3) % 4], xs[i], ys[i], kBlack, false);
        shape->rasterize(kBlack, inset, true);
        const uint32_t half = 0x00808080;  // coverage 0.5 = 8/16
        for (int y = 2; y <= 7; ++y) {
            const bool skipped = inset && y == 2;
            // The sides at x = 2 and x = 8 run through the middle of their pixels, hence the half
            // coverage. With the inset these partly covered cells are dropped and only the full
            // ones, 3 to 7, remain.
            EXPECT_EQ(c.at(2, y), inset || skipped ? kWhite : half) << y;
            EXPECT_EQ(c.at(3, y), skipped ? kWhite : kBlack) << y;
            EXPECT_EQ(c.at(7, y), skipped ? kWhite : kBlack) << y;
            EXPECT_EQ(c.at(8, y), inset ? kWhite : half) << y;
        }
    }
}

TEST(AAEdge, CrossingsWithinAThousandthOfAWholePixelSnapToIt)
{
    const double inf = INFINITY;
    const struct {
        double v, snapped;
    } cases[] = {
        {3.0004, 3},
        {2.9995, 3},
        {3.0015, 3.0015},
        {-2.9996, -3},
        {-0.0004, 0},
        {2.5, 2.5},
        {-7.5, -7.5},
        {-2.4996, -2.4996},
        {0.49999999999999994, 0.49999999999999994},
        // From 2^51 on every double is a multiple of a half and none snaps.
        {0x1p51 + 0.5, 0x1p51 + 0.5},
        {-0x1p51 - 0.5, -0x1p51 - 0.5},
        {0x1p52 - 0.5, 0x1p52 - 0.5},
        {0x1p52 + 1, 0x1p52 + 1},
        {-0x1p53 - 2, -0x1p53 - 2},
        {1e300, 1e300},
        {-inf, -inf},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(snapToWhole(c.v), c.snapped) << c.v;
        // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign is checked apart: -0.0004 must snap
        // to positive zero.
        EXPECT_EQ(std::signbit(snapToWhole(c.v)), std::signbit(c.snapped)) << c.v;
    }
    // NaN is not equal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(snapToWhole(NAN)));
}

TEST(PlainEllipse, CircleOutlineAndFillRows)
{
    Canvas c(40, 30, false);
    c.s.circle(20, 15, 10, 5, kBlack, kRed);
    // The starting values lie outside the canvas, so a colour that was never painted fails the
    // checks below.
    int minX = 99, maxX = -1, minY = 99, maxY = -1, fillMin = 99, fillMax = -1;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            if (c.at(x, y) == kBlack) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
            if (c.at(x, y) == kRed) fillMin = std::min(fillMin, y), fillMax = std::max(fillMax, y);
        }
    EXPECT_EQ(minX, 10);
    EXPECT_EQ(maxX, 30);
    EXPECT_EQ(minY, 10);
    EXPECT_EQ(maxY, 20);
    // The outline owns rows 10 and 20, the vertical extremes of 15 - 5 and 15 + 5, so the fill
    // starts and ends one row inside them.
    EXPECT_EQ(fillMin, 11);
    EXPECT_EQ(fillMax, 19);
    EXPECT_EQ(
        c.countNot(kWhite) - c.count([](int, int, uint32_t p) { return p == kRed || p == kBlack; }),
        0);
}

TEST(PlainEllipse, ArcPieceLeavesOutOneEnd)
{
    // Not continued: the start pixel is drawn, the end pixel left out.
    Canvas a(40, 40, false);
    // Angles run clockwise from the top, so this arc goes from (20,10) to (30,20).
    a.s.arc(20, 20, 10, 10, 0, 90, kBlack);
    EXPECT_EQ(a.at(20, 10), kBlack);
    EXPECT_EQ(a.at(30, 20), kWhite);
    // Continued: the other way round.
    Canvas b(40, 40, false);
    auto shape = createShape(b.s, 3, false, false);
    // Here the ends are offsets from the centre with y pointing up: (0,10) is canvas pixel (20,10)
    // and (10,0) is (30,20).
    shape->addArc(20, 20, 10, 10, 0, 90, 0, 10, 10, 0, kBlack, true);
    shape->rasterize(kTransparent, false, false);
    EXPECT_EQ(b.at(20, 10), kWhite);
    EXPECT_EQ(b.at(30, 20), kBlack);
    // Both draw the same pixels in between.
    EXPECT_EQ(a.countNot(kWhite), b.countNot(kWhite));
}

TEST(PaintEdgeSpan, VerticalSpansKeepToTheClipRows)
{
    Canvas c(10, 20);
    c.s.setClipRect(0, 5, 9, 14);
    // The span reaches from -3 to 30, beyond both the clip and the canvas, so both its ends have
    // to be cut.
    c.s.paintEdgeSpan(4, EdgeSpan{-3, 1, -3, -3}, EdgeSpan{30, 1, 30, 30}, kBlue, false, true);
    for (int y = 0; y < 20; ++y) EXPECT_EQ(c.at(4, y), y >= 5 && y <= 14 ? kBlue : kWhite) << y;
    // Rows 5 to 14 make ten cells, so the total also shows that no other column was touched.
    EXPECT_EQ(c.countNot(kWhite), 10);
}

}  // namespace
}  // namespace pv

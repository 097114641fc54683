#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "chartlib/draw/raster/CoverageMask.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/engine/tests/NumericConstants.h"

namespace pv {
namespace {

using pv::testing::kPi;

using testing::Canvas;
using testing::kBlack;
using testing::kRed;
using testing::kWhite;

TEST(CoverageSanity, RandomPolygonsCoverTheirArea)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 20; ++trial) {
        // A star-shaped (simple) polygon around a random centre.
        const int n = 3 + trial % 12;
        const double cx = 100 + 40 * unit(random), cy = 90 + 40 * unit(random);
        std::vector<double> xs, ys;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * (i + 0.8 * unit(random)) / n;
            const double r = 30 + 60 * unit(random);
            xs.push_back(cx + r * std::cos(a));
            ys.push_back(cy + r * std::sin(a));
        }
        double area = 0;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            area += xs[i] * ys[j] - xs[j] * ys[i];
        }
        area = std::fabs(area) / 2;
        Canvas c(240, 220);
        c.s.polygon(n, xs.data(), n, ys.data(), kTransparent, kBlack);
        EXPECT_NEAR(c.darkness(), area, 0.01 * area) << "trial " << trial;
    }
}

TEST(CoverageSanity, CirclesAndEllipsesCoverTheirArea)
{
    // Row sampling misses a sliver of the caps: a circle of radius 10 comes
    // out 1.1% light, from radius 20 on the error is below 1%.
    const int radii[][2] = {{20, 20}, {37, 37}, {80, 80}, {60, 25}, {25, 70}, {90, 45}};
    for (const auto& r : radii) {
        Canvas c(200, 200);
        c.s.circle(100, 100, r[0], r[1], kTransparent, kBlack);
        const double area = kPi * r[0] * r[1];
        EXPECT_NEAR(c.darkness(), area, 0.01 * area) << r[0] << "x" << r[1];
    }
}

TEST(CoverageSanity, TrianglesSharingAnEdgeLeaveNoSeam)
{
    std::mt19937 random(777);
    std::uniform_real_distribution<double> coord(5, 95);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 40; ++trial) {
        const double ax = coord(random), ay = coord(random), bx = coord(random), by = coord(random);
        const double ex = bx - ax, ey = by - ay, len = std::hypot(ex, ey);
        if (len < 20) continue;
        // Free vertices on both sides of the shared edge, at least 10 pixels off.
        const double along = 0.2 + 0.6 * unit(random), off = 10 + 20 * unit(random);
        const double nx = -ey / len, ny = ex / len;
        const double p[2] = {ax + along * ex + off * nx, ay + along * ey + off * ny};
        const double q[2] = {ax + along * ex - off * nx, ay + along * ey - off * ny};
        Canvas c(100, 100);
        c.s.triangle(ax, ay, 1, bx, by, 1, p[0], p[1], 1, kRed);
        c.s.triangle(bx, by, 1, ax, ay, 1, q[0], q[1], 1, kRed);
        c.s.resolvePixels();
        // Along the shared edge, away from its ends, every pixel is fully red.
        for (double s = 0.25; s <= 0.75; s += 0.01) {
            const int x = static_cast<int>(std::floor(ax + s * ex + 0.5));
            const int y = static_cast<int>(std::floor(ay + s * ey + 0.5));
            EXPECT_EQ(c.at(x, y), kRed) << "trial " << trial << " at " << x << "," << y;
        }
    }
}

TEST(CoverageMask, EdgeMasks)
{
    EXPECT_EQ(edgeCoverageMask(0, 0), 0x3333u);
    EXPECT_EQ(edgeCoverageMask(1, 0), 0xFFFFu);
    EXPECT_EQ(edgeCoverageMask(-1, 0), 0u);
    EXPECT_EQ(edgeCoverageMask(0.2, 0), 0x7777u);
    EXPECT_EQ(edgeCoverageMask(-0.2, 0), 0x1111u);
    // A slanted edge: the top sub-row lies further right of it than the bottom one.
    EXPECT_EQ(edgeCoverageMask(0, 1), 0x1337u);
}

TEST(ShadedTriangle, PlainRowsRunFromRoundedLeftToRoundedRight)
{
    Canvas c(20, 20, false);
    c.s.triangle(2.4, 2, 1, 14.6, 2, 1, 2.4, 12, 1, kBlack);
    // Row 2: left edge at 2.4, right edge at 14.6: columns 2..14 (round(2.4)
    // <= x < round(14.6) = 15).
    for (int x = 0; x < 20; ++x) EXPECT_EQ(c.at(x, 2) == kBlack, x >= 2 && x <= 14) << x;
    // y2 = 12 is whole: row 12 is not painted.
    EXPECT_EQ(c.count([](int, int y, uint32_t p) { return y == 12 && p != kWhite; }), 0);
    EXPECT_EQ(c.at(2, 11), kBlack);
}

TEST(ShadedTriangle, VertexOrderDoesNotMatter)
{
    const double v[3][2] = {{3.3, 4.1}, {27.5, 9.8}, {11.2, 25.6}};
    const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
    for (bool aa : {true, false}) {
        std::vector<uint32_t> first;
        for (const auto& o : orders) {
            Canvas c(32, 32, aa);
            c.s.triangle(v[o[0]][0], v[o[0]][1], 1, v[o[1]][0], v[o[1]][1], 1, v[o[2]][0],
                         v[o[2]][1], 1, kBlack);
            c.s.resolvePixels();
            std::vector<uint32_t> cells;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) cells.push_back(c.at(x, y));
            if (first.empty())
                first = cells;
            else
                EXPECT_EQ(cells, first);
        }
    }
}

TEST(ShadedTriangle, BrightnessScalesTheColour)
{
    Canvas c(20, 20, false);
    c.s.triangle(0, 0, 1, 19, 0, 1, 0, 19, 1, 0x00804020);
    EXPECT_EQ(c.at(3, 3), 0x00804020u);
    Canvas d(20, 20, false);
    d.s.triangle(0, 0, 0, 19, 0, 0, 0, 19, 0, 0x40804020);
    EXPECT_EQ(d.at(3, 3), 0x00404040u);  // black at transparency 0x40 over white
    Canvas e(40, 10, false);
    e.s.triangle(0, 0, 0, 39, 0, 2, 0, 9, 0, 0x00808080);
    // Brightness grows to the right: darker at the left, lighter at the right.
    EXPECT_LT(e.at(2, 1) & 0xFF, e.at(30, 1) & 0xFF);
}

TEST(ShadedTriangle, DegenerateTrianglesDrawNothing)
{
    for (bool aa : {true, false}) {
        Canvas c(20, 20, aa);
        c.s.triangle(1, 1, 1, 5, 5, 1, 9, 9, 1, kBlack);  // collinear
        c.s.triangle(3, 3, 1, 3, 3, 1, 3, 3, 1, kBlack);  // one point
        c.s.fillPolygon(2, std::vector<double>{1, 9}.data(), 2, std::vector<double>{1, 9}.data(),
                        kBlack);
        EXPECT_EQ(c.countNot(kWhite), 0);
    }
}

}  // namespace
}  // namespace pv

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "chartlib/contour/ContourTracer.h"
#include "chartlib/contour/tests/ContourTestSupport.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {
namespace {

using Points = testing::PathPoints;
using testing::pointsOf;

std::set<Points> traced(const std::vector<double>& raster, int width, double level, double epsilon = 1e-9)
{
    ContourTracer t;
    t.setRaster(static_cast<int>(raster.size()), raster.data(), width);
    t.traceLevel(level, epsilon);
    std::set<Points> out;
    for (const ContourPath* p : t.paths()) out.insert(pointsOf(p));
    t.release();
    return out;
}

// Expected segments in sixteenths, worked out by hand from the cell rules.
TEST(ContourTracer, SmallRastersGiveExactSegments)
{
    struct Case {
        const char* name;
        std::vector<double> raster;
        int width;
        double level, epsilon;
        std::set<Points> paths;
    };
    const std::vector<Case> cases{
        // A saddle: bottom -> top and left -> right cross in the middle.
        {"saddle", {0, 1, 1, 0}, 2, 0.5, 1e-9, {{{8, 16}, {8, 0}}, {{0, 8}, {16, 8}}}},
        // One cell, level crossing top and right.
        {"corner", {0, 0, 0, 4}, 2, 1, 1e-9, {{{16, 4}, {4, 16}}}},
        {"left to right", {0, 0, 2, 2}, 2, 0.5, 1e-9, {{{0, 4}, {16, 4}}}},
        // A peak inside a 3 x 3 raster closes into a diamond.
        {"peak", {0, 0, 0, 0, 2, 0, 0, 0, 0}, 3, 1, 1e-9, {}},
        // A sample on the level at an even place counts as level + epsilon
        // (crossings at 1 / 1.25 of the edges), at an odd place as
        // level - epsilon (no crossing at all).
        {"on level, even", {1, 0, 0, 0}, 2, 1, 0.25, {{{0, 3}, {3, 0}}}},
        {"on level, odd", {0, 1, 0, 0}, 2, 1, 0.25, {}},
        // Outside the value range, and flat at the level: nothing.
        {"above all", {0, 1, 2, 3}, 2, 5, 1e-9, {}},
        {"flat", {7, 7, 7, 7}, 2, 5, 1e-9, {}},
    };
    for (const Case& c : cases) {
        auto got = traced(c.raster, c.width, c.level, c.epsilon);
        if (std::string(c.name) == "peak") {
            ASSERT_EQ(got.size(), 1u);
            Points loop = *got.begin();
            ASSERT_EQ(loop.size(), 5u);
            EXPECT_EQ(loop.front(), loop.back());
            const std::set<std::pair<int, int>> diamond{{16, 8}, {24, 16}, {16, 24}, {8, 16}};
            const std::set<std::pair<int, int>> corners(loop.begin(), loop.end());
            EXPECT_EQ(corners, diamond);
            continue;
        }
        if (c.paths.size() == 1 && got.size() == 1) {
            // Either direction is the same line.
            Points g = *got.begin(), w = *c.paths.begin();
            if (g != w) std::reverse(g.begin(), g.end());
            EXPECT_EQ(g, w) << c.name;
        } else {
            EXPECT_EQ(got, c.paths) << c.name;
        }
    }
}

TEST(ContourTracer, LinesRunOnAcrossBlocks)
{
    // A ramp in x over 40 x 40 samples (three blocks each way): the level on
    // a column shared by two blocks, and one between columns, each give one
    // unbroken line from the top row to the bottom row.
    const int n = 40;
    std::vector<double> ramp(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) ramp[y * n + x] = x;
    for (double level : {16.0, 20.5, 32.0}) {
        auto got = traced(ramp, n, level);
        ASSERT_EQ(got.size(), 1u) << level;
        Points line = *got.begin();
        auto [top, bottom] = std::minmax(line.front().second, line.back().second);
        EXPECT_EQ(top, 0) << level;
        EXPECT_EQ(bottom, (n - 1) * 16) << level;
        for (auto [x, y] : line) EXPECT_NEAR(x, level * 16, 1) << level << " at " << y;
    }
}

TEST(ContourTracer, MissingSamplesAreSkipped)
{
    const int n = 40;
    double nan = std::numeric_limits<double>::quiet_NaN();
    for (double missing : {kNoValue, nan}) {
        std::vector<double> ramp(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) ramp[y * n + x] = y < 20 ? missing : x;
        // Only rows 20 .. 39 carry the line.
        auto got = traced(ramp, n, 10.5);
        ASSERT_EQ(got.size(), 1u);
        Points line = *got.begin();
        EXPECT_EQ(std::min(line.front().second, line.back().second), 20 * 16);
        // All missing: nothing, whatever the level.
        std::vector<double> none(n * n, missing);
        EXPECT_TRUE(traced(none, n, 0).empty());
        EXPECT_TRUE(traced(none, n, kNoValue).empty());
    }
}

TEST(ContourTracer, DegenerateRasters)
{
    double one = 5;
    std::vector<double> row{0, 1, 2, 3};
    ContourTracer t;
    t.setRaster(1, &one, 1);  // 1 x 1: no cells
    t.traceLevel(5, 1e-9);
    EXPECT_TRUE(t.paths().empty());
    t.setRaster(4, row.data(), 4);  // one row: no cells
    t.traceLevel(1.5, 1e-9);
    EXPECT_TRUE(t.paths().empty());
    t.setRaster(4, row.data(), 0);  // no width
    t.traceLevel(1.5, 1e-9);
    t.setRaster(4, row.data(), 9);  // wider than the data: no rows
    t.traceLevel(1.5, 1e-9);
    t.setRaster(0, nullptr, 3);
    t.traceLevel(1.5, 1e-9);
    t.traceLevel(std::numeric_limits<double>::quiet_NaN(), 0);
    EXPECT_TRUE(t.paths().empty());
    // An epsilon too small to move a sample off the level.
    std::vector<double> onLevel{1e20, 1e20, 0, 0};
    EXPECT_EQ(traced(onLevel, 2, 1e20, 1e-300).size(), 1u);
}

TEST(ContourTracer, LargeRasterCircle)
{
    // 5,000 x 5,000 samples of the distance from the centre: the level 1000
    // is one closed loop close to the circle. (Samples exactly on the circle
    // also leave never-drawn one-point paths from crossings that snap
    // together after the loop has passed there.)
    const int n = 5000;
    std::vector<double> raster(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) raster[static_cast<size_t>(y) * n + x] = std::hypot(x - 2500.0, y - 2500.0);
    ContourTracer t;
    t.setRaster(n * n, raster.data(), n);
    t.traceLevel(1000, 1e-9);
    auto paths = t.paths();
    paths.erase(std::remove_if(paths.begin(), paths.end(), [](const ContourPath* p) { return p->count() < 2; }),
                paths.end());
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0]->isClosed());
    EXPECT_GT(paths[0]->count(), 5000);
    for (int i = 0; i < paths[0]->count(); i += 97)
        ASSERT_NEAR(std::hypot(paths[0]->at(i).x / 16.0 - 2500, paths[0]->at(i).y / 16.0 - 2500), 1000, 0.1);
}

}  // namespace
}  // namespace pv

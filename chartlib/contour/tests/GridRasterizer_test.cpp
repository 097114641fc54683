// Grid rasterizing against scipy's RegularGridInterpolator
// (golden/grid_golden.py), hand-worked small grids and bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "chartlib/contour/GridRasterizer.h"
#include "chartlib/contour/tests/ContourTestSupport.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {
namespace {

using testing::kUntouched;

struct Grid {
    std::vector<int32_t> x, y;
    std::vector<double> z;
    int nx() const { return static_cast<int>(x.size()); }
    int ny() const { return static_cast<int>(y.size()); }

    // The same grid listed with x descending and / or y descending.
    Grid flipped(bool flipX, bool flipY) const
    {
        Grid g = *this;
        if (flipX) {
            std::reverse(g.x.begin(), g.x.end());
            for (int r = 0; r < ny(); ++r) std::reverse(g.z.begin() + r * nx(), g.z.begin() + (r + 1) * nx());
        }
        if (flipY) {
            std::reverse(g.y.begin(), g.y.end());
            for (int r = 0; r < ny() / 2; ++r)
                std::swap_ranges(g.z.begin() + r * nx(), g.z.begin() + (r + 1) * nx(), g.z.begin() + (ny() - 1 - r) * nx());
        }
        return g;
    }
};

std::vector<double> rasterized(Grid g, int width, int rows, int step, bool smooth)
{
    std::vector<double> out(static_cast<size_t>(width) * rows, kUntouched);
    auto f = smooth ? rasterizeGridSmooth : rasterizeGridLinear;
    f(g.nx(), g.x.data(), g.ny(), g.y.data(), static_cast<int>(g.z.size()), g.z.data(), static_cast<int>(out.size()),
      out.data(), width, step);
    return out;
}

struct GridCase {
    std::string name;
    int width = 0, rows = 0, step = 0;
    Grid grid;
    std::vector<double> values;
};

std::vector<GridCase> readGridGolden()
{
    std::vector<GridCase> cases;
    testing::forEachGoldenLine("grid_golden.txt", [&](const std::string& tag, std::istringstream& line) {
        if (tag == "case") {
            cases.emplace_back();
            line >> cases.back().name >> cases.back().width >> cases.back().rows >> cases.back().step;
        } else if (tag == "x" || tag == "y") {
            auto& v = tag == "x" ? cases.back().grid.x : cases.back().grid.y;
            for (int32_t p; line >> p;) v.push_back(p);
        } else if (tag == "z") {
            cases.back().grid.z = testing::goldenValues(line);
        } else if (tag == "values") {
            cases.back().values = testing::goldenValues(line);
        }
    });
    return cases;
}

TEST(GridRasterizer, BilinearMatchesScipyInEveryGridOrder)
{
    auto cases = readGridGolden();
    ASSERT_EQ(cases.size(), 4u);
    for (const GridCase& c : cases) {
        for (int order = 0; order < 4; ++order) {
            SCOPED_TRACE(::testing::Message() << c.name << ", order " << order);
            auto got = rasterized(c.grid.flipped(order & 1, order & 2), c.width, c.rows, c.step, false);
            testing::expectRasterMatches(got, c.values, kUntouched);
        }
    }
}

TEST(GridRasterizer, GridIsReorderedInTheCallersArrays)
{
    Grid g{{32, 0}, {0, 16}, {1, 2, 3, 4}};  // x descending, y ascending
    std::vector<double> out(9, kUntouched);
    rasterizeGridLinear(2, g.x.data(), 2, g.y.data(), 4, g.z.data(), 9, out.data(), 3, 16);
    EXPECT_EQ(g.x, (std::vector<int32_t>{0, 32}));
    EXPECT_EQ(g.y, (std::vector<int32_t>{16, 0}));
    EXPECT_EQ(g.z, (std::vector<double>{4, 3, 2, 1}));
    // Values past the grid stay where they are.
    Grid longer{{0, 16}, {0, 16}, {1, 2, 3, 4, 99}};
    std::vector<double> small(4);
    rasterizeGridLinear(2, longer.x.data(), 2, longer.y.data(), 5, longer.z.data(), 4, small.data(), 2, 16);
    EXPECT_EQ(longer.z, (std::vector<double>{3, 4, 1, 2, 99}));
}

TEST(GridRasterizer, SmallGrids)
{
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "linear");
        // Corners copied; with a two-by-two grid the curves are straight.
        EXPECT_EQ(rasterized({{0, 16}, {0, 16}, {1, 2, 3, 4}}, 2, 2, 16, smooth),
                  (std::vector<double>{1, 2, 3, 4}));
        EXPECT_EQ(rasterized({{0, 32}, {0, 32}, {0, 4, 8, 12}}, 3, 3, 16, smooth),
                  (std::vector<double>{0, 2, 4, 4, 6, 8, 8, 10, 12}));
        // Entirely right of, or below, the raster: nothing.
        auto right = rasterized({{100, 116}, {0, 16}, {1, 2, 3, 4}}, 3, 3, 16, smooth);
        EXPECT_EQ(std::count(right.begin(), right.end(), kUntouched), 9);
        auto below = rasterized({{0, 16}, {40, 56}, {1, 2, 3, 4}}, 3, 3, 16, smooth);
        EXPECT_EQ(std::count(below.begin(), below.end(), kUntouched), 9);
        // One grid row at y = 20 lands in raster row (20 + 8) / 16 = 1.
        EXPECT_EQ(rasterized({{0, 32}, {20}, {2, 6}}, 3, 3, 16, smooth),
                  (std::vector<double>{kUntouched, kUntouched, kUntouched, 2, 4, 6, kUntouched, kUntouched,
                                       kUntouched}));
    }
    // One grid column: the linear variant writes the nearest raster column.
    EXPECT_EQ(rasterized({{20}, {0, 32}, {2, 6}}, 3, 3, 16, false),
              (std::vector<double>{kUntouched, 2, kUntouched, kUntouched, 4, kUntouched, kUntouched, 6,
                                   kUntouched}));
}

TEST(GridRasterizer, SmoothCurvesPassThroughTheGridAndKeepPlanes)
{
    // z = 3x - 2y + xy / 50 is linear along each axis: the cubic pieces
    // reproduce it exactly, on an uneven grid.
    Grid g{{0, 10, 45, 60, 120, 130}, {0, 25, 30, 80, 100}, {}};
    auto f = [](double x, double y) { return 3 * x - 2 * y + x * y / 50; };
    for (int32_t y : g.y)
        for (int32_t x : g.x) g.z.push_back(f(x, y));
    auto plane = rasterized(g, 27, 21, 5, true);
    for (int j = 0; j < 21; ++j)
        for (int k = 0; k < 27; ++k) EXPECT_NEAR(plane[j * 27 + k], f(k * 5, j * 5), 1e-9) << k << "," << j;
    // A bump: every grid node that is a sample keeps its value, and the
    // curve is not the straight line between nodes.
    Grid bump{{0, 20, 40, 60, 80}, {0, 20, 40, 60, 80}, {}};
    for (int32_t y : bump.y)
        for (int32_t x : bump.x) bump.z.push_back(std::exp(-((x - 40.0) * (x - 40.0) + (y - 40.0) * (y - 40.0)) / 800));
    auto smooth = rasterized(bump, 81, 81, 1, true);
    auto linear = rasterized(bump, 81, 81, 1, false);
    for (int j = 0; j < 5; ++j)
        for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(smooth[j * 20 * 81 + k * 20], bump.z[(4 - j) * 5 + k]);
    EXPECT_GT(std::fabs(smooth[50 * 81 + 50] - linear[50 * 81 + 50]), 1e-3);
}

TEST(GridRasterizer, BadInput)
{
    double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto f : {rasterizeGridLinear, rasterizeGridSmooth}) {
        std::vector<double> out(16, kUntouched);
        int32_t xs[] = {0, 16}, ys[] = {0, 16};
        double zs[] = {1, 2, 3, 4}, nans[] = {nan, nan, nan, nan};
        // Too few z values for the grid, counts whose product overflows,
        // empty arrays, no raster, no step: nothing written.
        f(2, xs, 2, ys, 3, zs, 16, out.data(), 4, 16);
        f(65536, xs, 65536, ys, 4, zs, 16, out.data(), 4, 16);
        f(0, nullptr, 0, nullptr, 0, nullptr, 16, out.data(), 4, 16);
        f(2, xs, 2, ys, 4, zs, 0, nullptr, 4, 16);
        f(2, xs, 2, ys, 4, zs, 16, out.data(), 0, 16);
        f(2, xs, 2, ys, 4, zs, 16, out.data(), 4, 0);
        EXPECT_EQ(std::count(out.begin(), out.end(), kUntouched), 16);
        // NaN values are carried, not trusted: no crash.
        f(2, xs, 2, ys, 4, nans, 16, out.data(), 4, 16);
        // A one-by-one grid and a flat one.
        int32_t one[] = {16};
        double v[] = {5};
        f(1, one, 1, one, 1, v, 16, out.data(), 4, 16);
        EXPECT_EQ(out[1 * 4 + 1], 5);
        int32_t extreme[] = {INT32_MIN, INT32_MAX};
        f(2, extreme, 2, extreme, 4, zs, 16, out.data(), 4, 16);
    }
    EXPECT_TRUE(isCompleteGrid(5000, 5000, 25000000));
    EXPECT_FALSE(isCompleteGrid(5000, 5000, 24999999));
    EXPECT_FALSE(isCompleteGrid(65536, 65536, 0x7FFFFFFF));
    EXPECT_FALSE(isCompleteGrid(-2, -2, 4));
}

TEST(GridRasterizer, LargeGridOntoASmallRaster)
{
    // 5,000 x 5,000 grid points one unit apart; the raster sees a corner.
    const int n = 5000;
    Grid g;
    for (int i = 0; i < n; ++i) {
        g.x.push_back(i);
        g.y.push_back(i);
    }
    g.z.resize(static_cast<size_t>(n) * n);
    for (size_t i = 0; i < g.z.size(); ++i) g.z[i] = static_cast<double>(i % n) + static_cast<double>(i / n);
    for (bool smooth : {false, true}) {
        auto out = rasterized(g, 50, 40, 16, smooth);
        for (int j = 0; j < 40; ++j)
            for (int k = 0; k < 50; ++k) ASSERT_NEAR(out[j * 50 + k], 16.0 * (k + j), 1e-9) << smooth;
    }
}

}  // namespace
}  // namespace pv

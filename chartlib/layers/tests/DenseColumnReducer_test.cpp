// The reduction of dense pixel columns in a line path: which points of a
// run in one column reach the path, and what ends a run.

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/DenseColumnReducer.h"
#include "chartlib/layers/DenseColumnReducerScan.h"

namespace pv {
namespace {

struct XY {
    double x, y;
};

struct Expected {
    double x, y;
    bool gapAfter;
    bool operator==(const Expected&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Expected& e)
{
    return os << "(" << e.x << ", " << e.y << (e.gapAfter ? ", gap)" : ")");
}

// Points x0, x0 + 1/32, ... along one column with the given y values.
std::vector<XY> columnOf(double x0, const std::vector<double>& ys)
{
    std::vector<XY> out;
    for (std::size_t k = 0; k < ys.size(); ++k) out.push_back({x0 + static_cast<double>(k) / 32, ys[k]});
    return out;
}

std::vector<XY> operator+(std::vector<XY> a, const std::vector<XY>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Points go in one by one (block 0) or through addMany() in blocks of the
// given size; either way the same path must come out.
std::vector<Expected> reduceColumns(const std::vector<XY>& in, int maxRun, int block = 0)
{
    LinePath path;
    DenseColumnReducer reducer(path, maxRun);
    if (block == 0) {
        for (const XY& p : in) reducer.add(p.x, p.y);
    } else {
        const auto step = static_cast<std::size_t>(block);
        for (std::size_t b = 0; b < in.size(); b += step) {
            std::vector<double> xs, ys;
            for (std::size_t k = b; k < std::min(in.size(), b + step); ++k) {
                xs.push_back(in[k].x);
                ys.push_back(in[k].y);
            }
            reducer.addMany(xs.data(), ys.data(), static_cast<int>(xs.size()));
        }
    }
    reducer.finish();
    std::vector<Expected> out;
    for (const LinePath::Point& p : path.points()) out.push_back({p.x, p.y, p.gapAfter});
    return out;
}

// Points in, with a threshold of six, and the path that comes out.
struct ReducerCase {
    std::string name;
    std::vector<XY> in;
    std::vector<Expected> out;
};

TEST(DenseColumnReducer, RunsInOneColumn)
{
    const std::vector<ReducerCase> cases = {
        {"a run of six stays whole",
         columnOf(0, {5, 1, 9, 2, 7, 3}) + std::vector<XY>{{1.5, 3}},
         {{0, 5, false}, {0.03125, 1, false}, {0.0625, 9, false}, {0.09375, 2, false}, {0.125, 7, false},
          {0.15625, 3, false}, {1.5, 3, false}}},
        {"a long run keeps first, lowest, highest, last",
         columnOf(2, {5, 7, 1, 9, 3, 8, 2, 6, 4, 5}) + std::vector<XY>{{3, 0}},
         {{2, 5, false}, {2.0625, 1, false}, {2.09375, 9, false}, {2.28125, 5, false}, {3, 0, false}}},
        {"the highest before the lowest keeps that order",
         columnOf(0, {5, 9, 6, 7, 1, 6, 6}),
         {{0, 5, false}, {0.03125, 9, false}, {0.125, 1, false}, {0.1875, 6, false}}},
        {"extremes at the ends are not repeated",
         columnOf(0, {1, 2, 3, 4, 5, 6, 7}),
         {{0, 1, false}, {0.1875, 7, false}}},
        {"equal extremes keep the earliest",
         columnOf(0, {5, 1, 9, 1, 9, 5, 5}),
         {{0, 5, false}, {0.03125, 1, false}, {0.0625, 9, false}, {0.1875, 5, false}}},
        {"a column reaches half a pixel either side of its centre",
         columnOf(-0.5, {4, 4, 0, 4, 8, 4, 4}) + std::vector<XY>{{0.5, 4}},
         {{-0.5, 4, false}, {-0.4375, 0, false}, {-0.375, 8, false}, {-0.3125, 4, false}, {0.5, 4, false}}},
        {"the two points around the centre line are kept",
         columnOf(-0.125, {5, 1, 9, 5, 6, 5, 5, 5, 5, 5}),
         {{-0.125, 5, false}, {-0.09375, 1, false}, {-0.0625, 9, false}, {-0.03125, 5, false}, {0, 6, false},
          {0.15625, 5, false}}},
        {"the centre line crossed late in a long run",
         columnOf(-0.3125, {5, 5, 5, 5, 5, 5, 5, 1, 9, 5, 6, 2}),
         {{-0.3125, 5, false}, {-0.09375, 1, false}, {-0.0625, 9, false}, {-0.03125, 5, false}, {0, 6, false},
          {0.03125, 2, false}}},
        // Deep in a long run (where blocks are scanned several points at a
        // time): lowest ties at 9 and 10, highest ties at 14 and 15, the
        // centre line crossed between 11 and 12, the run ending inside a
        // block.
        {"ties and the centre crossing deep in a long run",
         columnOf(-0.375, {5, 5, 5, 5, 5, 5, 5, 5, 5, 2, 2, 5, 5, 5, 8, 8, 5, 5, 5, 5, 5, 5, 5, 5}) +
             std::vector<XY>{{1, 5}},
         {{-0.375, 5, false}, {-0.09375, 2, false}, {-0.03125, 5, false}, {0, 5, false}, {0.0625, 8, false},
          {0.34375, 5, false}, {1, 5, false}}},
        {"the lowest finite value counts late in a long run",
         columnOf(0, {5, 5, 5, 5, 5, 5, 5, -kNoValue, 5, 5}),
         {{0, 5, false}, {0.21875, -kNoValue, false}, {0.28125, 5, false}}},
    };
    for (const ReducerCase& c : cases)
        for (int block : {0, 1, 3, 8, 64})
            EXPECT_EQ(reduceColumns(c.in, 6, block), c.out) << c.name << ", blocks of " << block;
}

TEST(DenseColumnReducer, WhatEndsARun)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<ReducerCase> cases = {
        // Seven points, a missing value, three points, all on column 0.
        {"a missing value splits the column and marks the gap",
         columnOf(0, {5, 9, 1, 6, 7, 5, 4}) + std::vector<XY>{{0.21875, kNoValue}} + columnOf(0.25, {3, 0, 3}),
         {{0, 5, false}, {0.03125, 9, false}, {0.0625, 1, false}, {0.1875, 4, true}, {0.25, 3, false},
          {0.28125, 0, false}, {0.3125, 3, false}}},
        {"leading missing values leave no trace",
         std::vector<XY>{{kNoValue, 1}, {0.125, kNoValue}} + columnOf(0.25, {1, 2}),
         {{0.25, 1, false}, {0.28125, 2, false}}},
        {"x back and forth between two columns keeps every point",
         {{0.1, 1}, {1.1, 2}, {0.2, 3}, {1.2, 4}, {0.3, 5}, {1.3, 6}, {0.4, 7}, {1.4, 8}},
         {{0.1, 1, false}, {1.1, 2, false}, {0.2, 3, false}, {1.2, 4, false}, {0.3, 5, false}, {1.3, 6, false},
          {0.4, 7, false}, {1.4, 8, false}}},
        {"a coordinate off every column passes alone",
         columnOf(0, {1, 2, 3, 4, 5, 6, 7}) + std::vector<XY>{{0.25, inf}} + columnOf(0.28125, {6, 7, 8}),
         {{0, 1, false}, {0.1875, 7, false}, {0.25, inf, false}, {0.28125, 6, false}, {0.3125, 7, false},
          {0.34375, 8, false}}},
        {"a missing value late in a long run",
         columnOf(0, {5, 9, 1, 6, 7, 5, 4, 8, 2}) + std::vector<XY>{{0.28125, kNoValue}, {0.3125, 3}},
         {{0, 5, false}, {0.03125, 9, false}, {0.0625, 1, false}, {0.25, 2, true}, {0.3125, 3, false}}},
    };
    for (const ReducerCase& c : cases)
        for (int block : {0, 1, 3, 8, 64})
            EXPECT_EQ(reduceColumns(c.in, 6, block), c.out) << c.name << ", blocks of " << block;
}

TEST(DenseColumnReducer, SignedZerosTieAsEqualValues)
{
    // -0 and +0 compare equal: the earlier of each pair is the extreme kept.
    for (int block : {0, 1, 3, 8, 64}) {
        const std::vector<Expected> out =
            reduceColumns(columnOf(0, {-1, -1, -1, -1, -1, -1, -1, -0.0, 0.0, -1, 0.0, -0.0, -1}), 6, block);
        ASSERT_EQ(out.size(), 3u) << "blocks of " << block;
        EXPECT_EQ(out[1].x, 0.21875) << "blocks of " << block;
        EXPECT_TRUE(std::signbit(out[1].y)) << "blocks of " << block;
    }
    for (int block : {0, 1, 3, 8, 64}) {
        const std::vector<Expected> out =
            reduceColumns(columnOf(0, {1, 1, 1, 1, 1, 1, 1, 1, 0.0, -0.0, 1, -0.0, 0.0, 1}), 6, block);
        ASSERT_EQ(out.size(), 3u) << "blocks of " << block;
        EXPECT_EQ(out[1].x, 0.25) << "blocks of " << block;
        EXPECT_FALSE(std::signbit(out[1].y)) << "blocks of " << block;
    }
}

TEST(DenseColumnReducer, ThresholdDecidesWhereReductionStarts)
{
    const std::vector<XY> nine = columnOf(0, {5, 1, 9, 2, 8, 3, 7, 4, 6});
    EXPECT_EQ(reduceColumns(nine, 9).size(), 9u);
    EXPECT_EQ(reduceColumns(nine, 8).size(), 4u);
    EXPECT_EQ(reduceColumns(nine, 0).size(), 4u);  // below six counts as six
}

TEST(DenseColumnReducer, EveryVectorWidthKeepsThePointsOfOneByOne)
{
    // Long runs of few distinct values (ties in every lane), the centre line
    // crossed at any position, now and then a missing or infinite value:
    // blocks scanned lanes at a time must keep what single points keep.
    std::mt19937 rng(7);
    std::vector<XY> in;
    double x = 0;
    for (int run = 0; run < 200; ++run) {
        const int length = 9 + static_cast<int>(rng() % 60);
        const double step = 0.999 / length;
        for (int k = 0; k < length; ++k) {
            const unsigned r = rng() % 100;
            const double y = r == 0 ? kNoValue : r == 1 ? -std::numeric_limits<double>::infinity()
                                                        : static_cast<double>(rng() % 4);
            in.push_back({x + k * step, y});
        }
        x += 1;
    }
    const std::vector<Expected> one = reduceColumns(in, 6);
    // Narrowest first: the widest the processor has stays in use after.
    for (loops::InstructionSet set :
         {loops::InstructionSet::Base, loops::InstructionSet::Avx2, loops::InstructionSet::Avx512}) {
        if (!denserun::useInstructionSet(set)) continue;
        for (int block : {5, 64, 2048})
            EXPECT_EQ(reduceColumns(in, 6, block), one) << "set " << static_cast<int>(set) << ", blocks of " << block;
    }
}

}  // namespace
}  // namespace pv

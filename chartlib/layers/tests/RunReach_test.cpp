// How high and low a stretch of items reaches over a box layer's data sets,
// and which item reaches it first.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/RunReach.h"
#include "chartlib/engine/tests/NumericConstants.h"

namespace pv {
namespace {

using pv::testing::kNaN;
using pv::testing::kInf;
using pv::testing::NV;

struct ReachCase {
    std::string name;
    std::vector<std::vector<double>> sets;
    int first, end;
    int highest;
    double high;
    int lowest;
    double low;
};

// Items 0-19; the second data set ends at item 12.
const std::vector<std::vector<double>> kThree = {
    {1, 2, 3, 4, 5, 6, 7, 8, 2, 3, 4, 5, 6, 9, 1, 0, 5, 5, 5, 5},
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 9, 3},
    {NV, 4, NV, 0, 4, 4, 4, 4, 4, 4, NV, NV, 4, 4, 4, 4, kNaN, 4, NV, 0},
};

// 40 items cycling 0-6, with 7 at items 33 and 37, -1 at item 5 and
// missing values at items 20 and 38.
std::vector<double> cycling()
{
    std::vector<double> v;
    for (int i = 0; i < 40; ++i) v.push_back(i % 7);
    v[33] = v[37] = 7;
    v[5] = -1;
    v[20] = v[38] = NV;
    return v;
}

TEST(RunReach, FindsTheFirstItemReachingHighestAndLowest)
{
    const std::vector<ReachCase> cases = {
        {"a tie goes to the earlier item, whichever data set holds it", kThree, 0, 20, 10, 9, 3, 0},
        {"a stretch starting inside the arrays", kThree, 11, 20, 13, 9, 15, 0},
        {"past a data set's end and over NaN", kThree, 16, 20, 16, 5, 19, 0},
        {"missing values count for nothing", kThree, 10, 12, 10, 9, 11, 3},
        {"a single item", kThree, 3, 4, 3, 4, 3, 0},
        {"nothing but missing values: the first item", {{NV, NV, NV}, {NV, NV}}, 1, 3, 1, -NV, 1, NV},
        {"values beyond the missing-value mark still count",
         {{NV, 1, kInf, NV, 2}, {NV, NV, NV, NV, NV, NV, NV, NV, NV, NV}},
         0, 10, 2, kInf, 1, 1},
        {"below a missing value", {{NV, 1, NV, 2, NV}, {-kInf, 5}}, 0, 5, 1, 5, 0, -kInf},
        {"below a missing value, one data set", {{NV, 1, NV, 2, NV}}, 0, 5, 3, 2, 1, 1},
        {"the highest first, a missing value after it", {{7, NV, 3}}, 0, 3, 0, 7, 2, 3},
        {"a long stretch", {cycling()}, 0, 40, 33, 7, 5, -1},
        {"a long stretch from the middle", {cycling(), {NV, NV, NV, NV, NV, NV, NV, NV, NV, NV, NV, NV, NV, -2}}, 6, 39, 33, 7, 13, -2},
    };
    for (const ReachCase& c : cases) {
        std::vector<const double*> values;
        std::vector<int> lengths;
        for (const std::vector<double>& set : c.sets) {
            values.push_back(set.data());
            lengths.push_back(static_cast<int>(set.size()));
        }
        RunReach reach(values, lengths);
        reach.find(c.first, c.end);
        EXPECT_EQ(reach.highest, c.highest) << c.name;
        EXPECT_EQ(reach.high, c.high) << c.name;
        EXPECT_EQ(reach.lowest, c.lowest) << c.name;
        EXPECT_EQ(reach.low, c.low) << c.name;
    }
}

TEST(RunReach, AnExtremeCountsWhereverItStands)
{
    // 40 items of 1 and 2 with missing values; a 9 in every place of the
    // stretch of items 3-39 in turn and a -9 eighteen places further round.
    for (int at = 3; at < 40; ++at) {
        std::vector<double> v;
        for (int i = 0; i < 40; ++i) v.push_back(i % 5 == 0 ? NV : 1 + i % 2);
        const int low = 3 + (at - 3 + 18) % 37;
        v[static_cast<std::size_t>(at)] = 9;
        v[static_cast<std::size_t>(low)] = -9;
        RunReach reach({v.data()}, {40});
        reach.find(3, 40);
        EXPECT_EQ(reach.highest, at);
        EXPECT_EQ(reach.high, 9);
        EXPECT_EQ(reach.lowest, low);
        EXPECT_EQ(reach.low, -9);
    }
}

// Three data sets alternating 1 and 2 (or all missing), with values put in
// places, and what a stretch of them reaches.
struct PlacedCase {
    std::string name;
    bool missing;
    std::vector<std::vector<double>> placed;  // {set, item, value}
    int first, end;
    int highest;
    double high;
    int lowest;
    double low;
    std::vector<std::vector<double>> pieces;  // {high, low} of each, where asked
};

std::vector<std::vector<double>> placedSets(const PlacedCase& c, int items)
{
    std::vector<std::vector<double>> sets(3);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < items; ++k) sets[static_cast<std::size_t>(i)].push_back(c.missing ? NV : 1 + (k + i) % 2);
    for (const auto& p : c.placed) sets[static_cast<std::size_t>(p[0])][static_cast<std::size_t>(p[1])] = p[2];
    return sets;
}

void expectReach(const RunReach& reach, const PlacedCase& c)
{
    EXPECT_EQ(reach.highest, c.highest) << c.name;
    EXPECT_EQ(reach.high, c.high) << c.name;
    EXPECT_EQ(reach.lowest, c.lowest) << c.name;
    EXPECT_EQ(reach.low, c.low) << c.name;
}

// 300 items; pieces of RunReach::kPiece items from the stretch's first item.
TEST(RunReach, PiecesAndFirstItemsOverEveryDataSet)
{
    static_assert(RunReach::kPiece == 128);
    const std::vector<PlacedCase> cases = {
        {"a tie across data sets goes to the earlier item", false,
         {{0, 200, 9}, {1, 150, 9}, {2, 10, -3}, {0, 10, -3}, {1, 12, -3}},
         0, 300, 150, 9, 10, -3, {{2, -3}, {9, 1}, {2, 1}}},
        {"extremes on the edges of pieces, from the middle of the arrays", false,
         {{2, 227, 5}, {0, 228, 5}, {1, 100, 0}, {2, 299, -1}},
         100, 300, 227, 5, 299, -1, {{5, 0}, {5, -1}}},
        {"pieces of nothing but missing values", true,
         {{0, 130, 3}, {1, 129, 3}, {2, 200, -2}},
         0, 300, 129, 3, 200, -2, {{-NV, NV}, {3, -2}, {-NV, NV}}},
        {"values beyond the missing-value mark count, a missing value does not", false,
         {{1, 40, NV}, {2, 41, NV}, {0, 140, 1.75e308}, {2, 50, 1.5}},
         0, 200, 140, 1.75e308, 0, 1, {{2, 1}, {1.75e308, 1}}},
    };
    for (const PlacedCase& c : cases) {
        const std::vector<std::vector<double>> sets = placedSets(c, 300);
        RunReach reach({sets[0].data(), sets[1].data(), sets[2].data()}, {300, 300, 300});
        std::vector<double> highs(3, 0), lows(3, 0);
        reach.find(c.first, c.end, highs.data(), lows.data());
        expectReach(reach, c);
        for (std::size_t p = 0; p < c.pieces.size(); ++p) {
            EXPECT_EQ(highs[p], c.pieces[p][0]) << c.name << " piece " << p;
            EXPECT_EQ(lows[p], c.pieces[p][1]) << c.name << " piece " << p;
        }
    }
}

// 3300 items, bounded by blocks of BlockReach::kItems items made here.
TEST(RunReach, BlocksStandInForTheItemsTheyHold)
{
    static_assert(BlockReach::kItems == 1024);
    const std::vector<PlacedCase> cases = {
        {"extremes inside whole blocks, a tie going to the earlier item", false,
         {{0, 2500, 9}, {1, 2100, 9}, {2, 1500, -4}, {0, 1500, -4}}, 0, 3300, 2100, 9, 1500, -4, {}},
        {"extremes at the stretch's ends, past its whole blocks", false,
         {{1, 1000, 7}, {2, 3099, -5}, {0, 999, 50}, {0, 3100, -50}}, 1000, 3100, 1000, 7, 3099, -5, {}},
        {"a stretch inside one block", false,
         {{0, 1150, 3}, {2, 1150, 3}, {1, 1199, 0}}, 1100, 1200, 1150, 3, 1199, 0, {}},
        {"the first block reaching as far holds the first item", false,
         {{2, 1030, 6}, {0, 3000, 6}, {1, 2047, -1}, {2, 2048, -1}}, 0, 3300, 1030, 6, 2047, -1, {}},
        {"missing values count for nothing, values beyond the mark do", false,
         {{0, 2200, NV}, {1, 2200, NV}, {2, 2200, NV}, {1, 2300, 1.75e308}}, 0, 3300, 2300, 1.75e308, 0, 1, {}},
        {"blocks of nothing but missing values", true, {{2, 3000, 4}, {0, 1024, 4}}, 0, 3300, 1024, 4, 1024, 4, {}},
    };
    for (const PlacedCase& c : cases) {
        const std::vector<std::vector<double>> sets = placedSets(c, 3300);
        std::vector<BlockReach> blocks(3);
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t k = 0; k < 3300; k += BlockReach::kItems) {
                double high = -NV, low = NV;
                for (std::size_t j = k; j < std::min<std::size_t>(3300, k + BlockReach::kItems); ++j)
                    if (sets[i][j] != NV) high = std::max(high, sets[i][j]), low = std::min(low, sets[i][j]);
                blocks[i].highs.push_back(high);
                blocks[i].lows.push_back(low);
            }
        RunReach reach({sets[0].data(), sets[1].data(), sets[2].data()}, {3300, 3300, 3300},
                       {&blocks[0], &blocks[1], &blocks[2]});
        reach.find(c.first, c.end);
        expectReach(reach, c);
    }
}

}  // namespace
}  // namespace pv

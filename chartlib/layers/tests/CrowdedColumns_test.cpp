// Thinning aligned point lists where runs crowd one pixel column: which
// points stay, in every list alike, and what a run never spans.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/layers/CrowdedColumns.h"

namespace pv {
namespace {

struct P {
    int x, y;
    bool gapAfter;
};

// Lists of ys on the given columns (one x per position), gaps after the
// positions listed; out: the ys left in each list.
struct Case {
    std::string name;
    std::vector<int> xs;
    std::vector<std::vector<int>> ys;
    std::vector<std::size_t> gapsAfter;
    std::vector<std::vector<int>> out;
};

std::vector<std::vector<int>> thin(const Case& c)
{
    std::vector<std::vector<P>> lists;
    for (const std::vector<int>& ys : c.ys) {
        std::vector<P> list;
        for (std::size_t p = 0; p < ys.size(); ++p) list.push_back({c.xs[p], ys[p], false});
        for (std::size_t g : c.gapsAfter) list[g].gapAfter = true;
        lists.push_back(list);
    }
    keepColumnExtremes(lists, 6);
    std::vector<std::vector<int>> out;
    for (const std::vector<P>& list : lists) {
        std::vector<int> ys;
        for (const P& p : list) ys.push_back(p.y);
        out.push_back(ys);
    }
    return out;
}

TEST(CrowdedColumns, KeepsEachListsExtremesInAllLists)
{
    const std::vector<int> seven(7, 3), eight(8, 3);
    const std::vector<Case> cases = {
        {"six on a column stay whole", {3, 3, 3, 3, 3, 3, 4}, {{5, 1, 9, 2, 7, 3, 4}}, {},
         {{5, 1, 9, 2, 7, 3, 4}}},
        {"seven keep first, lowest, highest, last", seven, {{5, 7, 1, 9, 3, 8, 6}}, {}, {{5, 1, 9, 6}}},
        {"equal extremes keep the first", seven, {{5, 1, 9, 1, 9, 5, 4}}, {}, {{5, 1, 9, 4}}},
        // Band 0 has its extremes at positions 2 and 3, band 1 at 4 and 5:
        // both bands keep positions 0, 2, 3, 4, 5, 7.
        {"the bands' extremes add up",
         eight,
         {{5, 5, 1, 9, 5, 5, 5, 5}, {10, 12, 12, 12, 2, 20, 12, 12}},
         {},
         {{5, 1, 9, 5, 5, 5}, {10, 12, 12, 2, 20, 12}}},
        {"a gap ends a run",
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         {{5, 1, 9, 5, 5, 5, 5, 2, 8, 4}},
         {6},
         {{5, 1, 9, 5, 2, 8, 4}}},
        {"columns are runs of their own",
         {1, 1, 1, 1, 1, 1, 1, 2, 2, 2},
         {{5, 7, 1, 9, 3, 8, 6, 4, 4, 4}},
         {},
         {{5, 1, 9, 6, 4, 4, 4}}},
    };
    for (const Case& c : cases) EXPECT_EQ(thin(c), c.out) << c.name;
}

TEST(CrowdedColumns, GapMarksSurviveAndUnalignedListsAreLeft)
{
    std::vector<std::vector<P>> lists = {{}};
    for (int k = 0; k < 9; ++k) lists[0].push_back({0, k == 4 ? -1 : k, k == 8});
    keepColumnExtremes(lists, 6);
    ASSERT_EQ(lists[0].size(), 3u);
    EXPECT_EQ(lists[0][1].y, -1);
    EXPECT_TRUE(lists[0][2].gapAfter);

    std::vector<std::vector<P>> uneven = {std::vector<P>(9, {0, 1, false}), std::vector<P>(8, {0, 1, false})};
    keepColumnExtremes(uneven, 6);
    EXPECT_EQ(uneven[0].size(), 9u);
    EXPECT_EQ(uneven[1].size(), 8u);
}

}  // namespace
}  // namespace pv

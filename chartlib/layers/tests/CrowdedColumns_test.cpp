// Thinning aligned bands where runs crowd one pixel column: which positions
// stay, in every band alike, and what a run never spans.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/layers/CrowdedColumns.h"

namespace pv {
namespace {

// Bands of ys on the given columns (one x per position, the position being
// the item), a gap after the positions listed; out: the ys left in each
// band.
struct CrowdCase {
    std::string name;
    std::vector<int> xs;
    std::vector<std::vector<int>> ys;
    std::vector<std::size_t> gapsAfter;
    std::vector<std::vector<int>> out;
};

std::vector<std::vector<int>> thinCrowd(const CrowdCase& c)
{
    const std::size_t bands = c.ys.size();
    std::vector<std::vector<int>> out(bands);
    const auto keep = [&](int item) {
        for (std::size_t b = 0; b < bands; ++b) out[b].push_back(c.ys[b][static_cast<std::size_t>(item)]);
    };
    CrowdedColumns crowd(static_cast<int>(bands), 6);
    std::vector<int> ys(bands);
    for (std::size_t p = 0; p < c.xs.size(); ++p) {
        for (std::size_t b = 0; b < bands; ++b) ys[b] = c.ys[b][p];
        crowd.add(static_cast<int>(p), c.xs[p], ys.data(), 1, keep);
        if (std::find(c.gapsAfter.begin(), c.gapsAfter.end(), p) != c.gapsAfter.end()) crowd.end(keep);
    }
    crowd.end(keep);
    return out;
}

TEST(CrowdedColumns, KeepsEachListsExtremesInAllLists)
{
    const std::vector<int> seven(7, 3), eight(8, 3);
    const std::vector<CrowdCase> cases = {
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
    for (const CrowdCase& c : cases) EXPECT_EQ(thinCrowd(c), c.out) << c.name;
}

TEST(CrowdedColumns, ItemsStayInDrawingOrderOnAReversedWalk)
{
    // Items 19 down to 10 on one column (a reversed x axis walks them so):
    // the first, lowest (15), highest (12) and last stay, in that walk.
    std::vector<int> kept;
    CrowdedColumns crowd(1, 6);
    for (int item = 19; item >= 10; --item) {
        const int y = item == 15 ? -4 : item == 12 ? 40 : item;
        crowd.add(item, 7, &y, 1, [&](int i) { kept.push_back(i); });
    }
    crowd.end([&](int i) { kept.push_back(i); });
    EXPECT_EQ(kept, (std::vector<int>{19, 15, 12, 10}));
}

}  // namespace
}  // namespace pv

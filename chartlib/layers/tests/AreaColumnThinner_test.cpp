// Thinning an area's bands a block at a time: which items stay, in order,
// where runs crowd one pixel column, break at gaps and cross blocks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/layers/AreaColumnThinner.h"

namespace pv {
namespace {

constexpr int kGap = -1;  // a column standing for a gap

// Positions on the columns xs (kGap for a gap), band b's rows rows[b];
// position p holds item 100 + p. The positions are handed over in blocks
// ending at the positions in cuts (and at the last). out: the items kept,
// "|" where a gap was told.
struct ThinnerCase {
    std::string name;
    int fewPoints;
    std::vector<int> xs;
    std::vector<std::vector<int>> rows;
    std::vector<int> cuts;
    std::string out;
};

std::string thinArea(const ThinnerCase& c)
{
    const int n = static_cast<int>(c.xs.size());
    const auto bands = c.rows.size();
    std::string out;
    const auto keep = [&](int item) { out += std::to_string(item) + " "; };
    const auto gap = [&] { out += "| "; };
    AreaColumnThinner thinner(static_cast<int>(bands), c.fewPoints);
    std::vector<int> cuts = c.cuts;
    cuts.push_back(n);
    for (int from = 0; const int to : cuts) {
        std::vector<int> items, xs, rows(bands * static_cast<std::size_t>(to - from));
        std::vector<char> gaps;
        for (int p = from; p < to; ++p) {
            const auto k = static_cast<std::size_t>(p - from);
            items.push_back(100 + p);
            xs.push_back(c.xs[static_cast<std::size_t>(p)]);
            gaps.push_back(c.xs[static_cast<std::size_t>(p)] == kGap);
            for (std::size_t b = 0; b < bands; ++b)
                rows[b * static_cast<std::size_t>(to - from) + k] = c.rows[b][static_cast<std::size_t>(p)];
        }
        thinner.add(items.data(), xs.data(), gaps.data(), rows.data(), static_cast<std::size_t>(to - from), to - from,
                    keep, gap);
        from = to;
    }
    thinner.end(keep);
    return out;
}

TEST(AreaColumnThinner, KeepsWhatShapesEachCrowdedColumn)
{
    const std::vector<ThinnerCase> cases = {
        {"a short run stays whole", 3, {4, 4, 4}, {{9, 1, 5}}, {}, "100 101 102 "},
        {"short runs on neighbouring columns stay whole", 3, {4, 4, 5, 5, 5}, {{1, 2, 3, 4, 5}}, {},
         "100 101 102 103 104 "},
        // First, first lowest (2 before its tie), first highest (9 before
        // its tie), last; band 1 flat adds nothing.
        {"ties go to the first", 3, {7, 7, 7, 7, 7, 7, 7}, {{5, 2, 2, 9, 9, 4, 6}, {3, 3, 3, 3, 3, 3, 3}}, {},
         "100 101 103 106 "},
        {"each band's extremes stay, once each", 3, {7, 7, 7, 7, 7, 7},
         {{5, 1, 5, 5, 5, 5}, {5, 5, 5, 8, 5, 5}, {5, 1, 5, 5, 0, 5}}, {}, "100 101 103 104 105 "},
        {"a gap ends a run", 3, {2, 2, 2, 2, 2, kGap, 2, 2}, {{4, 6, 3, 5, 5, 0, 9, 1}}, {},
         "100 101 102 104 | 106 107 "},
        {"a run ends at the next column", 3, {2, 2, 2, 2, 3, 3, 3, 3}, {{4, 6, 3, 5, 7, 7, 8, 7}}, {},
         "100 101 102 103 104 106 107 "},
        {"gaps alone and at the ends", 3, {kGap, 1, kGap, kGap, 1}, {{0, 5, 0, 0, 6}}, {}, "| 101 | | 104 "},
        // The same crowded run cut into blocks: a tie in a later block does
        // not displace the first; a new extreme there does.
        {"a run crosses blocks", 3, {7, 7, 7, 7, 7, 7, 7}, {{5, 2, 7, 3, 2, 9, 4}}, {2, 4, 5}, "100 101 105 106 "},
        {"a short run crosses blocks", 4, {7, 7, 7, 8}, {{5, 2, 7, 3}}, {1, 2, 3}, "100 101 102 103 "},
        {"a column changes at a block's edge", 3, {7, 7, 7, 7, 7, 8, 8}, {{5, 2, 7, 3, 4, 1, 1}}, {5},
         "100 101 102 104 105 106 "},
    };
    for (const ThinnerCase& c : cases) EXPECT_EQ(thinArea(c), c.out) << c.name;
}

}  // namespace
}  // namespace pv

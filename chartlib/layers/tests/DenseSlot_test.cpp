// Which items of a run on one pixel position are drawn, whether they come
// one at a time or as stretches that share the position.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/layers/DenseSlot.h"

namespace pv {
namespace {

struct SlotItem {
    int position;
    double high, low;
};

using Drawn = std::vector<std::pair<int, int>>;  // (item, position)

// The items in drawing order, handed over one by one (cut empty) or as
// stretches ending before each index in cut: a stretch gives its first
// item reaching highest and lowest as found here, item by item.
Drawn drawnFrom(const std::vector<SlotItem>& items, const std::vector<int>& cut)
{
    Drawn drawn;
    auto draw = [&](int item, int position) { drawn.emplace_back(item, position); };
    DenseSlot slot;
    const int n = static_cast<int>(items.size());
    if (cut.empty()) {
        for (int i = 0; i < n; ++i) slot.add(i, items[i].position, items[i].high, items[i].low, draw);
    } else {
        int from = 0;
        for (int end : cut) {
            int highest = from, lowest = from;
            for (int i = from + 1; i < end; ++i) {
                if (items[i].high > items[highest].high) highest = i;
                if (items[i].low < items[lowest].low) lowest = i;
            }
            slot.addRun(items[from].position, from, end - 1, end - from, highest, items[highest].high, lowest,
                        items[lowest].low, draw);
            from = end;
        }
    }
    slot.finish(draw);
    return drawn;
}

struct SlotCase {
    std::string name;
    std::vector<SlotItem> items;
    std::vector<std::vector<int>> cuts;  // stretches that share a position
    Drawn expected;
};

TEST(DenseSlot, StretchesOnOnePositionDrawWhatSingleItemsDraw)
{
    const std::vector<SlotCase> cases = {
        {"a crowd keeps its first highest and lowest and its last",
         {{5, 1, 0}, {5, 4, -1}, {5, 4, 0}, {5, 2, -1}, {5, 3, 0}},
         {{5}, {2, 5}, {1, 3, 5}},
         {{1, 5}, {4, 5}}},
        {"a later stretch reaching as high as an earlier one leaves the earlier item",
         {{2, 1, 0}, {2, 6, 0}, {2, 2, -3}, {2, 6, -3}, {2, 1, 0}, {2, 1, 0}},
         {{6}, {3, 6}, {2, 4, 6}},
         {{1, 2}, {2, 2}, {5, 2}}},
        {"a few items on a position are all drawn, across stretches too",
         {{1, 3, 0}, {1, 2, 1}, {1, 1, 2}, {4, 0, 0}},
         {{3, 4}, {1, 3, 4}},
         {{0, 1}, {1, 1}, {2, 1}, {3, 4}}},
        {"a new position ends the run before it",
         {{0, 1, 1}, {0, 9, 1}, {0, 1, 1}, {0, 1, -9}, {0, 1, 1}, {3, 5, 5}, {3, 5, 5}},
         {{5, 7}, {2, 5, 6, 7}},
         {{1, 0}, {3, 0}, {4, 0}, {5, 3}, {6, 3}}},
    };
    for (const SlotCase& c : cases) {
        EXPECT_EQ(drawnFrom(c.items, {}), c.expected) << c.name << ", one by one";
        for (const std::vector<int>& cut : c.cuts)
            EXPECT_EQ(drawnFrom(c.items, cut), c.expected) << c.name << ", in " << cut.size() << " stretches";
    }
}

}  // namespace
}  // namespace pv

// Runs of items on one pixel handed to the slot a block at a time: which
// items are drawn where, with positions on the half-pixel edges, ties in
// reach, positions that are not numbers and blocks cut inside a run.

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/layers/DenseSlotRuns.h"
#include "chartlib/engine/tests/NumericConstants.h"

namespace pv {
namespace {

using pv::testing::kNaN;

struct RunItem {
    double exact, high, low;
};

using Drawn = std::vector<std::pair<int, int>>;  // (item, pixel)

constexpr int kFarPixel = 1 << 28;

// The items handed over in blocks ending before each index in cut.
Drawn drawnFromBlocks(const std::vector<RunItem>& items, const std::vector<int>& cut)
{
    std::vector<double> exact, highs, lows;
    for (const RunItem& i : items) {
        exact.push_back(i.exact);
        highs.push_back(i.high);
        lows.push_back(i.low);
    }
    Drawn drawn;
    auto draw = [&](int item, int pixel) { drawn.emplace_back(item, pixel); };
    DenseSlot slot;
    int from = 0;
    for (int end : cut) {
        addSlotRuns(slot, from, end - from, exact.data() + from, highs.data() + from, lows.data() + from, draw);
        from = end;
    }
    slot.finish(draw);
    return drawn;
}

// A run of count items on pixel 5 reaching 1 and 0, but for the given
// (index, high, low) items.
std::vector<RunItem> longRun(int count, const std::vector<std::pair<int, RunItem>>& special)
{
    std::vector<RunItem> items(static_cast<size_t>(count), RunItem{5.1, 1, 0});
    for (int k = 0; k < count; ++k) items[static_cast<size_t>(k)].exact = 4.5 + k * (0.99 / count);
    for (const auto& [k, item] : special) items[static_cast<size_t>(k)] = item;
    return items;
}

struct SlotRunCase {
    std::string name;
    std::vector<RunItem> items;
    std::vector<std::vector<int>> cuts;
    Drawn expected;
};

TEST(DenseSlotRuns, RunsEndWherePositionsRoundToAnotherPixel)
{
    std::vector<RunItem> crowd = longRun(40, {{20, {5.0, 7, 0}},
                                           {30, {5.2, 7, 0}},
                                           {35, {5.3, 1, -4}},
                                           {37, {std::nextafter(5.5, 0.0), 1, 0}},
                                           {38, {5.5, 1, 0}},
                                           {39, {6.2, 1, 0}}});
    const std::vector<SlotRunCase> cases = {
        {"half a pixel rounds up; first of tied reaches; a NaN stands far off alone",
         {{1.6, 1, 0},
          {2.0, 5, 0},
          {2.49, 5, -2},
          {std::nextafter(2.5, 0.0), 3, -2},
          {2.5, 9, 0},
          {3.4999, 1, 0},
          {kNaN, 4, 0},
          {3.0, 2, 0}},
         {{8}, {3, 8}, {1, 2, 5, 6, 7, 8}},
         {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, kFarPixel}, {7, 3}}},
        {"a long run keeps its first highest, its lowest and its last",
         crowd,
         {{40}, {21, 40}, {3, 31, 36, 40}},
         {{20, 5}, {35, 5}, {37, 5}, {38, 6}, {39, 6}}},
        {"negative positions round half up too",
         {{-2.5, 1, 0}, {-2.6, 3, 0}, {-2.0, 2, 0}, {-1.9, 4, 0}, {-1.5, 1, 0}, {-1.51, 5, -1}},
         {{6}, {4, 6}},
         {{0, -2}, {1, -3}, {2, -2}, {3, -2}, {4, -1}, {5, -2}}},
    };
    for (const SlotRunCase& c : cases)
        for (const std::vector<int>& cut : c.cuts)
            EXPECT_EQ(drawnFromBlocks(c.items, cut), c.expected) << c.name << ", in " << cut.size() << " blocks";
}

TEST(DenseSlotRuns, PixelSpansAreExact)
{
    struct Span {
        double exact;
        int pixel;
        double lo, hi;
    };
    const std::vector<Span> spans = {
        {7.2, 7, 6.5, std::nextafter(7.5, 0.0)},
        {6.5, 7, 6.5, std::nextafter(7.5, 0.0)},
        {-3.0, -3, -3.5, std::nextafter(-2.5, -10.0)},
        // The largest double below 0.5 plus 0.5 rounds to 1: the span ends
        // one step further down.
        {0.0, 0, -0.5, std::nextafter(std::nextafter(0.5, 0.0), 0.0)},
    };
    for (const Span& s : spans) {
        int pixel = 0;
        double lo = 0, hi = 0;
        ASSERT_TRUE(slotruns::pixelSpan(s.exact, pixel, lo, hi)) << s.exact;
        EXPECT_EQ(pixel, s.pixel) << s.exact;
        EXPECT_EQ(lo, s.lo) << s.exact;
        EXPECT_EQ(hi, s.hi) << s.exact;
    }
    for (const double far : {1e12, -1e12, kNaN, std::numeric_limits<double>::infinity()}) {
        int pixel = 0;
        double lo = 0, hi = 0;
        EXPECT_FALSE(slotruns::pixelSpan(far, pixel, lo, hi)) << far;
    }
}

}  // namespace
}  // namespace pv

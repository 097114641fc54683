// The stretches of items on one pixel position when an item's x value is
// its index: found with a few positions per stretch, they must be the
// stretches of the position of every item.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/layers/IndexRuns.h"

namespace pv {
namespace {

using Runs = std::vector<std::pair<int, int>>;  // (first item, position)

struct IndexScale {
    double lower, upper, length, offset = 0, sign = 1;
    bool reversed = false;
    int indentSpan = 0;  // 0: not indented
};

LayerImpl::AxisMapping mappingOf(const IndexScale& s)
{
    LayerImpl::AxisMapping m{nullptr, s.offset, s.sign};
    m.map.mapping.setLinear(s.lower, s.upper);
    m.map.length = s.length;
    m.map.reversed = s.reversed;
    m.map.indented = s.indentSpan > 0;
    m.map.span = s.indentSpan;
    m.mapped = true;
    return m;
}

Runs runsOf(const LayerImpl::AxisMapping& m, int count)
{
    const IndexRuns runs(m);
    EXPECT_TRUE(runs.follows(count));
    Runs found;
    for (int item = 0; item < count;) {
        const int position = runs.at(item);
        found.emplace_back(item, position);
        item = runs.end(item, position, count);
    }
    return found;
}

// The same stretches item by item, through the single-value mapping.
Runs runsItemByItem(const LayerImpl::AxisMapping& m, int count)
{
    Runs found;
    for (int item = 0; item < count; ++item) {
        const int position = pixelOf(m.at(item));
        if (found.empty() || found.back().second != position) found.emplace_back(item, position);
    }
    return found;
}

TEST(IndexRuns, StretchesOfOnePosition)
{
    struct Case {
        std::string name;
        IndexScale scale;
        int count;
        Runs expected;
    };
    const std::vector<Case> cases = {
        {"half a pixel apart: .5 rounds up", {0, 4, 2}, 10, {{0, 0}, {1, 1}, {3, 2}, {5, 3}, {7, 4}, {9, 5}}},
        {"a thousand items on four positions", {0, 999, 3}, 1000, {{0, 0}, {167, 1}, {500, 2}, {833, 3}}},
        {"reversed and counted down from the end", {0, 999, 3, 100, -1, true}, 1000,
         {{0, 97}, {167, 98}, {500, 99}, {833, 100}}},
        {"one item per position", {0, 2, 4, 10}, 3, {{0, 10}, {1, 12}, {2, 14}}},
        {"all on one position", {0, 1e9, 0.25}, 5000, {{0, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(runsOf(mappingOf(c.scale), c.count), c.expected) << c.name;
}

TEST(IndexRuns, AgreeWithEveryItemsPosition)
{
    const std::vector<std::pair<IndexScale, int>> cases = {
        {{0, 9, 10, 0, 1, false, 9}, 10},           // indented: items on .5 boundaries
        {{-0.5, 9.5, 10, 0.5, 1}, 10},              // .5 boundaries from an offset
        {{-3.3, 1.1e6, 620, 55, 1}, 1'000'000},     // a wide plot
        {{0, 99'999, 270, 290, -1, true}, 100'000},  // swapped and reversed
        {{0, 2000, 620, 55, 1, false, 2000}, 2001},
    };
    for (const auto& [scale, count] : cases) {
        const LayerImpl::AxisMapping m = mappingOf(scale);
        EXPECT_EQ(runsOf(m, count), runsItemByItem(m, count)) << scale.lower << " .. " << scale.upper;
    }
}

TEST(IndexRuns, OnlyLinearFiniteScalesAreWalkedSo)
{
    LayerImpl::AxisMapping m = mappingOf({0, 10, 100});
    EXPECT_TRUE(IndexRuns(m).follows(11));
    EXPECT_FALSE(IndexRuns(m).follows(0));
    m.map.mapping.setLog(1, 10);
    EXPECT_FALSE(IndexRuns(m).follows(11));
    m = mappingOf({0, 1e-310, 100});  // the factor overflows
    EXPECT_FALSE(IndexRuns(m).follows(11));
    m = mappingOf({0, 10, 100});
    m.mapped = false;
    EXPECT_FALSE(IndexRuns(m).follows(11));
}

}  // namespace
}  // namespace pv

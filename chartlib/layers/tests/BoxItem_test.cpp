// Box layer items: item widths, hot-spot rectangles, the high-low-open-close
// colour methods, and the three item painters drawn on a real surface.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/layers/BoxWhiskerItemPainter.h"
#include "chartlib/layers/CandleStickItemPainter.h"
#include "chartlib/layers/HLOCItemPainter.h"
#include "chartlib/layers/tests/LayerTestSupport.h"

namespace pv {
namespace {

using testing::kRise;
using testing::kFall;
using testing::kGrey;
using testing::kDarkBlue;

using testing::Canvas;
using testing::kWhite;

struct HalvesCase {
    double gap;
    int width, span, items;
    int left, right;
};

TEST(BoxItems, ItemWidthFromGapOrFixedWidth)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const HalvesCase cases[] = {
        {0, 0, 420, 10, 21, 20},  // span / N = 42: 42 wide
        {0, 0, 400, 10, 19, 19},  // 40, a multiple of 4: 39
        {0, 0, 40, 10, 1, 1},     // d = 4 draws 3
        {0, 0, 60, 10, 3, 2},     // d = 6 draws 6
        {0, 0, 80, 10, 3, 3},     // d = 8 draws 7
        {0.5, 0, 100, 10, 2, 2},  // d = 5
        {0, 0, 5, 10, 0, 0},      // below one pixel: 1
        {kNoValue, 5, 400, 10, 2, 2},
        {kNoValue, 4, 400, 10, 2, 1},
        {kNoValue, 1, 400, 10, 0, 0},
        {kNoValue, 0, 400, 10, 0, 0},   // no width: the centre line only
        {kNoValue, -3, 400, 10, 0, 0},  // negative widths likewise
        {nan, 0, 400, 10, 0, 0},
        {0, 0, 420, 0, 209, 209},   // no items: counted as one
        {2.5, 0, 400, 10, 0, 0},    // a gap above 1
        {0, 0, -420, 10, 21, 20},   // a reversed span
    };
    for (const auto& c : cases) {
        const BoxItemHalves h = boxItemHalves(c.gap, c.width, c.span, c.items);
        EXPECT_EQ(h.left, c.left) << c.gap << " " << c.width << " " << c.span << " " << c.items;
        EXPECT_EQ(h.right, c.right) << c.gap << " " << c.width << " " << c.span << " " << c.items;
    }
}

TEST(BoxItems, HotSpotIsHeldInThePlotAndStretchedToTheMinimumSize)
{
    // A flat item at row 100: five pixels from 98 to 103.
    BoxItemRect r = boxItemOutline(50, {2, 2}, 0, 400, 100, 100, 5);
    EXPECT_EQ(r.left, 48);
    EXPECT_EQ(r.right, 52);
    EXPECT_EQ(r.top, 103);
    EXPECT_EQ(r.bottom, 98);
    // High above low by 2: stretched by 3, one up and two down.
    r = boxItemOutline(50, {2, 2}, 0, 400, 100, 102, 5);
    EXPECT_EQ(r.top, 99);
    EXPECT_EQ(r.bottom, 104);
    // Tall items and the plot's edges.
    r = boxItemOutline(3, {5, 5}, 0, 6, 10, 90, 5);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 6);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.bottom, 90);
}

// An item on a 100-pixel canvas whose values map to row 100 - v.
struct ItemFixture {
    Canvas canvas{100, 100, false};
    BoxItemBounds bounds{&canvas.s, false};
    std::vector<double> values;
    std::vector<uint32_t> colours, edges;
    BoxItem item;
    ItemFixture(std::vector<double> v, std::vector<uint32_t> c, std::vector<uint32_t> e)
        : values(std::move(v)), colours(std::move(c)), edges(std::move(e))
    {
        item.bounds = &bounds;
        item.x = 50;
        item.halves = {3, 3};
        item.dataSetCount = static_cast<int>(values.size());
        item.values = values.data();
        item.dataColors = colours.data();
        item.edgeColors = edges.data();
        item.y = [](double v) { return static_cast<int>(100 - v); };
    }
    uint32_t at(int x, int y)
    {
        canvas.s.resolvePixels();
        return canvas.at(x, y);
    }
};

TEST(BoxItems, HLOCColourMethods)
{
    struct Case {
        int method;
        double open, close, reference, lead;
        uint32_t expected;
    } cases[] = {
        {kHLOCDefault, 5, 3, kNoValue, -kNoValue, kDarkBlue},
        {kHLOCOpenClose, 5, 3, kNoValue, -kNoValue, kFall},
        {kHLOCOpenClose, 3, 5, kNoValue, -kNoValue, kRise},
        {kHLOCOpenClose, kNoValue, 3, kNoValue, -kNoValue, kRise},
        {kHLOCUpDown, 5, 9, kNoValue, 10, kFall},        // the lead value above the first close
        {kHLOCUpDown, 5, 9, kNoValue, -kNoValue, kRise},  // default lead: the first close rises
        {kHLOCUpDown, 5, 9, 9.5, -kNoValue, kFall},
        {kHLOCUpDown, 5, 9, 9, -kNoValue, kRise},
        {kHLOCUpDown, 5, kNoValue, 20, -kNoValue, kRise},
    };
    for (const auto& c : cases) {
        ItemFixture f({8, 1, c.open, c.close}, {kDarkBlue, kDarkBlue, kDarkBlue, kDarkBlue}, {0, 0, 0, 0});
        HLOCItemPainter painter{c.method, kRise, kFall, c.lead};
        EXPECT_EQ(painter.itemColor(f.item, c.reference), c.expected) << c.method << " " << c.open << " " << c.close;
    }
}

TEST(BoxItems, HLOCTicksPointOpenLeftAndCloseRight)
{
    for (const bool openToLower : {true, false}) {
        ItemFixture f({80, 20, 60, 30}, {kDarkBlue, kDarkBlue, kRise, kFall}, {0, 0, 0, 0});
        HLOCItemPainter painter;
        painter.openTickToLower = openToLower;
        painter.paint(f.item, kNoValue);
        EXPECT_EQ(f.at(50, 50), kDarkBlue);  // high-low line
        EXPECT_EQ(f.at(openToLower ? 48 : 52, 40), kRise) << openToLower;
        EXPECT_EQ(f.at(openToLower ? 52 : 48, 40), kWhite) << openToLower;
        EXPECT_EQ(f.at(openToLower ? 52 : 48, 70), kFall) << openToLower;
        EXPECT_EQ(f.bounds.minX, 47);
        EXPECT_EQ(f.bounds.maxX, 53);
        EXPECT_EQ(f.bounds.minY, 20);
        EXPECT_EQ(f.bounds.maxY, 80);
    }
}

TEST(BoxItems, CandleBodyRisesOrFallsAndThinCandlesHaveNoEdge)
{
    struct Case {
        double open, close;
        int half;
        uint32_t fill, edgeAt47;
    } cases[] = {
        {30, 60, 3, kRise, kGrey},
        {60, 30, 3, kFall, kGrey},
        {kNoValue, 60, 3, kRise, kGrey},
    };
    for (const auto& c : cases) {
        ItemFixture f({90, 10, c.open, c.close}, {kRise, kFall, kDarkBlue, kDarkBlue}, {kGrey, kDarkBlue, 0, 0});
        f.item.halves = {c.half, c.half};
        paintCandleStickItem(f.item);
        EXPECT_EQ(f.at(50, 95 - 80), kDarkBlue);  // the wick in the fall set's edge colour
        const double body = c.open == kNoValue ? c.close : (c.open + c.close) / 2;
        if (c.open != kNoValue) {
            EXPECT_EQ(f.at(49, static_cast<int>(100 - body)), c.fill);
        }
        EXPECT_EQ(f.at(47, static_cast<int>(100 - body)), c.edgeAt47);
    }
    // One pixel wide: the body outline is drawn in the body colour.
    ItemFixture thin({90, 10, 30, 60}, {kRise, kFall, kDarkBlue, kDarkBlue}, {kGrey, kDarkBlue, 0, 0});
    thin.item.halves = {0, 0};
    paintCandleStickItem(thin.item);
    EXPECT_EQ(thin.at(50, 55), kRise);
    EXPECT_EQ(thin.at(50, 40), kRise);
}

TEST(BoxItems, BoxWhiskerDrawsBoxWhiskerAndLines)
{
    // top 70, bottom 40, max 90, min 10, median 55 (whisker-coloured line).
    ItemFixture f({70, 40, 90, 10, 55}, {kDarkBlue, kGrey, kFall, kRise, kWhiskerColorMarker}, {0x00000000, 0, 0, 0, 0});
    paintBoxWhiskerItem(f.item, kDarkBlue, kGrey);
    EXPECT_EQ(f.at(50, 20), kGrey);   // whisker above the box
    EXPECT_EQ(f.at(49, 50), kDarkBlue);   // box fill
    EXPECT_EQ(f.at(47, 50), 0x00000000u);  // box edge
    EXPECT_EQ(f.at(48, 10), kFall);   // maximum line
    EXPECT_EQ(f.at(48, 90), kRise);   // minimum line
    EXPECT_EQ(f.at(49, 45), kGrey);   // median line in the whisker colour
    EXPECT_EQ(f.at(45, 45), kWhite);

    // No maximum: no whisker, but the minimum line stays.
    ItemFixture g({70, 40, kNoValue, 10, kNoValue}, {kDarkBlue, kGrey, kFall, kRise, kDarkBlue}, {0, 0, 0, 0, 0});
    paintBoxWhiskerItem(g.item, kDarkBlue, kGrey);
    EXPECT_EQ(g.at(50, 20), kWhite);
    EXPECT_EQ(g.at(48, 90), kRise);
}

TEST(BoxItems, BoundsOfSwappedItemsAreInScreenCoordinates)
{
    Canvas canvas(100, 100, false);
    BoxItemBounds bounds(&canvas.s, true);
    EXPECT_TRUE(bounds.isEmpty());
    bounds.line(50, 10, 50, 90, kDarkBlue, 1);
    EXPECT_EQ(bounds.minX, 10);
    EXPECT_EQ(bounds.maxX, 90);
    EXPECT_EQ(bounds.minY, 50);
    canvas.s.resolvePixels();
    EXPECT_EQ(canvas.at(30, 50), kDarkBlue);
    bounds.reset();
    EXPECT_TRUE(bounds.isEmpty());
}

}  // namespace
}  // namespace pv

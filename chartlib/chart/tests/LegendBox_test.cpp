// The legend box with fixed-advance fake faces. At 10 points a character is
// 6 wide, a line 12 high with ascent 8; font width = height = 10, so the
// automatic key is 10 x 10, the gap 5, the spacing 20 in columns and 30 in
// rows, the line spacing 2 and every margin 10. An entry "abc" is then
// 5 + 10 + 18 = 33 wide and max(10 + 1, 12) = 12 high.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/chart/tests/LegendTestSupport.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

namespace pv {
namespace {

using testing::KeyRecorder;
using testing::NamedEntryText;
using Rect = std::array<int, 4>;

class LegendBoxTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(400, 300, 0xFFFFFF); }

    // The legend's hot spot of entry i as left, top, right, bottom.
    static Rect entryRect(LegendBoxImpl& legend, int i) {
        Rect r{-1, -1, -1, -1};
        const char* text = legend.getImageCoor(i, 0, 0);
        EXPECT_NE(text, nullptr) << "entry " << i;
        if (text) {
            EXPECT_EQ(std::sscanf(text, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &r[0], &r[1], &r[2], &r[3]), 4);
        }
        return r;
    }
    static Rect boxRect(LegendBoxImpl& legend) {
        return {legend.getLeftX(), legend.getTopY(), legend.getWidth(), legend.getHeight()};
    }
    static std::vector<std::string> shownTexts(LegendBoxImpl& legend) {
        std::vector<std::string> texts;
        for (const auto& e : legend.entries()) texts.push_back(e->text->getText("{dataSetName}", 0));
        return texts;
    }
    LegendBoxImpl* newLegend(int x, int y) {
        legends.emplace_back(new LegendBoxImpl(x, y));
        legends.back()->setFontStyle("fake");
        return legends.back().get();
    }

    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    KeyRecorder area;
    struct Destroy {
        void operator()(LegendBoxImpl* l) const { l->destroy(); }
    };
    std::vector<std::unique_ptr<LegendBoxImpl, Destroy>> legends;
};

TEST_F(LegendBoxTest, ConstructionDefaultsAndAutomaticMeasures) {
    LegendBoxImpl& legend = *newLegend(10, 10);
    EXPECT_EQ(legend.getFontHeight(), 10);
    EXPECT_TRUE(legend.isGrid());
    EXPECT_EQ(legend.cols(), 1);
    EXPECT_EQ(legend.keyBorderColor(), kLegendLineColor);
    EXPECT_EQ(legend.getKeyWidth(), 10);  // automatic: the rounded font height
    legend.addKey("abc", 0xFF0000);
    legend.layoutEntries(&area);
    EXPECT_STREQ(legend.getText(), "{dataSetName}");
    EXPECT_EQ(legend.getKeyWidth(), 10);
    EXPECT_EQ(legend.getKeyHeight(), 10);
    EXPECT_EQ(legend.keyGap(), 5);
    EXPECT_EQ(legend.keySpacing(), 20);
    EXPECT_EQ(legend.lineSpacing(), 2);
    for (int side = 0; side < 4; ++side) EXPECT_EQ(legend.margin(side), 10);
    EXPECT_EQ(legend.edgeColor(), kLegendLineColor);  // a column legend gets a border

    // Flowing: wider spacing and no border; odd sizes truncate.
    LegendBoxImpl& flow = *newLegend(10, 10);
    flow.setCols(0);
    flow.setFontSize(13);
    flow.addKey("abc", 0xFF0000);
    flow.layoutEntries(&area);
    EXPECT_EQ(flow.keyGap(), 6);        // trunc(6.5)
    EXPECT_EQ(flow.keySpacing(), 39);   // 3 x 13
    EXPECT_EQ(flow.lineSpacing(), 2);   // trunc(2.6)
    EXPECT_EQ(flow.edgeColor(), kLegendNoBorder);
}

TEST_F(LegendBoxTest, OneColumnListsEntriesDownward) {
    LegendBoxImpl& legend = *newLegend(10, 10);
    legend.addKey("abc", 0xFF0000);
    legend.addKey("defg", 0x00FF00);
    legend.addKey("hi", 0x0000FF);
    legend.layoutEntries(&area);
    // Widest entry 5 + 10 + 24 = 39; rows 12 high, 2 apart.
    EXPECT_EQ(boxRect(legend), (Rect{10, 10, 59, 60}));
    EXPECT_EQ(entryRect(legend, 0), (Rect{20, 20, 52, 31}));
    EXPECT_EQ(entryRect(legend, 1), (Rect{20, 34, 58, 45}));
    EXPECT_EQ(entryRect(legend, 2), (Rect{20, 48, 46, 59}));
    EXPECT_EQ(legend.getImageCoor(-1, 0, 0), nullptr);
    EXPECT_EQ(legend.getImageCoor(3, 0, 0), nullptr);
    EXPECT_STREQ(legend.getImageCoor(0, 5, -5), "shape=\"rect\" coords=\"25,15,57,26\"");
}

TEST_F(LegendBoxTest, ColumnCountsFillRowsLeftToRight) {
    struct Case {
        int cols, entries;
        Rect box;
        std::vector<std::pair<int, int>> topLefts;  // of entries 0, 1, ... relative to the content
    } cases[] = {
        // 3 columns of pitch 33 + 20: x = 0, 53, 106; content 3 x 53 - 20.
        {3, 5, {0, 0, 159, 46}, {{0, 0}, {53, 0}, {106, 0}, {0, 14}, {53, 14}}},
        // As many as fit 400: (400 + 20 - 20) / 53 = 7; content 7 x 53 - 20.
        {-2, 9, {0, 0, 371, 46}, {{0, 0}, {53, 0}, {318, 0}, {0, 14}, {53, 14}}},
        // More columns than entries: the content is as wide as the entries.
        {6, 2, {0, 0, 106, 32}, {{0, 0}, {53, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        LegendBoxImpl& legend = *newLegend(0, 0);
        legend.setCols(c.cols);
        for (int i = 0; i < c.entries; ++i) legend.addKey("abc", 0xFF0000);
        legend.layoutEntries(&area);
        EXPECT_TRUE(legend.isGrid());
        EXPECT_EQ(boxRect(legend), c.box);
        std::vector<int> indices = {0, 1, 2, 3, 4};
        if (c.cols == -2) indices = {0, 1, 6, 7, 8};
        for (std::size_t k = 0; k < c.topLefts.size(); ++k) {
            const Rect r = entryRect(legend, indices[k]);
            EXPECT_EQ(r[0] - 10, c.topLefts[k].first) << "entry " << indices[k];
            EXPECT_EQ(r[1] - 10, c.topLefts[k].second) << "entry " << indices[k];
        }
    }
}

TEST_F(LegendBoxTest, FlowWrapsWhenTheNextEntryReachesTheLimit) {
    // Width 200 - 2 x 10 margins = 180 for the content; entries 45 wide, 30 apart.
    area.setSize(200, 100, 0xFFFFFF);
    LegendBoxImpl& legend = *newLegend(0, 0);
    legend.setCols(0);
    for (int i = 0; i < 4; ++i) legend.addKey("abcde", 0xFF0000);
    legend.layoutEntries(&area);
    EXPECT_FALSE(legend.isGrid());
    // 45 + 30 + 45 = 120 fits, 120 + 30 + 45 = 195 does not.
    EXPECT_EQ(entryRect(legend, 1), (Rect{85, 10, 129, 21}));
    EXPECT_EQ(entryRect(legend, 2), (Rect{10, 24, 54, 35}));
    EXPECT_EQ(entryRect(legend, 3), (Rect{85, 24, 129, 35}));
    EXPECT_EQ(boxRect(legend), (Rect{0, 0, 140, 46}));

    // An entry exactly at the limit wraps too: 75 + 30 + 75 = 180.
    LegendBoxImpl& exact = *newLegend(0, 0);
    exact.setCols(0);
    exact.addKey("abcdefghij", 0xFF0000);
    exact.addKey("abcdefghij", 0xFF0000);
    exact.layoutEntries(&area);
    EXPECT_EQ(entryRect(exact, 1)[1], 24);
}

TEST_F(LegendBoxTest, WrappingTallEntryMovesItsOldRowByItsOwnHeight) {
    area.setSize(200, 100, 0xFFFFFF);
    LegendBoxImpl& legend = *newLegend(0, 0);
    legend.setCols(0);
    legend.addKey("abcde", 0xFF0000);
    legend.addKey("abcde", 0xFF0000);
    legend.addKey("<*size=20*>abcde", 0xFF0000);  // 2 x 12 high
    legend.layoutEntries(&area);
    const Rect tall = entryRect(legend, 2);
    const int tallHeight = tall[3] - tall[1] + 1;
    EXPECT_EQ(tallHeight, 24);
    // The row it left was 12 high, yet the next row starts 2 + 24 lower.
    EXPECT_EQ(tall[1], 10 + 2 + 24);
    EXPECT_EQ(legend.getHeight(), 10 + 26 + 24 + 10);
}

TEST_F(LegendBoxTest, TextWidthLimitsWrapOrCutEntryTexts) {
    struct Case {
        const char* name;
        int cols, maxWidth, maxLines;
        int textWidth, height;  // of the entry "abcdefghij" (60 wide unlimited)
    } cases[] = {
        // One column: the box's maximum width less margins, key and gap:
        // 60 - 20 - 15 = 25, so lines of 4 characters.
        {"max width, one column", 1, 60, 0x7FFFFFFF, 24, 36},
        {"max width, one line", 1, 60, 1, 24, 12},
        {"no limit", 1, 0, 0x7FFFFFFF, 60, 12},
        // Three columns in 400 - 10: (390 - 20 - 2 x 20) / 3 - 15 = 95.
        {"three columns", 3, 0, 0x7FFFFFFF, 60, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegendBoxImpl& legend = *newLegend(10, 10);
        legend.setCols(c.cols);
        if (c.maxWidth > 0) legend.setTruncate(c.maxWidth, c.maxLines);
        legend.addKey("abcdefghij", 0xFF0000);
        legend.layoutEntries(&area);
        const Rect r = entryRect(legend, 0);
        EXPECT_EQ(r[2] - r[0] + 1, 15 + c.textWidth);
        EXPECT_EQ(r[3] - r[1] + 1, c.height);
    }
}

TEST_F(LegendBoxTest, FontAngleVerticalFlagIsTheGridFlag) {
    LegendBoxImpl& legend = *newLegend(0, 0);
    legend.setCols(0);
    EXPECT_FALSE(legend.isGrid());
    legend.setFontAngle(0, true);
    EXPECT_TRUE(legend.isGrid());
    legend.setCols(-1);
    EXPECT_FALSE(legend.isGrid());
    legend.setCols(-2);
    EXPECT_TRUE(legend.isGrid());
}

TEST_F(LegendBoxTest, OrderKeysSortUserKeysLayersAndReverse) {
    LegendBoxImpl& legend = *newLegend(0, 0);
    legend.addKey("user", 0xFF0000);  // order 1
    legend.addDrawAreaEntry(20010, new NamedEntryText("L2a", 0), 0xFF, 0, nullptr);
    legend.addDrawAreaEntry(10010, new NamedEntryText("L1a", 0), 0xFF, 0, nullptr);
    legend.addKey2(15000, "between", 0x00FF00);
    legend.addDrawAreaEntry(10020, new NamedEntryText("L1b", 1), 0xFF, 0, nullptr);
    legend.addKey("second", 0xFF0000);  // order 5: entries so far + 1
    legend.addDrawAreaEntry(kHiddenLegendOrder, new NamedEntryText("hidden", 2), 0xFF, 0, nullptr);
    legend.addDrawAreaEntry(30010, nullptr, 0xFF, 0, nullptr);
    EXPECT_EQ(legend.hiddenEntries().size(), 2u);
    legend.layoutEntries(&area);
    EXPECT_EQ(shownTexts(legend), (std::vector<std::string>{"user", "second", "L1a", "L1b", "between", "L2a"}));

    // Reversed: descending keys, equal keys in reverse insertion order.
    LegendBoxImpl& reversed = *newLegend(0, 0);
    reversed.setReverse();
    reversed.addKey2(2, "b1", 0);
    reversed.addKey2(1, "a", 0);
    reversed.addKey2(2, "b2", 0);
    reversed.addKey2(3, "c", 0);
    reversed.layoutEntries(&area);
    EXPECT_EQ(shownTexts(reversed), (std::vector<std::string>{"c", "b2", "b1", "a"}));
}

TEST_F(LegendBoxTest, EntryTemplateAppliesToChartEntriesOnly) {
    LegendBoxImpl& legend = *newLegend(0, 0);
    legend.setText("<{dataSetName}>");
    legend.addKey("user", 0);
    legend.addDrawAreaEntry(10010, new NamedEntryText("abc", 0), 0, 0, nullptr);
    legend.layoutEntries(&area);
    // "user" 24 wide, "<abc>" 30 wide.
    EXPECT_EQ(entryRect(legend, 0)[2] - entryRect(legend, 0)[0] + 1, 15 + 24);
    EXPECT_EQ(entryRect(legend, 1)[2] - entryRect(legend, 1)[0] + 1, 15 + 30);
}

TEST_F(LegendBoxTest, UnplacedLegendCollectsButNeverLaysOutOrPaints) {
    LegendBoxImpl& legend = *newLegend(kUnsetLegendPos, kUnsetLegendPos);
    legend.addKey2(2, "b", 0xFF0000);
    legend.addKey2(1, "a", 0xFF0000);
    legend.layoutEntries(&area);
    EXPECT_TRUE(legend.isPositionUnset());
    EXPECT_EQ(shownTexts(legend), (std::vector<std::string>{"a", "b"}));  // sorted all the same
    EXPECT_EQ(legend.entries()[0]->textLayout, nullptr);
    legend.paint(&area);
    EXPECT_TRUE(area.rects.empty());
    EXPECT_TRUE(area.texts.empty());
    EXPECT_EQ(legend.getHTMLImageMap("x.html"), nullptr);
    // One coordinate far out is enough to count as unset.
    LegendBoxImpl& half = *newLegend(10, -0xFFFFF);
    EXPECT_TRUE(half.isPositionUnset());
    LegendBoxImpl& edge = *newLegend(-0xFFFFE, 0);
    EXPECT_FALSE(edge.isPositionUnset());
}

TEST_F(LegendBoxTest, PaintDrawsBoxKeysAndTextsInTheFontColour) {
    LegendBoxImpl& legend = *newLegend(10, 10);
    legend.setFontColor(0x123456);
    legend.setKeyBorder(0x00FF00, 0);
    legend.addKey("abc", 0xFF0000);
    legend.addKey("defg", 0x0000FF);
    legend.layoutEntries(&area);
    legend.paint(&area);
    // The frame first (as a rect through the box painter or not at all), then the keys.
    ASSERT_GE(area.rects.size(), 2u);
    const auto& k0 = area.rects[area.rects.size() - 2];
    const auto& k1 = area.rects.back();
    // First text line 10 high (ascent + descent) >= key 10: key and text share the top.
    EXPECT_EQ((Rect{k0.x1, k0.y1, k0.x2, k0.y2}), (Rect{20, 20, 29, 29}));
    EXPECT_EQ(k0.fill, 0xFF0000u);
    EXPECT_EQ(k0.edge, 0x00FF00u);
    EXPECT_EQ((Rect{k1.x1, k1.y1, k1.x2, k1.y2}), (Rect{20, 34, 29, 43}));
    ASSERT_EQ(area.texts.size(), 2u);
    EXPECT_EQ(area.texts[0].x, 35);         // after key and gap
    EXPECT_EQ(area.texts[0].y, 20);
    EXPECT_EQ(area.texts[0].colour, 0x123456u);
    // Palette entry 7 holds the colour of the last key painted.
    EXPECT_EQ(area.getARGBColor(kSameAsMainColorCode), 0x0000FFu);
}

TEST_F(LegendBoxTest, LineKeysFromSettingDashColoursAndIcons) {
    struct Icon : Shape {
        int w, h;
        std::vector<std::pair<int, int>>* drawn;
        Icon(int w, int h, std::vector<std::pair<int, int>>* d) : w(w), h(h), drawn(d) {}
        int getWidth() override { return w; }
        int getHeight() override { return h; }
        void draw(DrawArea*, int x, int y) override { drawn->push_back({x, y}); }
    };
    std::vector<std::pair<int, int>> drawn;

    // setLineStyleKey: twice the font width; a line of the entry's width
    // through the middle of the first text line.
    LegendBoxImpl& styled = *newLegend(0, 0);
    styled.setLineStyleKey();
    styled.addKey("abc", 0xFF0000, 3);
    styled.addKey("box", 0x00FF00);  // no line width: still a box
    styled.layoutEntries(&area);
    EXPECT_EQ(styled.getKeyWidth(), 20);
    styled.paint(&area);
    ASSERT_EQ(area.lines.size(), 1u);
    EXPECT_EQ(area.lines[0].x1, 10);
    EXPECT_EQ(area.lines[0].x2, 29);
    EXPECT_EQ(area.lines[0].y1, 15);  // 10 + first line height 10 / 2
    EXPECT_EQ(area.lines[0].width, 3);

    // A dash-line colour with a line width turns every key into a line.
    LegendBoxImpl& dashed = *newLegend(0, 0);
    dashed.addKey("abc", area.dashLineColor(0xFF0000), 1);
    dashed.layoutEntries(&area);
    EXPECT_TRUE(dashed.isLineStyleKey());
    EXPECT_EQ(dashed.getKeyWidth(), 20);
    // Without a line width it stays a box.
    LegendBoxImpl& dashBox = *newLegend(0, 0);
    dashBox.addKey("abc", area.dashLineColor(0xFF0000), 0);
    dashBox.layoutEntries(&area);
    EXPECT_FALSE(dashBox.isLineStyleKey());

    // An icon and a line together: lines twice the widest icon; hidden
    // entries count. An explicit key width wins.
    LegendBoxImpl& icons = *newLegend(0, 0);
    icons.addLegendEntry(kHiddenLegendOrder, nullptr, 0, 2, nullptr);
    icons.addLegendEntry(1, new NamedEntryText("icon", 0), 0xFF, 0, new Icon(16, 14, &drawn));
    icons.layoutEntries(&area);
    EXPECT_TRUE(icons.isLineStyleKey());
    EXPECT_EQ(icons.getKeyWidth(), 32);
    EXPECT_EQ(icons.getKeyHeight(), 14);
    area.lines.clear();
    icons.paint(&area);
    // Key 14 > first line 10: line at 10 + 7, the icon centred on it.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], (std::pair<int, int>{10 + (32 - 16) / 2, 17 - 7}));
    ASSERT_EQ(area.lines.size(), 1u);
    EXPECT_EQ(area.lines[0].width, 0);  // the entry's own width: nothing visible

    LegendBoxImpl& fixed = *newLegend(0, 0);
    fixed.setLineStyleKey();
    fixed.setKeySize(7, -1, 3);
    fixed.addKey("abc", 0, 1);
    fixed.layoutEntries(&area);
    EXPECT_EQ(fixed.getKeyWidth(), 7);
    EXPECT_EQ(entryRect(fixed, 0)[2] - entryRect(fixed, 0)[0] + 1, 3 + 7 + 18);
}

TEST_F(LegendBoxTest, UserPictureIsCopiedCentredOnTheKeyAndStaysTheCallers) {
    DrawAreaImpl* picture = createDrawArea();
    picture->setSize(6, 4, 0xFF0000);
    {
        LegendBoxImpl legend(0, 0);
        legend.setFontStyle("fake");
        legend.addKey("abc", 0x00FF00, -1, picture);
        legend.layoutEntries(&area);
        legend.paint(&area);
        area.resolvePixels();
        // Key 10 x 10 at (10, 10); first line 10 high: the picture's top-left
        // at (10 + (10 - 6) / 2, 10 + 5 - 4 / 2).
        EXPECT_EQ(area.getPixel(12, 13) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(area.getPixel(17, 16) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(area.getPixel(11, 13) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(area.getPixel(18, 16) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(area.getPixel(12, 17) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_TRUE(area.rects.size() <= 1u);  // the frame at most: no box key
    }
    EXPECT_EQ(picture->getWidth(), 6);  // still alive after the legend
    picture->destroy();
}

TEST_F(LegendBoxTest, WidthSettingCentresFlowingContent) {
    LegendBoxImpl& legend = *newLegend(200, 50);
    legend.setCols(0);
    legend.setAlignment(5);
    legend.setWidth(300);
    legend.addKey("abc", 0xFF0000);
    legend.layoutEntries(&area);
    // Box: 300 wide centred on 200; height 10 + 12 + 10 centred on 50.
    EXPECT_EQ(boxRect(legend), (Rect{50, 34, 300, 32}));
    // Content 33 wide in 280: shifted by 247 / 2.
    EXPECT_EQ(entryRect(legend, 0), (Rect{50 + 10 + 123, 44, 50 + 10 + 123 + 32, 55}));

    // A set height does the same vertically: bottom-right alignment 3 puts
    // the content at the bottom of 100 - 20 margins.
    LegendBoxImpl& tall = *newLegend(200, 150);
    tall.setAlignment(3);
    tall.setSize(0, 100);
    tall.addKey("abc", 0xFF0000);
    tall.layoutEntries(&area);
    EXPECT_EQ(boxRect(tall), (Rect{200 + 1 - 53, 150 - 99, 53, 100}));
    EXPECT_EQ(entryRect(tall, 0)[1], 51 + 10 + (100 - 20 - 12 - 1));
}

TEST_F(LegendBoxTest, AlignmentAnchorsTheAutomaticBox) {
    struct Case {
        int alignment;
        Rect box;
    } cases[] = {
        {7, {100, 100, 53, 32}},
        {5, {100 - (10 + 16), 100 - (10 + 6), 53, 32}},
        {3, {100 + 1 - 53, 100 + 1 - 32, 53, 32}},
        {1, {100, 100 + 1 - 32, 53, 32}},
        {9, {100 + 1 - 53, 100, 53, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        LegendBoxImpl& legend = *newLegend(100, 100);
        legend.setAlignment(c.alignment);
        legend.addKey("abc", 0xFF0000);
        legend.layoutEntries(&area);
        EXPECT_EQ(boxRect(legend), c.box);
    }
}

TEST_F(LegendBoxTest, ImageMapHasOneAreaPerShownEntry) {
    LegendBoxImpl& legend = *newLegend(10, 10);
    legend.addKey("a'b", 0xFF0000);
    legend.addDrawAreaEntry(10010, new NamedEntryText("pH 1", 0), 0xFF, 0, nullptr);
    legend.addDrawAreaEntry(kHiddenLegendOrder, new NamedEntryText("hidden", 1), 0xFF, 0, nullptr);
    legend.layoutEntries(&area);
    EXPECT_STREQ(legend.getHTMLImageMap("show.php", "", "title='{dataSetName}'"),
                 "<area shape=\"rect\" coords=\"20,20,52,31\" title='a&#39;b' "
                 "href=\"show.php?dataSet={dataSet}&dataSetName=a&#39;b\">\n"
                 "<area shape=\"rect\" coords=\"20,34,58,45\" title='pH 1' "
                 "href=\"show.php?dataSet=0&dataSetName=pH%201\">\n");
    // A query of one's own, offsets, a url that has a query already.
    EXPECT_STREQ(legend.getHTMLImageMap("a.php?x=1", "k={label}", "", 100, 0),
                 "<area shape=\"rect\" coords=\"120,20,152,31\" href=\"a.php?x=1&k=a&#39;b\">\n"
                 "<area shape=\"rect\" coords=\"120,34,158,45\" href=\"a.php?x=1&k={label}\">\n");
    LegendBoxImpl& empty = *newLegend(10, 10);
    empty.layoutEntries(&area);
    EXPECT_STREQ(empty.getHTMLImageMap("x"), "");
}

TEST_F(LegendBoxTest, AnEmptyLegendIsItsMarginsWideInEveryLayout) {
    // No entries: the box is the 10-pixel margins around nothing, anchored
    // like any box, whatever the layout and the key spacing.
    struct Case {
        int cols, keySpacing, alignment;
        Rect box;
    } cases[] = {
        {1, -1, 7, {100, 50, 20, 20}},  {3, -1, 7, {100, 50, 20, 20}},  {-2, -1, 7, {100, 50, 20, 20}},
        {1, 50, 7, {100, 50, 20, 20}},  {0, 50, 7, {100, 50, 20, 20}},  {1, 50, 9, {81, 50, 20, 20}},
        {3, 50, 5, {90, 40, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cols " << c.cols << " spacing " << c.keySpacing << " alignment "
                                          << c.alignment);
        LegendBoxImpl& legend = *newLegend(100, 50);
        legend.setCols(c.cols);
        legend.setKeySpacing(c.keySpacing);
        legend.setAlignment(c.alignment);
        legend.layoutEntries(&area);
        EXPECT_EQ(boxRect(legend), c.box);
    }
}

TEST_F(LegendBoxTest, AutomaticColumnsWithoutWidthToDivideKeepOneColumn) {
    // No entries and no spacing: the column width is 0.
    LegendBoxImpl& legend = *newLegend(0, 0);
    legend.setCols(-2);
    legend.setKeySpacing(0);
    legend.layoutEntries(&area);
    EXPECT_EQ(legend.getWidth(), 20);  // margins only
    // Spacing below minus the widest entry: one column, not a negative count.
    LegendBoxImpl& negative = *newLegend(0, 0);
    negative.setCols(-2);
    negative.setKeySpacing(-50);
    negative.addKey("abc", 0);
    negative.addKey("abc", 0);
    negative.layoutEntries(&area);
    EXPECT_EQ(entryRect(negative, 1)[1], 10 + 12 + 2);
}

TEST_F(LegendBoxTest, HostileInputNeitherCrashesNorHangs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string huge(100000, 'x');
    struct Case {
        const char* name;
        void (*configure)(LegendBoxImpl&, const std::string&, double);
    } cases[] = {
        {"10000 entries in columns",
         [](LegendBoxImpl& l, const std::string&, double) {
             l.setCols(-2);
             for (int i = 0; i < 10000; ++i) l.addKey2(10000 - i, "k", static_cast<uint32_t>(i));
         }},
        {"10000 entries flowing",
         [](LegendBoxImpl& l, const std::string&, double) {
             l.setCols(0);
             for (int i = 0; i < 10000; ++i) l.addKey("key", 0xFF0000);
         }},
        {"100000-character texts",
         [](LegendBoxImpl& l, const std::string& text, double) {
             l.addKey(text.c_str(), 0xFF0000);
             l.addKey2(3, text.c_str(), 0xFF0000, 2);
             l.setCols(3);
         }},
        {"NaN font size",
         [](LegendBoxImpl& l, const std::string&, double nan) {
             l.setFontSize(nan, nan);
             l.addKey("abc", 0xFF0000);
         }},
        {"zero and negative sizes",
         [](LegendBoxImpl& l, const std::string&, double) {
             l.setFontSize(0, -3);
             l.setKeySize(0, -7, -9);
             l.setKeySpacing(-100, -100);
             l.setMargin2(-5, -6, -7, -8);
             l.setWidth(-20);
             l.setCols(-2);
             l.addKey("abc", 0xFF0000);
             l.addKey("", 0xFF0000);
             l.addKey(nullptr, 0xFF0000);
         }},
        {"position at the int limits",
         [](LegendBoxImpl& l, const std::string&, double) {
             l.setPos(2147483647, 2147483647);
             l.setAlignment(5);
             l.addKey("abc", 0xFF0000);
         }},
        {"huge column count and width",
         [](LegendBoxImpl& l, const std::string&, double) {
             l.setCols(2147483647);
             l.setWidth(2147483647);
             l.setKeySize(2147483647, 2147483647, 2147483647);
             l.addKey("abc", 0xFF0000);
             l.addKey("abc", 0xFF0000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegendBoxImpl& legend = *newLegend(5, 5);
        c.configure(legend, huge, nan);
        legend.layoutEntries(&area);
        legend.paint(&area);
        EXPECT_NE(legend.getHTMLImageMap("u"), nullptr);
        legend.getImageCoor(0, 2147483647, 2147483647);
    }
}

}  // namespace
}  // namespace pv

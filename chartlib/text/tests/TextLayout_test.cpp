// Line breaking, the "..." fit, run moves, alignment and turned sizes,
// measured with fixed-advance fake faces (10 points: advance 6, ascent 8,
// descent 2, line height 12; ink of a glyph 5 wide, 8 high on the baseline).
#include <gtest/gtest.h>

#include <memory>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/MultiFontFace.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/text/testsupport/TextInspect.h"

namespace pv {
namespace {

using testing::shownItems;
using testing::shownLines;
using Text = std::unique_ptr<TTFText, void (*)(TTFText*)>;
using Lines = std::vector<std::string>;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { area->setSize(300, 200, 0xFFFFFF); }
    void TearDown() override {
        area->destroy();
        EXPECT_EQ(driver.liveReferences(), 0) << "face or glyph references leaked";
    }
    Text wrapped(const char* text, int maxWidth, int maxLines, double angle = 0) {
        return {area->truncatedText(text, "fake", 0, 10, 10, angle, false, maxWidth, maxLines),
                [](TTFText* t) { t->destroy(); }};
    }
    Text plain(const char* text, double angle = 0, double size = 10, bool vertical = false) {
        return {area->text4(text, "fake", 0, size, size, angle, vertical), [](TTFText* t) { t->destroy(); }};
    }

    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    DrawAreaImpl* area = createDrawArea();
};

TEST_F(TextLayoutTest, Metrics) {
    struct Case {
        const char* text;
        int width, height, ascent, descent, lineDistance;
    } cases[] = {
        {"Hello", 30, 10, 8, 2, 12},
        {"", 6, 10, 8, 2, 12},          // one blank line: a blank's width, the font's height
        {"a\n\nb", 6, 34, 32, 2, 36},   // three lines 12 apart, the last 10 high
        {"ab\nabcd", 24, 22, 20, 2, 24},
        {"<*block,halign=right*>a<*br*>bbb<*/*>", 18, 22, 20, 2, 24},
    };
    for (const Case& c : cases) {
        Text t = plain(c.text);
        EXPECT_EQ(t->getWidth(), c.width) << c.text;
        EXPECT_EQ(t->getHeight(), c.height) << c.text;
        EXPECT_EQ(t->getAscent(), c.ascent) << c.text;
        EXPECT_EQ(t->getDescent(), c.descent) << c.text;
        EXPECT_EQ(t->getLineDistance(), c.lineDistance) << c.text;
    }
}

TEST_F(TextLayoutTest, LineBreaking) {
    struct Case {
        const char* text;
        int maxWidth, maxLines;
        Lines lines;
        bool cut;
    } cases[] = {
        // Breaks at blanks; the blanks before the next word are left out.
        {"aaaa bbbb cccc", 50, 5, {"aaaa", "bbbb", "cccc"}, false},
        // A word wider than the line is cut where it overflows.
        {"abcdefghij", 25, 10, {"abcd", "efgh", "ij"}, false},
        // At least one character per line, however narrow.
        {"abc", 3, 10, {"a", "b", "c"}, false},
        // The last allowed line ends in "..." that fits: 5 items * 6 + 18 = 48.
        {"aaaa bbbb cccc", 50, 2, {"aaaa", "bbbb ..."}, true},
        {"abcdefghij", 40, 1, {"abc..."}, true},
        // A text that fits is not changed.
        {"abc def", 42, 1, {"abc def"}, false},
        // Line breaks of the text count against the line limit.
        {"a\nb\nc", 100, 2, {"a", "b"}, true},
    };
    for (const Case& c : cases) {
        Text t = wrapped(c.text, c.maxWidth, c.maxLines);
        EXPECT_EQ(shownLines(t.get()), c.lines) << c.text << " in " << c.maxWidth;
        EXPECT_EQ(t->truncate(0, c.maxWidth, c.maxLines), c.cut) << c.text;
        EXPECT_LE(t->getWidth(), std::max(c.maxWidth, 6)) << c.text;
    }
}

TEST_F(TextLayoutTest, LayingOutAgainWithMoreRoomShowsTheWholeText) {
    Text t = wrapped("abcdefghij", 40, 1);
    EXPECT_EQ(shownLines(t.get()), (Lines{"abc..."}));
    t->truncate(0, 1000, 1);
    EXPECT_EQ(shownLines(t.get()), (Lines{"abcdefghij"}));
    EXPECT_EQ(t->getWidth(), 60);
}

TEST_F(TextLayoutTest, RunAfterOtherItemsMovesWhole) {
    // A 40-wide picture leaves 10 pixels: "aaaa" does not fit there, so the
    // run shows nothing on the first line and goes on whole on the next.
    Text t = wrapped("<*img,width=40,height=5*>  aaaa bbb", 50, 5);
    auto* block = dynamic_cast<TTFBlocks*>(t.get());
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->laidOut().size(), 3u);
    EXPECT_EQ(block->laidOut()[0].line, 1);
    EXPECT_EQ(block->laidOut()[1].text->getWidth(), 0);
    EXPECT_EQ(block->laidOut()[2].line, 2);
    EXPECT_EQ(shownLines(t.get()), (Lines{"", "aaaa bbb"}));
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesAndItems) {
    Text right = plain("<*block,halign=right*>a<*br*>bbb<*/*>");
    auto* outer = dynamic_cast<TTFBlocks*>(right.get());
    ASSERT_EQ(outer->laidOut().size(), 1u);
    auto* inner = dynamic_cast<TTFBlocks*>(outer->laidOut()[0].text);
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->laidOut().size(), 2u);
    EXPECT_EQ(inner->laidOut()[0].x, 12);  // "a" ends where "bbb" ends
    EXPECT_EQ(inner->laidOut()[1].x, 0);
    EXPECT_EQ(inner->laidOut()[1].y, 12);

    Text centred = plain("<*block,halign=center,width=100*>a<*br*>bbb<*/*>");
    auto* c = dynamic_cast<TTFBlocks*>(dynamic_cast<TTFBlocks*>(centred.get())->laidOut()[0].text);
    EXPECT_EQ(centred->getWidth(), 100);
    EXPECT_EQ(c->laidOut()[0].x, 47);  // 50 - 6/2
    EXPECT_EQ(c->laidOut()[1].x, 41);  // 50 - 18/2

    // Items of a line: tops, bottoms or baselines aligned (a 20-point "B"
    // beside a 10-point "a": ascents 16 and 8).
    struct Case {
        const char* valign;
        int yOfSmall;
    } cases[] = {{"baseline", 8}, {"top", 0}, {"bottom", 10}, {"center", 4}, {"abscenter", 5}};
    for (const Case& v : cases) {
        std::string text = std::string("<*block,valign=") + v.valign + "*><*size=20*>B<*block*><*size=10*>a<*/*><*/*>";
        Text t = plain(text.c_str());
        auto* blk = dynamic_cast<TTFBlocks*>(dynamic_cast<TTFBlocks*>(t.get())->laidOut()[0].text);
        ASSERT_EQ(blk->laidOut().size(), 2u) << v.valign;
        EXPECT_EQ(blk->laidOut()[1].y - blk->laidOut()[0].y, v.yOfSmall) << v.valign;
    }
}

TEST_F(TextLayoutTest, TurnedSizes) {
    struct Case {
        double angle;
        int width, height;
    } cases[] = {
        {0, 30, 10},
        {90, 10, 30},   // swapped
        {270, 10, 30},
        {-90, 10, 30},
        {180, 30, 10},
        // Not a right angle: the last line is measured by its ink, 29 x 8,
        // then ceil((29 + 8) * 0.7071 - 0.1).
        {45, 27, 27},
    };
    for (const Case& c : cases) {
        Text t = plain("Hello", c.angle);
        EXPECT_EQ(t->getWidth(), c.width) << c.angle;
        EXPECT_EQ(t->getHeight(), c.height) << c.angle;
        EXPECT_EQ(t->getDescent(), c.angle == 0 ? 2 : 0) << c.angle;
    }
}

TEST_F(TextLayoutTest, VerticalRunsStackCharacters) {
    Text t = plain("abc", 0, 10, true);
    EXPECT_EQ(t->getHeight(), 36);  // three line heights
    EXPECT_EQ(t->getWidth(), 5);    // the ink's width
    auto items = shownItems(t.get());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].y - items[0].y, -12);
}

TEST_F(TextLayoutTest, SizesOutOfRange) {
    struct Case {
        double size;
        int width;
    } cases[] = {{5000, 60}, {4096, 2458}, {0, 0}, {-3, 0}, {std::nan(""), 0}, {1e9, 60}};
    for (const Case& c : cases) {
        Text t = plain("a", 0, c.size);
        EXPECT_EQ(t->getWidth(), c.width) << c.size;
    }
}

TEST_F(TextLayoutTest, FontListsTakeEachCharacterFromTheFirstFaceThatHasIt) {
    FontFace* face = MultiFontFace::create(driver, "fake:b; wide", 0, 10, 10, 0);
    ASSERT_NE(face, nullptr);
    auto* multi = static_cast<MultiFontFace*>(face);
    FontGlyph* a = face->getGlyph('a', 0);
    EXPECT_EQ(multi->loadedFaceCount(), 1u);  // later fonts load only when needed
    FontGlyph* b = face->getGlyph('b', 0);
    EXPECT_EQ(multi->loadedFaceCount(), 2u);
    EXPECT_EQ(a->advance, 6);
    EXPECT_EQ(b->advance, 12);  // from "wide"
    a->release();
    b->release();
    face->release();

    // An empty entry stands for the default font; the layout uses the list.
    Text t = plain("<*font=fake:ab;;wide*>abc");
    auto items = shownItems(t.get());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(static_cast<testing::FakeGlyph*>(items[0].glyph)->owner->getFamilyName(), std::string("fake"));
    EXPECT_EQ(items[2].glyph->advance, 6);
}

TEST_F(TextLayoutTest, MissingCharactersShowTheBoxGlyph) {
    Text t = plain("<*font=fake:x*>axb");
    auto items = shownItems(t.get());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].code, 'x');
    EXPECT_EQ(items[1].glyph->coverage[static_cast<size_t>(items[1].glyph->width) + 1], 0);  // hollow
    EXPECT_EQ(items[1].glyph->coverage[0], 255);
}

}  // namespace
}  // namespace pv

// The in-line mark-up as the layout reads it, measured with fixed-advance
// fake faces (10 points: advance 6, ascent 8, descent 2, line height 12).
#include <gtest/gtest.h>

#include <memory>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/MarkupBlockState.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/text/testsupport/TextInspect.h"

namespace pv {
namespace {

using testing::shownItems;
using testing::shownLines;

struct MarkupSurface {
    MarkupSurface() : area(createDrawArea()) { area->setSize(200, 100, 0xFFFFFF); }
    ~MarkupSurface() { area->destroy(); }
    DrawAreaImpl* area;
};

class MarkupTest : public ::testing::Test {
protected:
    std::unique_ptr<TTFText, void (*)(TTFText*)> layout(const char* text, double size = 10) {
        return {surface.area->text4(text, "fake", 0, size, size, 0, false), [](TTFText* t) { t->destroy(); }};
    }
    void TearDown() override { EXPECT_EQ(driver.liveReferences(), 0) << "face or glyph references leaked"; }

    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    MarkupSurface surface;
};

TEST_F(MarkupTest, ShownCharactersAndLines) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"<<*b*>", {"<*b*>"}},
        {"a<*BR*>b", {"a", "b"}},
        {"a<*br*>b", {"a", "b"}},
        {"a<*brx*>b", {"ab"}},            // not a keyword: a font tag
        {"a<* / *>b", {"a"}},             // a block end at the top ends the text
        {"a<*/*>b", {"a"}},
        {"a<*/font*>b", {"ab"}},          // a font tag, not a block end
        {"ab<*color=FF", {"ab"}},         // an unterminated tag takes the rest
        {"a\n\nb", {"a", " ", "b"}},      // an empty line holds one blank
        {"", {" "}},
        {"x<*color=FF0000*>y<<*z", {"xy<*z"}},
        {"<*block*>in<*/*>out", {"inout"}},  // shownLines skips nested blocks' runs
    };
    for (const Case& c : cases) {
        auto text = layout(c.text);
        std::vector<std::string> lines = shownLines(text.get());
        if (std::string(c.text).find("block") != std::string::npos) {
            EXPECT_EQ(lines, std::vector<std::string>{"out"}) << c.text;
            continue;
        }
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(MarkupTest, FontSaveAndRestoreKeepsOrderOfItems) {
    // Attributes before "font=" survive "/font"; those after it do not.
    auto a = shownItems(layout("<*color=FF0000,font=fake*>x<*/font*>y").get());
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].color, 0xFF0000u);
    EXPECT_EQ(a[1].color, 0xFF0000u);
    auto b = shownItems(layout("<*font=fake,color=FF0000*>x<*/font*>y").get());
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].color, 0xFF0000u);
    EXPECT_EQ(b[1].color, kDrawColor);
}

TEST_F(MarkupTest, SubscriptsAndSuperscripts) {
    // "/font" without a saved state restores nothing: O stays lowered.
    auto plain = shownItems(layout("H<*sub*>2<*/font*>O").get());
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[1].yOffset, -3);  // 10 * 2/3 = 6.67 -> 6.5 (below 7: halves); 0.4 * 6.5 -> 3
    EXPECT_EQ(plain[2].yOffset, -3);
    EXPECT_EQ(static_cast<testing::FakeGlyph*>(plain[1].glyph)->owner->height(), 6.5);

    auto saved = shownItems(layout("H<*font=,sub*>2<*/font*>O").get());
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].yOffset, -3);
    EXPECT_EQ(saved[2].yOffset, 0);
    EXPECT_EQ(static_cast<testing::FakeGlyph*>(saved[2].glyph)->owner->height(), 10);

    struct Case {
        const char* text;
        double size;
        double height;
        int yOffset;
    } cases[] = {
        {"<*sub*>x", 12, 8, -3},        // 8 is 7 or more: whole points; 0.4 * 8 = 3.2
        {"<*super*>x", 12, 8, 3},
        {"<*sub*><*sub*>x", 12, 5.5, -2},  // 5.33 -> 5.5; the offset is set, not added
        {"<*super*>x", 30, 20, 8},
    };
    for (const Case& c : cases) {
        auto items = shownItems(layout(c.text, c.size).get());
        ASSERT_EQ(items.size(), 1u) << c.text;
        EXPECT_EQ(static_cast<testing::FakeGlyph*>(items[0].glyph)->owner->height(), c.height) << c.text;
        EXPECT_EQ(items[0].yOffset, c.yOffset) << c.text;
    }
}

TEST_F(MarkupTest, FontAttributes) {
    auto items = shownItems(
        layout("<*bgcolor=0x80FFFF00,underline=0x2,xoffset=010,yoffset=-4,size=20*>a<*width=5*>b").get());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].bgColor, 0x80FFFF00u);
    EXPECT_EQ(items[0].underline, 2);
    EXPECT_EQ(items[0].xOffset, 8);  // octal
    EXPECT_EQ(items[0].yOffset, -4);
    EXPECT_EQ(items[0].glyph->advance, 12);  // size 20, width 0: advance 0.6 * 20
    EXPECT_EQ(items[1].glyph->advance, 3);   // width 5
    EXPECT_EQ(items[1].ascent, 16);
}

TEST_F(MarkupTest, AdvanceMovesThePen) {
    auto text = layout("a<*advance=20*>b<*advanceto=100*>c");
    auto items = shownItems(text.get());
    ASSERT_EQ(items.size(), 5u);  // a, advance, b, advance-to, c
    EXPECT_EQ(items[2].x, 26);    // 6 + 20
    EXPECT_EQ(items[4].x, 100);   // the advance-to position from the line's left edge
    EXPECT_EQ(text->getWidth(), 106);
}

TEST(MarkupAlignment, WordsMatchByPrefix) {
    struct Case {
        const char16_t* word;
        int code;
    } cases[] = {
        {u"top", kAlignTop},         {u"topmost", kAlignTop},        {u"BOTTOM", kAlignBottom},
        {u"center", kAlignCenter},   {u"middle", kAlignCenter},      {u"abscenter", kAlignAbsCenter},
        {u"absmiddle", kAlignAbsCenter}, {u"baseline", kAlignBaseline}, {u"left", kAlignLeft},
        {u"rightmost", kAlignRight}, {u"centre", kAlignBaseline},    {u"", kAlignBaseline},
    };
    for (const Case& c : cases) EXPECT_EQ(parseAlignment(c.word), c.code) << std::string(c.word, c.word + std::char_traits<char16_t>::length(c.word));
}

TEST(MarkupBlockTag, AttributesAndTheEmptyItem) {
    std::u16string text = u"x<*block,halign=right,valign=bottom,width=100,height=40,angle=30.5,"
                          u"linespacing=1.5e0,truncate=2,bgcolor=FF00FF,,maxwidth=7*>y";
    BlockState scan(text);
    EXPECT_EQ(scan.nextSegment(), u"x");
    EXPECT_EQ(scan.terminator, SegmentEnd::NestedBlock);
    EXPECT_EQ(scan.hAlign, kAlignRight);
    EXPECT_EQ(scan.vAlign, kAlignBottom);
    EXPECT_EQ(scan.width, 100);
    EXPECT_EQ(scan.height, 40);
    EXPECT_EQ(scan.angle, 30.5);
    EXPECT_EQ(scan.lineSpacing, 1.5);
    EXPECT_EQ(scan.maxLines, 2);
    EXPECT_EQ(scan.bgColor, 0xFF00FFu);
    EXPECT_EQ(scan.maxWidth, 100);  // after the empty item nothing is read; maxWidth takes the width
    EXPECT_EQ(scan.nextSegment(), u"y");
    EXPECT_EQ(scan.terminator, SegmentEnd::End);

    std::u16string image = u"<*img=\\@x.png , width=16*>";
    BlockState imageScan(image);
    EXPECT_EQ(imageScan.nextSegment(), u"");
    EXPECT_EQ(imageScan.terminator, SegmentEnd::Image);
    EXPECT_EQ(imageScan.image, "\\@x.png ");  // file names are not trimmed
    EXPECT_EQ(imageScan.width, 16);
}

}  // namespace
}  // namespace pv

// The surface's text operations with fake faces: glyph coverage put on the
// cells, the transparent colour, underline merging, text decoding and bad
// input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/GlyphItem.h"
#include "chartlib/text/Utf8Decode.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/text/testsupport/TextInspect.h"

namespace pv {
namespace {

using Text = std::unique_ptr<TTFText, void (*)(TTFText*)>;

// A surface that records its line calls.
class TextLineRecorder : public DrawAreaImpl {
public:
    struct Line {
        double x1, y1, x2, y2;
        uint32_t colour;
        int width;
    };
    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width) override {
        lines.push_back({x1, y1, x2, y2, colour, width});
        DrawAreaImpl::line(x1, y1, x2, y2, colour, width);
    }
    std::vector<Line> lines;
};

class SurfaceTextTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(200, 60, 0xFFFFFF); }
    void TearDown() override { EXPECT_EQ(driver.liveReferences(), 0); }
    Text layout(const char* text, int maxWidth = 0, int maxLines = 1 << 30) {
        return {area.truncatedText(text, "fake", 0, 10, 10, 0, false, maxWidth, maxLines),
                [](TTFText* t) { t->destroy(); }};
    }
    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    TextLineRecorder area;
};

struct OneGlyph : FontGlyph {
    void addRef() override {}
    void release() override {}
};

TEST_F(SurfaceTextTest, CoverageIsQuantisedAndSmallCoverageSkipped) {
    OneGlyph g;
    g.width = 5;
    g.rows = 1;
    g.top = 1;
    g.coverage = {30, 31, 128, 255, 0};
    GlyphItem item;
    item.glyph = &g;
    item.color = kDrawColor;
    area.drawGlyphs(&item, 0, 1, 10, 20, 0x000000);
    // The bitmap's top row sits one row above the baseline y.
    EXPECT_EQ(area.getPixel(10, 19), 0xFFFFFFu);  // 30: untouched
    EXPECT_EQ(area.getPixel(11, 19), 0xE0E0E0u);  // 31 -> level 31, transparency 224 over white
    EXPECT_EQ(area.getPixel(12, 19), 0x808080u);  // 128 -> level 127, transparency 128
    EXPECT_EQ(area.getPixel(13, 19), 0x000000u);  // full: the colour itself
    EXPECT_EQ(area.getPixel(14, 19), 0xFFFFFFu);

    // A half-transparent colour keeps its own transparency at full coverage.
    area.drawGlyphs(&item, 0, 1, 10, 30, 0x80000000);
    EXPECT_EQ(area.getPixel(13, 29), 0x808080u);
}

TEST_F(SurfaceTextTest, TransparentColourDrawsNothing) {
    area.text("Hello", "fake", 10, 5, 5, 0xFF000000);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(area.getPixel(x, y), 0xFFFFFFu);
    area.close(nullptr);
}

TEST_F(SurfaceTextTest, TextIsDrawnAtItsAnchor) {
    // "ab" is 12 x 10; anchored bottom right (3) at (50, 30) its box is
    // (39, 21)-(50, 30); glyph ink is 5 x 8 on the baseline (y 21 + 8).
    area.text2("ab", "fake", 0, 10, 10, 0, false, 50, 30, 0x0000FF, 3);
    EXPECT_EQ(area.getPixel(39, 21), 0x0000FFu);
    EXPECT_EQ(area.getPixel(43, 28), 0x0000FFu);
    EXPECT_EQ(area.getPixel(44, 28), 0xFFFFFFu);  // the advance's last column has no ink
    EXPECT_EQ(area.getPixel(39, 29), 0xFFFFFFu);  // below the baseline
    EXPECT_EQ(area.getPixel(38, 21), 0xFFFFFFu);
}

TEST_F(SurfaceTextTest, TouchingUnderlinesMerge) {
    Text t = layout("<*underline=2*>abc<*underline=2,color=FF0000*>de<*underline=3*>f<*underline=0*>g");
    t->draw(10, 10, 0x000000, 7);
    ASSERT_EQ(area.lines.size(), 3u);
    // One line per colour and thickness, at y + ascent + 1 + thickness / 2.
    EXPECT_EQ(area.lines[0].x1, 10);
    EXPECT_EQ(area.lines[0].x2, 27);
    EXPECT_EQ(area.lines[0].y1, 20);
    EXPECT_EQ(area.lines[0].colour, 0x000000u);
    EXPECT_EQ(area.lines[1].x1, 28);
    EXPECT_EQ(area.lines[1].x2, 39);
    EXPECT_EQ(area.lines[1].colour, 0xFF0000u);
    EXPECT_EQ(area.lines[2].width, 3);
    EXPECT_EQ(area.lines[2].y1, 20);
}

TEST(TextDecoding, Utf8AndItsFallbacks) {
    struct Case {
        const char* bytes;
        std::u16string units;
    } cases[] = {
        {"a\xC3\xA9", u"a\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},      // a surrogate pair
        {"\xF4\x90\x80\x80", u"\xFFFD"},            // beyond Unicode
        {"\xF8\x88\x80\x80\x80", u"\xFFFD"},
        {"\xC1\x81", u"A"},                         // overlong forms are accepted
        {"x\x80y", u"x\x0080y"},                    // a stray continuation byte stands alone
        {"a\xC3" "b", u"a\u00C3b"},                 // a broken sequence: byte by byte
        {"\xFF\xFE", u"\u00FF\u00FE"},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8Text(c.bytes), c.units) << c.bytes;
    EXPECT_EQ(decodeWideText(L"a\U0001F600"), u"a\xD83D\xDE00");
    EXPECT_EQ(decodeUtf8Text(nullptr), u"");
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Hostile mark-up lays out as its rules say, with the fake face's metrics
// (10 points: advance 6, ascent 8, descent 2, lines 12 apart): sizes beyond
// any font at the 100-point fallback (advance 60, height 100), sizes that are
// no number without a face and so without text, a tag without its end
// read up to the next "*>", asked-for sizes of blocks and of a missing
// picture kept, long texts wrapped or cut with an ellipsis.
TEST_F(SurfaceTextTest, BadInputFallsBackToItsDefinedLayout) {
    constexpr int kAll = 1 << 30;
    const std::string big(100000, 'w');
    const std::string words = repeated("word ", 20000);
    const struct Case {
        std::string text;
        int maxWidth, maxLines;
        std::vector<std::string> lines;
        int width, height;
    } cases[] = {
        {"a<*size=1e300*>b", 0, kAll, {"ab"}, 66, 100},
        {"a<*size=nan*>b<*size=-5*>c<*size=0*>d<*size=10*>e", 0, kAll, {"ae"}, 12, 10},
        {"<*<*<*>>*>", 0, kAll, {">*>"}, 18, 10},
        {"<*font=;;;;*>x", 0, kAll, {"x"}, 6, 10},
        {"x" + repeated("<*font=fake,size=9*>", 5000), 0, kAll, {"x"}, 6, 10},
        // Ten subscripts shrink to half a point (advance 0, descent 1).
        {repeated("<*sub*>", 10) + "x", 0, kAll, {"x"}, 0, 1},
        // "deep" (24 x 10) turned by 33 degrees: its bounding box.
        {"<*block*><*block*><*block,angle=33*>deep<*/*>", 0, kAll, {""}, 26, 22},
        {"<*block,width=2000000000,height=2000000000*>x<*/*>", 0, kAll, {""}, 2000000000, 2000000000},
        {"<*img=missing-file.png,width=99999999,height=99999999*>", 0, kAll, {""}, 99999999, 99999999},
        {big, 0, kAll, {big}, 600000, 10},
        {big, 100, 3, {std::string(16, 'w'), std::string(16, 'w'), std::string(13, 'w') + "..."}, 96, 34},
        // Uncut, the long word wraps into lines of 16 characters (96 of 100 pixels).
        {big, 100, kAll, std::vector<std::string>(6250, std::string(16, 'w')), 96, 6250 * 12 - 2},
        {words, 100, 2, {"word word word", "word word wor..."}, 96, 22},
        {words, 1, kAll, std::vector<std::string>(80000, ""), 6, 80000 * 12 - 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        Text t = layout(c.text.c_str(), c.maxWidth, c.maxLines);
        std::vector<std::string> lines = testing::shownLines(t.get());
        if (c.maxWidth == 1) {
            // One character per line: every letter of every word, no blank.
            ASSERT_EQ(lines.size(), c.lines.size());
            EXPECT_EQ(lines[0], "w");
            EXPECT_EQ(lines[3], "d");
            EXPECT_EQ(lines[4], "w");
        } else {
            EXPECT_EQ(lines, c.lines);
        }
        EXPECT_EQ(t->getWidth(), c.width);
        EXPECT_EQ(t->getHeight(), c.height);
        t->draw(5, 5, 0x000000, 7);
    }
}

// Nesting stops at 16 levels: deeper block tags are passed over and their
// text joins the 16th block, so turned blocks (each 1.4 times the size of
// its content) stop growing with the depth.
TEST_F(SurfaceTextTest, BlocksNestSixteenDeepAtMost) {
    auto turned = [](int depth) { return repeated("<*block,angle=45,bgcolor=FF00FF*>q", depth); };
    auto box = [&](const std::string& text) {
        Text t = layout(text.c_str());
        t->draw(5, 5, 0x000000, 7);
        return std::make_pair(t->getWidth(), t->getHeight());
    };
    EXPECT_EQ(box(turned(40)), box(turned(16) + std::string(24, 'q')));
    EXPECT_LT(box(turned(15)).first, box(turned(16)).first);
    // Every "x" of 50000 nested blocks is still shown, side by side.
    EXPECT_EQ(box(repeated("<*block*>x", 50000)), std::make_pair(300000, 10));
}

// Input that has no sound layout at all (angles and spacings of 1e308,
// advances of 2^31) lays out and draws without harm at every width.
TEST_F(SurfaceTextTest, ExtremeValuesDrawWithoutHarm) {
    const char* texts[] = {
        "<*block,angle=1e308,linespacing=1e308*>x\ny<*/*>",
        "a<*advance=2147483647*>d<*underline=99999*>e<*yoffset=-2147483648*>f",
        "\xC3\x28\xA0\xA1\xE2\x28\xA1\xF0\x28\x8C\xBC",
    };
    for (const char* text : texts)
        for (int maxWidth : {0, 1, 100}) {
            Text t = layout(text, maxWidth, maxWidth == 100 ? 3 : 1 << 30);
            t->draw(5, 5, 0x000000, 5);
            EXPECT_LE(t->getWidth(), 2000000000);
            EXPECT_LE(t->getHeight(), 2000000000);
        }
}

// Labels reuse the room of those before them: a text laid out while an
// earlier one is held, or after it went, shows its own characters only, and
// no label leaves the font lock taken.
TEST_F(SurfaceTextTest, LabelsReuseRoomWithoutCarryingTextOver) {
    const std::string many = repeated("abc<*color=FF0000*>de\n", 39) + "abcde";
    {
        Text first = layout(many.c_str());
        Text second = layout("xy");
        EXPECT_EQ(testing::shownLines(second.get()), std::vector<std::string>{"xy"});
        EXPECT_EQ(second->getWidth(), 12);
        const std::vector<std::string> lines = testing::shownLines(first.get());
        EXPECT_EQ(lines, std::vector<std::string>(40, "abcde"));
    }
    Text third = layout("z");
    EXPECT_EQ(testing::shownLines(third.get()), std::vector<std::string>{"z"});
    EXPECT_EQ(third->getWidth(), 6);
    EXPECT_EQ(fontLock().count(), 0);
    area.text2("label", "fake", 0, 10, 10, 90, false, 5, 5, 0x000000, 7);
    area.textw(L"wide", "fake", 10, 5, 30, 0x000000);
    EXPECT_EQ(fontLock().count(), 0);
}

// Texts made on one thread may be drawn and dropped on another, also after
// the thread that made them (and the room it kept) has ended.
TEST_F(SurfaceTextTest, TextsOutliveTheThreadThatMadeThem) {
    std::vector<Text> made;
    std::thread([&] {
        for (const char* label : {"one", "two<*br*>lines", "three"}) made.push_back(layout(label));
        area.text("drawn", "fake", 10, 5, 5, 0x000000);
    }).join();
    std::thread([&] {
        ASSERT_EQ(made.size(), 3u);
        EXPECT_EQ(testing::shownLines(made[1].get()), (std::vector<std::string>{"two", "lines"}));
        made[0]->draw(5, 5, 0x000000, 7);
        made.clear();
        EXPECT_EQ(testing::shownLines(layout("after").get()), std::vector<std::string>{"after"});
    }).join();
}

}  // namespace
}  // namespace pv

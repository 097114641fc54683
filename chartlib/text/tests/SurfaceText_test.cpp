// The surface's text operations with fake faces: glyph coverage put on the
// cells, the transparent colour, underline merging, text decoding and bad
// input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/GlyphItem.h"
#include "chartlib/text/Utf8Decode.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/text/testsupport/TextInspect.h"

namespace pv {
namespace {

using Text = std::unique_ptr<TTFText, void (*)(TTFText*)>;

// A surface that records its line calls.
class LineRecorder : public DrawAreaImpl {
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
    LineRecorder area;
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

TEST_F(SurfaceTextTest, BadInputFallsBackWithoutHarm) {
    const std::string big(100000, 'w');
    std::string words;
    for (int i = 0; i < 20000; ++i) words += "word ";
    std::string tags;
    for (int i = 0; i < 5000; ++i) tags += "<*font=fake,size=9*>";
    std::string nested, turnedNest;
    for (int i = 0; i < 50000; ++i) nested += "<*block*>x";
    for (int i = 0; i < 40; ++i) turnedNest += "<*block,angle=45,bgcolor=FF00FF*>q";
    const char* texts[] = {
        "<*block*><*block*><*block,angle=33*>deep<*/*>",
        "<*block,width=2000000000,height=2000000000*>x<*/*>",
        "<*img=missing-file.png,width=99999999,height=99999999*>",
        "<*size=1e300*>a<*size=-5*>b<*size=nan*>c<*advance=2147483647*>d<*underline=99999*>e",
        "<*block,angle=1e308,linespacing=1e308*>x\ny<*/*>",
        "<*<*<*>>*>",
        "<*font=;;;;*>x",
        "<*sub*><*sub*><*sub*><*sub*><*sub*><*sub*><*sub*><*sub*><*sub*><*sub*>x",
        "\xC3\x28\xA0\xA1\xE2\x28\xA1\xF0\x28\x8C\xBC",
        big.c_str(),
        words.c_str(),
        tags.c_str(),
        nested.c_str(),      // blocks nest 16 deep at most
        turnedNest.c_str(),  // turned blocks in turned blocks grow 1.4 times per level
    };
    for (const char* text : texts) {
        for (int maxWidth : {0, 1, 100}) {
            Text t = layout(text, maxWidth, maxWidth == 100 ? 3 : 1 << 30);
            t->draw(5, 5, 0x000000, 5);
            EXPECT_GE(t->getWidth(), 0);
            EXPECT_GE(t->getHeight(), 0);
        }
    }
    // The long word wraps into lines of 16 characters (96 of 100 pixels).
    Text wrapped = layout(big.c_str(), 100);
    auto lines = testing::shownLines(wrapped.get());
    EXPECT_EQ(lines.size(), 6250u);
    EXPECT_EQ(lines.front(), std::string(16, 'w'));
}

}  // namespace
}  // namespace pv

// Text with the Liberation fonts of the build's fonts folder, found through
// FONTPATH: widths and line heights against FreeType's own figures, style
// files, the fallback for missing fonts, and the glyph renderer's modes.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/LibTTFFontDriver.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/text/testsupport/BuildFonts.h"

namespace pv {
namespace {

using pv::testing::kFonts;
using pv::testing::kFontPathSet;

using Text = std::unique_ptr<TTFText, void (*)(TTFText*)>;

// The advance stays in fractional pixels until the caller rounds the total, while the line figures
// are cut to whole pixels, the form in which the engine returns them. The descent is kept
// positive, so ascent plus descent gives a line's height.
struct FreeTypeFigures {
    double advance = 0;
    int lineHeight = 0, ascent = 0, descent = 0;
};

// The figures straight from FreeType, loading each glyph as the engine's
// mode asks: monochrome hinting below 15 points, else normal.
FreeTypeFigures freeTypeFigures(const std::string& file, double points, const char* text, bool mono) {
    FreeTypeFigures out;
    FT_Library lib;
    FT_Face face;
    EXPECT_EQ(FT_Init_FreeType(&lib), 0);
    EXPECT_EQ(FT_New_Face(lib, file.c_str(), 0, &face), 0);
    // Points become pixels at 96 per inch, rounded to the nearest: 8 points are 10.67, so 11
    // pixels, and 10 points are 13.33, so 13. A width of 0 tells FreeType to use the height for
    // both directions.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(points * 96 / 72)));
    for (const char* c = text; *c; ++c) {
        // The hinting target can change a glyph's advance, so it must match the mode the engine
        // picks for the size. Characters go in byte by byte as character codes, so pass ASCII text
        // only.
        FT_Load_Char(face, static_cast<FT_ULong>(*c), FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH | (mono ? FT_LOAD_TARGET_MONO : 0));
        // FreeType gives advances in 64ths of a pixel. No kerning is added between glyphs.
        out.advance += face->glyph->advance.x / 64.0;
    }
    out.lineHeight = static_cast<int>(face->size->metrics.height / 64);
    out.ascent = static_cast<int>(face->size->metrics.ascender / 64);
    // FreeType counts the descender as negative below the baseline, hence the sign change.
    out.descent = static_cast<int>(-face->size->metrics.descender / 64);
    // The face goes before its library: FT_Done_FreeType also frees the faces still open, and the
    // handle would then dangle.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return out;
}

// Each test gets its own surface, made with the fixture and given back in TearDown through
// destroy(). Texts are locals of the test bodies, so they are gone before the surface is.
class RealFontTest : public ::testing::Test {
protected:
    void SetUp() override { area->setSize(400, 200, 0xFFFFFF); }
    void TearDown() override { area->destroy(); }
    // The deleter calls destroy() instead of delete, so a text is given back even when a failed
    // assertion leaves the test early.
    Text text(const char* s, const char* font, double size) {
        return {area->text3(s, font, size), [](TTFText* t) { t->destroy(); }};
    }
    DrawAreaImpl* area = createDrawArea();
};

TEST_F(RealFontTest, HelloWorldMeasuresAsFreeTypeSays) {
    ASSERT_TRUE(kFontPathSet);
    for (double size : {8.0, 10.0, 12.0, 24.0}) {
        // Sizes below 15 points render monochrome in the automatic mode.
        FreeTypeFigures ft = freeTypeFigures(kFonts + "/arial.ttf", size, "Hello, World", size < 15);
        Text t = text("Hello, World", "arial.ttf", size);
        // The sum is rounded once, half up, not glyph by glyph; rounding each advance first could
        // shift a long text by several pixels.
        EXPECT_EQ(t->getWidth(), static_cast<int>(std::floor(ft.advance + 0.5))) << size;
        EXPECT_EQ(t->getLineDistance(), ft.lineHeight) << size;
        // One line is as high as ascent plus descent; the extra gap between lines counts only in
        // the line distance checked above.
        EXPECT_EQ(t->getHeight(), ft.ascent + ft.descent) << size;
        EXPECT_GT(t->getWidth(), 0);
    }
    // Pixel sizes follow (int)(pt * 96 + 36) / 72 at sizes that are not whole pixels too.
    FreeTypeFigures ft = freeTypeFigures(kFonts + "/arial.ttf", 9, "x", true);  // 12 px
    // Traced for 9 points: 9 * 96 + 36 = 900, and 900 / 72 in whole numbers is 12.
    Text t = text("x", "arial.ttf", 9);
    EXPECT_EQ(t->getLineDistance(), ft.lineHeight);
}

TEST_F(RealFontTest, StyleNamesSelectTheirFiles) {
    struct Case {
        const char* font;
        const char* style;
    } cases[] = {{"normal", "Regular"}, {"bold", "Bold"}, {"italic", "Italic"}, {"boldItalic", "Bold Italic"},
                 {"font3", "Bold Italic"}, {"courbd.ttf", "Bold"}};
    for (const Case& c : cases) {
        // Declared first in the loop body, the lock is held through the lookup and the face's
        // release, and dropped at the end of each round.
        LockGuard hold(&fontLock());
        FontFace* face = getFontFace(area->resolveFont(c.font), 0, 10, 0, 0);
        ASSERT_NE(face, nullptr) << c.font;
        // findEntry is reached through the concrete driver, so this test needs the real one
        // installed, not a fake.
        auto* driver = dynamic_cast<LibTTFFontDriver*>(&fontDriver());
        ASSERT_NE(driver, nullptr);
        const FontFileEntry* entry = driver->findEntry(area->resolveFont(c.font), 0);
        ASSERT_NE(entry, nullptr) << c.font;
        // The style name comes from the opened font itself, so a right file name with the wrong
        // font behind it still fails.
        EXPECT_EQ(std::string(entry->face->style_name), c.style) << c.font;
        EXPECT_EQ(entry->path, kFonts + "/" + area->resolveFont(c.font)) << c.font;
        face->release();
    }
}

TEST_F(RealFontTest, MissingFontFallsBackToTheDefaultFont) {
    Text missing = text("Hello", "no-such-font.ttf", 10);
    Text arial = text("Hello", "arial.ttf", 10);
    // Without this check, two empty layouts of width 0 would pass the comparison below.
    EXPECT_GT(arial->getWidth(), 0);
    EXPECT_EQ(missing->getWidth(), arial->getWidth());
    char report[2048];
    // Layout falls back silently, but testFont answers for the named file and so returns false
    // here.
    EXPECT_FALSE(testFont("no-such-font.ttf", 0, 10, 10, 0, report, sizeof report));
    EXPECT_NE(std::string(report).find("Searching for " + kFonts + "/no-such-font.ttf - "), std::string::npos) << report;
    EXPECT_TRUE(testFont("arial.ttf", 0, 10, 10, 0, report, sizeof report));
    EXPECT_NE(std::string(report).find("Successfully opened " + kFonts + "/arial.ttf\n"), std::string::npos) << report;
}

// Coverage values a glyph uses: true when only 0 and 255.
bool isMonochrome(const FontGlyph& g) {
    // A glyph without coverage counts as monochrome, so the smoothed cases below also prove that
    // there is ink.
    for (uint8_t c : g.coverage)
        if (c != 0 && c != 255) return false;
    return true;
}

TEST_F(RealFontTest, GlyphModes) {
    LockGuard hold(&fontLock());
    struct Case {
        const char* spec;
        double size;
        int mode;
        bool mono;
    } cases[] = {
        {"arial.ttf", 10, kGlyphAuto, true},       // small regular text: monochrome
        {"arial.ttf bold", 10, kGlyphAuto, false}, // bold from 8 points: smoothed
        {"arial.ttf", 15, kGlyphAuto, false},
        {"arial.ttf", 10, kGlyphAntiAlias, false},
        {"arial.ttf", 30, kGlyphMono, true},
    };
    // The letter S is all curves, so smoothing must leave partly covered pixels; an upright stem
    // could fall on whole pixels and look monochrome in either mode.
    for (const Case& c : cases) {
        FontFace* face = getFontFace(c.spec, 0, c.size, 0, 0);
        ASSERT_NE(face, nullptr);
        FontGlyph* g = face->getGlyph('S', c.mode);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(isMonochrome(*g), c.mono) << c.spec << " " << c.size;
        g->release();
        face->release();
    }

    FontFace* face = getFontFace("arial.ttf", 0, 12, 0, 0);
    EXPECT_EQ(face->getPixelSize(), 16);
    FontGlyph* mono = face->getGlyph('a', kGlyphMono);
    FontGlyph* smooth = face->getGlyph('a', kGlyphAntiAlias);
    EXPECT_NE(mono, smooth);
    EXPECT_EQ(face->getGlyph(0x4E00, kGlyphAuto), nullptr);  // no CJK in this font
    // Code 0 yields a hollow box: a border one pixel wide at full coverage around an empty inside.
    // Below 3 by 3 there would be no inside to check.
    FontGlyph* box = face->getGlyph(0, kGlyphAntiAlias);
    ASSERT_NE(box, nullptr);
    ASSERT_GE(box->width, 3);
    ASSERT_GE(box->rows, 3);
    for (int i = 0; i < box->rows; ++i)
        for (int j = 0; j < box->width; ++j) {
            bool edge = i == 0 || j == 0 || i == box->rows - 1 || j == box->width - 1;
            EXPECT_EQ(box->coverage[static_cast<size_t>(i) * box->width + j], edge ? 255 : 0);
        }
    // Synthetic styles widen the ink: bold by one column, italic by the slant.
    FontFace* bold = getFontFace("arial.ttf bold", 0, 12, 0, 0);
    FontFace* italic = getFontFace("arial.ttf italic", 0, 12, 0, 0);
    FontGlyph* b = bold->getGlyph('l', kGlyphMono);
    FontGlyph* i = italic->getGlyph('l', kGlyphMono);
    FontGlyph* p = face->getGlyph('l', kGlyphMono);
    EXPECT_EQ(b->width, p->width + 1);
    // The top row moves furthest and sets the extra width: a top of 11 gives (11 + 2) / 4 = 3 more
    // columns.
    EXPECT_EQ(i->width, p->width + (p->top + 2) / 4);  // a glyph on the baseline: B = 0
    // Each getGlyph and getFontFace result is released once, glyphs before the faces they came
    // from.
    for (FontGlyph* g : {mono, smooth, box, b, i, p}) g->release();
    for (FontFace* f : {face, bold, italic}) f->release();
}

}  // namespace
}  // namespace pv

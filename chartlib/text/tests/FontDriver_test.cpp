// The font driver over real font files in temporary folders, with an
// injected clock: the file cache, its remembered failures and expiry, the
// fallback to the default font, bad font files and the font test report.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "chartlib/text/LibTTFFontDriver.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

const fs::path kFontDir = fs::path(PV_BINARY_DIR) / "chartlib" / "fonts";

class FontDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pv_fonts_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
        fs::copy_file(kFontDir / "arial.ttf", dir / "b" / "arial.ttf");
    }
    void TearDown() override { fs::remove_all(dir); }
    // Search path: folder a, then folder b (which holds the default font).
    std::unique_ptr<LibTTFFontDriver> makeDriver() {
        return std::make_unique<LibTTFFontDriver>(
            "", (dir / "a").string() + ";" + (dir / "b").string() + "/", [this] { return now; },
            [](const char*) -> const char* { return nullptr; });
    }
    std::string family(FontFace* face) { return face ? face->getFamilyName() : "(none)"; }

    fs::path dir;
    int32_t now = 1000;
};

TEST_F(FontDriverTest, MissingFontsFallBackAndAreRememberedForTenSeconds) {
    auto driver = makeDriver();
    FontFace* face = driver->getSizedFontFace("late.ttf", 0, 10, 0, 0);
    EXPECT_EQ(family(face), "Liberation Sans");  // the default font
    face->release();
    int searches = driver->searchCount();

    fs::copy_file(kFontDir / "cour.ttf", dir / "a" / "late.ttf");
    now += 9;
    face = driver->getSizedFontFace("late.ttf", 0, 10, 0, 0);
    EXPECT_EQ(family(face), "Liberation Sans");
    EXPECT_EQ(driver->searchCount(), searches) << "a remembered failure touches no folder";
    face->release();

    now += 1;
    face = driver->getSizedFontFace("late.ttf", 0, 10, 0, 0);
    EXPECT_EQ(family(face), "Liberation Mono");
    EXPECT_EQ(driver->findEntry("late.ttf", 0)->path, (dir / "a" / "late.ttf").string());
    face->release();
    // Cache keys ignore case (file names on disk do not): the opened entry serves.
    searches = driver->searchCount();
    face = driver->getSizedFontFace("LATE.TTF", 0, 10, 0, 0);
    EXPECT_EQ(family(face), "Liberation Mono");
    EXPECT_EQ(driver->searchCount(), searches);
    face->release();
}

TEST_F(FontDriverTest, IdleFacesAndGlyphsGoAfterSixtySeconds) {
    auto driver = makeDriver();
    FontFace* face = driver->getSizedFontFace("arial.ttf", 0, 12, 0, 0);
    FontGlyph* glyph = face->getGlyph('A', 1);
    ASSERT_NE(glyph, nullptr);
    glyph->release();
    face->release();
    FontFace* held = driver->getSizedFontFace("arial.ttf bold", 0, 12, 0, 0);
    FontGlyph* heldGlyph = held->getGlyph('B', 1);
    held->release();  // the face has no reference left, but its glyph does
    EXPECT_EQ(driver->cachedGlyphCount(), 2u);
    int searches = driver->searchCount();

    char buffer[256];
    now += 50;  // housekeeping runs at most every 10 seconds
    driver->isFontAvailable(buffer, buffer + sizeof buffer, "arial.ttf", 0, 0, 0, 0);
    EXPECT_EQ(driver->cachedGlyphCount(), 2u);
    now += 9;
    driver->isFontAvailable(buffer, buffer + sizeof buffer, "arial.ttf", 0, 0, 0, 0);
    EXPECT_EQ(driver->cachedGlyphCount(), 2u);
    now += 1;  // 60 seconds idle, 10 since the last pass
    driver->isFontAvailable(buffer, buffer + sizeof buffer, "arial.ttf", 0, 0, 0, 0);
    EXPECT_EQ(driver->cachedGlyphCount(), 1u) << "the referenced glyph stays";
    const FontFileEntry* entry = driver->findEntry("arial.ttf", 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->sizedFaces.size(), 1u) << "the face with a cached glyph stays";
    EXPECT_NE(entry->face, nullptr);

    heldGlyph->release();
    now += 60;
    driver->isFontAvailable(buffer, buffer + sizeof buffer, "arial.ttf", 0, 0, 0, 0);
    EXPECT_EQ(entry->sizedFaces.size(), 0u);
    EXPECT_EQ(entry->face, nullptr) << "a file without faces is closed";
    EXPECT_FALSE(entry->path.empty()) << "... but stays known by its path";

    face = driver->getSizedFontFace("arial.ttf", 0, 12, 0, 0);
    EXPECT_EQ(family(face), "Liberation Sans");
    EXPECT_EQ(driver->searchCount(), searches) << "reopened without a search";
    face->release();
}

TEST_F(FontDriverTest, AFileThatDisappearsIsSearchedAgain) {
    fs::copy_file(kFontDir / "times.ttf", dir / "a" / "gone.ttf");
    auto driver = makeDriver();
    FontFace* face = driver->getSizedFontFace("gone.ttf", 0, 10, 0, 0);
    EXPECT_EQ(family(face), "Liberation Serif");
    face->release();
    now += 120;
    char buffer[64];
    driver->isFontAvailable(buffer, buffer + sizeof buffer, "x", 0, 0, 0, 0);  // housekeeping closes it
    fs::remove(dir / "a" / "gone.ttf");
    face = driver->getSizedFontFace("gone.ttf", 0, 10, 0, 0);
    EXPECT_EQ(family(face), "Liberation Sans");
    face->release();
}

TEST_F(FontDriverTest, BadFontFilesBehaveLikeMissingFonts) {
    { std::ofstream(dir / "a" / "empty.ttf"); }
    { std::ofstream(dir / "a" / "text.ttf") << "not a font at all\n"; }
    {
        std::ofstream cut(dir / "a" / "cut.ttf", std::ios::binary);
        std::ifstream whole(kFontDir / "arial.ttf", std::ios::binary);
        std::string head(2000, '\0');
        whole.read(head.data(), 2000);
        cut.write(head.data(), 2000);
    }
    fs::create_directories(dir / "a" / "folder.ttf");
    auto driver = makeDriver();
    for (const char* name : {"empty.ttf", "text.ttf", "cut.ttf", "folder.ttf"}) {
        FontFace* face = driver->getSizedFontFace(name, 0, 10, 0, 0);
        EXPECT_EQ(family(face), "Liberation Sans") << name;
        if (face) {
            FontGlyph* glyph = face->getGlyph('x', 2);
            EXPECT_NE(glyph, nullptr);
            if (glyph) glyph->release();
            face->release();
        }
    }
    char buffer[2048];
    EXPECT_FALSE(driver->isFontAvailable(buffer, buffer + sizeof buffer, "text.ttf", 0, 0, 0, 0));
    EXPECT_NE(std::string(buffer).find("Error loading " + (dir / "a" / "text.ttf").string() + " [FT err code = "),
              std::string::npos)
        << buffer;
}

TEST_F(FontDriverTest, NegativeFaceIndexFallsBackToTheDefaultFont) {
    fs::copy_file(kFontDir / "cour.ttf", dir / "a" / "cour.ttf");
    auto driver = makeDriver();
    for (const char* spec : {"cour.ttf", "cour.ttf|-1"}) {
        FontFace* face = driver->getSizedFontFace(spec, -1, 10, 0, 0);
        ASSERT_NE(face, nullptr) << spec;
        EXPECT_EQ(family(face), "Liberation Sans") << spec;
        EXPECT_GT(face->getPixelSize(), 0) << spec;
        face->release();
    }
}

TEST_F(FontDriverTest, FontTestReportsEveryAttempt) {
    auto driver = std::make_unique<LibTTFFontDriver>(
        "/nonexistent/lib", "/nonexistent/p1;/nonexistent/p2/;%PATH%", [this] { return now; },
        [](const char* name) -> const char* { return std::string(name) == "FONTPATH" ? "/nonexistent/f" : nullptr; });
    char buffer[2048];
    EXPECT_FALSE(driver->isFontAvailable(buffer, buffer + sizeof buffer, "nosuch.ttf", 0, 0, 0, 0));
    EXPECT_EQ(std::string(buffer),
              "Searching for /nonexistent/p1/nosuch.ttf - No such file or directory [err code = 2]\n"
              "Searching for /nonexistent/p2/nosuch.ttf - No such file or directory [err code = 2]\n"
              "Searching for /nonexistent/f/nosuch.ttf - No such file or directory [err code = 2]\n"
              "Searching for nosuch.ttf - No such file or directory [err code = 2]\n"
              "Searching for /nonexistent/lib/nosuch.ttf - No such file or directory [err code = 2]\n");

    char small[40];
    std::memset(small, 'x', sizeof small);
    driver->isFontAvailable(small, small + sizeof small, "nosuch.ttf", 0, 0, 0, 0);
    EXPECT_EQ(std::string(small), std::string("Searching for /nonexistent/p1/nosuch.tt"));  // 39 characters and the NUL

    std::string path = (kFontDir / "arial.ttf").string();
    EXPECT_TRUE(driver->isFontAvailable(buffer, buffer + sizeof buffer, ("  " + path).c_str(), 0, 0, 0, 0));
    EXPECT_EQ(std::string(buffer), "Successfully opened " + path + "\n");
    EXPECT_EQ(driver->entryCount(), 0u) << "a font test leaves the cache alone";
}

TEST_F(FontDriverTest, StyleAndSizeShareTheFileButNotTheFace) {
    auto driver = makeDriver();
    FontFace* plain = driver->getSizedFontFace("arial.ttf", 0, 10, 0, 0);
    FontFace* bold = driver->getSizedFontFace("Arial.TTF bold", 0, 10, 0, 0);
    FontFace* near = driver->getSizedFontFace("arial.ttf", 0, 10.01, 0, 0);  // same twentieth of a point
    EXPECT_NE(plain, bold);
    EXPECT_EQ(plain, near);
    EXPECT_EQ(driver->entryCount(), 1u);
    EXPECT_TRUE(bold->isBold());
    EXPECT_FALSE(plain->isBold());
    for (FontFace* f : {plain, bold, near}) f->release();
}

// Glyphs are also bounded in bytes: over the limit the least recently used
// idle glyph goes first; held glyphs never go, and a glyph that does not fit
// beside them is refused; idle faces go when glyphs alone make no room.
TEST_F(FontDriverTest, GlyphCacheKeepsToItsBytesLeastRecentlyUsedFirst) {
    auto driver = makeDriver();
    FontFace* face = driver->getSizedFontFace("arial.ttf", 0, 60, 0, 0);
    const auto renderAndRelease = [&](char c) {
        FontGlyph* g = face->getGlyph(c, kGlyphAntiAlias);
        ASSERT_NE(g, nullptr) << c;
        g->release();
    };
    renderAndRelease('A');
    const size_t perGlyph = driver->cachedGlyphBytes();  // one glyph of some 80 x 80 pixels
    ASSERT_GT(perGlyph, 6000u);
    // Room for three and a half such glyphs beside the face record.
    driver->ledger().setLimit(driver->ledger().bytes() + 2 * perGlyph + perGlyph / 2);
    for (char c : {'B', 'C'}) renderAndRelease(c);
    renderAndRelease('A');  // A is now the most recently used
    const uint64_t renders = driver->glyphRenders();
    renderAndRelease('D');  // over the limit: B, the oldest, goes
    renderAndRelease('E');  // then C
    EXPECT_LE(driver->ledger().bytes(), driver->ledger().limit());
    EXPECT_EQ(driver->cachedGlyphCount(), 3u);
    renderAndRelease('A');
    EXPECT_EQ(driver->glyphRenders(), renders + 2) << "A stayed cached";
    renderAndRelease('B');
    EXPECT_EQ(driver->glyphRenders(), renders + 3) << "B had gone";

    // Held glyphs fill the cache: the next one is refused, the process goes on.
    std::vector<FontGlyph*> held;
    for (char c : {'W', 'M', 'Q', 'G', 'O'})
        if (FontGlyph* g = face->getGlyph(c, kGlyphAntiAlias)) held.push_back(g);
    EXPECT_GE(held.size(), 2u);
    EXPECT_LT(held.size(), 5u) << "some glyph must have been refused";
    EXPECT_LE(driver->ledger().bytes(), driver->ledger().limit());
    for (FontGlyph* g : held) g->release();
    renderAndRelease('Z');  // released glyphs make room again

    // Faces count too; idle ones go when glyphs alone make no room.
    face->release();
    driver->ledger().setLimit(driver->ledger().bytes() + 40 * sizeof(LibTTFSizedFontFace));
    for (int i = 0; i < 200; ++i) {
        FontFace* f = driver->getSizedFontFace("arial.ttf", 0, 5 + i * 0.25, 0, 0);
        ASSERT_NE(f, nullptr) << i;
        f->release();
    }
    EXPECT_LE(driver->ledger().bytes(), driver->ledger().limit());
}

// The face asked for last is found again quickly, but never after it went:
// dropped by housekeeping, or by the cache making room for a glyph.
TEST_F(FontDriverTest, TheLastFaceIsNotHandedOutAfterItWent) {
    auto driver = makeDriver();
    FontFace* face = driver->getSizedFontFace("arial.ttf", 0, 12, 0, 0);
    EXPECT_EQ(driver->getSizedFontFace("arial.ttf", 0, 12, 0, 0), face);
    face->release();
    face->release();
    now += 120;
    char buffer[64];
    driver->isFontAvailable(buffer, buffer + sizeof buffer, "x", 0, 0, 0, 0);  // housekeeping drops it
    ASSERT_EQ(driver->findEntry("arial.ttf", 0)->sizedFaces.size(), 0u);
    face = driver->getSizedFontFace("arial.ttf", 0, 12, 0, 0);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(family(face), "Liberation Sans");
    EXPECT_EQ(driver->findEntry("arial.ttf", 0)->sizedFaces.size(), 1u);

    // A held face renders into a full cache: the idle face asked for last
    // goes to make room.
    FontFace* idle = driver->getSizedFontFace("arial.ttf", 0, 30, 0, 0);
    idle->release();
    driver->ledger().setLimit(driver->ledger().bytes());
    FontGlyph* glyph = face->getGlyph('A', kGlyphAntiAlias);
    if (glyph) glyph->release();
    ASSERT_EQ(driver->findEntry("arial.ttf", 0)->sizedFaces.size(), 1u);
    driver->ledger().setLimit(kGlyphCacheBytes);
    idle = driver->getSizedFontFace("arial.ttf", 0, 30, 0, 0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getPixelSize(), pointsToPixels(30));
    EXPECT_EQ(driver->findEntry("arial.ttf", 0)->sizedFaces.size(), 2u);
    idle->release();
    face->release();
}

}  // namespace
}  // namespace pv

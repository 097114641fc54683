/*
 * Tests how a drawing surface turns names into resources: font names into files through its font
 * table, file names into open files through its search path, and image keys or numbers into
 * surfaces. Each test builds its own 1 x 1 surface, so tables, path and cache start fresh and no
 * test depends on another.
 */
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace pv {
namespace {

using test::newSurface;
using test::SurfacePtr;

TEST(DrawAreaResources, ResolveFontOnAFreshSurface) {
    SurfacePtr s = newSurface(1, 1, 0);
    // "font" plus a number, blanks allowed between, indexes a table that starts with normal, bold,
    // italic and boldItalic, so "font 1" gives arialbd.ttf. Numbers outside the table, such as 9
    // or -1, fall back to entry 0. Names match by exact case, so "Bold" passes through unchanged
    // as a file name.
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"", "arial.ttf"},         {"normal", "arial.ttf"},      {"bold", "arialbd.ttf"},
        {"italic", "ariali.ttf"},  {"boldItalic", "arialbi.ttf"}, {"font3", "arialbi.ttf"},
        {"font2", "ariali.ttf"},   {"font9", "arial.ttf"},        {"font0", "arial.ttf"},
        {"font -1", "arial.ttf"},  {"fontx", "fontx"},            {"times.ttf", "times.ttf"},
        {"Bold", "Bold"},          {"courier", "courier"},        {"font 1", "arialbd.ttf"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(s->resolveFont(c.name), c.file) << c.name;
    EXPECT_STREQ(s->resolveFont(nullptr), "arial.ttf");
}

TEST(DrawAreaResources, DefaultFontsAndTableEntries) {
    SurfacePtr s = newSurface(1, 1, 0);
    s->setDefaultFonts(nullptr, "", "timesi.ttf", nullptr);
    EXPECT_EQ(s->fontTable(), (std::vector<std::string>{"arial.ttf", "arialbd.ttf", "timesi.ttf", "arialbi.ttf"}));
    // Indices 256 and -1 are ignored, so the table neither grows nor changes.
    s->setFontTable(256, "x.ttf");
    s->setFontTable(-1, "x.ttf");
    EXPECT_EQ(s->fontTable().size(), 4u);
    EXPECT_STREQ(s->resolveFont("font12"), "arial.ttf");
    // Writing past the end grows the table to index + 1 entries, here 11.
    s->setFontTable(10, "cour.ttf");
    ASSERT_EQ(s->fontTable().size(), 11u);
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(s->fontTable()[size_t(i)], "");
    EXPECT_STREQ(s->resolveFont("font10"), "cour.ttf");
    // Entry 12 now exists, so font12 no longer falls back to entry 0 as it did above.
    s->setFontTable(12, nullptr);
    EXPECT_STREQ(s->resolveFont("font12"), "");
    // Style entries that are table references are followed, "normal" too.
    s->setDefaultFonts("font10", "font10", nullptr, nullptr);
    // Entry 0 now reads "font10", so the lookup goes on to entry 10.
    EXPECT_STREQ(s->resolveFont("normal"), "cour.ttf");
    EXPECT_STREQ(s->resolveFont("bold"), "cour.ttf");
}

TEST(DrawAreaResources, OpenFileWalksTheSearchPath) {
    test::ScratchDir dir;
    std::string first = dir.file("first"), second = dir.file("second");
    ASSERT_TRUE(test::run("mkdir '" + first + "' '" + second + "'"));
    test::writeFile(second + "/image.gif", {'2'});
    test::writeFile(dir.file("image.gif"), {'0'});

    SurfacePtr s = newSurface(1, 1, 0);
    EXPECT_EQ(s->getSearchPath(), nullptr);
    s->setSearchPath("");
    EXPECT_EQ(s->getSearchPath(), nullptr);
    s->setSearchPath((";" + first + ";;" + second + "/").c_str());
    EXPECT_STREQ(s->getSearchPath(), (";" + first + ";;" + second + "/").c_str());

    // Through the interface, as the rest of the library reaches it.
    DrawArea& area = *s;
    // The byte read tells which copy of image.gif was opened, and -1 means that none was. The
    // caller closes the handle.
    auto firstByte = [&](const std::string& name) {
        std::FILE* f = area.openFile(name.c_str(), "rb");
        if (!f)
            return -1;
        int c = std::fgetc(f);
        std::fclose(f);
        return c;
    };
    // The first directory has no image.gif yet, so the search moves on.
    EXPECT_EQ(firstByte(" \timage.gif"), '2');  // second directory, blanks skipped
    test::writeFile(first + "/image.gif", {'1'});
    EXPECT_EQ(firstByte("image.gif"), '1');     // first directory wins
    EXPECT_EQ(firstByte(dir.file("image.gif")), '0');  // absolute: as it is
    EXPECT_EQ(firstByte("missing.gif"), -1);
    EXPECT_EQ(s->openFile("c:image.gif", "rb"), nullptr);  // drive colon: only as it is
}

TEST(DrawAreaResources, CacheAndRegistryOwnTheirSurfaces) {
    SurfacePtr s = newSurface(1, 1, 0);
    DrawArea* a = createDrawArea();
    DrawArea* b = createDrawArea();
    s->cacheImage("logo.png:10,10", a);
    // A second surface under the same key does not replace the first. It still passes to the
    // cache, so only the one refused for its null key is destroyed here.
    s->cacheImage("logo.png:10,10", b);
    DrawArea* refused = createDrawArea();
    s->cacheImage(nullptr, refused);  // not taken
    refused->destroy();
    EXPECT_EQ(s->findCachedImage("logo.png:10,10"), a);
    EXPECT_EQ(s->findCachedImage("LOGO.png:10,10"), nullptr);
    EXPECT_EQ(s->findCachedImage(nullptr), nullptr);

    DrawArea* icon = createDrawArea();
    // Numbers are handed out from 0 in order of registration.
    EXPECT_EQ(s->registerImage(icon), 0);
    EXPECT_EQ(s->getRegisteredImage(1), nullptr);
    EXPECT_EQ(s->registerImage(createDrawArea()), 1);
    EXPECT_NE(s->getRegisteredImage(1), nullptr);
    EXPECT_EQ(s->getRegisteredImage(0), icon);
    EXPECT_EQ(s->getRegisteredImage(-1), nullptr);
}

}  // namespace
}  // namespace pv

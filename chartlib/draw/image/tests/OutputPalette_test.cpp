/*
 * Checks how surface pixels become an indexed picture of at most 256 colours, from the palette
 * builder up to colour reduction and GIF output. Most tests paint a small surface with a known
 * number of colours, copy its cells row by row into the builder, then compare the returned count,
 * palette and indexes. The rest drive the quantizers directly or go through the surface's own
 * calls.
 */
#include "chartlib/draw/image/OctreeQuantizer.h"
#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace pv {
namespace {

using test::newSurface;
using test::SurfacePtr;

// n distinct colours, one a pixel, on a 32-wide surface.
SurfacePtr distinct(int n) {
    // Rounds the rows up: 257 colours take 9 rows. The 31 cells left over stay 0, which is already
    // colour 0, so they add no colour.
    SurfacePtr s = newSurface(32, (n + 31) / 32, 0x00000000);
    for (int i = 0; i < n; ++i)
        s->pixel(i % 32, i / 32, uint32_t(i) << 4);
    return s;
}

int paletteOf(DrawAreaImpl& s, bool force, IndexedImage& out, uint32_t transparent = kNoTransparentColor,
              int dither = kQuantize) {
    // Row-major copy, so pixel (x, y) has index y * width + x. The rows only point into this
    // vector, which must outlive the call below.
    std::vector<uint32_t> cells;
    for (int y = 0; y < s.getHeight(); ++y)
        for (int x = 0; x < s.getWidth(); ++x)
            cells.push_back(s.getPixel(x, y));
    PixelRows rows{cells.data(), s.getWidth(), s.getHeight()};
    return buildOutputPalette(rows, {force ? kForcePalette : kTryPalette, dither, transparent}, force, out);
}

TEST(OutputPalette, ExactUpTo256ColoursThenQuantizedOnlyWhenForced) {
    IndexedImage out;
    SurfacePtr s256 = distinct(256);
    EXPECT_EQ(paletteOf(*s256, false, out), 256);
    EXPECT_EQ(out.transparentIndex, -1);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(out.palette[out.indexes[size_t(i)]], s256->getPixel(i % 32, i / 32));

    SurfacePtr s257 = distinct(257);
    // One colour too many without force gives 0, the sign that no exact palette fits.
    EXPECT_EQ(paletteOf(*s257, false, out), 0);
    int n = paletteOf(*s257, true, out);
    EXPECT_GT(n, 1);
    EXPECT_LE(n, 256);
}

TEST(OutputPalette, TransparentColourTakesIndexZero) {
    IndexedImage out;
    SurfacePtr s = distinct(256);
    // 256 other colours plus the transparent one: the exact attempt fails.
    int n = paletteOf(*s, false, out, 0x00FEFEFE);
    // This bound also admits 0, the result of a failed exact attempt; the transparent entry must
    // be in place even then.
    EXPECT_LE(n, 256);
    EXPECT_EQ(out.transparentIndex, 0);
    EXPECT_EQ(out.palette[0], 0x00FEFEFEu);

    SurfacePtr few = distinct(5);
    // Replaces 0x30, leaving 0, 0x10, 0x20 and 0x40; the unpainted cells repeat 0.
    few->pixel(3, 0, 0x00FEFEFE);
    EXPECT_EQ(paletteOf(*few, false, out, 0x00FEFEFE), 5);  // 4 colours + transparent at 0
    EXPECT_EQ(out.transparentIndex, 0);
    EXPECT_EQ(out.indexes[3], 0);
}

TEST(OutputPalette, DitheredQuantizationUsesTheWebPalette) {
    IndexedImage out;
    SurfacePtr s = distinct(300);
    for (int dither : {kOrderedDither, kErrorDiffusion}) {
        EXPECT_EQ(paletteOf(*s, true, out, kNoTransparentColor, dither), 216);
        // White is already one of the 216 web colours, yet as the transparent colour it gets an
        // entry of its own after them.
        EXPECT_EQ(paletteOf(*s, true, out, 0x00FFFFFF, dither), 217);
        EXPECT_EQ(out.transparentIndex, 216);
        for (int i = 0; i < 216; ++i) {
            uint32_t c = out.palette[i];
            // Web channels are multiples of 51, from 0 to 255, so all three remainders must be 0.
            EXPECT_EQ(((c >> 16) & 0xFF) % 51 + ((c >> 8) & 0xFF) % 51 + (c & 0xFF) % 51, 0u);
        }
    }
    WebQuantizer web;
    int r = 26, g = 25, b = 255;
    // 26 rounds up to level 1 and 25 down to level 0, giving 36 + 0 + 5 = 41. The call also writes
    // the chosen levels back into its arguments.
    EXPECT_EQ(web.nearestIndex(r, g, b), 36 * 1 + 0 + 5);
    EXPECT_EQ(r, 51);
    EXPECT_EQ(g, 0);
}

TEST(OutputPalette, OctreeKeepsTheCapEvenForColoursSeenOnce) {
    // Three colours seen once each in different branches never list a
    // reducible node; the tree must still come down to the cap.
    OctreeQuantizer octree;
    octree.initialize(2, 0);
    for (uint32_t c : {0x000000u, 0xFF0000u, 0x00FF00u})
        octree.addColor(c);
    int n = 0;
    octree.getPalette(n);
    EXPECT_LE(n, 2);
}

TEST(OutputPalette, ReduceColorsHonoursTheClampedCount) {
    struct Case {
        int requested, atMost;
        bool greyscale;
    } cases[] = {{1, 2, false}, {16, 16, false}, {1000, 256, false}, {4, 4, true}};
    for (const Case& c : cases) {
        SurfacePtr s = newSurface(64, 40, 0);
        test::paintChartLike(*s);
        s->resolvePixels();
        int m = s->reduceColors(c.requested, c.greyscale);
        EXPECT_LE(m, c.atMost) << c.requested;
        std::set<uint32_t> colours;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 64; ++x) {
                uint32_t p = s->getPixel(x, y);
                colours.insert(p);
                EXPECT_EQ(p >> 24, 0u);
                if (c.greyscale) {
                    EXPECT_TRUE(((p >> 16) & 0xFF) == (p & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF));
                }
            }
        // The returned count must cover every colour left on the surface.
        EXPECT_LE(int(colours.size()), m) << c.requested;
    }
}

TEST(OutputPalette, TransparentColourIsResolvedWhenSet) {
    SurfacePtr s = newSurface(2, 1, 0x00FFFFFF);
    uint32_t red = 0x00FF0000;
    s->setPaletteColors(1, &red, 0);
    s->setTransparentColor(kPalette + 0);
    uint32_t blue = 0x000000FF;
    // Changing the entry afterwards must not move the transparent colour: looked up late it would
    // be blue, and byte 13 would be 0. The palette starts there, after the 6-byte signature and
    // the 7-byte screen descriptor.
    s->setPaletteColors(1, &blue, 0);
    s->pixel(0, 0, 0x00FF0000);
    MemBlock gif = s->outGIFMem();
    ASSERT_GT(gif.length, 6);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gif.data), 6), "GIF89a");
    EXPECT_EQ(gif.data[13], 0xFF);  // entry 0 is the transparent red
    EXPECT_EQ(gif.data[14], 0x00);
}

}  // namespace
}  // namespace pv

/*
 * Checks the GIF encoder and decoder against the byte layout of the format and against each other.
 * Surfaces painted with one colour a row are written to memory, header and extension bytes are
 * checked at computed offsets, and the decoded pixels are compared with the cells. One test feeds
 * the encoder a run long enough to fill its code table and recounts the codes with a separate
 * walk. For the reader, files are assembled field by field, so that interlacing, transparency and
 * damage can be chosen; damaged ones must fail and leave the target surface as it was.
 */
#include "chartlib/draw/image/GifReader.h"
#include "chartlib/draw/image/GifWriter.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pv {
namespace {

using test::newSurface;
using test::SurfacePtr;

std::vector<uint8_t> gifOf(DrawAreaImpl& s) {
    // The bytes are copied out because the block points into the surface's own output buffer,
    // which a later output may overwrite.
    MemBlock block = s.outGIFMem();
    return {block.data, block.data + block.length};
}

uint32_t rowColour(int y) {
    // Red is y itself, so rows 0 to 255 all differ; row 3 gives 0x03FC15. A larger y would spill
    // into the top byte.
    return uint32_t(y) << 16 | uint32_t(255 - y) << 8 | uint32_t(y * 7 & 0xFF);
}

// A surface of n colours in one row each.
SurfacePtr coloured(int n, int width = 4) {
    SurfacePtr s = newSurface(width, n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < width; ++x)
            s->pixel(x, y, rowColour(y));
    return s;
}

bool decode(const std::vector<uint8_t>& bytes, int& w, int& h, std::vector<uint32_t>& pixels) {
    // fmemopen takes a non-const buffer, hence the cast; mode "rb" only reads it. The vector must
    // outlive the stream, which is closed before returning.
    std::FILE* f = fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "rb");
    bool ok = decodeGifFile(f, 1, w, h, pixels);
    std::fclose(f);
    return ok;
}

TEST(GifWriter, ColourTableSizeFollowsTheColourCount) {
    // The table grows to the next power of two, with at least 2 entries, while the LZW minimum
    // code size stays at 2 or more. Five colours need 3 bits: 8 entries and code size 3.
    struct Case {
        int colours, tableSize, minCodeSize;
    } cases[] = {{1, 2, 2}, {2, 2, 2}, {3, 4, 2}, {4, 4, 2}, {5, 8, 3}, {17, 32, 5}, {256, 256, 8}};
    for (const Case& c : cases) {
        SurfacePtr s = coloured(c.colours);
        std::vector<uint8_t> gif = gifOf(*s);
        ASSERT_GT(gif.size(), 13u);
        EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF87a");
        int bits = (gif[10] & 7) + 1;
        EXPECT_EQ(1 << bits, c.tableSize) << c.colours;
        // The upper half of the flag byte holds the table-present bit and the colour resolution
        // less one: 5 colours give bits = 3 and the value 0xA.
        EXPECT_EQ(gif[10] >> 4, 0x8 | (bits - 1)) << c.colours;
        // A 6-byte signature and a 7-byte screen descriptor precede the table, which takes 3 bytes
        // an entry: 8 entries put the image descriptor at 37. It is 10 bytes long, so the code
        // size byte follows it directly.
        size_t descriptor = 13 + 3 * size_t(c.tableSize);
        ASSERT_EQ(gif[descriptor], 0x2C);  // no extension without transparency
        EXPECT_EQ(gif[descriptor + 10], c.minCodeSize) << c.colours;
        int w, h;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(decode(gif, w, h, pixels));
        for (int y = 0; y < c.colours; ++y)
            EXPECT_EQ(pixels[size_t(y) * 4], rowColour(y));
    }
}

TEST(GifWriter, TransparencyMakesGif89aWithAControlExtension) {
    SurfacePtr s = coloured(3);
    s->setTransparentColor(rowColour(1));
    std::vector<uint8_t> gif = gifOf(*s);
    EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
    // The transparent colour sits in row 1, yet index 0 is expected: here the writer gives it the
    // first table entry. Three colours fill a 4-entry table, so the extension starts at 13 + 12 =
    // 25.
    const uint8_t control[] = {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(&gif[13 + 3 * 4], control, 8), 0);  // transparent index 0
    int w, h;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(decode(gif, w, h, pixels));
    EXPECT_EQ(pixels[0], rowColour(0));
    EXPECT_EQ(pixels[4], 0xFF000000u);
    EXPECT_EQ(pixels[8], rowColour(2));
}

TEST(GifWriter, WebPaletteWithTransparencyFillsA256Table) {
    // Every cell has its own red and green pair, so the surface holds 600 colours, too many for an
    // exact palette.
    SurfacePtr s = newSurface(30, 20, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            s->pixel(x, y, uint32_t(x * 8) << 16 | uint32_t(y * 12) << 8 | uint32_t(x * y));
    s->setDitherMethod(kOrderedDither);
    // No cell is white, as red stops at 29 * 8 = 232; the transparent entry is still expected in
    // the table.
    s->setTransparentColor(0x00FFFFFF);
    std::vector<uint8_t> gif = gifOf(*s);
    EXPECT_EQ(gif[10] & 7, 7);             // 2^8 entries for 217 colours
    EXPECT_EQ(gif[13 + 3 * 256 + 6], 216);  // transparent index after the web colours
}

TEST(GifWriter, InterlacesOnlyAboveEightRows) {
    // The two heights lie on either side of the limit, with the interlace flag requested for both.
    for (int height : {8, 9}) {
        SurfacePtr s = coloured(2, 100);
        s->setSize(100, height, 0x00FF0000);
        s->setInterlace(true);
        std::vector<uint8_t> gif = gifOf(*s);
        // The table length is read from the flag byte, as 2 << n entries, so the offset holds for
        // whatever number of colours the writer finds.
        size_t descriptor = 13 + 3 * (size_t(2) << (gif[10] & 7));
        ASSERT_EQ(gif[descriptor], 0x2C);
        EXPECT_EQ(gif[descriptor + 9], height > 8 ? 0x40 : 0x00) << height;
        int w, h;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(decode(gif, w, h, pixels));
        for (int y = 0; y < height; ++y)
            EXPECT_EQ(pixels[size_t(y) * 100 + 5], s->getPixel(5, y));
    }
}

// Walks an LZW code stream the way a decoder counts codes; returns the
// value of the next free code at each clear code after the first.
std::vector<int> clearCodePositions(const std::vector<uint8_t>& data, int minCodeSize) {
    std::vector<int> positions;
    // The clear code is followed by the end code, so the first free code is clear + 2. For code
    // size 2 that means clear 4, end 5, first free 6, read 3 bits at a time.
    int width = minCodeSize + 1, clear = 1 << minCodeSize, next = clear + 2;
    bool first = true;
    size_t bit = 0, total = data.size() * 8;
    while (bit + size_t(width) <= total) {
        int code = 0;
        // GIF packs codes from the lowest bit up, and a code may straddle bytes.
        for (int i = 0; i < width; ++i, ++bit)
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        if (code == clear + 1)
            break;
        if (code == clear) {
            // A clear code with an empty table, like the one that opens the stream, is not
            // recorded.
            if (next != clear + 2)
                positions.push_back(next);
            width = minCodeSize + 1;
            next = clear + 2;
            first = true;
            continue;
        }
        // The first code after a clear has no predecessor and adds no entry. The width grows as
        // soon as next no longer fits: at 8 it goes from 3 to 4 bits, and it stays at 12 from
        // there on.
        if (!first && next < 4096) {
            ++next;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        first = false;
    }
    return positions;
}

TEST(GifWriter, LongRunGrowsTo12BitsThenClears) {
    // A run of one colour adds one code per string: about 8.4 million pixels
    // assign codes up to 4095.
    const int width = 4096, height = 2100;
    // Strings of 1, 2, 3 and so on pixels need about 8.4 million pixels to fill the table; 4096 *
    // 2100 = 8,601,600 is just enough.
    std::vector<uint8_t> indexes(size_t(width) * height, 1);
    ::qtz::ostrstream stream;
    uint32_t palette[2] = {0x000000, 0xFFFFFF};
    writeGif(stream, indexes.data(), width, height, palette, 2, false, 0, -1);
    std::vector<uint8_t> gif(stream.data(), stream.data() + stream.size());

    // Sub-blocks of 254 bytes except the last; collect the code stream.
    size_t pos = 13 + 6 + 10 + 1;
    std::vector<uint8_t> codes;
    std::vector<int> sizes;
    // Each sub-block is a length byte and that many data bytes; a zero length ends the image data,
    // and the trailer comes right after it.
    while (gif[pos] != 0) {
        sizes.push_back(gif[pos]);
        codes.insert(codes.end(), gif.begin() + long(pos) + 1, gif.begin() + long(pos) + 1 + gif[pos]);
        pos += 1 + gif[pos];
    }
    ASSERT_GT(sizes.size(), 2u);
    for (size_t i = 0; i + 1 < sizes.size(); ++i)
        ASSERT_EQ(sizes[i], 254) << i;
    EXPECT_LE(sizes.back(), 254);
    EXPECT_EQ(gif[pos + 1], ';');
    std::vector<int> clears = clearCodePositions(codes, 2);
    ASSERT_FALSE(clears.empty());
    // The table must be completely full, not merely near its end, when the encoder clears it.
    EXPECT_EQ(clears[0], 4096);

    int w, h;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(decode(gif, w, h, pixels));
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0x00FFFFFFu), long(pixels.size()));
}

// A GIF made by hand: colour table of n entries, optional transparency,
// image data in the order given.
std::vector<uint8_t> handMadeGif(int width, int height, int tableBits, const std::vector<uint8_t>& indexes,
                                 bool interlaced, int transparentIndex) {
    ::qtz::ostrstream s;
    s.writeText(transparentIndex >= 0 ? "GIF89a" : "GIF87a");
    uint8_t screen[7] = {uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8),
                         uint8_t(0x80 | (tableBits - 1)), 0, 0};
    s.write(screen, 7);
    for (int i = 0; i < (1 << tableBits); ++i) {
        s.put(i * 10);
        s.put(i * 20);
        s.put(i * 30);
    }
    if (transparentIndex >= 0) {
        uint8_t control[8] = {0x21, 0xF9, 4, 1, 0, 0, uint8_t(transparentIndex), 0};
        s.write(control, 8);
    }
    uint8_t descriptor[10] = {0x2C, 0, 0, 0, 0, uint8_t(width), uint8_t(width >> 8), uint8_t(height),
                              uint8_t(height >> 8), uint8_t(interlaced ? 0x40 : 0)};
    s.write(descriptor, 10);
    // Even a two-entry table gets code size 2, so indexes 2 and 3 can be encoded without having a
    // table entry. The bad-file test relies on that.
    int minCodeSize = std::max(tableBits, 2);
    s.put(minCodeSize);
    gifLzwEncode(minCodeSize + 1, s, indexes.data(), long(indexes.size()));
    s.put(0);
    s.put(';');
    return {s.data(), s.data() + s.size()};
}

uint32_t handMadeColour(int i) {
    // Matches the table entries for i up to 8; from 9 on, i * 30 passes 255 and no longer fits a
    // byte.
    return uint32_t(i * 10) << 16 | uint32_t(i * 20) << 8 | uint32_t(i * 30);
}

TEST(GifReader, InterlacedRowsArriveInPassOrder) {
    // The data holds rows 0, 2, 1 of a one-pixel-wide image of height 3.
    std::vector<uint8_t> gif = handMadeGif(1, 3, 2, {1, 3, 2}, true, -1);
    // At height 3 the passes from row 0 in steps of 8, row 4 in steps of 8, row 2 in steps of 4
    // and row 1 in steps of 2 give rows 0, none, 2 and 1. The empty pass must be skipped.
    int w, h;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(decode(gif, w, h, pixels));
    EXPECT_EQ(pixels, (std::vector<uint32_t>{handMadeColour(1), handMadeColour(2), handMadeColour(3)}));
}

TEST(GifReader, TransparentIndexBecomesTransparentCell) {
    std::vector<uint8_t> indexes = {5, 1, 5, 2, 0, 5, 7, 5};
    std::vector<uint8_t> gif = handMadeGif(4, 2, 3, indexes, false, 5);
    int w, h;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(decode(gif, w, h, pixels));
    for (size_t i = 0; i < pixels.size(); ++i)
        EXPECT_EQ(pixels[i], indexes[i] == 5 ? 0xFF000000u : handMadeColour(indexes[i])) << i;
}

// Bad files: the load fails and the surface keeps its size and pixels.
void expectGifLoadFails(const std::vector<uint8_t>& bytes, const char* what) {
    test::ScratchDir dir;
    std::string path = dir.file("bad.gif");
    test::writeFile(path, bytes);
    // The size and colour differ from those of the test images, so a load that changed the surface
    // before failing would show.
    SurfacePtr s = newSurface(3, 2, 0x00ABCDEF);
    EXPECT_FALSE(s->loadGIF(path.c_str())) << what;
    EXPECT_EQ(s->getWidth(), 3) << what;
    EXPECT_EQ(s->getHeight(), 2) << what;
    EXPECT_EQ(s->getPixel(2, 1), 0x00ABCDEFu) << what;
}

TEST(GifReader, BadFilesFailAndLeaveTheSurface) {
    std::vector<uint8_t> good = handMadeGif(4, 2, 2, {0, 1, 2, 3, 3, 2, 1, 0}, false, -1);
    const size_t descriptor = 13 + 12;
    const size_t data = descriptor + 10;

    // The longest cut lacks the last data byte, the zero block and the trailer; files missing just
    // the end markers are not tested here.
    for (size_t n = 0; n + 2 < good.size(); ++n)
        expectGifLoadFails(std::vector<uint8_t>(good.begin(), good.begin() + long(n)), "truncated");

    // Writes bytes over a copy of the good file.
    auto patched = [&good](size_t at, std::initializer_list<uint8_t> bytes) {
        std::vector<uint8_t> copy = good;
        for (uint8_t b : bytes)
            copy.at(at++) = b;
        return copy;
    };
    expectGifLoadFails(patched(descriptor + 5, {0, 0}), "zero width");
    expectGifLoadFails(patched(descriptor + 5, {0xFF, 0xFF, 0xFF, 0xFF}), "65535 x 65535");
    expectGifLoadFails(patched(data, {12}), "code size 12");
    expectGifLoadFails(patched(3, {'9', '0'}), "version 90a");

    // Two table entries (indexes 0 and 1) but index 2 or 3 in the data.
    for (uint8_t index : {2, 3})
        expectGifLoadFails(handMadeGif(2, 1, 1, {1, index}, false, -1),
                        index == 2 ? "index just past the table" : "index past the table");

    // Code 7 right after the clear code, while the next free code is 6.
    std::vector<uint8_t> past = good;
    past[data] = 2;
    past[data + 1] = 1;
    past[data + 2] = 0x3C;  // 3-bit codes: clear (4), then 7
    // The terminator and trailer go right behind the single data byte, and the resize drops what
    // is left of the good file.
    past.insert(past.begin() + long(data) + 3, {0x00, 0x3B});
    past.resize(data + 5);
    expectGifLoadFails(past, "code past the table");

    // No colour table at all.
    expectGifLoadFails(patched(10, {uint8_t(good.at(10) & 0x7F)}), "no colour table");
}

}  // namespace
}  // namespace pv

// BMP bytes to host pictures, compared pixel for pixel with Pillow's decoder
// on hand-made files (and with the 5-5-5 rule's own values for 16 bits,
// which Pillow scales differently); headers that reach past the bytes give
// nil.
#include "chartlib/plugin/HostPictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "chartlib/plugin/ClassRegistry.h"
#include "chartlib/plugin/tests/PluginTestSupport.h"
#include "framework/plugin/PluginHost.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::PluginHost;
using plugintest::Bytes;
using plugintest::pillowRgb;

// Writes the low byte first whatever the machine's byte order. The cast to unsigned makes the
// shift well defined for negative values: -10 becomes F6 FF FF FF. The four bytes must already
// exist in the buffer.
void put32(Bytes& b, size_t at, int32_t v)
{
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * k));
}
void put16(Bytes& b, size_t at, int v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// A BMP with a 40-byte information header, the palette after it and the
// stored rows (bottom row first) padded to 4 bytes.
Bytes makeBmp(int bpp, int width, int height, const std::vector<Bytes>& storedRows, const Bytes& palette = {})
{
    // Rounds a row's bits up to whole 32-bit words: two pixels of 24 bits are 48 bits, (48 + 31) /
    // 32 = 2 words, 8 bytes.
    const size_t stride = (static_cast<size_t>(bpp) * width + 31) / 32 * 4;
    // The palette starts after the 14-byte file header and the 40-byte information header.
    const size_t offset = 54 + palette.size();
    // Starting from zeros matters: row padding and the header fields not set below, compression
    // among them, stay 0.
    Bytes b(offset + stride * storedRows.size(), 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<int32_t>(b.size()));
    put32(b, 10, static_cast<int32_t>(offset));
    put32(b, 14, 40);
    put32(b, 18, width);
    put32(b, 22, height);
    put16(b, 26, 1);
    put16(b, 28, bpp);
    std::copy(palette.begin(), palette.end(), b.begin() + 54);
    // The height in the header is not derived from these rows, so callers must keep both in step.
    // A row may be shorter than the stride but not longer.
    for (size_t r = 0; r < storedRows.size(); ++r)
        std::copy(storedRows[r].begin(), storedRows[r].end(), b.begin() + offset + r * stride);
    return b;
}

// The entries are not grey: the first three bytes differ, so a swap of channels shows in the
// comparison. Entry 1 of 16 is 17, 238, 7. At least two entries are needed, because of the
// division by entries - 1.
Bytes greyPalette(int entries)
{
    Bytes palette;
    for (int i = 0; i < entries; ++i) {
        const auto v = static_cast<unsigned char>(i * 255 / (entries - 1));
        palette.push_back(v);
        palette.push_back(static_cast<unsigned char>(255 - v));
        palette.push_back(static_cast<unsigned char>(i * 7));
        palette.push_back(0);
    }
    return palette;
}

// The picture's pixels as R, G, B bytes; the fourth byte of every pixel must be 0.
Bytes pictureRgb(const HostObject& picture)
{
    for (int32_t y = 0; y < fw::plugin::PictureHeight(picture); ++y)
        for (int32_t x = 0; x < fw::plugin::PictureWidth(picture); ++x)
            EXPECT_EQ(fw::plugin::PictureRow(picture, y)[x] >> 24, 0u);
    return plugintest::pictureRgb(picture);
}

class HostPictures : public ::testing::Test {
protected:
    // Converting needs a host to be set up first, since the picture is made by a function the host
    // supplies.
    void SetUp() override { host = PluginHost::FromEntry(&pluginEntry); }
    HostObject convert(const Bytes& b)
    {
        // The handle takes over the raw picture and releases it; a null result turns into nil.
        return HostObject::Adopt(pv::plugin::bitmapToPicture(b.data(), static_cast<int32_t>(b.size())));
    }
    std::unique_ptr<PluginHost> host;
};

TEST_F(HostPictures, EveryDepthReadsAsPillowReadsIt)
{
    struct Case {
        const char* name;
        Bytes bmp;
    } cases[] = {
        {"24-bit 2x2 bottom-up", makeBmp(24, 2, 2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}})},
        {"8-bit palette", makeBmp(8, 3, 2, {{0, 128, 255}, {17, 34, 200}}, greyPalette(256))},
        {"4-bit odd width", makeBmp(4, 3, 2, {{0x12, 0x30}, {0xFE, 0xD0}}, greyPalette(16))},
        {"1-bit", makeBmp(1, 10, 2, {{0x80, 0x40}, {0x5A, 0xC0}}, greyPalette(2))},
        {"32-bit with a fourth byte", makeBmp(32, 2, 1, {{10, 20, 30, 0x80, 40, 50, 60, 0xFF}})},
    };
    for (const Case& c : cases) {
        HostObject picture = convert(c.bmp);
        ASSERT_FALSE(picture.IsNil()) << c.name;
        EXPECT_EQ(pictureRgb(picture), pillowRgb(c.bmp)) << c.name;
    }
    // The top row is the second stored row.
    HostObject small = convert(cases[0].bmp);
    // Stored bytes run blue, green, red, so 7, 8, 9 reads as 0x090807.
    EXPECT_EQ(fw::plugin::PictureRow(small, 0)[0], 0x00090807u);
    EXPECT_EQ(fw::plugin::PictureRow(small, 1)[1], 0x00060504u);
}

TEST_F(HostPictures, SixteenBitsAreFiveFiveFiveTimesEight)
{
    // Low byte first, the pixels are 0x7FFF, 0x8000 and 0x001F. Five bits of 31 give 31 * 8 = 248
    // (0xF8), the top bit of the second pixel adds no colour, and the third is pure blue.
    HostObject picture = convert(makeBmp(16, 3, 1, {{0xFF, 0x7F, 0x00, 0x80, 0x1F, 0x00}}));
    ASSERT_FALSE(picture.IsNil());
    const uint32_t* row = fw::plugin::PictureRow(picture, 0);
    EXPECT_EQ(row[0], 0x00F8F8F8u);
    EXPECT_EQ(row[1], 0x00000000u);
    EXPECT_EQ(row[2], 0x000000F8u);
}

TEST_F(HostPictures, BrokenHeadersGiveNil)
{
    const Bytes good = makeBmp(24, 2, 2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    // Changes a copy of a file that does convert, so nil must come from the altered fields.
    auto with = [&](auto change) {
        Bytes b = good;
        change(b);
        return b;
    };
    // The good file has 54 + 2 * 8 = 70 bytes; with a height of 3 its rows would need 78.
    struct Case {
        const char* name;
        Bytes bmp;
    } cases[] = {
        {"compression 3", with([](Bytes& b) { put32(b, 30, 3); })},
        {"height -10", with([](Bytes& b) { put32(b, 22, -10); })},
        {"height 0", with([](Bytes& b) { put32(b, 22, 0); })},
        {"width 0", with([](Bytes& b) { put32(b, 18, 0); })},
        {"2 planes", with([](Bytes& b) { put16(b, 26, 2); })},
        {"2 bits per pixel", with([](Bytes& b) { put16(b, 28, 2); })},
        {"file size one past the bytes", with([](Bytes& b) { put32(b, 2, static_cast<int32_t>(b.size()) + 1); })},
        {"no signature", with([](Bytes& b) { b[1] = 'N'; })},
        {"rows offset past the bytes", with([](Bytes& b) { put32(b, 10, 1000); })},
        {"rows reaching past the bytes", with([](Bytes& b) { put32(b, 22, 3); })},
        {"negative rows offset", with([](Bytes& b) { put32(b, 10, -5); })},
        {"huge width", with([](Bytes& b) { put32(b, 18, 0x7FFFFFFF); })},
        {"huge width and height", with([](Bytes& b) {
             // A row takes 0x70600001 * 4 = 7,541,358,596 bytes, and times 0x5EC40000 rows that is
             // about 1.2e19, beyond the 9.2e18 a signed 64-bit number holds. A size check that
             // multiplies the two must not be fooled by the overflow.
             put16(b, 28, 32);
             put32(b, 18, 0x70600001);
             put32(b, 22, 0x5EC40000);
         })},
        {"header cut short", Bytes(good.begin(), good.begin() + 33)},
        {"palette index without entry", makeBmp(8, 2, 1, {{1, 5}}, greyPalette(2))},
        {"palette past the bytes", with([](Bytes& b) {
             // Eight bits per pixel call for a palette, and the header length of 100000 puts its
             // start far behind the 70 bytes.
             put16(b, 28, 8);
             put32(b, 14, 100000);
         })},
    };
    for (const Case& c : cases) EXPECT_TRUE(convert(c.bmp).IsNil()) << c.name;
    EXPECT_TRUE(HostObject::Adopt(pv::plugin::bitmapToPicture(nullptr, 10)).IsNil());
    // A file-size field equal to the length passes.
    EXPECT_FALSE(convert(good).IsNil());
}

TEST(HostPicturesWithoutHost, AHostThatMakesNoPictureGivesNil)
{
    PluginHost::Options options;
    // The hook sees each function the plug-in asks the host for and withholds just newPicture,
    // passing the others on.
    options.resolverHook = [](const char* name, void* served) -> void* {
        return std::string(name) == "newPicture" ? nullptr : served;
    };
    // Creating the host runs the plug-in's entry with the hook in place; the variable keeps it
    // alive during the call below.
    auto host = PluginHost::FromEntry(&pluginEntry, options);
    const Bytes bmp = makeBmp(24, 1, 1, {{1, 2, 3}});
    EXPECT_EQ(pv::plugin::bitmapToPicture(bmp.data(), static_cast<int32_t>(bmp.size())), nullptr);
}

} // namespace

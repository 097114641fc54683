/*
 * Checks the WBMP and BMP output of a surface byte by byte, and the WBMP reader on good and
 * damaged input. Most expectations are fixed offsets into the encoded bytes, so they depend on how
 * many bytes the header takes. The reader is driven both directly through its callback and through
 * loadWMP, where a failed load must leave the surface as it was.
 */
#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/image/WbmpCodec.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <gtest/gtest.h>

namespace pv {
namespace {

using test::newSurface;
using test::SurfacePtr;

std::vector<uint8_t> bytesOf(MemBlock block) {
    return {block.data, block.data + block.length};
}

// Each byte is widened before the shift, as a byte promoted to int could reach the sign bit when
// shifted by 24.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

TEST(Wbmp, HeaderAndMultiByteWidths) {
    SurfacePtr black = newSurface(1, 1, 0x00000000);
    // Type, fixed header, width and height take a byte each, followed by one row byte.
    EXPECT_EQ(bytesOf(black->outWMPMem()), (std::vector<uint8_t>{0, 0, 1, 1, 0}));

    SurfacePtr wide = newSurface(128, 1, 0x00FFFFFF);
    std::vector<uint8_t> bytes = bytesOf(wide->outWMPMem());
    // 128 no longer fits in seven bits, so the width takes two bytes and the header five; the row
    // takes 128 / 8 = 16.
    ASSERT_EQ(bytes.size(), 5u + 16u);
    EXPECT_EQ(bytes[2], 0x81);
    EXPECT_EQ(bytes[3], 0x00);
    EXPECT_EQ(bytes[5], 0xFF);  // white is bit 1

    // 127 is the largest width that still fits in a single byte.
    SurfacePtr narrow = newSurface(127, 1, 0x00FFFFFF);
    EXPECT_EQ(bytesOf(narrow->outWMPMem())[2], 0x7F);
}

TEST(Wbmp, DitherMethodsOnMidGrey) {
    // S = 384 is just above the threshold 382.
    SurfacePtr grey = newSurface(16, 4, 0x00808080);
    std::vector<uint8_t> plain = bytesOf(grey->outWMPMem());
    // Rows start at offset 4, since 16 and 4 each need one byte.
    for (size_t i = 4; i < plain.size(); ++i)
        EXPECT_EQ(plain[i], 0xFF) << i;
    grey->setDitherMethod(kErrorDiffusion);
    std::vector<uint8_t> diffused = bytesOf(grey->outWMPMem());
    EXPECT_EQ(diffused[4] >> 6, 0b10);  // first two pixels: white, black
    grey->setDitherMethod(kOrderedDither);
    std::vector<uint8_t> ordered = bytesOf(grey->outWMPMem());
    // Matrix row 0 scaled by 382/32: 179, -11, 131, -59 -> white, black, white, black.
    EXPECT_EQ(ordered[4] >> 4, 0b1010);
}

// Serves bytes from a pair of vector and read position, moving the position on; -1 marks the end,
// as WbmpGetByte requires.
int getFrom(void* context) {
    auto* bytes = static_cast<std::pair<const std::vector<uint8_t>*, size_t>*>(context);
    return bytes->second < bytes->first->size() ? (*bytes->first)[bytes->second++] : -1;
}

TEST(Wbmp, ReaderRejectsBadHeadersAndTruncation) {
    // Nine pixels need two bytes a row, so a 9 x 2 image has four row bytes and the truncated case
    // stops one short. 0x83 0xFF 0x7F spells 3 * 16384 + 127 * 128 + 127 = 65535. In the overflow
    // case four 0xFF bytes reach 268435455, and the fifth is refused.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    } cases[] = {
        {"valid 9 x 2", {0, 0, 9, 2, 0xFF, 0x80, 0x00, 0x00}, true},
        {"type 1", {1, 0, 1, 1, 0}, false},
        {"ends in the header", {0, 0, 0x81}, false},
        {"ends in the rows", {0, 0, 9, 2, 0xFF, 0x80, 0x00}, false},
        {"zero width", {0, 0, 0, 5}, false},
        {"65535 x 65535", {0, 0, 0x83, 0xFF, 0x7F, 0x83, 0xFF, 0x7F}, false},
        {"integer overflow", {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1}, false},
    };
    for (const Case& c : cases) {
        std::pair<const std::vector<uint8_t>*, size_t> input{&c.bytes, 0};
        std::unique_ptr<WbmpImage> image;
        EXPECT_EQ(decodeWbmpStream(getFrom, &input, image) == 0, c.ok) << c.what;
        // The result must be empty after every failure, not just after early ones.
        EXPECT_EQ(image != nullptr, c.ok) << c.what;
    }

    test::ScratchDir dir;
    std::string path = dir.file("bad.wbmp");
    // Announces 9 x 2 but holds a single row byte, so the load fails after the header has been
    // accepted; size and pixels must survive.
    test::writeFile(path, {0, 0, 9, 2, 0xFF});
    SurfacePtr s = newSurface(3, 3, 0x00445566);
    EXPECT_FALSE(s->loadWMP(path.c_str()));
    EXPECT_EQ(s->getWidth(), 3);
    EXPECT_EQ(s->getPixel(1, 1), 0x00445566u);
    test::writeFile(path, {0, 0, 9, 2, 0xFF, 0x80, 0x00, 0x00});
    ASSERT_TRUE(s->loadWMP(path.c_str()));
    EXPECT_EQ(s->getWidth(), 9);
    // Pixel 8 is the top bit of the row's second byte, 0x80.
    EXPECT_EQ(s->getPixel(8, 0), 0x00FFFFFFu);
    EXPECT_EQ(s->getPixel(0, 1), 0x00000000u);
}

TEST(Bmp, LayoutOfEightAndTwentyFourBitFiles) {
    // The offset is 54 header bytes plus 4 for each palette entry, so two colours give 62. Rows
    // are padded to a multiple of 4: three pixels take 3 bytes, padded to 4, at 8 bits, and 9,
    // padded to 12, at 24 bits.
    struct Case {
        const char* what;
        int paletteMode;
        int colours;  // on the 3 x 2 surface
        int bits, offset, rowSize;
    } cases[] = {
        {"two colours, try palette", kTryPalette, 2, 8, 62, 4},
        {"two colours, no palette", kNoPalette, 2, 24, 54, 12},
        {"six colours, force palette", kForcePalette, 6, 8, 54 + 24, 4},
    };
    for (const Case& c : cases) {
        SurfacePtr s = newSurface(3, 2, 0x00FFFFFF);
        // With two colours only i = 4, pixel (1, 1), differs from white; otherwise the six pixels
        // get six different greys.
        for (int i = 0; i < 6; ++i)
            s->pixel(i % 3, i / 3, c.colours == 2 ? (i == 4 ? 0x00102030u : 0x00FFFFFFu) : uint32_t(i * 0x111111));
        s->setPaletteMode(c.paletteMode);
        std::vector<uint8_t> b = bytesOf(s->outBMPMem());
        ASSERT_GE(b.size(), 54u) << c.what;
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(le32(b, 2), b.size()) << c.what;
        EXPECT_EQ(le32(b, 10), uint32_t(c.offset)) << c.what;
        EXPECT_EQ(le32(b, 14), 40u);
        EXPECT_EQ(le32(b, 18), 3u);
        EXPECT_EQ(le32(b, 22), 2u);
        EXPECT_EQ(b[28], c.bits) << c.what;
        EXPECT_EQ(le32(b, 34), uint32_t(2 * c.rowSize)) << c.what;
        // Both palette counts in the header are 0 when the file has no palette.
        uint32_t used = c.bits == 8 ? uint32_t(c.colours) : 0;
        EXPECT_EQ(le32(b, 46), used) << c.what;
        EXPECT_EQ(le32(b, 50), used) << c.what;
        EXPECT_EQ(b.size(), size_t(c.offset + 2 * c.rowSize)) << c.what;
        if (c.bits == 24) {
            // Bottom row first: pixel (1, 1) is blue, green, red at offset 54 + 3.
            EXPECT_EQ(b[57], 0x30);
            EXPECT_EQ(b[58], 0x20);
            EXPECT_EQ(b[59], 0x10);
            EXPECT_EQ(b[63], 0);  // padding up to 12 bytes
        }
    }
}

}  // namespace
}  // namespace pv

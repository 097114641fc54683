// Files that real tools write and the loaders must accept: very large but
// well compressed pictures, and JPEG files in ink colours.
#include "chartlib/draw/image/ImageLimits.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace pv {
namespace {

using test::newSurface;
using test::SurfacePtr;

void appendBe32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (24 - 8 * i)));
}

void putChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    appendBe32(png, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    appendBe32(png, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

// A black and white PNG of one bit a pixel, written with zlib directly:
// the first row white, every other row black.
std::vector<uint8_t> bilevelPng(uint32_t w, uint32_t h) {
    const size_t rowBytes = 1 + (w + 7) / 8;
    std::vector<uint8_t> raw(rowBytes * h, 0);
    std::fill(raw.begin() + 1, raw.begin() + long(rowBytes), 0xFF);
    uLongf packed = compressBound(uLong(raw.size()));
    std::vector<uint8_t> idat(packed);
    EXPECT_EQ(compress2(idat.data(), &packed, raw.data(), uLong(raw.size()), 9), Z_OK);
    idat.resize(packed);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    appendBe32(ihdr, w);
    appendBe32(ihdr, h);
    ihdr.insert(ihdr.end(), {1, 0, 0, 0, 0});  // depth 1, grey, deflate, no filter, not interlaced
    putChunk(png, "IHDR", ihdr);
    putChunk(png, "IDAT", idat);
    putChunk(png, "IEND", {});
    return png;
}

TEST(LoaderGoodInput, LargeWellCompressedPng) {
    std::vector<uint8_t> png = bilevelPng(6000, 6000);
    EXPECT_LT(png.size(), 60000u);
    test::ScratchDir dir;
    std::string path = dir.file("big.png");
    test::writeFile(path, png);
    SurfacePtr s = newSurface(3, 2, 0x00ABCDEF);
    ASSERT_TRUE(s->loadPNG(path.c_str()));
    EXPECT_EQ(s->getWidth(), 6000);
    EXPECT_EQ(s->getHeight(), 6000);
    EXPECT_EQ(s->getPixel(5999, 0), 0x00FFFFFFu);
    EXPECT_EQ(s->getPixel(0, 1), 0x00000000u);
    EXPECT_EQ(s->getPixel(5999, 5999), 0x00000000u);
    EXPECT_EQ(s->getClipRect().right, 5999);
    EXPECT_EQ(s->getClipRect().bottom, 5999);
}

// The bound is inclusive: 2^28 pixels in any shape load, one more never.
TEST(LoaderGoodInput, SizeBoundIsTwoToThe28Pixels) {
    struct Case {
        int64_t w, h;
        bool loadable;
    } cases[] = {
        {16384, 16384, true}, {1, int64_t(1) << 28, true}, {int64_t(1) << 28, 1, true},
        {16385, 16384, false}, {1, (int64_t(1) << 28) + 1, false},
        {17, 15790321, false},  // 2^28 + 1 = 17 x 15790321
        {0, 100, false}, {100, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLoadableSize(c.w, c.h), c.loadable) << c.w << " x " << c.h;
}

struct Rgb {
    int r, g, b;
};

void expectCellNear(uint32_t cell, Rgb want, int tolerance, const std::string& what) {
    EXPECT_EQ(cell >> 24, 0u) << what;
    EXPECT_NEAR(int(cell >> 16 & 0xFF), want.r, tolerance) << what;
    EXPECT_NEAR(int(cell >> 8 & 0xFF), want.g, tolerance) << what;
    EXPECT_NEAR(int(cell & 0xFF), want.b, tolerance) << what;
}

// Quadrants of the 16 x 16 test picture: red, green, blue, white.
const Rgb kQuadrants[4] = {{255, 0, 0}, {0, 192, 0}, {32, 64, 255}, {255, 255, 255}};

void expectQuadrants(DrawAreaImpl& s, int tolerance, const std::string& what) {
    ASSERT_EQ(s.getWidth(), 16) << what;
    ASSERT_EQ(s.getHeight(), 16) << what;
    for (int q = 0; q < 4; ++q)
        expectCellNear(s.getPixel(4 + 8 * (q % 2), 4 + 8 * (q / 2)), kQuadrants[q], tolerance,
                   what + " quadrant " + std::to_string(q));
}

// Written by ImageMagick from that picture with "-colorspace CMYK": its JPEG
// library stores ink as YCCK, inverted, with an Adobe marker.
TEST(LoaderGoodInput, YcckJpegFromImageMagick) {
    SurfacePtr s = newSurface(3, 2, 0);
    ASSERT_TRUE(s->loadJPG((std::string(PV_SOURCE_DIR) + "/chartlib/draw/testdata/images/quad_ycck.jpg").c_str()));
    expectQuadrants(*s, 3, "YCCK");
}

// Plain CMYK written by the JPEG library itself, with the Adobe marker
// (inverted ink, as print tools store it) and without it (ink as is).
std::vector<uint8_t> cmykJpeg(bool adobe) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_CMYK);
    cinfo.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    JSAMPLE row[16 * 4];
    while (cinfo.next_scanline < 16) {
        for (int x = 0; x < 16; ++x) {
            const Rgb& c = kQuadrants[x / 8 + 2 * (int(cinfo.next_scanline) / 8)];
            // Ink: k = 255 - max, then each colour's share of what is left.
            int mx = std::max({c.r, c.g, c.b});
            int ink[4] = {(mx - c.r) * 255 / mx, (mx - c.g) * 255 / mx, (mx - c.b) * 255 / mx, 255 - mx};
            for (int i = 0; i < 4; ++i)
                row[4 * x + i] = JSAMPLE(adobe ? 255 - ink[i] : ink[i]);
        }
        JSAMPROW line = row;
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

TEST(LoaderGoodInput, CmykJpeg) {
    for (bool adobe : {true, false}) {
        test::ScratchDir dir;
        std::string path = dir.file("cmyk.jpg");
        test::writeFile(path, cmykJpeg(adobe));
        SurfacePtr s = newSurface(3, 2, 0);
        ASSERT_TRUE(s->loadJPG(path.c_str())) << adobe;
        expectQuadrants(*s, 3, adobe ? "inverted CMYK" : "CMYK");
    }
}

}  // namespace
}  // namespace pv

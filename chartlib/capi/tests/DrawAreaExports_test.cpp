// The drawing surface and its laid-out texts driven from C: a picture drawn
// through the exports and written to memory, checked with an independent
// PNG checker, and the exports whose arguments do not follow the plain
// order.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using capitest::kFont;
using capitest::kWhite;
using capitest::kRed;
using capitest::kBlue;
using capitest::Surface;
using capitest::makeSurface;
using capitest::inkIn;

// Draws on surfaces through the C exports and checks the result by reading pixels back and by
// looking at the encoded bytes. Output exports hand back a pointer and a length through out
// parameters, and the tests check the success flag before they look at the bytes. pngcheck()
// passes a finished PNG to the external program of that name, so that the picture is judged by
// something other than the library. The remaining tests pin the argument order of the SVG, JPEG,
// colour table and gradient exports.
constexpr int kBlack = 0x000000;

// What pngcheck says about the bytes, or "" when it cannot run.
std::string pngcheck(const char* data, int length)
{
    // A writable array, because mkstemp() replaces the X characters in place with the name it
    // chose.
    char path[] = "/tmp/capi-drawarea-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return "";
    // The stream takes over fd, so fclose() closes both. It also flushes the bytes, which has to
    // happen before pngcheck opens the file by name.
    FILE* f = fdopen(fd, "wb");
    std::fwrite(data, 1, static_cast<size_t>(length), f);
    std::fclose(f);
    std::string out;
    // 2>&1 folds error output into the report, so a failure to run the program shows up in the
    // message of the failing test.
    if (FILE* p = popen((std::string("pngcheck ") + path + " 2>&1").c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    // The file goes after pclose(), which waits for the program to finish reading it.
    std::remove(path);
    return out;
}

TEST(DrawAreaExports, PictureRoundTripsThroughMemory)
{
    Surface s = makeSurface(120, 60);
    DrawArea* d = s.get();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(CDrawArea_getWidth(d), 120);
    EXPECT_EQ(CDrawArea_getHeight(d), 60);

    CDrawArea_line(d, 5, 5, 100, 5, kRed, 1);
    CDrawArea_rect(d, 60, 20, 90, 40, kBlack, kBlue, 0);
    CDrawArea_text(d, "Hg", kFont, 14, 5, 20, kBlack);
    // The mask drops the top byte and leaves the RGB value. (50, 5) lies on the line, (75, 30)
    // inside the rectangle and (60, 30) on its left edge, which tells the edge colour from the
    // fill colour.
    EXPECT_EQ(CDrawArea_getPixel(d, 50, 5) & 0xFFFFFF, kRed);
    EXPECT_EQ(CDrawArea_getPixel(d, 75, 30) & 0xFFFFFF, kBlue);
    EXPECT_EQ(CDrawArea_getPixel(d, 60, 30) & 0xFFFFFF, kBlack);
    EXPECT_GT(inkIn(d, 5, 20, 40, 45), 20) << "the text left no ink";
    // The band from y = 48 down lies well below a 14 high text that starts at y = 20, so ink there
    // would mean a wrong size or position.
    EXPECT_EQ(inkIn(d, 5, 48, 50, 59), 0);

    const char* png = nullptr;
    int length = 0;
    ASSERT_TRUE(CDrawArea_outPNG2(d, &png, &length));
    ASSERT_GT(length, 8);
    // The length is given on both sides because the buffer is binary data and not a C string; the
    // check above makes sure that 8 bytes are there to read.
    EXPECT_EQ(std::string(png, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const std::string report = pngcheck(png, length);
    EXPECT_NE(report.find("OK"), std::string::npos) << report;
    // Width comes first in the report, so swapped dimensions would show as 60x120.
    EXPECT_NE(report.find("(120x60,"), std::string::npos) << report;

    const char* svg = nullptr;
    int svgLength = 0;
    ASSERT_TRUE(CDrawArea_outSVG2(d, &svg, &svgLength, ""));
    ASSERT_GT(svgLength, 5);
    EXPECT_EQ(std::string(svg, 5), "<?xml");
}

// A laid-out text is released once, either by CDrawArea_close() on its surface or by
// CTTFText_destroy() alone; the two texts here take one way each.
TEST(DrawAreaExports, LaidOutTextMeasuresDrawsAndIsReleasedEitherWay)
{
    Surface s = makeSurface(100, 50);
    DrawArea* d = s.get();
    TTFText* t = CDrawArea_text3(d, "Wide", kFont, 12);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(CTTFText_getWidth(t), 20);
    EXPECT_GT(CTTFText_getHeight(t), 8);
    EXPECT_GT(CTTFText_getLineHeight(t), 0);
    CTTFText_draw(t, 50, 25, kBlack, 5);  // centred on (50, 25)
    EXPECT_GT(inkIn(d, 30, 15, 70, 35), 10);
    EXPECT_EQ(inkIn(d, 0, 0, 20, 49), 0);
    CDrawArea_close(d, t);

    TTFText* w = CDrawArea_text4w(d, L"\u00b0C", kFont, 0, 10, 10, 0, false);
    ASSERT_NE(w, nullptr);
    EXPECT_GT(CTTFText_getWidth(w), 5);
    CTTFText_destroy(w);
}

TEST(DrawAreaExports, SvgOptionsFollowTheOutParameters)
{
    Surface s = makeSurface(40, 30);
    // Switched on before the line is drawn, so the drawing is made with vector output already
    // enabled.
    CDrawArea_enableVectorOutput(s.get());
    CDrawArea_line(s.get(), 2, 2, 30, 20, kRed, 2);
    const char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(CDrawArea_outSVG2(s.get(), &data, &length, "compress"));
    ASSERT_GT(length, 2);
    EXPECT_EQ(static_cast<unsigned char>(data[0]), 0x1F);  // gzip
    EXPECT_EQ(static_cast<unsigned char>(data[1]), 0x8B);
    // The same surface is written a second time with null options, which gives plain XML again:
    // the earlier "compress" does not stick.
    ASSERT_TRUE(CDrawArea_outSVG2(s.get(), &data, &length, nullptr));
    EXPECT_EQ(std::string(data, 5), "<?xml");
}

TEST(DrawAreaExports, JpegQualityComesBeforeTheOutParameters)
{
    Surface s = makeSurface(64, 64);
    // Sixteen crossing lines in different colours give the encoder detail that quality can cost.
    // The factor raises all three channels without a carry: i = 60 gives 0xF0783C.
    for (int i = 0; i < 64; i += 4) CDrawArea_line(s.get(), 0, i, 63, 63 - i, i * 0x040201, 1);
    const char* data = nullptr;
    int low = 0, high = 0;
    ASSERT_TRUE(CDrawArea_outJPG2(s.get(), 5, &data, &low));
    EXPECT_EQ(static_cast<unsigned char>(data[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(data[1]), 0xD8);
    ASSERT_TRUE(CDrawArea_outJPG2(s.get(), 95, &data, &high));
    EXPECT_GT(high, low);
}

TEST(DrawAreaExports, ColorTableTakesPointerCountAndOffset)
{
    Surface s = makeSurface(10, 10);
    const int colors[] = {0x112233, 0x445566};
    CDrawArea_setColorTable(s.get(), colors, 2, 10);
    // The low part of the code is the table index. Offset 10 puts the first colour at 0x0A and the
    // second at 0x0B, and the neighbours 0x09 and 0x0C must not answer with them.
    EXPECT_EQ(CDrawArea_getARGBColor(s.get(), static_cast<int>(0xFFFF000Au)), 0x112233);
    EXPECT_EQ(CDrawArea_getARGBColor(s.get(), static_cast<int>(0xFFFF000Bu)), 0x445566);
    EXPECT_NE(CDrawArea_getARGBColor(s.get(), static_cast<int>(0xFFFF0009u)), 0x112233);
    EXPECT_NE(CDrawArea_getARGBColor(s.get(), static_cast<int>(0xFFFF000Cu)), 0x445566);
}

TEST(DrawAreaExports, BareGradientListEndsAtItsMark)
{
    Surface s = makeSurface(100, 10);
    // Black to white across the surface; the pair at position 256 ends the
    // list, and nothing past it is read (the sanitizer would see that).
    const int stops[] = {0, kBlack, 255, kWhite, 256, 0};
    // This export takes no count, so the mark in the list is what tells it where to stop.
    const int code = CDrawArea_gradientColor2a(s.get(), stops, 90, 1, 0, 0);
    EXPECT_NE(code, 0);
    EXPECT_NE(static_cast<unsigned>(code), 0xFF000000u);
    CDrawArea_rect(s.get(), 0, 0, 99, 9, code, code, 0);
    // One channel is enough for a grey ramp, and the absolute difference accepts a gradient
    // running in either direction.
    const int left = CDrawArea_getPixel(s.get(), 2, 5) & 0xFF, right = CDrawArea_getPixel(s.get(), 97, 5) & 0xFF;
    EXPECT_GT(std::abs(left - right), 50);
}

}  // namespace

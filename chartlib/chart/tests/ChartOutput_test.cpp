// Chart output: the seven formats checked by independent decoders, files,
// image-map offsets, chart metrics, and sizes the chart refuses.
#include <png.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/MultiChartImpl.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/chart/tests/ProbeChart.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

namespace pv::test {
namespace {

// The success flag and the bytes are reported separately, so a test can tell a refused chart from
// an empty buffer. The vector is a copy and stays valid through later renders.
std::vector<uint8_t> output(BaseChart& chart, int format, bool* ok = nullptr) {
    const unsigned char* data = nullptr;
    int length = 0;
    const bool result = chart.makeChart2(format, data, length);
    if (ok) *ok = result;
    return data ? std::vector<uint8_t>(data, data + length) : std::vector<uint8_t>{};
}

// libpng's own reading of PNG bytes as RGBA.
struct PngPixels {
    // The size stays 0 by 0 with no pixels when decoding fails, so any check of the dimensions
    // also catches unreadable bytes.
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

PngPixels decodePng(const std::vector<uint8_t>& bytes) {
    PngPixels out;
    png_image image{};
    // libpng's simplified API refuses a png_image whose version is not set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
    // The format must be set before the buffer is sized, because PNG_IMAGE_SIZE is computed from
    // it: 480 by 360 pixels at four bytes each make 691200 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        // Size and pixels are handed over only after the whole image has been read, so a file with
        // a good header and damaged data still counts as a failure.
        out.width = static_cast<int>(image.width);
        out.height = static_cast<int>(image.height);
        out.rgba = std::move(pixels);
    }
    png_image_free(&image);
    return out;
}

// White and opaque both mean 255, so colour and alpha bytes can be tested alike. An empty picture
// returns false, or a failed decode would pass as white.
bool allOpaqueWhite(const PngPixels& p) {
    for (size_t i = 0; i < p.rgba.size(); ++i)
        if (p.rgba[i] != 255) return false;
    return !p.rgba.empty();
}

TEST(ChartOutput, DefaultChartIsA480By360WhitePictureInEveryRasterFormat) {
    ScratchDir dir;
    auto chart = newProbe();
    bool ok = false;
    const PngPixels png = decodePng(output(*chart, kPNG, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(png.width, 480);
    EXPECT_EQ(png.height, 360);
    EXPECT_TRUE(allOpaqueWhite(png));

    // BMP, GIF and JPEG through netpbm's decoders.
    const struct {
        int format;
        const char* file;
        const char* decoder;
        int tolerance;
    } cases[] = {{kBMP, "c.bmp", "bmptopnm", 0}, {kGIF, "c.gif", "giftopnm", 0}, {kJPG, "c.jpg", "jpegtopnm", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(dir.file(c.file), output(*chart, c.format, &ok));
        EXPECT_TRUE(ok);
        ASSERT_TRUE(run(std::string(c.decoder) + " " + dir.file(c.file) + " > " + dir.file("out.pnm")));
        const DecodedImage image = readPnm(dir.file("out.pnm"));
        ASSERT_EQ(image.width, 480);
        ASSERT_EQ(image.height, 360);
        int worst = 0;
        for (uint32_t px : image.pixels)
            for (int shift : {0, 8, 16}) worst = std::max(worst, 255 - int((px >> shift) & 0xFF));
        EXPECT_LE(worst, c.tolerance);
    }
    // For WBMP it is enough here that a decoder accepts the bytes; its pixels are checked with the
    // flat-colour chart.
    writeFile(dir.file("c.wbmp"), output(*chart, kWMP, &ok));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(run("wbmptopbm " + dir.file("c.wbmp") + " > " + dir.file("w.pbm")));
}

// A small chart of flat colours: a blue background with a red border and a
// yellow box with a green edge drawn by the caller on the chart's surface.
OwnedChart<ProbeChart> flatColourChart() {
    auto chart = newProbe();
    chart->setSize(64, 48);
    chart->setBackground(0x336699, 0xFF0000);
    chart->getDrawArea()->rect(10, 8, 40, 30, 0x00FF00, 0xFFFF00);
    return chart;
}

// The flat-colour chart's pixel at (x, y) as 0xRRGGBB, by hand.
uint32_t flatColourAt(int x, int y) {
    if (x == 0 || y == 0 || x == 63 || y == 47) return 0xFF0000;
    if (x < 10 || x > 40 || y < 8 || y > 30) return 0x336699;
    if (x == 10 || x == 40 || y == 8 || y == 30) return 0x00FF00;
    return 0xFFFF00;
}

// Largest channel difference from the hand-made picture.
int worstChannelError(const DecodedImage& image) {
    int worst = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((image.at(x, y) >> shift) & 0xFF) -
                                                 int((flatColourAt(x, y) >> shift) & 0xFF)));
    return worst;
}

TEST(ChartOutput, EveryFormatCarriesTheSamePicture) {
    ScratchDir dir;
    auto chart = flatColourChart();
    // Memory outputs one after the other, and files named by extension;
    // each decoded by a tool of its own.
    // JPEG is compared with libjpeg's own encoding of the hand-made picture
    // at quality 80, decoded alike.
    {
        // Binary PPM: a text header, then three bytes a pixel. The shifts run 16, 8, 0 because the
        // file wants red first; in the comparisons their order makes no difference.
        std::string ppm = "P6\n64 48\n255\n";
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                for (int shift : {16, 8, 0}) ppm += char((flatColourAt(x, y) >> shift) & 0xFF);
        writeFile(dir.file("hand.ppm"), std::vector<uint8_t>(ppm.begin(), ppm.end()));
    }
    // JPEG loses detail at the hard colour edges, so comparing with the exact picture would fail
    // even for a correct encoder. A reference with the same losses allows a tolerance of only 2.
    ASSERT_TRUE(run("cjpeg -quality 80 " + dir.file("hand.ppm") + " | djpeg -pnm > " + dir.file("hand80.ppm")));
    const DecodedImage hand80 = readPnm(dir.file("hand80.ppm"));
    ASSERT_EQ(hand80.width, 64);
    // The file name alone decides the format that makeChart writes. The "c.other" row shows that
    // an unknown extension gives PNG.
    const struct {
        int format;
        const char* file;
        const char* decode;
        const DecodedImage* reference;  // null: the hand-made picture itself
    } cases[] = {
        {kPNG, "c.png", "pngtopnm", nullptr},   {kBMP, "c.bmp", "bmptopnm", nullptr},
        {kGIF, "c.gif", "giftopnm", nullptr},   {kJPG, "c.jpg", "djpeg -pnm", &hand80},
        {kJPG, "c.jpeg", "djpeg -pnm", &hand80}, {kPNG, "c.other", "pngtopnm", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        bool ok = false;
        writeFile(dir.file("memory"), output(*chart, c.format, &ok));
        EXPECT_TRUE(ok);
        ASSERT_TRUE(chart->makeChart(dir.file(c.file).c_str()));
        // The bytes from memory and the file on disk take the same path through the decoder, so a
        // fault in either way of output shows up.
        for (const std::string& source : {dir.file("memory"), dir.file(c.file)}) {
            ASSERT_TRUE(run(std::string(c.decode) + " " + source + " > " + dir.file("out.pnm")));
            const DecodedImage image = readPnm(dir.file("out.pnm"));
            // These must stop the test on failure, because the pixel comparisons below index by
            // the expected size.
            ASSERT_EQ(image.width, 64);
            ASSERT_EQ(image.height, 48);
            if (c.reference) {
                int worst = 0;
                for (size_t i = 0; i < image.pixels.size(); ++i)
                    for (int shift : {0, 8, 16})
                        worst = std::max(worst, std::abs(int((image.pixels[i] >> shift) & 0xFF) -
                                                         int((c.reference->pixels[i] >> shift) & 0xFF)));
                EXPECT_LE(worst, 2);
            } else {
                EXPECT_EQ(worstChannelError(image), 0);
            }
        }
    }
    // One bit a pixel: the light box is white, the blue background and the
    // red border are dark.
    for (const char* file : {"c.wbmp", "c.wmp"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(chart->makeChart(dir.file(file).c_str()));
        ASSERT_TRUE(run("wbmptopbm " + dir.file(file) + " > " + dir.file("out.pbm")));
        const DecodedImage image = readPnm(dir.file("out.pbm"));
        ASSERT_EQ(image.width, 64);
        EXPECT_EQ(image.at(25, 20) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(image.at(5, 40) & 0xFFFFFF, 0x000000u);
    }
    bool ok = false;
    writeFile(dir.file("memory.wbmp"), output(*chart, kWMP, &ok));
    EXPECT_TRUE(ok);
    // This relies on the loop above having written c.wbmp. Output to memory and to a file must
    // agree byte for byte.
    EXPECT_EQ(readFile(dir.file("memory.wbmp")), readFile(dir.file("c.wbmp")));
}

TEST(ChartOutput, SvgFilesAreChosenByExtension) {
    ScratchDir dir;
    auto chart = newProbe();
    // Vector output is enabled before anything is drawn or rendered, and the SVG tests keep this
    // order.
    chart->enableVectorOutput();
    chart->addText(20, 20, "pH 8.07", "", 10);
    ASSERT_TRUE(chart->makeChart(dir.file("c.svg").c_str()));
    ASSERT_TRUE(chart->makeChart(dir.file("c.svgz").c_str()));
    EXPECT_TRUE(run("xmllint --noout --nonet " + dir.file("c.svg")));
    EXPECT_TRUE(run("gzip -dc " + dir.file("c.svgz") + " | xmllint --noout --nonet -"));
    // The label must stand in the SVG as one unbroken piece of text, not as glyph outlines or as
    // separate characters.
    EXPECT_TRUE(run("grep -q '>pH 8.07<' " + dir.file("c.svg")));
}

TEST(ChartOutput, UnknownFormatCodesGivePng) {
    auto chart = newProbe();
    const std::vector<uint8_t> png = output(*chart, kPNG);
    // The codes lie just outside and far outside the known formats. Comparing bytes also shows
    // that rendering the same chart again gives identical output.
    for (int code : {7, -1, 1000}) EXPECT_EQ(output(*chart, code), png) << code;
    ASSERT_GE(png.size(), 8u);
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so the second byte is 'P'.
    // The length check before it keeps the index in range.
    EXPECT_EQ(png[1], 'P');
}

TEST(ChartOutput, SvgIsWellFormedAndSvgzIsGzip) {
    ScratchDir dir;
    auto chart = newProbe();
    chart->enableVectorOutput();
    // An ampersand and angle brackets must be escaped in XML, so xmllint rejects the file if the
    // text is written as it stands.
    chart->addText(20, 20, "Fish & <chips>", "", 10);
    bool ok = false;
    writeFile(dir.file("c.svg"), output(*chart, kSVG, &ok));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(run("xmllint --noout --nonet " + dir.file("c.svg")));
    writeFile(dir.file("c.svgz"), output(*chart, kSVGZ, &ok));
    EXPECT_TRUE(ok);
    // This tests the gzip wrapper and its checksum alone; the next line checks the XML inside it.
    EXPECT_TRUE(run("gzip -t " + dir.file("c.svgz")));
    EXPECT_TRUE(run("gzip -dc " + dir.file("c.svgz") + " | xmllint --noout --nonet -"));
}

TEST(ChartOutput, MakeChartWritesByExtensionAndReportsFailure) {
    ScratchDir dir;
    auto chart = newProbe();
    // A null or empty name asks for no file, which counts as success. Only a file that cannot be
    // written, like the one in a missing folder below, gives false.
    EXPECT_TRUE(chart->makeChart(nullptr));
    EXPECT_TRUE(chart->makeChart(""));
    EXPECT_EQ(chart->log.size(), 3u);  // rendered all the same
    EXPECT_TRUE(chart->makeChart(dir.file("a.png").c_str()));
    EXPECT_TRUE(chart->makeChart(dir.file("a.bmp").c_str()));
    EXPECT_TRUE(run("pngtopnm " + dir.file("a.png")));
    EXPECT_TRUE(run("bmptopnm " + dir.file("a.bmp")));
    EXPECT_FALSE(chart->makeChart("/nonexistent/folder/a.png"));
}

TEST(ChartOutput, MakeChartBlockGivesTheSameBytesAsMakeChart2) {
    auto chart = newProbe();
    const std::vector<uint8_t> bmp = output(*chart, kBMP);
    const MemBlock block = chart->makeChartBlock(kBMP);
    // The length has to match before the bytes are compared, since std::equal reads as many bytes
    // from the block as the vector holds.
    ASSERT_EQ(block.length, static_cast<int>(bmp.size()));
    EXPECT_TRUE(std::equal(bmp.begin(), bmp.end(), block.data));
}

TEST(ChartMetrics, BaseChartReportsItsWholeImage) {
    auto chart = newProbe();
    // The last digit names the side as on a numeric keypad: 6 is right, 2 is bottom, 4 is left and
    // 8 is top.
    EXPECT_EQ(chart->getFrameMetric(0x206), 479);
    EXPECT_EQ(chart->getFrameMetric(0x202), 359);
    EXPECT_EQ(chart->getFrameMetric(0x204), 0);
    EXPECT_EQ(chart->getFrameMetric(0x208), 0);
    chart->setSize(INT_MIN, INT_MIN);
    // The right edge is normally the width minus one, which would overflow for INT_MIN, so the
    // result stops at the lower limit.
    EXPECT_EQ(chart->getFrameMetric(0x206), INT_MIN);  // held, not one below the int range
    chart->setSize(480, 360);
    chart->makeChart3();
    // The text is read after a render. w and h are sizes, but vw and vh are differences of
    // inclusive edges: 479 - 0 gives 479, not 480.
    EXPECT_STREQ(chart->getChartMetrics(), "w=480&h=360&vl=0&vt=0&vw=479&vh=359");

    auto big = newProbe();
    big->setSize(640, 480);
    big->makeChart3();
    EXPECT_STREQ(big->getChartMetrics(), "w=640&h=480&vl=0&vt=0&vw=639&vh=479");
}

TEST(ChartMetrics, FrameRadiiAreReportedByCornerCode) {
    auto chart = newProbe();
    // The arguments run clockwise from the top-left corner. The four radii differ so that swapped
    // corners cannot go unnoticed.
    chart->setRoundedFrame(0xFFFFFF, 11, 12, 13, 14);
    EXPECT_EQ(chart->getFrameMetric(0x107), 11);  // top-left
    EXPECT_EQ(chart->getFrameMetric(0x109), 12);  // top-right
    EXPECT_EQ(chart->getFrameMetric(0x103), 13);  // bottom-right
    EXPECT_EQ(chart->getFrameMetric(0x101), 14);  // bottom-left
    // Code 5 is the centre of the keypad, where there is no corner, so the radius is 0.
    EXPECT_EQ(chart->getFrameMetric(0x105), 0);
}

TEST(ChartMetrics, PlotAreaOfTheChartTypeGoesIntoTheText) {
    auto chart = newProbe();
    chart->hasPlotArea = true;
    chart->plotLeft = 50, chart->plotTop = 30, chart->plotRight = 450, chart->plotBottom = 330;
    chart->makeChart3();
    // The plot area replaces the image's own edges in the last four values: 450 - 50 gives a width
    // of 400 and 330 - 30 a height of 300.
    EXPECT_STREQ(chart->getChartMetrics(), "w=480&h=360&vl=50&vt=30&vw=400&vh=300");
}

TEST(ChartMetrics, ExtremeEdgesOfAChartTypeStayWithinTheText) {
    auto chart = newProbe();
    chart->hasPlotArea = true;
    chart->plotLeft = INT_MIN, chart->plotTop = 0, chart->plotRight = INT_MAX, chart->plotBottom = INT_MIN;
    chart->makeChart3();
    // INT_MAX - INT_MIN is 4294967295, which does not fit in 32 signed bits, so the difference has
    // to be taken in a wider type. A bottom edge above the top edge is reported as a negative
    // height.
    EXPECT_STREQ(chart->getChartMetrics(), "w=480&h=360&vl=-2147483648&vt=0&vw=4294967295&vh=-2147483648");
}

TEST(ChartImageMap, DropShadowShiftsTheOffsets) {
    // The shift on each axis is how far the blur passes the offset to the left or top, and never
    // below 0. With blur 10, offset 5 gives 5, offset 12 gives 0 and offset 3 gives 7; with blur
    // 2, offset -4 gives 6. In the last row a dy of 0x7FFFFFFF acts like an omitted value and
    // follows dx, so y shifts by 6 too.
    const struct {
        bool shadow;
        int dx, dy, blur;
        int expectX, expectY;
    } cases[] = {
        {false, 0, 0, 0, 0, 0},     // stored defaults 10, 10, 10: no shift
        {true, 5, 5, 10, 5, 5},     // blur reaches 5 past the offset
        {true, 12, 3, 10, 0, 7},    // only the side the blur passes
        {true, -4, 0x7FFFFFFF, 2, 6, 6},
    };
    for (const auto& c : cases) {
        auto chart = newProbe();
        if (c.shadow) chart->setDropShadow(0xAAAAAA, c.dx, c.dy, c.blur);
        chart->makeChart3();
        chart->getHTMLImageMap("x.html", "", "", 100, 200);
        ASSERT_EQ(chart->mapOffsets.size(), 1u);
        // The caller's own offsets of 100 and 200 are added to the shift, not replaced by it.
        EXPECT_EQ(chart->mapOffsets[0], std::make_pair(100 + c.expectX, 200 + c.expectY)) << c.dx << "," << c.dy;
    }
}

TEST(ChartImageMap, OffsetsAtTheIntLimitsStayInThePixelRange) {
    auto chart = newProbe();
    chart->setDropShadow(0xAAAAAA, 5, 5, 10);
    chart->makeChart3();
    chart->getHTMLImageMap("x.html", "", "", INT_MAX, INT_MIN);
    ASSERT_EQ(chart->mapOffsets.size(), 1u);
    // Adding the shift of 5 to INT_MAX would overflow, so offsets are held to two thousand million
    // either way.
    EXPECT_EQ(chart->mapOffsets[0], std::make_pair(2000000000, -2000000000));
}

TEST(ChartImageMap, NothingIsMappedBeforeTheLayout) {
    auto chart = newProbe();
    EXPECT_STREQ(chart->getHTMLImageMap("x.html"), "");
    EXPECT_TRUE(chart->mapOffsets.empty());
    // A layout is enough to make the map available; no picture has to be drawn first.
    chart->layout();
    EXPECT_STREQ(chart->getHTMLImageMap("x.html"), "<area href=\"x.html\" coords=\"0,0\">");

    // An XY chart's line has no pixels before the layout: no stray areas.
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    // The last argument of 0 keeps a FONTPATH that is already set in the environment.
    const double data[] = {1, 3, 2, 4};
    // The chart is released through its own destroy(), so the pointer needs this deleter in place
    // of the default delete.
    std::unique_ptr<XYChart, void (*)(XYChart*)> xy(createXYChart(300, 200), [](XYChart* c) { c->destroy(); });
    xy->setPlotArea(40, 20, 220, 150);
    xy->addLineLayer(data, 4, 0xFF0000, "a");
    EXPECT_STREQ(xy->getHTMLImageMap("u"), "");
    // An XY chart without layers has no map at all, before the layout too.
    std::unique_ptr<XYChart, void (*)(XYChart*)> empty(createXYChart(300, 200), [](XYChart* c) { c->destroy(); });
    // Callers must tell two results apart: null means there are no layers to map, while an empty
    // string means layers exist but have no areas yet.
    EXPECT_EQ(empty->getHTMLImageMap("u"), nullptr);
    empty->makeChart3();
    EXPECT_EQ(empty->getHTMLImageMap("u"), nullptr);
    xy->makeChart3();
    // After the render: one area around each of the four points.
    const std::string map = xy->getHTMLImageMap("u");
    size_t areas = 0;
    // The first search asks for a polygon, the later ones for an area of any kind, so a stray
    // extra area would raise the count above four.
    for (size_t at = map.find("<area shape=\"poly\""); at != std::string::npos; at = map.find("<area", at + 1))
        ++areas;
    EXPECT_EQ(areas, 4u);
}

TEST(ChartImageMap, DropShadowGrowsTheImage) {
    auto chart = newProbe();
    chart->setDropShadow(0x808080, 5, 5, 10);
    bool ok = false;
    const PngPixels png = decodePng(output(*chart, kPNG, &ok));
    EXPECT_TRUE(ok);
    // The blur adds its radius on every side and the offset on the right and bottom.
    EXPECT_EQ(png.width, 480 + 5 + 15);
    EXPECT_EQ(png.height, 360 + 5 + 15);
}

TEST(ChartBadInput, SizesOutOfRangeNeitherCrashNorAllocateWithoutBound) {
    // Sizes of zero or below still render. 1 by 100000 is a long but modest image, while 100000 by
    // 100000 would need ten thousand million pixels and is refused.
    const struct {
        int w, h;
        bool renders;
        int imageW, imageH;
    } cases[] = {
        {0, 0, true, 1, 1},
        {-20, -3, true, 1, 1},
        {1, 100000, true, 1, 100000},
        {100000, 100000, false, 1, 1},
        {0x7FFFFFFF, 0x7FFFFFFF, false, 1, 1},
        {INT_MIN, INT_MIN, true, 1, 1},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto chart = newProbe();
        chart->setSize(c.w, c.h);
        chart->addTitle("A title");
        chart->addTitle2(2, "bottom");
        chart->addTitle2(6, "right");
        chart->setDropShadow();
        bool ok = false;
        const std::vector<uint8_t> png = output(*chart, kPNG, &ok);
        EXPECT_EQ(ok, c.renders);
        EXPECT_EQ(png.empty(), !c.renders);
        EXPECT_EQ(chart->makeChart(dir.file("c.png").c_str()), c.renders);
        // Even a refused chart hands back an image, so callers need no null check, but it is only
        // one pixel.
        DrawArea* image = chart->makeChart3();
        EXPECT_NE(chart->getChartMetrics(), nullptr);
        // The image size is compared for refused charts only; a rendered one has a drop shadow
        // that can change it.
        if (c.renders) continue;
        EXPECT_EQ(image->getWidth(), c.imageW);
        EXPECT_EQ(image->getHeight(), c.imageH);
        // The chart keeps reporting the size it was given, although the image is a single pixel.
        EXPECT_EQ(chart->getWidth(), c.w);
    }
}

// A fully transparent exterior colour from 0xFF800000 up once landed in the
// cells as it was, where it reads as a coverage-record handle.
TEST(ChartBadInput, RoundedFrameWithATransparentExteriorOnAnySize) {
    const struct {
        int w, h;
    } sizes[] = {{0, 0}, {-100, -100}, {200, 150}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        OwnedChart<MultiChart> multi{createMultiChart(200, 150, 0xFFFF0000u, 0xFF000000u, 0)};
        // Radii of 122 are too large for the sides, as 122 + 122 is more than the width of 200, so
        // neighbouring corners compete for the same edge. The third radius, for the bottom-right
        // corner, is negative.
        multi->setRoundedFrame(0xFFB52F5Au, 122, 122, -3, 122);
        multi->setSize(size.w, size.h);
        bool ok = false;
        EXPECT_FALSE(output(*multi, kPNG, &ok).empty());
        EXPECT_TRUE(ok);
        DrawArea* image = multi->makeChart3();
        image->resolvePixels();
        // The top-left corner is exterior: fully transparent.
        EXPECT_EQ(image->getPixel(0, 0), 0xFF000000u);
        // The pixels checked below exist only at 200 by 150.
        if (size.w < 200) continue;
        // The bottom-right corner (a negative radius) stays square and white.
        EXPECT_EQ(image->getPixel(199, 149), 0xFFFFFFu);
        EXPECT_EQ(image->getPixel(199, 0), 0xFF000000u);
    }
}

TEST(ChartBadInput, HugeDropShadowIsLeftOut) {
    auto chart = newProbe();
    // Offset plus blur is 2 to the power of 31, one past the int range. The chart must still
    // render, at its plain width of 480 and without a shadow.
    chart->setDropShadow(0x808080, 0x40000000, 0x40000000, 0x40000000);
    bool ok = false;
    const PngPixels png = decodePng(output(*chart, kPNG, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(png.width, 480);
}

}  // namespace
}  // namespace pv::test

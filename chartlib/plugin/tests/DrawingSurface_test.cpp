// The drawing surface through the host: every output format read back by an
// independent decoder, files holding what the strings hold, a chart's
// surface that outlives its object, laid-out texts measured and drawn where
// their alignment puts them, and pixels read back as written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "chartlib/plugin/tests/HostFixture.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::Value;
using plugintest::Bytes;

// rgbAt() also uses the width as its row length, so it only fits pictures of exactly this width.
constexpr int32_t kSurfaceWidth = 120, kSurfaceHeight = 80;

class DrawingSurface : public plugintest::HostFixture {
protected:
    // The background colour is left out and takes its default, white. The tests count on that when
    // they look for untouched pixels.
    HostObject newSurface(int32_t width, int32_t height)
    {
        HostObject surface = host->New("VxDrawAreaQb");
        call("VxDrawAreaQb.Constructor", surface, {});
        call("VxDrawAreaQb.setSize(width as integer, height as integer, bgColor as integer=&hFFFFFF)", surface,
            {width, height});
        return surface;
    }
    // Three flat shapes without anti-aliasing: few colours, so that GIF is lossless too.
    HostObject drawnSurface()
    {
        HostObject surface = newSurface(kSurfaceWidth, kSurfaceHeight);
        // Smoothed edges would add in-between colours. With smoothing off, the picture holds just
        // red, blue, green and white.
        call("VxDrawAreaQb.setAntiAlias(shapeAntiAlias as boolean=true, textAntiAlias as integer=2)", surface, {false});
        call("VxDrawAreaQb.rect(x1 as integer, y1 as integer, x2 as integer, y2 as integer, edgeColor as integer, "
             "fillColor as integer, raisedEffect as integer=0)",
            surface, {10, 10, 49, 39, 0xFF0000, 0xFF0000});
        // Edge and fill share one colour here as in the rectangle, so a probe anywhere inside a
        // shape sees the same value.
        call("VxDrawAreaQb.circle(cx as integer, cy as integer, rx as integer, ry as integer, edgeColor as integer, "
             "fillColor as integer)",
            surface, {85, 40, 20, 20, 0x0000FF, 0x0000FF});
        call("VxDrawAreaQb.line(x1 as double, y1 as double, x2 as double, y2 as double, c as integer, lineWidth as "
             "integer=1)",
            surface, {0.0, 70.0, 119.0, 70.0, 0x008000});
        return surface;
    }
    // Image data must come back marked with encoding 0xFFFF, unlike ordinary text. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
    // nil string gives empty bytes.
    Bytes bytes(const std::string& key, const HostObject& self, std::initializer_list<Value> arguments = {})
    {
        HostObject string = object(key, self, arguments);
        if (string.IsNil()) return {};
        EXPECT_EQ(fw::plugin::StringEncoding(string), 0xFFFFu) << key;
        std::string s = fw::plugin::StringBytes(string).value_or("");
        return Bytes(s.begin(), s.end());
    }
    // The reference for the other outputs: the pixels as R, G and B bytes, row by row from the
    // top, read without going through any of the file formats.
    Bytes picture(const HostObject& surface)
    {
        return plugintest::pictureRgb(object("VxDrawAreaQb.outPicture as picture", surface, {}));
    }
};

// A file that cannot be opened gives empty bytes, so a missing file shows up as a mismatch in the
// comparison.
Bytes fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The R, G, B bytes of one pixel of a picture.
Bytes rgbAt(const Bytes& rgb, int32_t x, int32_t y)
{
    // Three bytes per pixel, rows first: (30,25) starts at 3 * (25 * 120 + 30) = 9090. Nothing
    // checks the range, so callers must have checked the size of the picture before.
    auto at = rgb.begin() + 3 * (static_cast<long>(y) * kSurfaceWidth + x);
    return Bytes(at, at + 3);
}

TEST_F(DrawingSurface, EveryOutputFormatDecodesInAnIndependentDecoder)
{
    HostObject surface = drawnSurface();
    const Bytes rgb = picture(surface);
    // 120 by 80 pixels at three bytes are 28800. The test stops here on any other size because
    // rgbAt() below would read past the end.
    ASSERT_EQ(rgb.size(), 3u * kSurfaceWidth * kSurfaceHeight);
    // The four probes are a point inside the rectangle, the centre of the circle, a point on the
    // line and one in the empty corner.
    EXPECT_EQ(rgbAt(rgb, 30, 25), (Bytes{0xFF, 0, 0}));
    EXPECT_EQ(rgbAt(rgb, 85, 40), (Bytes{0, 0, 0xFF}));
    EXPECT_EQ(rgbAt(rgb, 60, 70), (Bytes{0, 0x80, 0}));
    EXPECT_EQ(rgbAt(rgb, 5, 5), (Bytes{0xFF, 0xFF, 0xFF}));

    const Bytes png = bytes("VxDrawAreaQb.outPNG as string", surface);
    const Bytes bmp = bytes("VxDrawAreaQb.outBMP as string", surface);
    const Bytes gif = bytes("VxDrawAreaQb.outGIF as string", surface);
    const Bytes jpg = bytes("VxDrawAreaQb.outJPG(quality as integer=80) as string", surface, {95});
    const Bytes wbmp = bytes("VxDrawAreaQb.outWMP as string", surface);
    const Bytes svg = bytes("VxDrawAreaQb.outSVG(options as string=\"\") as string", surface, {""});
    // The length is asserted first so that taking the first eight bytes stays within the string.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
    ASSERT_GE(bmp.size(), 2u);
    EXPECT_EQ(std::string(bmp.begin(), bmp.begin() + 2), "BM");
    // PNG, BMP and GIF must give back the very same pixels. GIF can do so because the four colours
    // fit its palette.
    EXPECT_EQ(plugintest::pillowRgb(png), rgb);
    EXPECT_EQ(plugintest::netpbmRgb(bmp, "bmptopnm"), rgb);
    EXPECT_EQ(plugintest::pillowRgb(gif), rgb);
    // djpeg writes a short header before the pixels. Keeping just the last 28800 bytes drops it,
    // whatever its length.
    const Bytes jpgRgb = plugintest::runOnFile(jpg, "djpeg -pnm {} | tail -c " + std::to_string(rgb.size()));
    ASSERT_EQ(jpgRgb.size(), rgb.size());
    long error = 0;
    for (size_t i = 0; i < rgb.size(); ++i)
        error += std::abs(int(jpgRgb[i]) - int(rgb[i]));
    // JPEG is lossy, so the mean difference per colour byte is bounded instead of asking for
    // equality. Below 4 of 255 leaves room for blurred edges but not for swapped colours or
    // shifted shapes.
    EXPECT_LT(static_cast<double>(error) / static_cast<double>(rgb.size()), 4.0);
    // One bit per pixel: the white background stays white, the shapes go black.
    const Bytes bits = plugintest::netpbmRgb(wbmp, "wbmptopbm");
    ASSERT_EQ(bits.size(), rgb.size());
    EXPECT_EQ(rgbAt(bits, 5, 5), (Bytes{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(rgbAt(bits, 85, 40), (Bytes{0, 0, 0}));
    // xmllint prints nothing to standard output on success, and "ok" appears only if it accepted
    // the file. Any output therefore means well-formed XML.
    EXPECT_FALSE(plugintest::runOnFile(svg, "xmllint --noout {} && echo ok").empty());
}

TEST_F(DrawingSurface, FilesHoldWhatTheStringsHold)
{
    HostObject surface = drawnSurface();
    // A writable array, because mkdtemp replaces the six X characters in place.
    char folder[] = "/tmp/surfaceXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    // Pairs each file method with the string method that must give the same bytes. The last entry
    // has no format in its name and is given a .png file, so it is held against outPNG.
    struct {
        const char* fileKey;
        const char* stringKey;
        const char* name;
    } formats[] = {
        {"VxDrawAreaQb.outPNG(file as folderitem) as boolean", "VxDrawAreaQb.outPNG as string", "a.png"},
        {"VxDrawAreaQb.outBMP(file as folderitem) as boolean", "VxDrawAreaQb.outBMP as string", "a.bmp"},
        {"VxDrawAreaQb.outGIF(file as folderitem) as boolean", "VxDrawAreaQb.outGIF as string", "a.gif"},
        {"VxDrawAreaQb.outWMP(file as folderitem) as boolean", "VxDrawAreaQb.outWMP as string", "a.wbmp"},
        {"VxDrawAreaQb.out(file as folderitem) as boolean", "VxDrawAreaQb.outPNG as string", "b.png"},
    };
    for (const auto& format : formats) {
        const std::string path = dir + "/" + format.name;
        EXPECT_TRUE(call(format.fileKey, surface, {fw::plugin::MakeFolderItem(path)}).Boolean()) << path;
        EXPECT_EQ(fileBytes(path), bytes(format.stringKey, surface)) << path;
        // Each file is removed as soon as it is compared, since rmdir at the end works only on an
        // empty folder.
        unlink(path.c_str());
    }
    // No folder item, or a folder that does not exist: false, nothing written.
    EXPECT_FALSE(call(formats[0].fileKey, surface, {nullptr}).Boolean());
    EXPECT_FALSE(call(formats[0].fileKey, surface, {fw::plugin::MakeFolderItem(dir + "/none/a.png")}).Boolean());

    // What a surface wrote, another loads back pixel for pixel.
    const std::string path = dir + "/c.png";
    ASSERT_TRUE(call(formats[0].fileKey, surface, {fw::plugin::MakeFolderItem(path)}).Boolean());
    // Starts at 1 by 1 so that a width of 120 afterwards can only come from the loaded file.
    HostObject loaded = newSurface(1, 1);
    EXPECT_TRUE(call("VxDrawAreaQb.load(path as string) as boolean", loaded, {path}).Boolean());
    EXPECT_EQ(integer("VxDrawAreaQb.getWidth as integer", loaded), kSurfaceWidth);
    EXPECT_EQ(picture(loaded), picture(surface));
    EXPECT_FALSE(call("VxDrawAreaQb.loadPNG(path as string) as boolean", loaded, {dir + "/missing.png"}).Boolean());
    unlink(path.c_str());
    rmdir(folder);
}

TEST_F(DrawingSurface, AChartsSurfaceOutlivesItsObjectAndKeepsTheChart)
{
    HostObject chart = host->New("VxXYChartQb");
    call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
         "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
        chart, {200, 150});
    object("VxXYChartQb.addLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as "
           "integer=0) as VxLineLayerQb",
        chart, {std::vector<double>{1, 3, 2, 5}});
    const Bytes before = plugintest::pictureRgb(object("VxBaseChartQb.makeChartPicture as picture", chart, {}));
    // 200 * 150 * 3 = 90000 bytes. Without this check, two empty pictures would pass the
    // comparisons below.
    ASSERT_EQ(before.size(), 200u * 150 * 3);

    // The surface object goes; the chart's surface stays and draws the same.
    EXPECT_EQ(
        integer("VxDrawAreaQb.getWidth as integer", object("VxBaseChartQb.getDrawArea as VxDrawAreaQb", chart, {})),
        200);
    EXPECT_EQ(plugintest::pictureRgb(object("VxBaseChartQb.makeChartPicture as picture", chart, {})), before);

    // The rendered surface keeps the chart alive after the program let it go.
    HostObject rendered = object("VxBaseChartQb.makeChart as VxDrawAreaQb", chart, {});
    // Counted while both the chart and its surface are held. The same count after the chart
    // variable is cleared means that the surface still keeps the chart alive.
    const int64_t alive = fw::plugin::LiveInstances();
    chart = nullptr;
    EXPECT_EQ(fw::plugin::LiveInstances(), alive);
    EXPECT_EQ(picture(rendered), before);
    rendered = nullptr;
    // Letting go of the surface also releases the chart that it held, so nothing remains.
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

TEST_F(DrawingSurface, LaidOutTextsAreMeasuredAndDrawnWhereTheirAlignmentPutsThem)
{
    HostObject surface = newSurface(kSurfaceWidth, kSurfaceHeight);
    const char* layOut = "VxDrawAreaQb.text(str as string, font as string, fontsize as double) as VxTTFTextQb";
    HostObject shortText = object(layOut, surface, {"pH", "", 14.0});
    HostObject longText = object(layOut, surface, {"pH 7.5 at 10 degrees", "", 14.0});
    ASSERT_FALSE(shortText.IsNil() || longText.IsNil());
    const int32_t width = integer("VxTTFTextQb.getWidth as integer", shortText);
    const int32_t height = integer("VxTTFTextQb.getHeight as integer", shortText);
    EXPECT_GT(width, 5);
    EXPECT_GT(height, 5);
    // Twenty characters against two: the factor of three leaves room for narrow letters and still
    // shows that the width follows the text.
    EXPECT_GT(integer("VxTTFTextQb.getWidth as integer", longText), 3 * width);
    EXPECT_GT(integer("VxTTFTextQb.getLineHeight as integer", shortText), 0);

    // The tables give the meaning of the alignments: 7 puts the top left corner of the box on the
    // point, 3 the bottom right corner and 5 the centre. The + 1 is there because the point itself
    // belongs to the box: a text 20 wide ending at x = 100 covers 81 to 100.
    struct {
        int32_t x, y, alignment;
        int32_t left, top; // the box the text must stay inside
    } placements[] = {
        {20, 10, 7, 20, 10},
        {100, 70, 3, 100 - width + 1, 70 - height + 1},
        {60, 40, 5, 60 - width / 2, 40 - height / 2},
    };
    const char* draw = "VxTTFTextQb.draw(x as integer, y as integer, colorvalue as integer, alignment as integer=7)";
    for (const auto& p : placements) {
        // The text of the previous placement has to be gone before the next draw, or its pixels
        // would count as outside.
        call("VxDrawAreaQb.setBgColor(c as integer)", surface, {0xFFFFFF});
        call(draw, shortText, {p.x, p.y, 0, p.alignment});
        const Bytes rgb = picture(surface);
        int inside = 0, outside = 0;
        for (int32_t y = 0; y < kSurfaceHeight; ++y)
            for (int32_t x = 0; x < kSurfaceWidth; ++x) {
                // Any pixel that is not pure white counts as text, so the faint edges of smoothed
                // letters must stay in the box too.
                if (rgbAt(rgb, x, y) == Bytes{0xFF, 0xFF, 0xFF}) continue;
                const bool in = x >= p.left && x < p.left + width && y >= p.top && y < p.top + height;
                (in ? inside : outside) += 1;
            }
        // Without this a text that was not drawn at all would pass, as it has no pixels outside
        // either.
        EXPECT_GT(inside, 10) << "alignment " << p.alignment;
        EXPECT_EQ(outside, 0) << "alignment " << p.alignment;
    }
}

TEST_F(DrawingSurface, PixelsReadBackAndASecondConstructorKeepsTheSurface)
{
    HostObject surface = newSurface(10, 10);
    // The three colour bytes differ from each other, and so do the coordinates. Swapped channels
    // would change the value read back, and swapped axes would put the colour at (4,3), which must
    // still be white.
    call("VxDrawAreaQb.Pixel(x as integer, y as integer, c as integer)", surface, {3, 4, 0x123456});
    const char* getPixel = "VxDrawAreaQb.getPixel(x as integer, y as integer) as integer";
    EXPECT_EQ(integer(getPixel, surface, {3, 4}), 0x123456);
    EXPECT_EQ(integer(getPixel, surface, {4, 3}), 0xFFFFFF);
    // Running the constructor again on a live object must neither clear the pixels nor reset the
    // size.
    call("VxDrawAreaQb.Constructor", surface, {});
    EXPECT_EQ(integer(getPixel, surface, {3, 4}), 0x123456);
    EXPECT_EQ(integer("VxDrawAreaQb.getHeight as integer", surface), 10);
}

TEST_F(DrawingSurface, SizesPastTheImageLimitLeaveTheSurfaceAlone)
{
    HostObject surface = newSurface(12, 9);
    const char* setSize = "VxDrawAreaQb.setSize(width as integer, height as integer, bgColor as integer=&hFFFFFF)";
    const char* resize =
        "VxDrawAreaQb.resize(newWidth as integer, newHeight as integer, filter as integer=1, blur as double=1.0)";
    // The refused sizes are large in different ways: 32767 squared is over a billion pixels, two
    // calls pair a huge side with a negative one, and 16385 * 16384 = 268451840 is just 16384 more
    // than 2^28.
    call(setSize, surface, {0x7FFF, 0x7FFF});
    call(setSize, surface, {-5, 2147483647});
    call(resize, surface, {268435457, -1});
    call(resize, surface, {16385, 16384});
    EXPECT_EQ(integer("VxDrawAreaQb.getWidth as integer", surface), 12);
    EXPECT_EQ(integer("VxDrawAreaQb.getHeight as integer", surface), 9);
    // A normal resize still works after the refused ones, which also shows that 12 by 9 did not
    // survive merely because resize does nothing.
    call(resize, surface, {6, 3});
    EXPECT_EQ(integer("VxDrawAreaQb.getWidth as integer", surface), 6);
    EXPECT_EQ(integer("VxDrawAreaQb.getHeight as integer", surface), 3);
}

} // namespace

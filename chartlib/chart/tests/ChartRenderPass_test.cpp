// The chart base's render pass: palette, drawable-object order and z bands,
// once-only layout and render, frame radii, background preparation.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/draw/raster/LineImpl.h"
#include "chartlib/chart/ZOrder.h"
#include "chartlib/chart/tests/ProbeChart.h"

namespace pv::test {
namespace {

using Log = std::vector<std::string>;

// A code of 0xFFFF0000 + n names palette entry n, and getColor turns it into that entry's RGB
// value. Entries 0 to 7 are left out when numbers past the end wrap: n of 40 or more becomes 8 +
// (n - 8) % 32, so 0x48 = 72 gives 8 + 64 % 32 = 8.
TEST(ChartPalette, DefaultPaletteHasFortyEntriesAndWrapsOverTheDataColours) {
    auto chart = newProbe();
    const struct {
        uint32_t code;
        uint32_t colour;
    } cases[] = {
        {0xFFFF0000u, 0xFFFFFF}, {0xFFFF0001u, 0x000000}, {0xFFFF0002u, 0x000000}, {0xFFFF0003u, 0x808080},
        {0xFFFF0007u, 0x808080}, {0xFFFF0008u, 0xFF3333}, {0xFFFF000Fu, 0xCCCCCC}, {0xFFFF0010u, 0xCC9999},
        {0xFFFF0017u, 0x990099}, {0xFFFF0018u, 0xFF9966}, {0xFFFF001Fu, 0x99CC66}, {0xFFFF0020u, 0x009999},
        {0xFFFF0027u, 0x999999},
        // Past the end: entries from 8 on again (40 -> 8, 41 -> 9, 72 -> 8).
        {0xFFFF0028u, 0xFF3333}, {0xFFFF0029u, 0x33FF33}, {0xFFFF0048u, 0xFF3333},
        // Plain colours come back unchanged.
        {0x123456u, 0x123456},
    };
    for (const auto& c : cases) EXPECT_EQ(chart->getColor(c.code), c.colour) << std::hex << c.code;
    // Every entry of the default palette, one by one.
    const uint32_t entries[40] = {
        0xFFFFFF, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,  // 0-7
        0xFF3333, 0x33FF33, 0x6666FF, 0xFFFF00, 0xFF66FF, 0x99FFFF, 0xFFCC33, 0xCCCCCC,  // 8-15
        0xCC9999, 0x339966, 0x999900, 0xCC3300, 0x669999, 0x993333, 0x006600, 0x990099,  // 16-23
        0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF, 0xFF6666, 0x99CC66,  // 24-31
        0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999,  // 32-39
    };
    for (uint32_t i = 0; i < 40; ++i) {
        EXPECT_EQ(chart->getColor(0xFFFF0000u + i), entries[i]) << "entry " << i;
        // Past the end the data colours repeat: entry 40 + k is entry 8 + k.
        if (i >= 8) {
            // With i from 8 to 39 this asks for entries 40 to 71, one full second round of the 32
            // data colours.
            EXPECT_EQ(chart->getColor(0xFFFF0000u + 32 + i), entries[i]) << "entry " << 32 + i;
        }
    }
    int count = 0;
    BaseChartImpl::defaultPalette(&count);
    EXPECT_EQ(count, 40);
}

// The calls return palette codes, not RGB values, and each one moves the chart's own counter on.
// The order of the calls therefore decides which entry a data set gets.
TEST(ChartPalette, NextDataColorCountsUpFromEntryEight) {
    auto chart = newProbe();
    EXPECT_EQ(chart->nextDataColor(), 0xFFFF0008u);
    EXPECT_EQ(chart->nextDataColor(), 0xFFFF0009u);
    EXPECT_EQ(chart->nextDataColor(), 0xFFFF000Au);
}

// Cast to int, the code 0xFFFF0003 is the negative number -65533, so setColor has to recognise it
// as entry 3 as well as the plain number 3.
TEST(ChartPalette, SettersAddressEntriesByNumberOrCode) {
    auto chart = newProbe();
    chart->setColor(3, 0x112233);
    EXPECT_EQ(chart->getColor(0xFFFF0003u), 0x112233u);
    chart->setColor(static_cast<int>(0xFFFF0003u), 0x445566);
    EXPECT_EQ(chart->getColor(0xFFFF0003u), 0x445566u);

    // 0xFFFFFFFF is the -1 that ends the list. Entries 10 and 11 are written, and the end mark
    // itself must not land in entry 12.
    const uint32_t list[] = {0x010101, 0x020202, 0xFFFFFFFFu};
    chart->setColorListAt(10, list);
    EXPECT_EQ(chart->getColor(0xFFFF000Au), 0x010101u);
    EXPECT_EQ(chart->getColor(0xFFFF000Bu), 0x020202u);
    EXPECT_EQ(chart->getColor(0xFFFF000Cu), 0xFF66FFu);  // past the list: unchanged

    // A list without its -1 in the first 65535 values changes nothing.
    std::vector<uint32_t> endless(70000, 0x0A0B0Cu);
    // The vector holds 70000 values, so a search that gives up after 65535 stays inside its
    // memory. Entry 0 keeping its default white shows that the end is looked for before anything
    // is copied.
    chart->setColorList(endless.data());
    EXPECT_EQ(chart->getColor(0xFFFF0000u), 0xFFFFFFu);
    const uint32_t colours[] = {0xABCDEF, 0x00FF00};
    chart->setColors(20, colours, 2);
    // 0x15 is entry 21, the second of the two colours written from entry 20 on. Here the count
    // ends the array, not a -1.
    EXPECT_EQ(chart->getColor(0xFFFF0015u), 0x00FF00u);
}

TEST(ChartPalette, ColourOperationsWorkOnTheChartsOwnSurface) {
    auto chart = newProbe();
    // Each channel is halved by itself and rounded down: 0xFF = 255 becomes 127 = 0x7F, and 0x33 =
    // 51 becomes 25 = 0x19.
    EXPECT_EQ(chart->halfColor(0xFFFF0008u), 0x7F1919u);  // half of palette entry 8, 0xFF3333
    const uint32_t gradient = chart->linearGradientColor(0, 0, 479, 0, 0xFF0000, 0x0000FF);
    const uint32_t dash = chart->dashLineColor(0x00FF00);
    // Gradients and dash patterns come back as codes with 0xFFFE in the upper half, which sets
    // them apart from palette codes with 0xFFFF there. They can be passed wherever a colour is
    // taken, as the rect call below does.
    EXPECT_EQ(gradient >> 16, 0xFFFEu);
    EXPECT_EQ(dash >> 16, 0xFFFEu);
    EXPECT_NE(gradient, dash);
    DrawArea* surface = chart->getDrawArea();
    surface->rect(0, 0, 479, 359, gradient, gradient);
    surface->resolvePixels();
    // The gradient runs from x = 0 to 479, the first and last columns of the 480-pixel surface, so
    // both ends show their pure colours.
    EXPECT_EQ(surface->getPixel(0, 100), 0xFF0000u);
    EXPECT_EQ(surface->getPixel(479, 100), 0x0000FFu);
    chart->setSearchPath("/tmp;/usr/share");
    EXPECT_STREQ(surface->getSearchPath(), "/tmp;/usr/share");
}

// The objects are added out of z order on purpose. The log must show them sorted by z, with the
// chart body after the object at 4095, and objects sharing a z value in the order they were added:
// back-a before back-b, front-a before front-b.
TEST(ChartRenderPass, PaintsBandsInOrderAndEqualZInInsertionOrder) {
    auto chart = newProbe();
    Log& log = chart->log;
    chart->addDrawObj(new LoggingObj(&log, "front-a", kChartFrontZ));
    chart->addDrawObj(new LoggingObj(&log, "back-4095", 4095));
    chart->addDrawObj(new LoggingObj(&log, "plot-4096", kPlotAreaZ));
    chart->addDrawObj(new LoggingObj(&log, "front-b", kChartFrontZ));
    chart->addDrawObj(new LoggingObj(&log, "back-a", kChartBackZ));
    chart->addDrawObj(new LoggingObj(&log, "back-b", kChartBackZ));
    chart->addDrawObj(new LoggingObj(&log, "top", 0x10000));
    chart->bodyLimits = {0x1FFF};
    chart->makeChart3();
    const Log expected = {"legendEntries", "layoutChart", "back-a", "back-b", "back-4095", "body",
                          "plot-4096",     "front-a",     "front-b", "top"};
    EXPECT_EQ(log, expected);
}

// Two layouts, a legend layout and three outputs must leave one legendEntries, one layoutChart and
// one body in the log. Every step has to remember that it has run, or a second output would paint
// over the first.
TEST(ChartRenderPass, LaysOutAndRendersOnceAndLaterObjectsPaintOnTop) {
    auto chart = newProbe();
    Log& log = chart->log;
    chart->addDrawObj(new LoggingObj(&log, "first", kChartFrontZ));
    chart->layout();
    chart->layout();
    chart->layoutLegend();
    chart->makeChart3();
    // Added after the first render, behind everything by z-order: still only
    // painted, on top, by the next output.
    chart->addDrawObj(new LoggingObj(&log, "late-back", kChartBackZ));
    chart->makeChart3();
    // This third output has nothing left to paint, so late-back appears once in the log, not
    // twice.
    chart->makeChart3();
    const Log expected = {"legendEntries", "layoutChart", "body", "first", "late-back"};
    EXPECT_EQ(log, expected);
}

// Laying out the legend is a smaller step than the full layout: it asks for the entries and
// prepares the background, but layoutChart is missing from the log.
TEST(ChartRenderPass, LayoutLegendWithoutLegendReturnsNullAndStillAsksForEntries) {
    auto chart = newProbe();
    EXPECT_EQ(chart->layoutLegend(), nullptr);
    EXPECT_EQ(chart->log, Log{"legendEntries"});
    EXPECT_TRUE(chart->bgPrepared);
}

TEST(ChartRenderPass, LegendPaintsOverTheBodyAndUnderFrontObjects) {
    const std::string fonts = std::string(PV_BINARY_DIR) + "/chartlib/fonts";
    // The variable is set before the chart exists, so that the legend's text can find its fonts.
    // It holds for the whole process, so tests that run later in it see this path too.
    setenv("FONTPATH", fonts.c_str(), 1);
    auto chart = newProbe();
    LegendBox* legend = chart->addLegend(10, 10);
    EXPECT_EQ(chart->getLegend(), legend);
    legend->addKey("pH 1", 0xFF0000);
    legend->setBackground(0x00FF00);
    // Only this line is moved to the back; the one at y = 18 keeps the z order addLine gives it.
    // Column 11 lies inside the legend's box and column 300 outside, so the pixel at 300 proves
    // that the back line was drawn and is merely covered at 11.
    chart->addLine(0, 15, 479, 15, 0xFF00FF, 1)->setZOrder(kChartBackLimit);
    chart->addLine(0, 18, 479, 18, 0x0000FF, 1);
    DrawArea* image = chart->makeChart3();
    image->resolvePixels();
    EXPECT_EQ(image->getPixel(11, 15), 0x00FF00u);  // back line under the legend
    EXPECT_EQ(image->getPixel(300, 15), 0xFF00FFu);
    EXPECT_EQ(image->getPixel(11, 18), 0x0000FFu);  // front line over it
    EXPECT_EQ(chart->layoutLegend(), legend);
}

// All cases run on one chart, so each call must replace the column count of the call before: 1001
// follows -2 and still gives 1. Counts 3 and -2 are kept as given, while 1001 and -3 fall back to
// one column.
TEST(ChartRenderPass, AddLegendPlacesTheOneLegendWithItsColumns) {
    auto chart = newProbe();
    const struct {
        int requested;
        bool vertical;
        int cols;
    } cases[] = {{-1, true, 1}, {-1, false, 0}, {3, true, 3}, {-2, true, -2}, {1001, true, 1}, {-3, true, 1}};
    for (const auto& c : cases) {
        // In this table -1 selects addLegend with its vertical flag; for other values the flag is
        // ignored and addLegend2 gets the number itself.
        LegendBox* legend = c.requested == -1 ? chart->addLegend(5, 6, c.vertical) : chart->addLegend2(5, 6, c.requested);
        EXPECT_EQ(legend, chart->getLegend());
        EXPECT_EQ(chart->legend->cols(), c.cols) << c.requested;
        EXPECT_EQ(legend->getLeftX(), 5);
    }
}

// getLegend hands out a usable legend even when addLegend was never called. Filling it in must not
// make it visible: only addLegend puts it on the chart.
TEST(ChartRenderPass, LegendOnlyAskedForIsNeverPainted) {
    auto chart = newProbe();
    LegendBox* legend = chart->getLegend();
    legend->addKey("hidden", 0xFF0000);
    legend->setBackground(0x00FF00);
    DrawArea* image = chart->makeChart3();
    image->resolvePixels();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(image->getPixel(x, y), 0xFFFFFFu) << x << "," << y;
}

// A lone corner may use the whole shorter side, so 1000 on 480 x 360 becomes 360; beside a rounded
// neighbour it gets half, 180. Negative radii become 0. Corners are handled in order, and later
// ones see the values already clamped, which makes the result depend on that order.
TEST(ChartFrameRadii, ClampInCornerOrderWithHalfRoomBesideRoundedNeighbours) {
    const struct {
        int stored[4];
        int w, h;
        int expected[4];
    } cases[] = {
        {{1000, 0, 0, 0}, 480, 360, {360, 0, 0, 0}},
        {{1000, 1000, 1000, 1000}, 480, 360, {180, 180, 180, 180}},
        {{300, 0, 0, 50}, 480, 360, {180, 0, 0, 50}},
        {{0, 1000, 0, 0}, 480, 360, {0, 360, 0, 0}},
        {{10, 0, 10, 10}, 480, 360, {10, 0, 10, 10}},
        {{1000, 1000, 0, 0}, 100, 300, {50, 50, 0, 0}},
        {{-5, 0, 0, 0}, 480, 360, {0, 0, 0, 0}},
        // A 1-pixel image: the last corner sees both neighbours clamped to
        // 0 and gets the whole pixel.
        {{10, 10, 10, 10}, 1, 1, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        int out[4];
        clampFrameRadii(c.stored, c.w, c.h, out);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.expected[i]) << "corner " << i << " of " << c.stored[0];
    }
}

TEST(ChartFrame, RoundedCornersPaintTheOutsideColour) {
    auto chart = newProbe();
    chart->setRoundedFrame(0x0000FF, 1000, 0, 0, 0);
    DrawArea* image = chart->makeChart3();
    image->resolvePixels();
    // Radius 360 on the top-left: its corner is outside, the far corners are not.
    EXPECT_EQ(image->getPixel(0, 0), 0x0000FFu);
    // The arc's centre is (360, 360). This pixel is about 368 away from it, just beyond the radius
    // of 360, while (240, 180) is about 216 away and so inside.
    EXPECT_EQ(image->getPixel(100, 100), 0x0000FFu);
    EXPECT_EQ(image->getPixel(240, 180), 0xFFFFFFu);
    EXPECT_EQ(image->getPixel(478, 358), 0xFFFFFFu);
}

TEST(ChartFrame, DefaultChartIsAllWhiteAndABorderColourDrawsTheEdge) {
    auto chart = newProbe();
    DrawArea* image = chart->makeChart3();
    image->resolvePixels();
    ASSERT_EQ(image->getWidth(), 480);
    ASSERT_EQ(image->getHeight(), 360);
    // The first element has to name std::pair, because the list's element type is deduced from it;
    // bare braces alone would not compile.
    for (auto [x, y] : {std::pair{0, 0}, {479, 359}, {240, 180}, {0, 359}}) EXPECT_EQ(image->getPixel(x, y), 0xFFFFFFu);
    auto bordered = newProbe();
    bordered->setBorder(0x000000);
    image = bordered->makeChart3();
    image->resolvePixels();
    EXPECT_EQ(image->getPixel(0, 0), 0x000000u);
    EXPECT_EQ(image->getPixel(479, 200), 0x000000u);
    // One pixel in from the corner is background again, so the border is a single pixel wide.
    EXPECT_EQ(image->getPixel(1, 1), 0xFFFFFFu);
}

// The surface pointer taken before setSize stays in use and shows the new size. Both setSize and
// setBackground act on it straight away, without an output call; the pixel at (600, 400) exists
// only in the enlarged image.
TEST(ChartBackground, SetSizeAfterGetDrawAreaResizesAndClearsAtOnce) {
    auto chart = newProbe();
    DrawArea* surface = chart->getDrawArea();
    surface->rect(0, 0, 479, 359, 0x00FF00, 0x00FF00);
    chart->setSize(640, 480);
    EXPECT_EQ(surface->getWidth(), 640);
    EXPECT_EQ(surface->getHeight(), 480);
    surface->resolvePixels();
    EXPECT_EQ(surface->getPixel(10, 10), 0xFFFFFFu);
    chart->setBackground(0xFFEEDD);
    surface->resolvePixels();
    EXPECT_EQ(surface->getPixel(600, 400), 0xFFEEDDu);
}

// Preparing the background for the output must not clear what the caller has drawn already. The
// green square survives at (20, 20), and the chart's own line crosses it at y = 30.
TEST(ChartBackground, CallerDrawingOnTheSurfaceStaysUnderTheChart) {
    auto chart = newProbe();
    chart->getDrawArea()->rect(10, 10, 50, 50, 0x00FF00, 0x00FF00);
    chart->addLine(0, 30, 479, 30, 0xFF0000);
    DrawArea* image = chart->makeChart3();
    image->resolvePixels();
    EXPECT_EQ(image->getPixel(20, 20), 0x00FF00u);
    EXPECT_EQ(image->getPixel(20, 30), 0xFF0000u);
}

TEST(ChartBackground, WallpaperTilesAndBackgroundImageAligns) {
    ScratchDir dir;
    const std::string file = dir.file("tile.png");
    {
        // A 2 x 2 image: red, green on top; blue, black below.
        SurfacePtr tile = newSurface(2, 2, 0xFFFFFF);
        tile->pixel(0, 0, 0xFF0000);
        tile->pixel(1, 0, 0x00FF00);
        tile->pixel(0, 1, 0x0000FF);
        tile->pixel(1, 1, 0x000000);
        ASSERT_TRUE(tile->outPNG(file.c_str()));
    }
    auto wallpaper = newProbe();
    wallpaper->setWallpaper(file.c_str());
    DrawArea* image = wallpaper->makeChart3();
    image->resolvePixels();
    // Tiling starts at the chart's top-left corner, so pixel (x, y) shows tile pixel (x % 2, y %
    // 2): (101, 50) is tile pixel (1, 0), green, and (479, 359) is (1, 1), black.
    EXPECT_EQ(image->getPixel(100, 50), 0xFF0000u);
    EXPECT_EQ(image->getPixel(101, 50), 0x00FF00u);
    EXPECT_EQ(image->getPixel(100, 51), 0x0000FFu);
    EXPECT_EQ(image->getPixel(479, 359), 0x000000u);

    const struct {
        int align;
        int x, y;  // the image's top-left pixel; its aligned point sits on the chart's
    } cases[] = {{7, 0, 0}, {5, 239, 179}, {3, 478, 358}, {2, 239, 358}, {4, 0, 179}};
    // The alignment numbers follow a numeric keypad: 7 is top left, 5 the centre, 3 bottom right.
    // For 5 the 2 x 2 image starts at (480 - 2) / 2 = 239 and (360 - 2) / 2 = 179.
    for (const auto& c : cases) {
        auto chart = newProbe();
        chart->setBackground(0xFFFFFF, 0xFF000000u);
        chart->setBgImage(file.c_str(), c.align);
        image = chart->makeChart3();
        image->resolvePixels();
        EXPECT_EQ(image->getPixel(c.x, c.y), 0xFF0000u) << c.align;
        EXPECT_EQ(image->getPixel(c.x + 1, c.y + 1), 0x000000u) << c.align;
        // A pixel away from the image must stay white, which shows that a background image is
        // placed once and not tiled. The column is 100 when the image touches the left edge,
        // otherwise 0.
        EXPECT_EQ(image->getPixel(c.x == 0 ? 100 : 0, 100), 0xFFFFFFu) << c.align;
    }
}

// A wallpaper that can't be loaded does not fail the output: makeChart2 still returns true, and
// the background colour shows where the tiles would have been.
TEST(ChartBackground, MissingWallpaperLeavesThePlainBackground) {
    auto chart = newProbe();
    chart->setBackground(0xCCDDEE);
    chart->setWallpaper("/nonexistent/wallpaper.png");
    const unsigned char* data = nullptr;
    int length = 0;
    EXPECT_TRUE(chart->makeChart2(kPNG, data, length));
    DrawArea* image = chart->makeChart3();
    image->resolvePixels();
    EXPECT_EQ(image->getPixel(200, 200), 0xCCDDEEu);
}

}  // namespace
}  // namespace pv::test

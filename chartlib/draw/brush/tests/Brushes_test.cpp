#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/draw/raster/ArcGeometry.h"
#include "chartlib/draw/brush/DashLineBrush.h"
#include "chartlib/draw/brush/GradientRamp.h"
#include "chartlib/draw/brush/GradientTable.h"
#include "chartlib/draw/brush/MetalTextureBrush.h"
#include "chartlib/draw/brush/PatternBrush.h"
#include "chartlib/draw/raster/SplitLine.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/draw/testsupport/SmallStack.h"

namespace pv {
namespace {

using testing::Canvas;
using testing::kBlack;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

TEST(Gradient, LinearTwoColours)
{
    Canvas c(10, 10);
    const uint32_t g = c.s.linearGradientColor(0, 0, 255, 0, kBlack, kWhite);
    EXPECT_EQ(c.s.resolveColorAt(g, 128, 0), 0x00808080u);
    EXPECT_EQ(c.s.resolveColorAt(g, -5, 0), kBlack);
    EXPECT_EQ(c.s.resolveColorAt(g, 300, 0), kWhite);
    const uint32_t p = c.s.linearGradientColor(0, 0, 255, 0, kBlack, kWhite, true);
    EXPECT_EQ(c.s.resolveColorAt(p, 300, 0), 0x002C2C2Cu);  // entry 44
    // gradientColor is always periodic: one entry past the end starts again.
    const uint32_t q = c.s.gradientColor(0, 0, 255, 0, kBlack, kWhite);
    EXPECT_EQ(c.s.resolveColorAt(q, 255, 0), kWhite);
    EXPECT_EQ(c.s.resolveColorAt(q, 256, 0), kBlack);
}

TEST(Gradient, TablesFromColoursAndStops)
{
    const GradientTable two = twoColorGradientTable(0x00000000, 0x00FF00FF);
    EXPECT_EQ(two[0], 0x00000000u);
    EXPECT_EQ(two[255], 0x00FF00FFu);
    EXPECT_EQ(two[128], 0x00800080u);
    // A transparent end takes the other colour, fully transparent.
    const GradientTable fade = twoColorGradientTable(kTransparent, 0x00FF0000);
    EXPECT_EQ(fade[0], 0xFFFF0000u);
    // Two stops at one position make a sharp change.
    const int stops[] = {0,   static_cast<int>(kRed),  128, static_cast<int>(kRed),
                         128, static_cast<int>(kBlue), 256, static_cast<int>(kBlue)};
    const GradientTable sharp = stopsGradientTable(stops, 8);
    EXPECT_EQ(sharp[128], kRed);
    EXPECT_EQ(sharp[129], kBlue);
}

// Entries round to the nearest value: (c0 (255 - i) + c1 i) / 255 between two
// colours, (c0 (e - f) + c1 f) / e within a stop segment, halves upwards.
TEST(Gradient, TableEntriesRoundToNearest)
{
    struct TwoColours {
        uint32_t c0, c1;
        int i;
        uint32_t entry;
    };
    const TwoColours two[] = {
        {0x00000000, 0x0000007F, 1, 0x00000000},  // 127 / 255 = 0.498
        {0x00000000, 0x00000064, 2, 0x00000001},  // 200 / 255 = 0.784
        {0x80000000, 0x00000000, 2, 0x7F000000},  // 32384 / 255 = 126.996
        {0x00FF0000, 0x0000FF00, 64, 0x00BF4000},  // 191.0 and 64.0
        {0x00000000, 0x00FF0080, 3, 0x00030002},  // 3.0 and 1.506
    };
    for (const TwoColours& t : two)
        EXPECT_EQ(twoColorGradientTable(t.c0, t.c1)[static_cast<std::size_t>(t.i)], t.entry)
            << std::hex << t.c0 << " " << t.c1 << " entry " << std::dec << t.i;

    struct Stops {
        int p1, c1, i;
        uint32_t entry;
    };
    // Segment from (0, black) to (p1, c1), then c1 up to 256.
    const Stops stops[] = {
        {4, 2, 1, 1},     // 2 / 4 = 0.5 rounds up
        {4, 2, 3, 2},     // 6 / 4 = 1.5 rounds up
        {4, 2, 2, 1},     // 4 / 4 exactly
        {3, 100, 1, 33},  // 33.33
        {3, 100, 2, 67},  // 66.67
        {7, 0x10, 3, 7},  // 48 / 7 = 6.86
    };
    for (const Stops& t : stops) {
        const int list[] = {0, 0, t.p1, t.c1, 256, t.c1};
        EXPECT_EQ(stopsGradientTable(list, 6)[static_cast<std::size_t>(t.i)], t.entry)
            << "stop at " << t.p1 << " entry " << t.i;
    }
}

TEST(Gradient, AngleFormAndStopListEnds)
{
    Canvas c(10, 10);
    const int stops[] = {0, static_cast<int>(kBlack), 256, static_cast<int>(kWhite)};
    // Angle 270 runs left to right, one entry per pixel at scale 1.
    const uint32_t g = c.s.gradientColor2(stops, 4, 270, 1, 0, 0);
    EXPECT_EQ(c.s.resolveColorAt(g, 0, 5), kBlack);
    EXPECT_EQ(c.s.resolveColorAt(g, 64, 5), c.s.resolveColorAt(g, 64, 77));
    EXPECT_LT(c.s.resolveColorAt(g, 64, 5), c.s.resolveColorAt(g, 128, 5));
    // Angle 90 runs the other way (periodic: x = 64 is entry 192).
    const uint32_t back = c.s.gradientColor2(stops, 4, 90, 1, 0, 0);
    EXPECT_EQ(c.s.resolveColorAt(back, 64, 5), c.s.resolveColorAt(g, 192, 5));
    EXPECT_EQ(c.s.gradientColor2(stops, 3, 90, 1, 0, 0), kTransparent);
    // Without an end marker the list stops at its count.
    const int open[] = {0, static_cast<int>(kBlack), 200, static_cast<int>(kWhite)};
    const uint32_t a = c.s.gradientColor2a(open, 4, 270, 1, 0, 0);
    EXPECT_NE(a, kTransparent);
    EXPECT_EQ(c.s.resolveColorAt(a, 200, 0), kWhite);
    const int marked[] = {0, static_cast<int>(kBlack), 256, static_cast<int>(kWhite), 7, 7};
    EXPECT_NE(c.s.gradientColor2a(marked, 6, 90, 1, 0, 0), kTransparent);
    // A list never ended, given no count (as the C interface does), is read
    // no further than 256 pairs: a longer read lands outside this heap block.
    std::vector<int> unended(512);
    for (std::size_t i = 0; i < unended.size(); i += 2) {
        unended[i] = static_cast<int>(i / 2);
        unended[i + 1] = static_cast<int>(kWhite);
    }
    EXPECT_NE(c.s.gradientColor2a(unended.data(), INT_MAX, 90, 1, 0, 0), kTransparent);
}

TEST(Gradient, Radial)
{
    Canvas c(10, 10);
    const uint32_t r = c.s.radialGradientColor(100, 100, 50, 0, kRed, kBlue);
    EXPECT_EQ(c.s.resolveColorAt(r, 100, 100), kRed);
    EXPECT_EQ(c.s.resolveColorAt(r, 150, 100), kBlue);  // ry became 50
    EXPECT_EQ(c.s.resolveColorAt(r, 100, 160), kBlue);
    EXPECT_EQ(c.s.resolveColorAt(r, 136, 136), kBlue);
    EXPECT_NE(c.s.resolveColorAt(r, 125, 100), kRed);
    EXPECT_EQ(c.s.radialGradientColor(0, 0, 0, 5, kRed, kBlue), kTransparent);
}

TEST(Brushes, DashPattern)
{
    DashLineBrush dash(kBlack, 0x0505);
    std::vector<bool> on;
    for (int x = 10; x < 22; ++x) on.push_back(dash.getColor(x, 3) == kBlack);
    EXPECT_EQ(on, (std::vector<bool>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1}));
    // Asking the same pixel again does not advance.
    DashLineBrush again(kBlack, 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(again.getColor(4, 4), kBlack);
    // A jump of two pixels restarts the pattern.
    DashLineBrush jump(kBlack, 0x0505);
    for (int x = 0; x < 7; ++x) jump.getColor(x, 0);
    EXPECT_EQ(jump.getColor(6, 0), kTransparent);
    EXPECT_EQ(jump.getColor(8, 0), kBlack);
    // Four fields: 5 on, 5 off, 2 on, 5 off.
    DashLineBrush four(kBlack, 0x05050205);
    std::vector<bool> f;
    for (int x = 0; x < 18; ++x) f.push_back(four.getColor(x, 0) == kBlack);
    EXPECT_EQ(f, (std::vector<bool>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1}));
}

TEST(Brushes, DashAcrossALineStepCountsTheStep)
{
    // Asked across a line's steps, the dash counts each step's centre
    // wherever across the step the pixel lies: the pixels of one step see it
    // alike and it advances once a step. Asked for the same pixels with no
    // step, it counts the pixels themselves: rows 0 to 4 of column 3 are
    // five steps down, on throughout, and the next column a jump.
    DashLineBrush dash(kBlack, 0x0505), plain(kBlack, 0x0505);
    std::vector<bool> steps, pixels;
    for (int x = 10; x < 22; ++x)
        for (int y = 0; y < 5; ++y) {
            steps.push_back(dash.getColorAcross(3, y, LineStep{true, x, 7}) == kBlack);
            pixels.push_back(plain.getColor(x, y) == kBlack);
        }
    std::vector<bool> wantSteps, wantPixels;
    for (int x = 10; x < 22; ++x)
        for (int y = 0; y < 5; ++y) {
            wantSteps.push_back((x - 10) % 10 < 5);
            wantPixels.push_back(true);
        }
    EXPECT_EQ(steps, wantSteps);
    EXPECT_EQ(pixels, wantPixels);
    // A dash in a colour as it is has one colour across a step; in a
    // dynamic colour it has that colour's at each pixel.
    EXPECT_TRUE(dash.alikeAcrossStep(true));
    EXPECT_FALSE(DashLineBrush(kDynamicColor, 0x0505).alikeAcrossStep(false));
}

TEST(Brushes, DashedLineOnTheSurface)
{
    Canvas c(40, 10, false);
    c.s.line(2, 5, 13, 5, c.s.dashLineColor(kBlack, 0x0505), 1);
    std::vector<bool> on;
    for (int x = 2; x <= 13; ++x) on.push_back(c.at(x, 5) == kBlack);
    EXPECT_EQ(on, (std::vector<bool>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1}));
}

TEST(Brushes, PatternTiles)
{
    const uint32_t colours[] = {0, 1, 2, 3};
    PatternBrush p(colours, 2, 2, 0, 0);
    EXPECT_EQ(p.getColor(2, 3), 2u);
    PatternBrush shifted(colours, 2, 2, 1, 0);
    EXPECT_EQ(shifted.getColor(0, 1), 3u);
    EXPECT_EQ(shifted.getColor(0, 0), 1u);
    EXPECT_EQ(shifted.getColor(-7, -9), 2u);
    PatternBrush empty(colours, 0, 2, 0, 0);
    EXPECT_EQ(empty.getColor(1, 1), kTransparent);
    Canvas c(4, 4);
    EXPECT_EQ(c.s.patternColor(colours, 0, 2), kTransparent);
    EXPECT_EQ(c.s.patternColor(colours, 4, 0), kTransparent);
    // Width below 1: one column of count rows.
    const uint32_t column = c.s.patternColor(colours, 3, 5);
    EXPECT_EQ(c.s.resolveColorAt(column, 9, 2), 2u);
}

TEST(Brushes, PatternTakesEachPixelsTileCellInAnyOrder)
{
    // A 3 x 2 tile from (1, 5) asked along rows and columns both ways, at
    // the same pixel twice, across tile edges and in jumps, at negative
    // positions too: cell (x, y) is (x - 1) mod 3, (y - 5) mod 2.
    const uint32_t colours[] = {10, 11, 12, 20, 21, 22};
    PatternBrush p(colours, 3, 2, 1, 5);
    const int walk[][2] = {{0, 0},   {1, 0},  {2, 0},  {3, 0},  {4, 0},   {4, 0},    {3, 0},   {2, 0},
                           {1, 0},   {0, 0},  {-1, 0}, {-2, 0}, {-2, 1},  {-2, 2},   {-2, 3},  {-2, 2},
                           {-2, 1},  {-2, 0}, {-2, -1}, {7, 9}, {7, 10},  {8, 10},   {-40, -7}, {-41, -7},
                           {-41, -8}, {5, 5}, {4, 6},  {4, 4}};
    for (const auto& [x, y] : walk) {
        const int column = ((x - 1) % 3 + 3) % 3, row = ((y - 5) % 2 + 2) % 2;
        EXPECT_EQ(p.getColor(x, y), colours[row * 3 + column]) << x << "," << y;
    }
}

TEST(Brushes, PatternRunsAcrossTheTileWrapAtItsEdges)
{
    // Runs of up to 8 pixels of a 3 x 2 tile from (1, 5), along rows and
    // down columns, from cells inside it, at its edges and at negative
    // positions: pixel (x, y) takes cell (x - 1) mod 3, (y - 5) mod 2.
    const uint32_t colours[] = {10, 11, 12, 20, 21, 22};
    PatternBrush p(colours, 3, 2, 1, 5);
    const struct {
        int x, y, n;
        bool alongRow;
    } runs[] = {{0, 0, 8, true}, {3, 5, 1, true}, {-7, -3, 7, true}, {2, 6, 8, false}, {-4, -9, 5, false}, {5, 5, 3, false}};
    for (const auto& r : runs) {
        uint32_t got[8] = {};
        p.getColorsAcross(r.x, r.y, r.alongRow, r.n, {}, got);
        for (int i = 0; i < r.n; ++i) {
            const int x = r.alongRow ? r.x + i : r.x, y = r.alongRow ? r.y : r.y + i;
            const int column = ((x - 1) % 3 + 3) % 3, row = ((y - 5) % 2 + 2) % 2;
            EXPECT_EQ(got[i], colours[row * 3 + column]) << r.x << "," << r.y << " pixel " << i;
        }
    }
    uint32_t none[3] = {1, 1, 1};
    PatternBrush(colours, 0, 2, 0, 0).getColorsAcross(4, 4, true, 3, {}, none);
    EXPECT_EQ(none[0], kTransparent);
    EXPECT_EQ(none[2], kTransparent);
}

TEST(Gradient, RunsTakeEachPixelsEntry)
{
    // Runs of 8 pixels of linear ramps, far out where positions reach the
    // ends of their range and are held there, near those ends and in the
    // middle: each pixel's entry is the one the ramp gives that pixel alone.
    constexpr int kMax = INT_MAX, kMin = INT_MIN;
    const struct {
        int64_t stepX, stepY;
        int x, y;
        bool alongRow, periodic;
    } runs[] = {
        {kMax, 0, (1 << 30) - 3, 0, true, true}, {kMax, kMax, kMax - 7, kMax, true, true},
        {kMax, kMax, kMin, kMin, false, true},   {-kMax, 5, kMax - 7, 9, true, true},
        {300, -70, -5, 2, true, false},          {300, -70, 4, -3, false, false},
        {17, 40, 100, 100, false, true},         {int64_t{1} << 40, 0, kMax - 7, 0, true, true},
        {int64_t{1} << 40, 0, -20, 0, true, true},  {-kMax, kMax, kMin, kMax, true, true},
    };
    for (const auto& r : runs) {
        const LinearRamp ramp({r.stepX, r.stepY}, 3, -2, r.periodic);
        uint32_t got[8];
        ramp.entries(r.x, r.y, r.alongRow, 8, got);
        for (int i = 0; i < 8; ++i) {
            const int want = r.alongRow ? ramp.entry(r.x + i, r.y) : ramp.entry(r.x, r.y + i);
            EXPECT_EQ(got[i], static_cast<uint32_t>(want)) << r.x << "," << r.y << " pixel " << i;
        }
    }
}

TEST(Gradient, RadialRunsTakeEachPixelsColour)
{
    // A radial gradient follows no entries along a run: each pixel of a run
    // along a row or down a column, over a room that held other entries,
    // takes the colour the brush gives that pixel alone.
    Canvas c(10, 10);
    ColorBrush* brush = c.s.plainBrush(c.s.radialGradientColor(40, 40, 30, 20, kRed, kBlue));
    ASSERT_NE(brush, nullptr);
    for (const bool alongRow : {true, false})
        for (const int from : {-5, 12, 33}) {
            uint32_t got[16] = {};
            const int x = alongRow ? from : 47, y = alongRow ? 45 : from;
            brush->getColorsAcross(x, y, alongRow, 16, {}, got);
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(got[i], brush->getColor(alongRow ? x + i : x, alongRow ? y : y + i))
                    << "along row " << alongRow << " from " << from << " pixel " << i;
        }
}

TEST(Brushes, PatternFromAnImageFile)
{
    Canvas c(4, 4);
    EXPECT_EQ(c.s.patternColor2("/nonexistent/tile.png"), kTransparent);
    EXPECT_EQ(c.s.patternColor2(nullptr), kTransparent);
    // A reviewed gallery image serves as a tile.
    const std::string path =
        std::string(PV_SOURCE_DIR) + "/chartlib/draw/testdata/raster/frames.png";
    const uint32_t tile = c.s.patternColor2(path.c_str(), 0, 0);
    ASSERT_NE(tile, kTransparent);
    EXPECT_EQ(c.s.resolveColorAt(tile, 100, 199), c.s.resolveColorAt(tile, 100 + 320, 199 - 210));
}

class FixedSplit : public SplitLine {
public:
    FixedSplit(bool vertical, bool keepsOrder, double at, int* destroyed)
        : vertical_(vertical), keeps_(keepsOrder), at_(at), destroyed_(destroyed)
    {
    }
    ~FixedSplit() override { ++*destroyed_; }
    bool isVertical() override { return vertical_; }
    bool keepsOrder() override { return keeps_; }
    double splitPosition() override { return at_; }

private:
    bool vertical_, keeps_;
    double at_;
    int* destroyed_;
};

TEST(Brushes, ZoneColours)
{
    int destroyed = 0;
    {
        Canvas c(4, 4);
        const uint32_t z =
            c.s.zoneColor(new FixedSplit(false, true, 10.7, &destroyed), kRed, kBlue);
        EXPECT_EQ(c.s.resolveColorAt(z, 11, 0), kRed);
        EXPECT_EQ(c.s.resolveColorAt(z, 10, 0), kBlue);
        const uint32_t v = c.s.zoneColor(new FixedSplit(true, false, 5, &destroyed), kRed, kBlue);
        EXPECT_EQ(c.s.resolveColorAt(v, 0, 6), kBlue);  // reversed order swaps the sides
        EXPECT_EQ(c.s.resolveColorAt(v, 0, 5), kRed);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(Lighting, PlainBaseBecomesAGradientOfItsShades)
{
    Canvas c(300, 10);
    const int profile[] = {0, 1024, 256, 2048};
    const uint32_t l = c.s.lightingColor(profile, 4, nullptr, 0, 0x00804020, 90, 1, 0, 0);
    EXPECT_EQ(c.s.resolveColorAt(l, 0, 0), 0x00804020u);
    // Brightness 2048: halfway to white.
    EXPECT_EQ(c.s.resolveColorAt(l, 280, 0), 0x00C0A090u);
    // Fewer than two points: the base colour itself.
    EXPECT_EQ(c.s.lightingColor(profile, 2, nullptr, 0, 0x00804020, 90, 1, 0, 0), 0x00804020u);
}

TEST(Lighting, DynamicBaseIsShadedPerPixel)
{
    Canvas c(300, 10);
    const uint32_t stripes[] = {kRed, kBlue};
    const uint32_t base = c.s.patternColor(stripes, 2, 1);
    const int profile[] = {0, 512, 256, 512};
    const uint32_t l = c.s.linearLightingColor(profile, 4, nullptr, 0, base, 0, 0, 255, 0);
    EXPECT_EQ(c.s.resolveColorAt(l, 10, 0), 0x007F0000u);
    EXPECT_EQ(c.s.resolveColorAt(l, 11, 0), 0x0000007Fu);
    const int white[] = {0, 1024, 256, 1024};
    const uint32_t w = c.s.linearLightingColor(profile, 4, white, 4, base, 0, 0, 255, 0);
    EXPECT_EQ(c.s.resolveColorAt(w, 10, 0), kWhite);
    EXPECT_EQ(c.s.radialLightingColor(profile, 4, nullptr, 0, base, 5, 5, 0, 0), base);
}

// Each brush shades the colour of the one it was made over, per pixel: a
// short chain shades every pixel through all of its brushes, each time it is
// asked; tens of thousands of brushes, each over the one before, stop after
// as many steps as a loop of brushes does, rather than nesting a call per
// brush until the stack runs out.
TEST(Lighting, ChainsOfBrushesOverBrushesEndWithinTheNesting)
{
    Canvas c(300, 10);
    const uint32_t stripes[] = {kRed, kBlue};
    const int unchanged[] = {0, 1024, 256, 1024};
    uint32_t code = c.s.patternColor(stripes, 2, 1);
    const auto shade = [&](int brushes) {
        for (int i = 0; i < brushes; ++i) code = c.s.linearLightingColor(unchanged, 4, nullptr, 0, code, 0, 0, 255, 0);
    };
    shade(5);
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(c.s.resolveColorAt(code, 10, 0), kRed) << pass;
        EXPECT_EQ(c.s.resolveColorAt(code, 11, 0), kBlue) << pass;
    }
    const uint32_t shortChain = code;
    shade(20000);
    ASSERT_NE(code, kTransparent);
    ASSERT_TRUE(testing::runOnSmallStack([&] { c.s.resolveColorAt(code, 10, 0); }));
    EXPECT_EQ(c.s.resolveColorAt(shortChain, 10, 0), kRed);
}

TEST(Metal, DivisorsAndWrapping)
{
    Canvas c(4, 4);
    EXPECT_EQ(MetalTextureBrush(&c.s, kRed, 24).divisor(), 41660);
    EXPECT_EQ(MetalTextureBrush(&c.s, kRed, 36).divisor(), 27770);
    EXPECT_EQ(MetalTextureBrush(&c.s, kRed, 48).divisor(), 20830);
    EXPECT_EQ(MetalTextureBrush(&c.s, kRed, 0).divisor(), INT_MAX);
    EXPECT_EQ(MetalTextureBrush(&c.s, kRed, 200000).divisor(), INT_MAX);
    // Sliding along a row gives what a fresh window gives, left of 0 as well.
    MetalTextureBrush slide(&c.s, 0x00808080, 24);
    for (int x = -130; x <= 60; x += 7) {
        const uint32_t walked = slide.getColor(x, 3);
        MetalTextureBrush fresh(&c.s, 0x00808080, 24);
        EXPECT_EQ(walked, fresh.getColor(x, 3)) << x;
    }
    for (int x = 60; x >= -130; x -= 13) {
        const uint32_t walked = slide.getColor(x, 3);
        MetalTextureBrush fresh(&c.s, 0x00808080, 24);
        EXPECT_EQ(walked, fresh.getColor(x, 3)) << x;
    }
}

TEST(Angles, DirectionAndBisector)
{
    EXPECT_EQ(directionAngle(0, 1), 0);
    EXPECT_EQ(directionAngle(1, 0), 90);
    EXPECT_EQ(directionAngle(0, -1), 180);
    EXPECT_EQ(directionAngle(-1, 0), 270);
    EXPECT_NEAR(directionAngle(1, 1), 45, 1e-12);
    EXPECT_NEAR(directionAngle(-1, 1), 315, 1e-12);
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(bisectorAngle(0, pi / 2), pi / 4, 1e-12);
    EXPECT_NEAR(bisectorAngle(350 * pi / 180, 10 * pi / 180), 0, 1e-12);
}

}  // namespace
}  // namespace pv

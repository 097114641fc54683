#include "chartlib/draw/surface/DrawAreaImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "chartlib/draw/image/ResampleFilter.h"
#include "chartlib/draw/surface/SubDrawArea.h"

namespace pv {
namespace {

struct FreshSurface {
    std::unique_ptr<DrawAreaImpl> s{createDrawArea()};
    DrawAreaImpl* operator->() { return s.get(); }
};

TEST(DrawAreaImpl, FreshSurfaceIsOneWhiteCell)
{
    FreshSurface s;
    EXPECT_EQ(s->getWidth(), 1);
    EXPECT_EQ(s->getHeight(), 1);
    EXPECT_EQ(s->getPixel(0, 0), 0x00FFFFFFu);
}

TEST(DrawAreaImpl, SetSizeFillsFirstThenKeepsTheOldImage)
{
    FreshSurface s;
    s->setSize(200, 100, 0x00FF0000);
    EXPECT_EQ(s->getPixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(s->getPixel(199, 99), 0x00FF0000u);
    s->setSize(300, 100, 0x000000FF);
    EXPECT_EQ(s->getPixel(199, 50), 0x00FF0000u);
    EXPECT_EQ(s->getPixel(200, 50), 0x000000FFu);
    EXPECT_EQ(s->getPixel(299, 99), 0x000000FFu);
    s->setSize(300, 120, 0x0000FF00);
    EXPECT_EQ(s->getPixel(10, 110), 0x0000FF00u);
    EXPECT_EQ(s->getPixel(10, 99), 0x00FF0000u);
    s->setSize(0, -5, 0);
    EXPECT_EQ(s->getWidth(), 1);
    EXPECT_EQ(s->getHeight(), 1);
}

TEST(DrawAreaImpl, ClipRectIsClampedToTheCanvas)
{
    FreshSurface s;
    s->setSize(100, 50, 0);
    s->setClipRect(-10, -10, 5000, 5000);
    ClipRect c = s->getClipRect();
    EXPECT_EQ(c.left, 0);
    EXPECT_EQ(c.top, 0);
    EXPECT_EQ(c.right, 99);
    EXPECT_EQ(c.bottom, 49);
    s->setClipRect(10, 10, 19, 19);
    s->setBgColor(0x00123456);
    EXPECT_EQ(s->getPixel(10, 10), 0x00123456u);
    EXPECT_EQ(s->getPixel(9, 10), 0u);
    s->pixel(25, 25, 0x00FFFFFF);
    EXPECT_EQ(s->getPixel(25, 25), 0u);
}

TEST(DrawAreaImpl, PixelBlendsOver)
{
    FreshSurface s;
    s->setSize(4, 4, 0x00FFFFFF);
    s->pixel(0, 0, kTransparent);
    EXPECT_EQ(s->getPixel(0, 0), 0x00FFFFFFu);
    s->pixel(1, 0, 0x80FF0000);
    EXPECT_EQ(s->getPixel(1, 0), 0x00FF8080u);
    s->pixel(2, 0, 0x00000000);
    EXPECT_EQ(s->getPixel(2, 0), 0u);
    s->setSize(4, 4, kTransparent);  // no effect on existing cells
    s->setBgColor(kTransparent);
    s->pixel(3, 3, 0x80FF0000);
    EXPECT_EQ(s->getPixel(3, 3), 0x80FF0000u);
    s->pixel(3, 3, 0x80FF0000);  // half over half: transparency 128 x 128 / 255
    EXPECT_EQ(s->getPixel(3, 3) >> 24, 64u);
}

TEST(DrawAreaImpl, BlendPixelQuantisesCoverage)
{
    FreshSurface s;
    s->setSize(4, 1, 0x00FFFFFF);
    s->setAntiAlias(false, kAutoAntiAlias);
    s->blendPixel(0, 0, 0, 0.49);
    EXPECT_EQ(s->getPixel(0, 0), 0x00FFFFFFu);
    s->blendPixel(1, 0, 0, 0.5);
    EXPECT_EQ(s->getPixel(1, 0), 0u);
    s->setAntiAlias(true, kAutoAntiAlias);
    s->setBgColor(kTransparent);
    s->blendPixel(2, 0, 0x00102030, 1.0 / 32);  // m = 1: opacity 255 / 16 = 15
    EXPECT_EQ(s->getPixel(2, 0), 0xF0102030u);
    s->blendPixel(3, 0, 0x00102030, 7.0);  // coverage above 1 counts as full
    EXPECT_EQ(s->getPixel(3, 0), 0x00102030u);
}

TEST(DrawAreaImpl, GetPixelOutsideAndCoverageHandles)
{
    FreshSurface s;
    s->setSize(2, 2, 0);
    EXPECT_EQ(s->getPixel(-1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(s->getPixel(0, 2), 0xFFFFFFFFu);
    s->paintCoverage(s->row(0)[0], 0x00FFFFFF, 0x00FF);
    EXPECT_GE(s->getPixel(0, 0), 0xFF800000u);
    s->resolvePixels();
    EXPECT_EQ(s->getPixel(0, 0), 0x00808080u);
}

TEST(DrawAreaImpl, DrawPixelsCopiesTheClippedBlock)
{
    FreshSurface s;
    s->setSize(4, 4, 0x00FFFFFF);
    std::vector<uint32_t> block = {0x00000001, 0x80FF0000, kTransparent, 0x00000004,
                                   0x00000005, 0x00000006, 0x00000007, 0x00000008};
    s->drawPixels(8, block.data(), 0, 0, 0);
    s->drawPixels(3, block.data(), 4, 0, 0);  // no whole row
    EXPECT_EQ(s->getPixel(0, 0), 0x00FFFFFFu);
    s->setClipRect(0, 0, 3, 2);
    s->drawPixels(8, block.data(), 4, -1, 2);
    EXPECT_EQ(s->getPixel(0, 2), 0x00FF8080u);
    EXPECT_EQ(s->getPixel(1, 2), 0x00FFFFFFu);  // clear pixel skipped
    EXPECT_EQ(s->getPixel(2, 2), 0x00000004u);
    EXPECT_EQ(s->getPixel(0, 3), 0x00FFFFFFu);  // row below the clip
    s->drawPixels(8, block.data(), 4, 0x7FFFFFF0, 0x7FFFFFF0);  // far away
}

// The copy and blend fast paths give what blending pixel by pixel gives.
TEST(DrawAreaImpl, DrawPixelsAgreesWithBlendAt)
{
    std::vector<uint32_t> cells(400), pixels(400);
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const uint32_t transparencies[] = {0, 0x80, 0xFF, 0x01, 0xFE};
    for (int i = 0; i < 400; ++i) {
        uint32_t t = (i / 64) % 2 ? transparencies[next() % 5] : next() >> 24;
        pixels[i] = (i < 64 ? 0 : t) << 24 | (next() & 0xFFFFFF);
        uint32_t ct = i < 128 || i >= 256 ? 0 : transparencies[next() % 5];
        cells[i] = ct << 24 | (next() & 0xFFFFFF);
    }
    FreshSurface s;
    s->setPixels(400, cells.data(), 400);
    for (int i = 0; i < 400; ++i) cells[i] = s->getPixel(i, 0);  // as stored
    s->drawPixels(400, pixels.data(), 400, 0, 0);
    FreshSurface reference;
    reference->setSize(1, 1, 0);
    for (int i = 0; i < 400; ++i) {
        uint32_t p = pixels[i];
        uint32_t expected = p >= kTransparent ? cells[i] : reference->blendAt(cells[i], p, 0, 0);
        ASSERT_EQ(s->getPixel(i, 0), expected) << "pixel " << i << std::hex << " " << p << " over " << cells[i];
    }
}

TEST(DrawAreaImpl, SetPixelsReplacesTheCanvas)
{
    FreshSurface s;
    std::vector<uint32_t> px = {1, 2, 3, 4, 5, 6, 0xFF900000};
    s->setPixels(7, px.data(), 3);
    EXPECT_EQ(s->getWidth(), 3);
    EXPECT_EQ(s->getHeight(), 2);
    EXPECT_EQ(s->getPixel(2, 1), 6u);
    s->setPixels(7, px.data(), 0);
    EXPECT_EQ(s->getWidth(), 3);
    // A stored colour never poses as a coverage handle.
    std::vector<uint32_t> odd = {0xFFC00005, 0xFF800001};
    s->setPixels(2, odd.data(), 2);
    s->resolvePixels();
    EXPECT_EQ(s->getPixel(0, 0), kTransparent);
}

TEST(DrawAreaImpl, SamplePixel)
{
    FreshSurface s;
    s->setSize(4, 4, 0x00204060);
    EXPECT_EQ(s->samplePixel(1.5, 1.5, 1, 1, 1), 0x00204060u);  // uniform window
    EXPECT_EQ(s->samplePixel(10, 1, 1, 1, 1), kTransparent);
    EXPECT_EQ(s->samplePixel(1, 1, 1, 0, 1), kTransparent);
    // No column in the window, and rows reaching far past the int range.
    EXPECT_EQ(s->samplePixel(1.5, -1499999950.0, 1, 1e-12, 1500000050.0), kTransparent);
    // Windows wider than doubles count: the canvas weighs nothing in them.
    EXPECT_EQ(s->samplePixel(1.5, 1.5, 1, 1e300, 1), kTransparent);
    EXPECT_EQ(s->samplePixel(1.5, 1.5, 1, 1, 1e20), kTransparent);
    s->row(1)[2] = 0x00FFFFFF;
    uint32_t half = s->samplePixel(1.5, 1, 1, 1, 1);
    EXPECT_EQ(half, 0x0090A0B0u);
    // Half the bilinear window outside the canvas: half transparent.
    s->setBgColor(0x00000000);
    EXPECT_EQ(s->samplePixel(3.5, 1, 1, 1, 1), 0x80000000u);
}

// Windows of millions of cells are summed like small ones.
TEST(DrawAreaImpl, SamplePixelLargeWindows)
{
    FreshSurface s;
    s->setSize(2100, 2100, 0x00336699);
    // 2051 x 2051 cells, all on the canvas and all equal.
    EXPECT_EQ(s->samplePixel(1050, 1050, kLinearFilter, 1025, 1025), 0x00336699u);
    // Box window of 2048 x 2048 weighing cells: columns 1076-3123 (column
    // 1075 weighs 0), half of them past the right edge: transparency 127.5.
    EXPECT_EQ(s->samplePixel(2099, 1050, kBoxFilter, 2048, 2048), 0x80336699u);
    // The same with the window reaching past both left and right, three
    // quarters outside: columns -3 .. 8396 around a 2100-wide canvas, 191.25.
    EXPECT_EQ(s->samplePixel(4196.5, 1050, kBoxFilter, 8400, 2048), 0xBF336699u);
}

// The filtered sample written out as the formula reads: every window cell
// in window order, cells off the canvas transparent.
uint32_t literalSample(DrawAreaImpl& s, double x, double y, int filter, double sx, double sy)
{
    const double r = filterRadius(filter);
    const int x0 = static_cast<int>(std::ceil(x - r * sx)), x1 = static_cast<int>(std::floor(x + r * sx));
    const int y0 = static_cast<int>(std::ceil(y - r * sy)), y1 = static_cast<int>(std::floor(y + r * sy));
    double tSum = 0, wSum = 0, oSum = 0, red = 0, green = 0, blue = 0;
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i) {
            const double w = filterKernel(filter, (x - i) / sx) * filterKernel(filter, (y - j) / sy);
            const uint32_t m = i >= 0 && j >= 0 && i < s.getWidth() && j < s.getHeight() ? s.row(j)[i] : kTransparent;
            const double t = m >> 24, v = w * (255 - t);
            tSum += w * t;
            wSum += w;
            oSum += v;
            red += v * (m >> 16 & 0xFF);
            green += v * (m >> 8 & 0xFF);
            blue += v * (m & 0xFF);
        }
    const double t = tSum / wSum;
    if (!(t < 254.5) || oSum == 0) return kTransparent;
    auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); };
    return byte(t) << 24 | byte(red / oSum) << 16 | byte(green / oSum) << 8 | byte(blue / oSum);
}

// Windows mostly off a small canvas: the canvas cells are summed one by one
// and the transparent rest by its weight, or the sample is found clear at
// once; either way the colour the formula gives.
TEST(DrawAreaImpl, SamplePixelWindowsMostlyOffTheCanvas)
{
    FreshSurface s;
    s->setSize(20, 15, 0x00FFFFFF);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) s->row(y)[x] = static_cast<uint32_t>((x * 37 + y * 11) % 200) << 24 | (x * 13) << 16 | (y * 17) << 8 | 0x40;
    const struct {
        double x, y, sx, sy;
    } windows[] = {{10, 7, 40, 40}, {0, 0, 60, 35}, {19, 14, 33, 90}, {5.5, 3.25, 120, 12}, {12, 2, 150, 150}};
    int shown = 0;
    for (int filter : {kBoxFilter, kLinearFilter, kCatromFilter, kSincFilter, kGaussianFilter, kBesselFilter}) {
        for (const auto& w : windows) {
            const uint32_t expected = literalSample(*s.s, w.x, w.y, filter, w.sx, w.sy);
            EXPECT_EQ(s->samplePixel(w.x, w.y, filter, w.sx, w.sy), expected)
                << "filter " << filter << " at " << w.x << "," << w.y << " scale " << w.sx << "," << w.sy;
            shown += expected != kTransparent;
        }
    }
    EXPECT_GT(shown, 10);  // not every case is a clear one
}

TEST(DrawAreaImpl, SubAreaStartsTransparentAndSharesColours)
{
    FreshSurface parent;
    parent->setSize(20, 10, 0x00FFFFFF);
    uint32_t pal[] = {0x00112233};
    parent->setPaletteColors(1, pal, 0);
    parent->setSearchPath("/images;/more");
    std::unique_ptr<DrawArea> sub(parent->createSubArea(3, 2));
    auto* impl = static_cast<SubDrawArea*>(sub.get());
    EXPECT_STREQ(impl->getSearchPath(), "/images;/more");
    EXPECT_EQ(impl->getPixel(1, 1), kTransparent);
    EXPECT_EQ(impl->getARGBColor(kPalette), 0x00112233u);
    impl->pixel(0, 0, kPalette);
    EXPECT_EQ(impl->getPixel(0, 0), 0x00112233u);
}

// Sub-image 3 x 2 with distinct pixels 1..6; each right angle puts
// cell (i, j) where the mapping says.
TEST(DrawAreaImpl, DrawOnParentAtRightAngles)
{
    struct Case {
        double angle;
        int x, y;
        int (*px)(int i, int j, int x);
        int (*py)(int i, int j, int y);
    };
    const Case cases[] = {
        {0, 2, 3, [](int i, int, int x) { return x + i; }, [](int, int j, int y) { return y + j; }},
        {90.05, 2, 3, [](int, int j, int x) { return x + j; }, [](int i, int, int y) { return y + 3 - i; }},
        {180, 2, 3, [](int i, int, int x) { return x + 3 - i; }, [](int, int j, int y) { return y + 2 - j; }},
        {-90, 2, 3, [](int, int j, int x) { return x + 2 - j; }, [](int i, int, int y) { return y + i; }},
        {90, 2, 3, [](int, int j, int x) { return x + j; }, [](int i, int, int y) { return y + 3 - i; }},
        {179.95, 2, 3, [](int i, int, int x) { return x + 3 - i; }, [](int, int j, int y) { return y + 2 - j; }},
        {270, 2, 3, [](int, int j, int x) { return x + 2 - j; }, [](int i, int, int y) { return y + i; }},
    };
    for (const Case& c : cases) {
        FreshSurface parent;
        parent->setSize(20, 10, 0x00FFFFFF);
        std::unique_ptr<DrawArea> sub(parent->createSubArea(3, 2));
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) sub->pixel(i, j, static_cast<uint32_t>(1 + i + 3 * j));
        sub->drawOnParent(c.x, c.y, c.angle);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(parent->getPixel(c.px(i, j, c.x), c.py(i, j, c.y)), static_cast<uint32_t>(1 + i + 3 * j))
                    << "angle " << c.angle << " cell " << i << "," << j;
    }
}

// Edge pixels of shaded triangles reach the parent as their final colour.
TEST(DrawAreaImpl, DrawOnParentResolvesCoverageFirst)
{
    for (double angle : {0.0, 30.0}) {
        FreshSurface parent;
        parent->setSize(10, 10, 0x00FFFFFF);
        std::unique_ptr<DrawArea> sub(parent->createSubArea(1, 1));
        auto* impl = static_cast<SubDrawArea*>(sub.get());
        impl->paintCoverage(impl->row(0)[0], 0x00000000, 0x00FF);  // half black over clear
        impl->drawOnParent(2, 2, angle);
        EXPECT_EQ(impl->getPixel(0, 0), 0x80000000u);
        EXPECT_EQ(parent->dynamicColorCount(), 0) << "angle " << angle;
        if (angle == 0)
            EXPECT_EQ(parent->getPixel(2, 2), parent->blendAt(0x00FFFFFF, 0x80000000, 0, 0));
        else
            EXPECT_NE(parent->getPixel(2, 2), 0x00FFFFFFu);  // a sample of the grey, not of a clear cell
    }
}

// A 9 x 6 sub-image of six 3 x 3 blocks, turned counter-clockwise by an
// angle of each quadrant with its bounding box placed at (12, 10). The
// centre cell of each block, carried there by the turn, lands within half a
// pixel of a parent pixel whose bilinear sample stays inside the block: that
// pixel shows the block's colour exactly.
TEST(DrawAreaImpl, DrawOnParentTurnsAboutTheBoundingBox)
{
    const double kPi = 3.14159265358979323846;
    auto blockColour = [](int bi, int bj) { return static_cast<uint32_t>(0x00200000 * (bi + 1) + 0x00004000 * (bj + 1) + 0x11); };
    for (double angle : {30.0, 120.0, 210.0, 300.0, 45.0}) {
        FreshSurface parent;
        parent->setSize(40, 40, 0x00FFFFFF);
        std::unique_ptr<DrawArea> sub(parent->createSubArea(9, 6));
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 9; ++i) sub->pixel(i, j, blockColour(i / 3, j / 3));
        sub->drawOnParent(12, 10, angle);
        // Counter-clockwise on the screen (y down): (u, v) -> (u c + v s, v c - u s).
        const double c = std::cos(angle * kPi / 180), s = std::sin(angle * kPi / 180);
        auto turnX = [&](double u, double v) { return u * c + v * s; };
        auto turnY = [&](double u, double v) { return v * c - u * s; };
        double minX = 0, minY = 0;
        for (auto [u, v] : {std::pair{9.0, 0.0}, std::pair{0.0, 6.0}, std::pair{9.0, 6.0}}) {
            minX = std::min(minX, turnX(u, v));
            minY = std::min(minY, turnY(u, v));
        }
        for (int bj = 0; bj < 2; ++bj)
            for (int bi = 0; bi < 3; ++bi) {
                const double u = 3 * bi + 1, v = 3 * bj + 1;
                const int px = static_cast<int>(std::floor(12 + turnX(u, v) - minX + 0.5));
                const int py = static_cast<int>(std::floor(10 + turnY(u, v) - minY + 0.5));
                EXPECT_EQ(parent->getPixel(px, py), blockColour(bi, bj))
                    << "angle " << angle << " block " << bi << "," << bj << " at " << px << "," << py;
            }
        // Outside the bounding box the parent stays white.
        EXPECT_EQ(parent->getPixel(11, 9), 0x00FFFFFFu);
    }
}

TEST(DrawAreaImpl, DrawOnParentAtOtherAnglesSamplesTheBox)
{
    FreshSurface parent;
    parent->setSize(40, 40, 0x00FFFFFF);
    std::unique_ptr<DrawArea> sub(parent->createSubArea(10, 10));
    sub->setBgColor(0x00000000);
    sub->drawOnParent(5, 5, 45);
    // The centre of the turned square is black, the box corners stay white.
    EXPECT_EQ(parent->getPixel(12, 12), 0u);
    EXPECT_EQ(parent->getPixel(5, 5), 0x00FFFFFFu);
    sub->drawOnParent(-2000000000, -2000000000, 30);  // far away: nothing
}

}  // namespace
}  // namespace pv

// The drawing surface against hostile sizes and blurs through the C
// exports: a size past the image limit leaves the surface as it was, and
// resampling with a blur far wider than the surface ends quickly with the
// picture the kernel gives (the canvas drowned in the transparent window,
// or its plain average).
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/draw/image/ImageLimits.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>

namespace {

using capitest::kWhite;
using capitest::kRed;
using capitest::kBlue;
using capitest::kTransparent;
using capitest::kInf;
using capitest::Surface;

constexpr int kLinearFilter = 1, kSincFilter = 7;

// Red on the left half, blue on the right.
Surface twoColours(int width, int height)
{
    Surface s(CDrawArea_create());
    CDrawArea_setSize(s.get(), width, height, kRed);
    CDrawArea_setAntiAlias(s.get(), false, 0);
    CDrawArea_rect(s.get(), width / 2, 0, width - 1, height - 1, kBlue, kBlue, 0);
    return s;
}

TEST(SurfaceLimits, TheCanvasBoundIsTheImageLimit)
{
    EXPECT_TRUE(pv::fitsCanvas(16384, 16384));
    EXPECT_TRUE(pv::fitsCanvas(int64_t{1} << 28, 1));
    EXPECT_TRUE(pv::fitsCanvas(int64_t{1} << 28, -5));  // below 1 counts as 1
    EXPECT_FALSE(pv::fitsCanvas(16385, 16384));
    EXPECT_FALSE(pv::fitsCanvas((int64_t{1} << 28) + 1, 0));
    EXPECT_FALSE(pv::fitsCanvas(INT_MAX, INT_MAX));
}

TEST(SurfaceLimits, SizesPastTheImageLimitLeaveTheSurfaceAlone)
{
    Surface s = twoColours(40, 30);
    const struct {
        int width, height;
    } sizes[] = {{16385, 16384}, {0x7FFF, 0x7FFF}, {INT_MAX, INT_MAX}, {-5, INT_MAX}, {(1 << 28) + 1, 1}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        CDrawArea_setSize(s.get(), size.width, size.height, kWhite);
        CDrawArea_resize(s.get(), size.width, size.height, 1, 1);
        EXPECT_EQ(CDrawArea_getWidth(s.get()), 40);
        EXPECT_EQ(CDrawArea_getHeight(s.get()), 30);
        EXPECT_EQ(CDrawArea_getPixel(s.get(), 0, 0), kRed);
        EXPECT_EQ(CDrawArea_getPixel(s.get(), 39, 29), kBlue);
    }
    CDrawArea_resize(s.get(), 20, 15, 1, 1);
    EXPECT_EQ(CDrawArea_getWidth(s.get()), 20);
    CDrawArea_setSize(s.get(), 50, 15, kWhite);
    EXPECT_EQ(CDrawArea_getWidth(s.get()), 50);
    EXPECT_EQ(CDrawArea_getPixel(s.get(), 49, 0), kWhite);
}

// Every warp samples through a window that dwarfs the 200 x 150 canvas: the
// transparent cells around it weigh all but nothing less than the whole,
// so each sampled pixel is clear and the rest keeps the background.
TEST(SurfaceLimits, WarpsWithAVastBlurLeaveClearPixels)
{
    const double blurs[] = {1e6, 1e308, kInf};
    const int filters[] = {0, 1, 5, 7, 9, 13};
    for (double blur : blurs) {
        for (int filter : filters) {
            SCOPED_TRACE("blur " + std::to_string(blur) + " filter " + std::to_string(filter));
            if (filter == kLinearFilter || filter == kSincFilter) {
                Surface s = twoColours(200, 150);
                CDrawArea_rotate(s.get(), 30, kWhite, -1, -1, filter, blur);
                int clear = 0, background = 0;
                for (int y = 0; y < 150; ++y)
                    for (int x = 0; x < 200; ++x) {
                        const int p = CDrawArea_getPixel(s.get(), x, y);
                        clear += p == kTransparent;
                        background += p == kWhite;
                    }
                EXPECT_EQ(clear + background, 200 * 150);
                EXPECT_NEAR(clear, 24824, 50);  // the pixels whose source is on the canvas, as Python maps them
            }
            Surface m = twoColours(20, 10);
            CDrawArea_move(m.get(), 0.5, 0, kWhite, filter, blur);
            for (int x = 0; x < 19; ++x) EXPECT_EQ(CDrawArea_getPixel(m.get(), x, 5), kTransparent) << x;
            EXPECT_EQ(CDrawArea_getPixel(m.get(), 19, 5), kWhite);
        }
    }
}

// The resampler's windows never leave the source: an unbounded blur makes
// every destination pixel the plain mean of the source.
TEST(SurfaceLimits, ResizingWithAVastBlurAveragesTheWholeSource)
{
    for (double blur : {1e308, kInf}) {
        Surface s(CDrawArea_create());
        CDrawArea_setSize(s.get(), 40, 30, kRed);
        CDrawArea_resize(s.get(), 30, 20, 0, blur);
        EXPECT_EQ(CDrawArea_getPixel(s.get(), 0, 0), kRed) << blur;
        EXPECT_EQ(CDrawArea_getPixel(s.get(), 29, 19), kRed) << blur;
        Surface two = twoColours(40, 30);
        CDrawArea_resize(two.get(), 10, 10, 0, blur);
        EXPECT_EQ(CDrawArea_getPixel(two.get(), 3, 7), 0x800080) << blur;  // (255 + 0) / 2 = 127.5 each way
    }
}

}  // namespace

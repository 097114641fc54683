// The page comparison itself, on pictures made here: pictures alike measure
// nothing, a picture off by a known amount everywhere measures that amount,
// and a change in one tile is found in that tile.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/rastergallery/ImageAgreement.h"

namespace {

constexpr int kW = 96, kH = 64;  // three tiles by two

// A white picture with the box [x0, x1) x [y0, y1) in grey level g.
gallery::Rgba picture(int x0, int y0, int x1, int y1, uint8_t g)
{
    gallery::Rgba image{kW, kH, std::vector<uint8_t>(kW * kH * 4, 255)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) image.bytes[(y * kW + x) * 4 + c] = g;
    return image;
}

TEST(ImageAgreement, RenderingsAreMeasuredByTheirDifferenceOverThePageAndItsWorstTile)
{
    const gallery::Rgba white = picture(0, 0, 0, 0, 255);
    const gallery::Agreement alike = gallery::compareRenderings(white, white);
    EXPECT_TRUE(alike.comparable);
    EXPECT_EQ(alike.blurred, 0);
    EXPECT_EQ(alike.worstTile, 0);

    // 51 levels off everywhere is a fifth off, over the page and in every tile.
    const gallery::Agreement grey = gallery::compareRenderings(white, picture(0, 0, kW, kH, 204));
    EXPECT_NEAR(grey.blurred, 0.2, 1e-9);
    EXPECT_NEAR(grey.worstTile, 0.2, 1e-9);

    // Black over the middle tile of the lower row: that tile is the worst,
    // and the page's figure is the tiles' figures pooled.
    const gallery::Agreement block = gallery::compareRenderings(white, picture(32, 32, 64, 64, 0));
    EXPECT_EQ(block.worstX, 32);
    EXPECT_EQ(block.worstY, 32);
    EXPECT_GT(block.worstTile, 0.5);
    EXPECT_GT(block.blurred, 0.2);
    EXPECT_LT(block.blurred, block.worstTile);

    const gallery::Rgba narrower{kW - 1, kH, std::vector<uint8_t>((kW - 1) * kH * 4, 255)};
    EXPECT_FALSE(gallery::compareRenderings(white, narrower).comparable);
}

}  // namespace

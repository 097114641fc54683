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

// Both pictures are seen on white: a pixel's colour counts by its alpha and
// the white under it by the rest. Black at alpha 0 is white, at alpha 153
// (three fifths) a grey of 102 levels.
TEST(ImageAgreement, PicturesAreSeenOnWhite)
{
    const auto filled = [](uint8_t grey, uint8_t alpha) {
        gallery::Rgba image{kW, kH, std::vector<uint8_t>(kW * kH * 4, alpha)};
        for (std::size_t i = 0; i < image.bytes.size(); i += 4)
            for (int c = 0; c < 3; ++c) image.bytes[i + c] = grey;
        return image;
    };
    const struct {
        const char* name;
        gallery::Rgba raster, rendered;
        double blurred;
    } cases[] = {
        {"clear against white", filled(0, 0), filled(255, 255), 0},
        {"black at three fifths against grey 102", filled(0, 153), filled(102, 255), 0},
        {"black at three fifths against white", filled(0, 153), filled(255, 255), 0.6},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(gallery::compareRenderings(c.raster, c.rendered).blurred, c.blurred, 1e-9) << c.name;
        const gallery::Coverage a = gallery::compareCoverage(c.raster, c.rendered, {0, 0, kW, kH});
        EXPECT_EQ(a.disagreeing > 0, c.blurred > 0) << c.name;
    }
}

// Point by point on 40 x 40 pictures, sampled every second pixel from 3 to
// 35 (17 x 17 points): the raster's black box [10, 30) holds the 8 x 8
// points whose squares lie inside it, 145 points' squares lie wholly outside
// it, and the 80 on its edge do not count.
TEST(ImageAgreement, CoverageCountsThePointsWherePaintIsMissingExtraOrOtherwiseColoured)
{
    constexpr int kSide = 40;
    const auto square = [](int x0, int x1, uint8_t g) {
        gallery::Rgba image{kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, 255)};
        for (int y = x0; y < x1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) image.bytes[(y * kSide + x) * 4 + c] = g;
        return image;
    };
    const gallery::Rgba box = square(10, 30, 0), white = square(0, 0, 255);
    const gallery::Box whole{0, 0, kSide, kSide};
    const struct {
        const char* name;
        gallery::Rgba raster, rendered;
        gallery::Box region;
        int sampled, painted, disagreeing, firstX, firstY;
    } cases[] = {
        {"alike", box, box, whole, 209, 64, 0, -1, -1},
        {"a pixel apart", box, square(11, 31, 0), whole, 209, 64, 0, -1, -1},
        {"near in colour", box, square(10, 30, 40), whole, 209, 64, 0, -1, -1},
        // A square's mean is its sum over all its 25 pixels: greys 47 levels
        // apart agree, 49 apart do not.
        {"greys 47 apart", square(0, kSide, 100), square(0, kSide, 147), whole, 289, 289, 0, -1, -1},
        {"greys 49 apart", square(0, kSide, 100), square(0, kSide, 149), whole, 289, 289, 289, 3, 3},
        // Painted is more than 24 levels off white: the other rendering may
        // lie up to two levels across that on the raster's side, as
        // rounding leaves it, and no further.
        {"painted, a level lighter across the painted level", square(0, kSide, 230), square(0, kSide, 231), whole,
         289, 289, 0, -1, -1},
        {"painted, four levels lighter", square(0, kSide, 230), square(0, kSide, 234), whole, 289, 289, 289, 3, 3},
        {"clear, two levels darker across the painted level", square(0, kSide, 231), square(0, kSide, 229), whole,
         289, 0, 0, -1, -1},
        {"clear, four levels darker", square(0, kSide, 231), square(0, kSide, 227), whole, 289, 0, 289, 3, 3},
        {"missing", box, white, whole, 209, 64, 64, 13, 13},
        {"otherwise coloured", box, square(10, 30, 128), whole, 209, 64, 64, 13, 13},
        {"extra", white, box, whole, 289, 0, 100, 11, 11},
        {"missing in the region's half", box, white, {0, 0, 20, kSide}, 113, 32, 32, 13, 13},
    };
    for (const auto& c : cases) {
        const gallery::Coverage a = gallery::compareCoverage(c.raster, c.rendered, c.region);
        EXPECT_TRUE(a.comparable) << c.name;
        EXPECT_EQ(a.sampled, c.sampled) << c.name;
        EXPECT_EQ(a.painted, c.painted) << c.name;
        EXPECT_EQ(a.disagreeing, c.disagreeing) << c.name;
        EXPECT_EQ(a.firstX, c.firstX) << c.name;
        EXPECT_EQ(a.firstY, c.firstY) << c.name;
    }
    const gallery::Rgba narrower{kSide - 1, kSide, std::vector<uint8_t>((kSide - 1) * kSide * 4, 255)};
    EXPECT_FALSE(gallery::compareCoverage(box, narrower, whole).comparable);
}

}  // namespace

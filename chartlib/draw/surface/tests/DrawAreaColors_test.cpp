#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {
namespace {

class FixedBrush : public ColorBrush {
public:
    explicit FixedBrush(uint32_t c, int* deleted = nullptr) : c_(c), deleted_(deleted) {}
    ~FixedBrush() override
    {
        if (deleted_) ++*deleted_;
    }
    uint32_t getColor(int, int) override { return c_; }

private:
    uint32_t c_;
    int* deleted_;
};

std::vector<uint32_t> entries(int n)
{
    std::vector<uint32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(0x00100000u + static_cast<uint32_t>(i));
    return v;
}

TEST(DrawAreaColors, PaletteCodesAndWrap)
{
    struct Case {
        int size;
        uint32_t code, expected;
    };
    const Case cases[] = {
        {5, 0xFFFF0003, 0x00100003},  {5, 0xFFFF0007, 0x00100002},   // 7 mod 5
        {12, 0xFFFF000C, 0x00100008}, {12, 0xFFFF000F, 0x0010000B},  // wrap over 8..11
        {12, 0xFFFF0030, 0x00100008}, {0, 0xFFFF0005, 0x00000005},
        {3, 0xFFFF8001, 0x00008001},  {3, 0xFFFFFFFF, kTransparent},
        {3, 0x12345678, 0x12345678},  {3, 0xFFFE0004, 0xFFFE0004},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DrawAreaImpl> s(createDrawArea());
        auto pal = entries(c.size);
        s->setPaletteColors(c.size, pal.data(), 0);
        EXPECT_EQ(s->getARGBColor(c.code), c.expected) << std::hex << c.code << " size " << c.size;
    }
}

TEST(DrawAreaColors, SetPaletteColorsLimits)
{
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    auto pal = entries(10);
    s->setPaletteColors(10, pal.data(), 0x7FFC);
    EXPECT_EQ(s->palette().size(), 0x8000u);
    EXPECT_EQ(s->palette()[0], kTransparent);
    EXPECT_EQ(s->palette()[0x7FFF], 0x00100003u);
    s->setPaletteColors(10, pal.data(), 0x8000);
    s->setPaletteColors(0, pal.data(), 0);
    EXPECT_EQ(s->palette().size(), 0x8000u);
    // The index is reduced to 16 bits first; a palette code takes its entry's colour now.
    uint32_t ref[] = {kPalette + 0x7FFF};
    s->setPaletteColors(1, ref, 0x10001);
    EXPECT_EQ(s->palette()[1], 0x00100003u);
}

TEST(DrawAreaColors, SpecialAndOpaque)
{
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    EXPECT_FALSE(s->isSpecialColor(0xFF000000));
    EXPECT_TRUE(s->isSpecialColor(0xFF000001));
    EXPECT_TRUE(s->isSpecialColor(0xFFFFFFFF));
    EXPECT_FALSE(s->isSpecialColor(0x7F123456));
    EXPECT_TRUE(s->isOpaqueColor(0x00ABCDEF));
    EXPECT_FALSE(s->isOpaqueColor(0x01ABCDEF));
}

TEST(DrawAreaColors, AdjustBrightness)
{
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    EXPECT_EQ(s->adjustBrightness(0x00804020, 0.5), 0x00402010u);
    EXPECT_EQ(s->adjustBrightness(0x00804020, 2.0), 0x00C0A090u);
    EXPECT_EQ(s->adjustBrightness(0x00804020, 0), 0x00000000u);
    EXPECT_EQ(s->adjustBrightness(0x50804020, 0), 0x50000000u);
    EXPECT_EQ(s->adjustBrightness(kPalette + 3, 1.0), kPalette + 3);
    EXPECT_EQ(s->halfColor(0x00FFFFFF), 0x007F7F7Fu);
    EXPECT_EQ(s->adjustBrightness(kTransparent, 0.5), kTransparent);
    EXPECT_EQ(s->adjustBrightness(0xFFFE0009, 0.5), kTransparent);  // no such brush
}

TEST(DrawAreaColors, BrightnessOfDynamicColoursIsOneCachedBrush)
{
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    uint32_t base = s->addDynamicColor(new FixedBrush(0x00804020));
    uint32_t dim = s->adjustBrightness(base, 0.5);
    EXPECT_EQ(dim, 0xFFFE0001u);
    EXPECT_EQ(s->adjustBrightness(base, 0.5), dim);
    EXPECT_EQ(s->resolveColorAt(dim, 3, 4), 0x00402010u);
    // Palette entries 4-7 are brightened per pixel through a brush too.
    uint32_t pal[8] = {0, 0, 0, 0, 0x00804020, 0, 0, 0};
    s->setPaletteColors(8, pal, 0);
    uint32_t e4 = s->adjustBrightness(kPalette + 4, 2.0);
    EXPECT_TRUE(isDynamicCode(e4));
    EXPECT_EQ(s->resolveColorAt(e4, 0, 0), 0x00C0A090u);
    // Releasing the brush forgets the cached code, so it is never reused stale.
    s->releaseDynamicColor(e4);
    uint32_t other = s->addDynamicColor(new FixedBrush(0x00000001));
    EXPECT_EQ(other, e4);
    uint32_t again = s->adjustBrightness(kPalette + 4, 2.0);
    EXPECT_NE(again, other);
    EXPECT_EQ(s->resolveColorAt(again, 0, 0), 0x00C0A090u);
}

TEST(DrawAreaColors, DynamicColourTable)
{
    int deleted = 0;  // outlives the surface, whose brushes count into it
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    EXPECT_EQ(s->addDynamicColor(new FixedBrush(0x00000010, &deleted)), 0xFFFE0000u);
    EXPECT_EQ(s->addDynamicColor(new FixedBrush(0x00000020, &deleted)), 0xFFFE0001u);
    s->releaseDynamicColor(0xFFFE0000);
    EXPECT_EQ(deleted, 0);
    s->releaseDynamicColor(0xFFFE0001);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(s->resolveColorAt(0xFFFE0000, 0, 0), 0x00000010u);
    EXPECT_EQ(s->resolveColorAt(0xFFFE0001, 0, 0), kTransparent);
    EXPECT_EQ(s->addDynamicColor(nullptr), kTransparent);
}

TEST(DrawAreaColors, NestedBrushesStopAfterTwenty)
{
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    uint32_t self = s->addDynamicColor(new FixedBrush(0xFFFE0000));  // answers itself
    EXPECT_EQ(s->resolveColorAt(self, 0, 0), 0xFFFE0000u);
    uint32_t pal[] = {s->addDynamicColor(new FixedBrush(0x00ABCDEF))};
    s->setPaletteColors(1, pal, 0);
    EXPECT_EQ(s->resolveColorAt(kPalette, 0, 0), 0x00ABCDEFu);
}

TEST(DrawAreaColors, ACodeOfNoKindStaysTransparentBesideABrush)
{
    // Codes past the metal colours that are neither a palette entry nor a
    // brush are wholly transparent colours: lines in them, plain and
    // anti-aliased, thin and wide, paint nothing, after a gradient has
    // taken the first brush's index as before.
    for (uint32_t code : {0xFFA00000u, 0xFFFD0000u})
        for (bool aa : {false, true})
            for (int width : {1, 5}) {
                std::unique_ptr<DrawAreaImpl> s(createDrawArea());
                s->setSize(40, 40, 0x00FFFFFF);
                s->setAntiAlias(aa, kAutoAntiAlias);
                ASSERT_EQ(s->linearGradientColor(0, 0, 39, 39, 0x00FF0000, 0x000000FF), kDynamicColor);
                s->line(3.5, 2, 36, 37.5, code, width);
                s->line(2, 30.5, 37, 9, code, width);
                int painted = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 40; ++x) painted += s->getPixel(x, y) != 0x00FFFFFFu;
                EXPECT_EQ(painted, 0) << std::hex << code << std::dec << " aa " << aa << " width " << width;
            }
}

TEST(DrawAreaColors, TooManyDynamicColoursAreRefused)
{
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    for (uint32_t i = 0; i < kMaxDynamicColors; ++i) ASSERT_EQ(s->addDynamicColor(new FixedBrush(i)), kDynamicColor + i);
    int deleted = 0;
    EXPECT_EQ(s->addDynamicColor(new FixedBrush(1, &deleted)), kTransparent);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(s->dynamicColorCount(), static_cast<int>(kMaxDynamicColors));
}

TEST(DrawAreaColors, MetalColoursAreShadedOnceAndCached)
{
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    s->setSize(100, 100, 0x00FFFFFF);
    const uint32_t grey = 0xFF820888;  // 0x00888888 at 90 degrees, no texture
    const uint32_t shaded = s->getARGBColor(grey);
    EXPECT_EQ(shaded, 0xFFFE0000u);
    EXPECT_EQ(s->getARGBColor(grey), shaded);
    EXPECT_EQ(s->dynamicColorCount(), 1);
    // The light runs from the base colour toward white and back.
    uint32_t brightest = 0;
    for (int x = 0; x < 100; ++x) {
        uint32_t c = s->resolveColorAt(grey, x, 50);
        ASSERT_TRUE(isOpaque(c)) << std::hex << c;
        ASSERT_GE(c & 0xFF, 0x88u);
        brightest = std::max(brightest, c & 0xFF);
    }
    EXPECT_GT(brightest, 0xC0u);
    // Bits 16-19 all set: 135 degrees and a 48-pixel texture over the shading.
    EXPECT_EQ(s->getARGBColor(0xFF8F0888), 0xFFFE0002u);
    EXPECT_EQ(s->dynamicColorCount(), 3);
    // A palette reference is resolved now; a sub-surface uses the parent's brushes.
    uint32_t pal[] = {0x00445566};
    s->setPaletteColors(1, pal, 0);
    std::unique_ptr<DrawArea> sub(s->createSubArea(10, 10));
    EXPECT_TRUE(isDynamicCode(sub->getARGBColor(0xFF80F800)));
    EXPECT_EQ(s->dynamicColorCount(), 4);
    EXPECT_EQ(sub->getARGBColor(0xFF80F800), s->getARGBColor(0xFF80F800));
}

TEST(DrawAreaColors, AMetalOfAnUnmadeDynamicColourIsTransparent)
{
    // Its own shading brush would take the index its base names.
    for (uint32_t metal : {0xFF80F000u, 0xFF8CF001u}) {
        std::unique_ptr<DrawAreaImpl> s(createDrawArea());
        s->setSize(8, 8, 0x00FFFFFF);
        EXPECT_EQ(s->resolveColorAt(metal, 3, 3), kTransparent) << std::hex << metal;
        s->pixel(3, 3, metal);
        EXPECT_EQ(s->getPixel(3, 3), 0x00FFFFFFu);
    }
    // A brush made before is shaded as any base (to the rounding of a
    // base found per pixel).
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    s->setSize(8, 8, 0x00FFFFFF);
    EXPECT_EQ(s->addDynamicColor(new FixedBrush(0x00888888)), kDynamicColor);
    const uint32_t viaBrush = s->resolveColorAt(0xFF82F000, 3, 3), direct = s->resolveColorAt(0xFF820888, 3, 3);
    EXPECT_EQ(viaBrush >> 24, 0u);
    for (int shift : {0, 8, 16}) EXPECT_NEAR(int(viaBrush >> shift & 0xFF), int(direct >> shift & 0xFF), 1);
}

// A metal colour is the lighting shade of its base with the profile
// (0, 1), (48, 2), (128, 4), (208, 2), (256, 1) (brightness in units of 1024)
// at 45 degrees per direction step: compared pixel by pixel with that shade
// asked for directly, on a surface of another shape so direction shows.
TEST(DrawAreaColors, MetalShadeFollowsItsDirectionAndProfile)
{
    const int profile[] = {0, 1024, 48, 2048, 128, 4096, 208, 2048, 256, 1024};
    const int unsetStart = static_cast<int>(0x80000001u);
    for (uint32_t step = 0; step < 4; ++step) {
        std::unique_ptr<DrawAreaImpl> s(createDrawArea());
        s->setSize(120, 80, 0x00FFFFFF);
        const uint32_t metal = 0xFF800468 | step << 16;  // base 0x00446688
        const uint32_t direct = s->lightingColor(profile, 10, nullptr, 0, 0x00446688, 45.0 * step, 1.0, unsetStart, 0);
        int differing = 0;
        for (int y = 0; y < 80; y += 3)
            for (int x = 0; x < 120; x += 3) {
                EXPECT_EQ(s->resolveColorAt(metal, x, y), s->resolveColorAt(direct, x, y))
                    << "step " << step << " at " << x << "," << y;
                differing += s->resolveColorAt(metal, x, y) != s->resolveColorAt(metal, 0, 0);
            }
        EXPECT_GT(differing, 100) << step;  // shaded, not flat
    }
    // The four directions shade differently.
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    s->setSize(120, 80, 0x00FFFFFF);
    for (uint32_t a = 0; a < 4; ++a)
        for (uint32_t b = a + 1; b < 4; ++b) {
            int differing = 0;
            for (int y = 0; y < 80; y += 3)
                for (int x = 0; x < 120; x += 3)
                    differing += s->resolveColorAt(0xFF800468 | a << 16, x, y) != s->resolveColorAt(0xFF800468 | b << 16, x, y);
            EXPECT_GT(differing, 50) << a << " vs " << b;
        }
}

TEST(DrawAreaColors, BackgroundOfADynamicColourIsResolvedPerPixel)
{
    class XBrush : public ColorBrush {
    public:
        uint32_t getColor(int x, int) override { return static_cast<uint32_t>(x); }
    };
    std::unique_ptr<DrawAreaImpl> s(createDrawArea());
    uint32_t code = s->addDynamicColor(new XBrush);
    s->setSize(5, 2, code);
    EXPECT_EQ(s->getPixel(3, 1), 3u);
    s->setSize(7, 2, code);
    EXPECT_EQ(s->getPixel(6, 0), 6u);
}

}  // namespace
}  // namespace pv

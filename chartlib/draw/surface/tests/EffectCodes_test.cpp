/*
 * Checks the functions that pack effect settings into 32-bit codes, and those that read them back,
 * against worked values. A cylinderEffect code is followed furthest: it is recognised by range,
 * asked for its orientation and expanded by shadingProfile into a brightness curve held in the
 * caller's array.
 */
#include "chartlib/draw/surface/EffectCodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pv {
namespace {

TEST(EffectCodes, WorkedExamples)
{
    struct Case {
        const char* what;
        uint32_t got, expected;
    };
    // Out-of-range arguments saturate: 5000 and INT_MAX both end in 0xFFF. In encodeFilter(2, 1,
    // 0.05) the top digit is the filter, the next three are 0x0CD (205 of 4095), and the low four
    // hold the second argument. metalColor keeps the top four bits of each channel, FFEE44
    // becoming FE4, and the angle in steps of 45 degrees modulo 180: -45 counts as 135, step 3,
    // and 170 rounds to 180, step 0.
    const Case cases[] = {
        {"glassEffect()", glassEffect(), 0x00933037},
        {"softLighting()", softLighting(), 0x00993036},
        {"glassEffect(3, 8, -10)", glassEffect(3, 8, -10), 0x0093300A},
        {"glassEffect(3, 8, 5000)", glassEffect(3, 8, 5000), 0x00933FFF},
        {"glassEffect(3, 8, INT_MAX)", glassEffect(3, 8, 2147483647), 0x00933FFF},
        {"glassEffect(9, 4, -90)", glassEffect(9, 4, -90), 0x00973032},
        {"softLighting(4, 4)", softLighting(4, 4), 0x009D3036},
        {"softLighting(2, 4)", softLighting(2, 4), 0x00913036},
        {"softLighting(6, 4)", softLighting(6, 4), 0x00953036},
        {"cylinderEffect()", cylinderEffect(), 0x674B3232},
        {"cylinderEffect(4, 0, 2, 1, 99)", cylinderEffect(4, 0, 2, 1, 99), 0x3F64A400},
        {"cylinderEffect(8, -1, 0, 0, -5)", cylinderEffect(8, -1, 0, 0, -5), 0x40000000},
        {"barLighting()", barLighting(), 0x10008F4B},
        {"encodeFilter(2, 1, 0.05)", encodeFilter(2, 1, 0.05), 0x20CD0001},
        {"encodeFilter(7, 0, 0)", encodeFilter(7, 0, 0), 0x70000000},
        {"encodeFilter(9, 0x12345, 5)", encodeFilter(9, 0x12345, 5), 0x9FFF2345},
        {"encodeFilter(6, 3, NaN)", encodeFilter(6, 3, std::nan("")), 0x60000003},
        {"metalColor(0xFFEE44)", metalColor(0xFFEE44), 0xFF820FE4},
        {"metalColor(0xFFFFFFFF)", metalColor(0xFFFFFFFF), 0xFF000000},
        {"metalColor at 170", metalColor(0xFFEE44, 170), 0xFF800FE4},
        {"metalColor at -45", metalColor(0xFFEE44, -45), 0xFF830FE4},
        {"metalColor of dynamic 5", metalColor(0xFFFE0005, 45), 0xFF81F005},
        {"metalColor of palette 3", metalColor(0xFFFF0003, 0), 0xFF80F803},
        {"metalColor of 0xFFFF8123", metalColor(0xFFFF8123, 0), 0xFF800082},
        {"metalColor of clear", metalColor(0xF8123456, 0), 0xFF000000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what << std::hex << " got " << c.got;
}

TEST(EffectCodes, Intensity)
{
    EXPECT_EQ(encodeIntensity(1), 100);
    // Up to 1 the code is a percentage. Above 1 it is 228 - 128 / x, so 2 gives 228 - 64 = 164.
    EXPECT_EQ(encodeIntensity(2), 164);
    EXPECT_EQ(encodeIntensity(-3), 0);
    EXPECT_EQ(encodeIntensity(0.505), 51);
    EXPECT_DOUBLE_EQ(decodeIntensity(164), 2.0);
    EXPECT_DOUBLE_EQ(decodeIntensity(50), 0.5);
    // Decoding divides 128 by 228 - code. For 255 that is negative, so 0.1 is used instead and the
    // result is 1280.
    EXPECT_DOUBLE_EQ(decodeIntensity(255), 1280.0);  // past 228: the 0.1 floor
}

TEST(EffectCodes, EffectCodeRange)
{
    EXPECT_TRUE(isEffectCode(static_cast<int32_t>(cylinderEffect())));
    EXPECT_FALSE(isEffectCode(static_cast<int32_t>(barLighting())));
    // The code is compared as a signed value, and with the top bit set it is negative.
    EXPECT_FALSE(isEffectCode(static_cast<int32_t>(0x80000000u)));
    EXPECT_TRUE(isEffectCode(0x20000000));
    // Orientation does not read back as given: 6 returns as 4 and 2 as 8, the opposite side on the
    // same axis.
    EXPECT_EQ(cylinderOrientation(static_cast<int32_t>(cylinderEffect(6))), 4);
    EXPECT_EQ(cylinderOrientation(static_cast<int32_t>(cylinderEffect(2))), 8);
    EXPECT_EQ(cylinderOrientation(static_cast<int32_t>(cylinderEffect())), 5);
}

TEST(EffectCodes, ShadingProfile)
{
    int32_t storage[kShadingProfileStorage];
    BrightnessProfile p;
    shadingProfile(p, storage, cylinderEffect(), 10, 0);
    // Points are pairs of position and brightness: 20 steps make 21 pairs, 42 ints. Positions run
    // from 0 to 256, and brightness 1024 stands for 1.0.
    ASSERT_EQ(p.count, 42);
    EXPECT_EQ(p.points[0], 0);
    EXPECT_EQ(p.points[40], 256);
    // Ends see only ambient light (0.5); the middle ambient + diffuse + specular.
    EXPECT_EQ(p.points[1], 512);
    EXPECT_EQ(p.points[41], 512);
    // Index 21 is the brightness of the middle pair. The default intensities 0.5, 0.5 and 0.75 add
    // 512, 512 and 768.
    EXPECT_EQ(p.points[21], 512 + 512 + 768);
    for (int i = 0; i < 21; ++i) EXPECT_LE(p.points[2 * i + 1], p.points[21]);

    // A light vector of zero length yields no profile, so callers must check count before reading
    // points.
    shadingProfile(p, storage, cylinderEffect(), 0, 0);
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(p.points, nullptr);
    shadingProfile(p, storage, cylinderEffect(), 3, 4);  // short light: 16 steps
    EXPECT_EQ(p.count, 34);
    // The step limit keeps the pairs within the caller's array, and the last position still
    // reaches 256.
    shadingProfile(p, storage, cylinderEffect(), 1e300, 0);  // long light: at most 127 steps
    EXPECT_LE(p.count, kShadingProfileStorage);
    EXPECT_EQ(p.points[p.count - 2], 256);
}

}  // namespace
}  // namespace pv

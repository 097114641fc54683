#include "chartlib/draw/surface/CoverageRecords.h"

#include <gtest/gtest.h>

#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {
namespace {

constexpr long kCells = 100 * 100;
constexpr uint32_t A = 0x00102030, B = 0x00A0B0C0, NearA = 0x00182838, kBlankCell = 0x00FFFFFF;

TEST(CoverageRecords, MaskRecordResolvesToTheRoundedMix)
{
    CoverageRecords r;
    uint32_t cell = 0x00000000;
    r.paintCoverage(cell, 0x00FFFFFF, 0x00FF, kCells);
    ASSERT_TRUE(CoverageRecords::isHandle(cell));
    EXPECT_EQ(cell & CoverageRecords::kSamplePoolBit, 0u);
    EXPECT_EQ(r.resolveCoverage(cell), 0x00808080u);
    EXPECT_EQ(r.masksInUse(), 0);
}

TEST(CoverageRecords, ComplementaryMasks)
{
    struct Case {
        uint32_t second;
        bool plain;
    };
    for (Case c : {Case{NearA, true}, Case{B, false}}) {
        CoverageRecords r;
        uint32_t cell = kBlankCell;
        r.paintCoverage(cell, A, 0x00FF, kCells);
        r.paintCoverage(cell, c.second, 0xFF00, kCells);
        EXPECT_EQ(CoverageRecords::isHandle(cell), !c.plain);
        if (c.plain) {
            EXPECT_EQ(cell, 0x00142434u);
        } else {
            // A is now the background: half A, half B.
            EXPECT_EQ(r.resolveCoverage(cell), 0x00586878u);
        }
    }
}

TEST(CoverageRecords, DisjointMasksOfFarColoursPromoteToSamples)
{
    CoverageRecords r;
    uint32_t cell = kBlankCell;
    r.paintCoverage(cell, A, 0x000F, kCells);
    r.paintCoverage(cell, B, 0x00F0, kCells);
    ASSERT_TRUE(cell & CoverageRecords::kSamplePoolBit);
    EXPECT_EQ(r.masksInUse(), 0);
    EXPECT_EQ(r.samplesInUse(), 1);
    // 4 x A, 4 x B, 8 x white, each channel (sum + 8) / 16.
    const uint32_t expected = makeColor(0, (4 * 0x10 + 4 * 0xA0 + 8 * 0xFF + 8) / 16,
                                        (4 * 0x20 + 4 * 0xB0 + 8 * 0xFF + 8) / 16, (4 * 0x30 + 4 * 0xC0 + 8 * 0xFF + 8) / 16);
    EXPECT_EQ(r.resolveCoverage(cell), expected);
}

TEST(CoverageRecords, SameMaskAndCloseDisjointMasksStayMaskRecords)
{
    CoverageRecords r;
    uint32_t cell = kBlankCell;
    r.paintCoverage(cell, A, 0x000F, kCells);
    r.paintCoverage(cell, 0x80000000, 0x000F, kCells);  // half black over the foreground
    r.paintCoverage(cell, 0x00081018, 0x00F0, kCells);  // equals that foreground
    r.paintCoverage(cell, 0x000A1219, 0x0F00, kCells);  // close to it: merged
    EXPECT_EQ(r.samplesInUse(), 0);
    EXPECT_EQ(r.masksInUse(), 1);
    // fg = mix(0x081018 x 8, 0x0A1219 x 4) = 0x091118; 12 of 16 sub-samples.
    EXPECT_EQ(r.resolveCoverage(cell), makeColor(0, (12 * 0x09 + 4 * 0xFF + 8) / 16, (12 * 0x11 + 4 * 0xFF + 8) / 16,
                                                 (12 * 0x18 + 4 * 0xFF + 8) / 16));
}

// A fully transparent cell that still carries colour bits (as setPixels may
// leave it), covered by overlapping masks of fully transparent paint: a
// sixteen-sample record of nothing but transparent samples, four of them with
// colour bits. Its mean transparency is 255, so the result is kTransparent,
// not a colour made of those bits.
TEST(CoverageRecords, AllTransparentSamplesResolveTransparent)
{
    CoverageRecords r;
    uint32_t cell = 0xFF123456;
    r.paintCoverage(cell, 0xFF654321, 0x00FF, kCells);
    ASSERT_TRUE(CoverageRecords::isHandle(cell));
    r.paintCoverage(cell, 0xFFABCDEF, 0x0FF0, kCells);  // overlaps: promoted
    ASSERT_TRUE(cell & CoverageRecords::kSamplePoolBit);
    EXPECT_EQ(r.samplesInUse(), 1);
    EXPECT_EQ(r.resolveCoverage(cell), kTransparent);
    EXPECT_EQ(r.samplesInUse(), 0);
}

TEST(CoverageRecords, FullOpaquePaintReleasesAndTheIndexIsReused)
{
    CoverageRecords r;
    uint32_t cell = kBlankCell, other = kBlankCell;
    r.paintCoverage(cell, A, 0x0003, kCells);
    const uint32_t first = cell;
    r.paintCoverage(cell, B, 0xFFFF, kCells);
    EXPECT_EQ(cell, B);
    EXPECT_EQ(r.masksInUse(), 0);
    r.paintCoverage(other, A, 0x0003, kCells);
    EXPECT_EQ(other, first);
    r.paintCoverage(other, 0, 0, kCells);  // empty mask: nothing
    EXPECT_EQ(other, first);
    r.paintCoverage(other, 0x80000000, 0xFFFF, kCells);  // translucent: resolve, then over
    EXPECT_FALSE(CoverageRecords::isHandle(other));
}

TEST(CoverageRecords, PoolSizes)
{
    struct Case {
        long cells;
        int masks, samples;
    };
    for (Case c : {Case{100 * 100, 500, 200}, Case{10 * 10, 100, 100}}) {
        CoverageRecords r;
        uint32_t cell = kBlankCell;
        r.paintCoverage(cell, A, 0x000F, c.cells);
        EXPECT_EQ(r.maskPoolSize(), c.masks);
        r.paintCoverage(cell, B, 0x00F0, c.cells);
        EXPECT_EQ(r.samplePoolSize(), c.samples);
    }
    CoverageRecords r;
    uint32_t cells[101];
    for (uint32_t& c : cells) {
        c = kBlankCell;
        r.paintCoverage(c, A, 1, 10);
    }
    EXPECT_EQ(r.maskPoolSize(), 200);
    EXPECT_EQ(cells[100] & CoverageRecords::kIndexMask, 100u);
}

TEST(CoverageRecords, PastTheHandleLimitCellsBlendAtOnce)
{
    CoverageRecords r(2);
    uint32_t cells[3] = {kBlankCell, kBlankCell, kBlankCell};
    for (uint32_t& c : cells) r.paintCoverage(c, 0x00000000, 0x00FF, kCells);
    EXPECT_TRUE(CoverageRecords::isHandle(cells[0]));
    EXPECT_TRUE(CoverageRecords::isHandle(cells[1]));
    EXPECT_EQ(cells[2], 0x00808080u);
    // Promotion with a full sample pool also falls back to the plain mix.
    CoverageRecords s(1);
    uint32_t a = kBlankCell, b = kBlankCell;
    s.paintCoverage(a, A, 0x000F, kCells);
    s.paintCoverage(a, B, 0x00F0, kCells);
    ASSERT_TRUE(a & CoverageRecords::kSamplePoolBit);
    s.paintCoverage(b, A, 0x000F, kCells);
    s.paintCoverage(b, B, 0x00F0, kCells);
    EXPECT_FALSE(CoverageRecords::isHandle(b));
    EXPECT_EQ(b, s.resolveCoverage(a));
}

}  // namespace
}  // namespace pv

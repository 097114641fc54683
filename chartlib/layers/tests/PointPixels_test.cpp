// Whole pixels of mapped positions (rounded half up, missing kept apart from
// far-off) wherever they fall in a block, and the end of a run of points on
// one pixel.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/PointPixels.h"

namespace pv {
namespace {

using pointpixels::kMissing;

TEST(PointPixels, WholePixelsRoundHalfUpAndKeepMissingApart)
{
    constexpr int kFar = 1 << 28;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in;
        int pixel;
    } cases[] = {
        // Just below a half the sum with 0.5 already rounds to 1, as in
        // every other placing of a point.
        {0.0, 0},          {-0.0, 0},          {0.5, 1},         {-0.5, 0},          {0.49999999999999994, 1},
        {2.5, 3},          {-2.5, -2},         {-2.5000000000000004, -3},            {-1.25, -1},
        {619.75, 620},     {-0.75, -1},        {268435455.5, kFar}, {-268435456.5, -kFar},
        {1e300, kFar},     {-1e300, -kFar},    {inf, kFar},      {-inf, -kFar},      {std::nan(""), kFar},
        {-kNoValue, -kFar}, {kNoValue, kMissing},
    };
    // Each case at every place of a block longer than the vector steps, so
    // that both the wide loop and the tail meet it.
    constexpr int kBlock = 11;
    for (const auto& c : cases) {
        for (int at = 0; at < kBlock; ++at) {
            std::vector<double> in(kBlock, 7.0);
            in[static_cast<std::size_t>(at)] = c.in;
            std::vector<int> out(kBlock, -99);
            pointpixels::wholePixels(in.data(), out.data(), kBlock);
            for (int k = 0; k < kBlock; ++k)
                EXPECT_EQ(out[static_cast<std::size_t>(k)], k == at ? c.pixel : 7) << c.in << " at " << at;
        }
    }
}

TEST(PointPixels, RunEndsAtTheFirstOtherPixel)
{
    //                 0  1  2  3  4         5  6  7  8
    const int xs[] = {3, 3, 3, 3, kMissing, 3, 3, 4, 4};
    const int ys[] = {9, 9, 8, 9, 9, 9, 9, 9, 9};
    const struct {
        int from, x, y, end;
    } cases[] = {
        {0, 3, 9, 2},  // y alone differs
        {2, 3, 9, 2},  // not on the pixel at all
        {3, 3, 9, 4},  // a missing point ends a run
        {5, 3, 9, 7},  // x alone differs
        {7, 4, 9, 9},  // runs to the end
        {9, 4, 9, 9},  // nothing left
        {0, 4, 8, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(pointpixels::endOfRun(xs, ys, c.from, 9, c.x, c.y), c.end) << c.from;
}

}  // namespace
}  // namespace pv

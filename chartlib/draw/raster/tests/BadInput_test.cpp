/*
 * Feeds the drawing surface counts, coordinates, radii, angles and brush settings far outside
 * normal use and checks that it copes. Most shape calls go through expectNothingOutsideClip, which
 * runs one callback on a fresh canvas per mode and then looks for changed pixels beyond the clip
 * rectangle. That check also passes when nothing is drawn, so the tests add direct pixel or
 * return-value checks where a definite result is required. Calls without an expectation only have
 * to return.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/engine/tests/NumericConstants.h"

namespace pv {
namespace {

using pv::testing::kNaN;
using pv::testing::kInf;

using testing::Canvas;
using testing::kBlack;
using testing::kRed;
using testing::kWhite;

// Runs draw on a surface clipped to its middle, with and without
// anti-aliasing; nothing may appear outside the clip rectangle.
void expectNothingOutsideClip(const std::function<void(DrawAreaImpl&)>& draw)
{
    // The clip bounds are inclusive: columns 10 to 49 and rows 10 to 29 may change, a 40 by 20
    // block with a margin of 10 pixels on each side.
    for (bool aa : {true, false}) {
        Canvas c(60, 40, aa);
        c.s.setClipRect(10, 10, 49, 29);
        draw(c.s);
        c.s.resolvePixels();
        EXPECT_EQ(c.count([](int x, int y, uint32_t p) {
            return p != kWhite && (x < 10 || x > 49 || y < 10 || y > 29);
        }),
                  0)
            << (aa ? "anti-aliased" : "plain");
    }
}

TEST(BadInput, PolygonsOfAnySize)
{
    expectNothingOutsideClip([](DrawAreaImpl& s) {
        const double one[] = {5};
        s.polygon(0, nullptr, 0, nullptr, kBlack, kRed);
        s.polygon(1, one, 1, one, kBlack, kRed);
        // The second count claims 7 values for an array of one. The usable length is what both
        // counts allow, and with -4 that is nothing, so the array must not be read.
        s.polygon(-4, one, 7, one, kBlack, kRed);
        s.fillPolygon(1, one, 1, one, kRed);
        s.polygonXY(nullptr, nullptr, 5, kBlack, kRed);
        // The count is in coordinates, not points (a square passes 8), so 1 is not even a whole
        // point.
        s.transformedPolygon(1, nullptr, 0, 0, 0, 1, 1, kBlack, kRed);
    });
    // A million points around an ellipse bigger than the surface.
    std::vector<double> xs, ys;
    // The half-axes are 45 and 35 around (30, 20). Even the corner (0, 0) lies inside, since
    // (30/45)² + (20/35)² is about 0.77, and neighbouring points are less than 0.0003 pixels
    // apart.
    for (int i = 0; i < 1000000; ++i) {
        const double a = i * 2 * 3.14159265358979 / 1000000;
        xs.push_back(30 + 45 * std::cos(a));
        ys.push_back(20 + 35 * std::sin(a));
    }
    expectNothingOutsideClip(
        [&](DrawAreaImpl& s) { s.polygon(1000000, xs.data(), 1000000, ys.data(), kBlack, kRed); });
    Canvas c(60, 40);
    // Guards against passing by drawing nothing: the centre must really be filled.
    c.s.polygon(1000000, xs.data(), 1000000, ys.data(), kTransparent, kRed);
    EXPECT_EQ(c.at(30, 20), kRed);
}

TEST(BadInput, CoordinatesThatAreNotNumbersOrHuge)
{
    // 1e18 is finite but beyond 32-bit integers; 1e300 exceeds 64-bit ones too, and its square
    // overflows a double to infinity.
    const double bad[] = {kNaN, kInf, -kInf, 1e300, -1e300, 1e18};
    for (double v : bad) {
        expectNothingOutsideClip([v](DrawAreaImpl& s) {
            const double xs[] = {20, v, 40, 30}, ys[] = {15, 20, v, 25};
            s.polygon(4, xs, 4, ys, kBlack, kRed);
            s.fillPolygon(4, xs, 4, ys, kRed);
            s.triangle(v, 12, 1, 40, v, 1, 30, 25, v, kRed);
            s.triangle(-1e300, 15, 1, 1e300, 16, 1, 30, 25, 1, kRed);
            s.surface(v, 20, 40, v, 5, 5, kBlack, kRed);
            s.arc(30, 20, 10, 10, v, 90, kBlack);
            s.sector(30, 20, 10, 10, 0, v, kBlack, kRed);
            s.borderedRingSector(30, 20, 15, 15, 5, 5, v, 100, kBlack, kBlack, kBlack, kBlack, 3,
                                 kRed);
            s.cylinder(30, 20, 10, 5, v, 180, 3, 3, kBlack, kRed);
            s.line(v, 20, 30, v, kBlack, 3);
            // Order matters here: 20, 20 and 5 match the start and width of the next joinedLine,
            // which ends at (v, 30), where the last one begins.
            s.setLineJoinState(v, v, 20, 20, 5);
            s.joinedLine(20, 20, v, 30, kBlack, 5);
            s.joinedLine(v, 30, 40, 20, kBlack, 5);
        });
    }
}

TEST(BadInput, SizesAndRadii)
{
    expectNothingOutsideClip([](DrawAreaImpl& s) {
        // The width, INT_MAX - INT_MIN, is 2^32 - 1 and does not fit in an int.
        s.rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kBlack, kRed, 3);
        // A negative effect means a sunken bevel, and INT_MIN has no positive counterpart in int.
        s.rect(INT_MAX, 5, INT_MAX, 5, kBlack, kRed, INT_MIN);
        s.roundRect(20, 20, 20, 20, 5, 5, 5, 5, kBlack, kRed, 0);
        s.roundRect(20, 20, 30, 25, -5, INT_MAX, INT_MIN, 5, kBlack, kRed,
                    static_cast<int>(0x00933037));
        s.roundRect(-100000000, -100000000, 100000000, 100000000, 90000000, 90000000, 90000000,
                    90000000, kBlack, kRed, static_cast<int>(0x4F000000));
        s.circle(30, 20, 0, 0, kBlack, kRed);
        s.circle(30, 20, -5, 10, kBlack, kRed);
        s.circle(30, 20, 5, -10, kBlack, kRed);
        s.circle(30, 20, INT_MAX, INT_MAX, kBlack, kRed);
        s.circle(INT_MAX, INT_MIN, 100, 100, kBlack, kRed);
        s.ring(30, 20, 100000, 1, 0, 0, kBlack, kRed);
        s.ring(30, 20, 1, 100000, 0, 0, kBlack, kRed);
        s.ring(30, 20, 10, 10, 10, 10, kBlack, kRed);
        s.borderedRing(30, 20, 10, 0, 3, 0, kBlack, kBlack, INT_MAX, kRed, true);
        s.borderedRingSector(30, 20, 10, 10, 0, 0, 10, 20, kBlack, kBlack, kBlack, kBlack, INT_MAX,
                             kRed);
        s.borderedRingSector(30, 20, 0, 0, 0, 0, 10, 20, kBlack, kBlack, kBlack, kBlack, 5, kRed);
        s.cylinder(30, 20, 10, 5, 0, 180, INT_MAX, INT_MAX, kBlack, kRed);
        // The ends of this nearly full turn are only about 0.00002 pixels apart.
        s.arc(30, 20, 1, 1, 0, 359.999, kBlack);
        s.line(5, 5, 55, 35, kBlack, INT_MAX);
        s.joinedLine(5, 5, 55, 35, kBlack, INT_MAX);
        s.joinedLine(55, 35, 5, 35, kBlack, INT_MAX);
        s.fill(30, 20, kRed);
        s.fill2(-5, 20, kRed, kBlack);
    });
}

TEST(BadInput, RoundedFrameRadii)
{
    // The frame's corners are written without the clip rectangle, but never
    // outside the image.
    Canvas c(30, 20);
    c.s.roundedFrame(INT_MAX, 0, -5, 100000, kRed);
    // 600 is the whole 30 by 20 image: the huge first corner's disc lies beyond it, so every pixel
    // counts as exterior.
    EXPECT_EQ(c.count([](int, int, uint32_t p) { return p == kRed; }), 600);
    // The frame colour replaces pixels instead of blending, so a transparent frame clears the
    // corners. With radius 1 it leaves (1, 1) red.
    c.s.roundedFrame(1, 1, 1, 1, kTransparent);
    EXPECT_EQ(c.at(0, 0), kTransparent);
    EXPECT_EQ(c.at(29, 19), kTransparent);
    EXPECT_EQ(c.at(1, 1), kRed);
}

TEST(BadInput, BrushesWithZeroSizesAndDivisors)
{
    Canvas c(20, 20);
    const uint32_t colours[] = {kRed, kBlack};
    const int stops[] = {0, 0, 256, 0xFFFFFF};
    // Unusable settings return kTransparent instead of a brush; here the cell count INT_MAX *
    // INT_MAX would overflow an int.
    EXPECT_EQ(c.s.patternColorGrid(colours, INT_MAX, INT_MAX, 0, 0), kTransparent);
    EXPECT_EQ(c.s.patternColorGrid(colours, 0, 2, 0, 0), kTransparent);
    EXPECT_EQ(c.s.radialGradientColor2(0, 0, -1, 5, stops, 4), kTransparent);
    EXPECT_EQ(c.s.linearGradientColor2(0, 0, 5, 5, nullptr, 4), kTransparent);
    EXPECT_EQ(c.s.gradientColor2a(stops, -3, 0, 1, 0, 0), kTransparent);
    EXPECT_EQ(c.s.zoneColor(nullptr, kRed, kBlack), kTransparent);
    // Zero-length ramps and zero scales give flat colours, not a division by zero.
    const uint32_t flat = c.s.linearGradientColor(5, 5, 5, 5, kRed, kBlack);
    EXPECT_EQ(c.s.resolveColorAt(flat, 17, 3), kRed);
    const uint32_t scaled = c.s.gradientColor2(stops, 4, 45, 0, 0, 0);
    EXPECT_NE(scaled, kTransparent);
    c.s.rect(0, 0, 19, 19, scaled, scaled);
    const uint32_t big = c.s.radialGradientColor(INT_MAX, INT_MIN, 1, 1, kRed, kBlack, true);
    // The sample lies 2^32 - 1 from the centre on both axes, too far for int differences. The top
    // byte is transparency, so 0 means opaque.
    EXPECT_EQ(c.s.resolveColorAt(big, INT_MIN, INT_MAX) >> 24, 0u);
    const int profile[] = {0, 1024, 256, 2048};
    c.s.rect(0, 0, 19, 19, kBlack,
             c.s.lightingColor(profile, 4, nullptr, 0, scaled, 90, 0, INT_MIN, INT_MAX));
}

}  // namespace
}  // namespace pv

/*
 * Checks the engine's small numeric helpers and its resampling kernels against known values. The
 * kernels are first compared as a table, by their value at the centre and their radius, and then
 * at single points where an edge, a slope or a zero crossing shows the shape.
 */
#include "chartlib/engine/EngineMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chartlib/draw/image/ResampleFilter.h"

namespace pv {
namespace {

TEST(EngineMath, SmallHelpers)
{
    EXPECT_EQ(positiveFmod(-90, 180), 90);
    EXPECT_EQ(positiveFmod(450, 180), 90);
    EXPECT_EQ(hexDigitValue('7'), 7);
    EXPECT_EQ(hexDigitValue('b'), 11);
    EXPECT_EQ(hexDigitValue('B'), 11);
    // Halves go up, not away from zero: floor(-2.5 + 0.5) is -2.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(clampByte(255.4), 255);
    EXPECT_EQ(clampByte(-3), 0);
    EXPECT_EQ(clampByte(std::nan("")), 0);
    EXPECT_EQ(safeSqrt(-4), 0);
    EXPECT_DOUBLE_EQ(normalizeRadians(-1), 2 * 3.14159265358979323846 - 1);
    EXPECT_EQ(signOf(-0.5), -1);
    EXPECT_EQ(signOf(0), 0);
    double a = 3, b = 1, c = 2;
    // The result is one of the pointers passed in, so the address is compared and not just the
    // value.
    EXPECT_EQ(median3(&a, &b, &c), &c);
    EXPECT_EQ(median3(&b, &c, &a), &c);
    int32_t i = 5, j = 5, k = 9;
    // With two equal fives either pointer is a correct median, so only the value is compared.
    EXPECT_EQ(*median3Int(&k, &i, &j), 5);
}

TEST(ResampleFilter, KernelsAtTheCentreAndEdge)
{
    struct Case {
        int filter;
        double atZero, radius;
    };
    const double pi = 3.14159265358979323846;
    const Case cases[] = {
        {kBoxFilter, 1, 0.5},           {kLinearFilter, 1, 1},         {kQuadraticFilter, 0.75, 1.5},
        {kBSplineFilter, 2.0 / 3, 2},   {kHermiteFilter, 1, 1},        {kCatromFilter, 1, 2},
        {kMitchellFilter, 8.0 / 9, 2},  {kSincFilter, 1, 4},           {kLanczosFilter, 1, 3},
        {kGaussianFilter, std::sqrt(2 / pi), 1.25}, {kHanningFilter, 1, 1}, {kHammingFilter, 1, 1},
        {kBlackmanFilter, 1, 1},        {kBesselFilter, pi / 4, 3.2383},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(filterKernel(c.filter, 0), c.atZero, 1e-12) << c.filter;
        EXPECT_EQ(filterRadius(c.filter), c.radius) << c.filter;
    }
    // The box is half open: its left edge belongs to it and its right edge does not, so
    // neighbouring boxes never both count a sample.
    EXPECT_EQ(filterKernel(kBoxFilter, -0.5), 1);
    EXPECT_EQ(filterKernel(kBoxFilter, 0.5), 0);
    EXPECT_EQ(filterKernel(kLinearFilter, 0.25), 0.75);
    EXPECT_NEAR(filterKernel(kSincFilter, 1), 0, 1e-15);
    EXPECT_NEAR(filterKernel(kBesselFilter, 1.2197), 0, 1e-4);  // first zero of J1 at 3.8317
    // The kernel is J1(pi x) / (2x): the divisor is 8 at x = 4, and the limit at 0 is the pi / 4
    // of the table.
    EXPECT_NEAR(filterKernel(kBesselFilter, 4), std::cyl_bessel_j(1, 4 * pi) / 8, 1e-7);
}

}  // namespace
}  // namespace pv

// The rough sine and cosine against the library's, over whole turns, their
// quarter-turn seams and angles far out either way.

#include <cmath>

#include <gtest/gtest.h>

#include "chartlib/layers/RoughSinCos.h"
#include "chartlib/engine/tests/NumericConstants.h"

namespace pv {
namespace {

using pv::testing::kPi;

TEST(RoughSinCos, StaysWithinItsErrorOfTheLibrary)
{
    const double seams[] = {0,   45,    -45, 89.999999, 90,      90.000001, 135, 180,  225,      270,
                            315, 359.9, -90, -180.5,    -720.25, 1234.5678, 1e6, -1e6, 999999.9, 1e-300};
    auto check = [](double degrees) {
        double s, c;
        roughSinCos(degrees, s, c);
        const double a = degrees * kPi / 180;
        EXPECT_NEAR(s, std::sin(a), kRoughSineError) << degrees;
        EXPECT_NEAR(c, std::cos(a), kRoughSineError) << degrees;
    };
    for (double d : seams) check(d);
    for (double d = -400; d <= 400; d += 0.37) check(d);
}

TEST(RoughSinCos, KnownValues)
{
    struct Case {
        double degrees, sine, cosine;
    };
    constexpr double kHalfRoot3 = 0.8660254037844386;
    const Case cases[] = {{0, 0, 1},    {30, 0.5, kHalfRoot3}, {90, 1, 0},   {150, 0.5, -kHalfRoot3},
                          {180, 0, -1}, {270, -1, 0},          {-30, -0.5, kHalfRoot3}, {780, kHalfRoot3, 0.5}};
    for (const Case& k : cases) {
        double s, c;
        roughSinCos(k.degrees, s, c);
        EXPECT_NEAR(s, k.sine, 1e-9) << k.degrees;
        EXPECT_NEAR(c, k.cosine, 1e-9) << k.degrees;
    }
}

}  // namespace
}  // namespace pv

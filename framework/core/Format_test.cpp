// The text a field shows for a number without a format of its own. Expected
// texts are those of C's "%.7g" (as Python prints them), which is how a
// desktop framework's general conversion shows a Double.

#include <gtest/gtest.h>

#include <limits>

#include "framework/core/Format.h"

namespace fw {
namespace {

TEST(FieldStr, ShowsAtMostSevenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {100.0 / 14.0 + 0.7, "7.842857"},   // a zoomed Y limit
      {0.1 + 0.2, "0.3"},                  // 0.30000000000000004
      {-0.012363636355, "-0.01236364"},    // a spline's correction
      {7.0, "7"},
      {0.0, "0"},
      {1234567.0, "1234567"},              // seven digits: still plain
      {12345678.0, "1.234568e+07"},        // eight: exponent form
      {9999999.5, "1e+07"},                // rounding carries into the exponent
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {2.5e-06, "2.5e-06"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldStr(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace fw

#include "app/dataset/SampleNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace marvist {
namespace {

// A value is a number only when it reads whole as a finite one; long texts
// go past the quick reading of short decimals and must meet the same rule.
TEST(SampleNumber, OnlyAWholeFiniteNumberIsANumber) {
  const std::string nines(400, '9');
  const std::string zeros(400, '0');
  struct Case { std::string text; double number; };  // NaN: no number
  const Case cases[] = {
      {"8.0211", 8.0211},         {"-407.111", -407.111},       {" 12.5\t", 12.5},
      {".", NAN},                 {"", NAN},                    {"NaN", NAN},
      {"#N/A", NAN},              {"7,91", NAN},                {"1e400", NAN},
      {nines + ".5", NAN},        {"-" + nines + ".5", NAN},    {"0." + zeros + "1", 0.0},
      {"1e-400", 0.0},            {"123456789012345678.5", 123456789012345678.5},
  };
  for (const Case& c : cases) {
    const double number = SampleNumber(c.text);
    if (std::isnan(c.number)) {
      EXPECT_TRUE(std::isnan(number)) << c.text.substr(0, 12) << " gives " << number;
    } else {
      EXPECT_EQ(number, c.number) << c.text.substr(0, 12);
    }
    EXPECT_EQ(IsSampleNumber(c.text), !std::isnan(c.number)) << c.text.substr(0, 12);
  }
}

}  // namespace
}  // namespace marvist

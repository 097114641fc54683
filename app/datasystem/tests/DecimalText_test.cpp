// The import's number texts against fw::Format, which they stand in for.
#include "app/datasystem/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "framework/core/Format.h"
#include "framework/core/Text.h"

namespace {

using marvist::DecimalText::FourDecimals;
using marvist::DecimalText::FourDecimalsNumber;
using marvist::DecimalText::UpToFourDecimals;

TEST(DecimalText, WritesWhatFormatWrites) {
  const double kInf = std::numeric_limits<double>::infinity();
  const double cases[] = {
      0, -0.0, 0.5, -0.25, 1, -1, 7.05, 412.123456, 28, 29.00005, -12.3, 12.34565,
      // Exact ties of the fourth decimal go to the even digit.
      0.03125, -0.03125, 0.09375, 1.00015625, 2.5e-5,
      // Rounds to zero: no minus sign; rounds up into the integer part.
      -0.00004, -0.00005, 0.00005, 9.99995, 0.99995, 99999.99999,
      // Far below a decimal, around the largest fast value and beyond.
      1e-300, 5e-324, 8.99e14, -8.99e14, 9.1e14, 1e20, -1e300, kInf, -kInf, std::nan(""),
  };
  for (const double value : cases) {
    EXPECT_EQ(fw::Format(value, "#.0000"), FourDecimals(value)) << value;
    EXPECT_EQ(fw::Format(value, "-0.0###"), UpToFourDecimals(value)) << value;
  }
}

TEST(DecimalText, AgreesWithFormatOnSensorAndVelocityValues) {
  // Means of sensor values and velocities of tenths, and any doubles of every
  // magnitude the fast way takes.
  std::mt19937_64 random(20101101);
  std::uniform_real_distribution<double> sensor(-2000, 2000);
  std::uniform_int_distribution<int> raw(-32768, 32767), exponent(-30, 49);
  for (int i = 0; i < 20000; ++i) {
    const double mean = (sensor(random) + sensor(random) + sensor(random)) / 3;
    const double velocity = raw(random) * 0.1;
    const double any = std::ldexp(sensor(random) / 2000, exponent(random));
    for (const double value : {mean, velocity, any}) {
      ASSERT_EQ(fw::Format(value, "#.0000"), FourDecimals(value)) << value;
      ASSERT_EQ(fw::Format(value, "-0.0###"), UpToFourDecimals(value)) << value;
    }
  }
}

// A series keeps the number and writes its text when read: the number must
// be the text's, to the bit, and write that same text back.
TEST(DecimalText, ANumberIsWhatItsTextReadsAndWritesItBack) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> sensor(-2000, 2000);
  std::uniform_int_distribution<int> exponent(-30, 29);
  std::vector<double> values = {0, -0.0, 0.5, -0.00004, -0.00005, 0.00005, 0.03125, 9.99995, 999999999.99994,
                                -999999999.99996, 1e-300};
  for (int i = 0; i < 100000; ++i) {
    values.push_back((sensor(random) + sensor(random) + sensor(random)) / 3);
    values.push_back(std::ldexp(sensor(random) / 2000, exponent(random)));
  }
  for (const double value : values) {
    const double number = FourDecimalsNumber(value);
    ASSERT_FALSE(std::isnan(number)) << value;
    const double read = fw::CDbl(FourDecimals(value));
    ASSERT_EQ(number, read) << value;
    ASSERT_EQ(std::signbit(number), std::signbit(read)) << value;
    ASSERT_EQ(number, fw::CDbl(UpToFourDecimals(value))) << value;
    ASSERT_EQ(FourDecimals(number), FourDecimals(value)) << value;
    ASSERT_EQ(UpToFourDecimals(number), UpToFourDecimals(value)) << value;
  }
  // Too large to keep its decimals, or no number at all: kept as text.
  for (const double value : {1e9, -1e9, 1e20, std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_TRUE(std::isnan(FourDecimalsNumber(value))) << value;
  }
}

}  // namespace

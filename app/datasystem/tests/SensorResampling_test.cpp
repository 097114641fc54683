#include "app/datasystem/SensorResampling.h"

#include <gtest/gtest.h>

#include "app/dataset/pHRecordAdapter.h"
#include "app/datasystem/Data.h"
#include "app/datasystem/RecordVariable.h"
#include "framework/core/RuntimeException.h"

namespace {

using SensorResampling::AverageOntoGrid;
using SensorResampling::Sample;
using Texts = std::vector<std::string>;
using marvist::pHRecordAdapter;

constexpr double kTen = 36000;  // 10:00:00 as seconds of some day

Texts Average(const std::vector<double>& grid, const std::vector<Sample>& samples,
              double offset = 0) {
  return AverageOntoGrid(grid, samples, offset, [] {});
}

TEST(SensorResampling, WorkedExample) {
  // Grid 10:00, 10:01, 10:02; samples 09:59:40 ... 10:03:00 valued 1 to 5.
  const std::vector<double> grid = {kTen, kTen + 60, kTen + 120};
  const std::vector<Sample> samples = {
      {kTen - 20, 1}, {kTen + 10, 2}, {kTen + 50, 3}, {kTen + 100, 4}, {kTen + 180, 5}};
  EXPECT_EQ(Average(grid, samples), (Texts{"1.5000", "3.0000", "4.0000"}));
}

TEST(SensorResampling, WindowIsOpenAtBothEnds) {
  // Exactly 30 s before is dropped; exactly 30 s after closes without counting.
  // The closing sample is looked at again for the next grid time.
  const std::vector<double> grid = {kTen, kTen + 50};
  EXPECT_EQ(Average(grid, {{kTen - 30, 9}, {kTen + 29, 2}, {kTen + 30, 4}, {kTen + 90, 0}}),
            (Texts{"2.0000", "4.0000"}));
  EXPECT_EQ(Average(grid, {{kTen - 29.5, 1}, {kTen + 29.5, 3}, {kTen + 91, 0}}),
            (Texts{"2.0000", ""}));
}

TEST(SensorResampling, EmptyWindowsAreGapsAndASampleCountsOnce) {
  // A sensor that starts late: grid times before its first window are gaps.
  // A sample in two windows counts for the first one only.
  const std::vector<double> grid = {kTen, kTen + 30, kTen + 60, kTen + 90};
  EXPECT_EQ(Average(grid, {{kTen + 50, 6}, {kTen + 70, 8}, {kTen + 130, 1}}),
            (Texts{"", "6.0000", "8.0000", ""}));
}

TEST(SensorResampling, MeansAreWrittenWithFourDecimalsAndNoLeadingZero) {
  const std::vector<double> grid = {kTen};
  struct Case {
    std::vector<Sample> samples;
    std::string text;
  };
  const Case cases[] = {
      {{{kTen, 0.5}, {kTen + 40, 0}}, ".5000"},
      {{{kTen, 0.25}, {kTen + 1, 0.5}, {kTen + 40, 0}}, ".3750"},
      {{{kTen, 1}, {kTen + 1, 1}, {kTen + 2, 2}, {kTen + 40, 0}}, "1.3333"},
      {{{kTen, 412.123456}, {kTen + 40, 0}}, "412.1235"},
      {{{kTen, -0.25}, {kTen + 40, 0}}, "-.2500"},
  };
  for (const Case& c : cases) EXPECT_EQ(Average(grid, c.samples), Texts{c.text}) << c.text;
}

TEST(SensorResampling, TextsWithoutLeadingZeroReadBackThroughTheDataset) {
  const Texts texts = Average({kTen, kTen + 60}, {{kTen, 0.5}, {kTen + 60, -0.25}, {kTen + 95, 0}});
  ASSERT_EQ(texts, (Texts{".5000", "-.2500"}));
  auto data = fw::New<marvist::Data>(fw::New<marvist::RecordVariable>());
  for (const std::string& text : texts) data->Add(text, fw::New<fw::Date>());
  pHRecordAdapter adapter(data, pHRecordAdapter::Type::PH);
  fw::Array<double> values;
  adapter.GetDoubleValue(values);
  ASSERT_EQ(values.Count(), 2);
  EXPECT_DOUBLE_EQ(values[0], 0.5);
  EXPECT_DOUBLE_EQ(values[1], -0.25);
}

TEST(SensorResampling, OffsetIsSubtractedFromEveryValueTaken) {
  // Kelvin to Celsius: 300.15 K and 302.15 K give 28 degrees.
  EXPECT_EQ(Average({kTen}, {{kTen, 300.15}, {kTen + 5, 302.15}, {kTen + 40, 0}}, 273.15),
            Texts{"28.0000"});
}

TEST(SensorResampling, SeriesEndsWhereTheSamplesRunOutKeepingTheLastWindow) {
  const std::vector<double> grid = {kTen, kTen + 60, kTen + 120, kTen + 180};
  // The samples of the last window are not lost for want of a later sample.
  EXPECT_EQ(Average(grid, {{kTen, 1}, {kTen + 50, 3}, {kTen + 70, 5}}),
            (Texts{"1.0000", "4.0000"}));
  EXPECT_EQ(Average(grid, {{kTen, 1}, {kTen + 40, 2}}), (Texts{"1.0000", "2.0000"}));
  // The last sample closes T0 and lies before T1's window: the series stops.
  EXPECT_EQ(Average(grid, {{kTen, 1}, {kTen + 30, 2}}), Texts{"1.0000"});
  EXPECT_TRUE(Average({}, {{kTen, 1}}).empty());
  EXPECT_TRUE(Average(grid, {}).empty());
}

TEST(SensorResampling, OnePassOverGridAndSamples) {
  std::vector<double> grid;
  std::vector<Sample> samples;
  for (int i = 0; i < 1000; ++i) grid.push_back(kTen + 30.0 * i);
  for (int i = 0; i < 3000; ++i) samples.push_back({kTen + 10.0 * i, 1});
  int steps = 0;
  const Texts texts = AverageOntoGrid(grid, samples, 0, [&] { ++steps; });
  EXPECT_EQ(texts.size(), grid.size());
  EXPECT_LE(steps, 1000 + 3000);
}

TEST(SensorResampling, StepCanEndThePass) {
  int steps = 0;
  const auto abortOnThird = [&] {
    if (++steps == 3) throw fw::RuntimeException(100, "Aborted");
  };
  EXPECT_THROW(AverageOntoGrid({kTen, kTen + 60}, {{kTen, 1}, {kTen + 1, 1}, {kTen + 2, 1}},
                               0, abortOnThird),
               fw::RuntimeException);
  EXPECT_EQ(steps, 3);
}

}  // namespace

// The pH formula, its text form, the calibration search and both modes of
// the recomputation. Expected values come from an independent evaluation of
// the potentiometric pH equation in Python (floats, the same order of
// operations, "%.4f" for the texts).

#include "app/shell/pHRecomputation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/dataset/phDataSetDouble.h"
#include "app/shell/tests/ShellTestData.h"
#include "framework/core/Text.h"

namespace marvist::shell {
namespace {

using shelltest::AddProbe;
using shelltest::AddSeries;
using shelltest::kNov1;
using shelltest::Type;
using shelltest::Values;

TEST(pHFormula, MatchesTheReferenceEvaluation) {
  struct Case {
    double mV, celsius, slope, offset, correction, tempOffset, expected;
  };
  const Case cases[] = {
      {0, 25, 1, 0, 0, 0, 7.0},                                // no voltage: neutral
      {-59.1577304, 25, 1, 0, 0, 0, 6.0},                      // one Nernst step at 298.15 K
      {-100, 20, 0.98, 0.01, 0.05, 0, 5.120254571430294},
      {35.5, 12.25, 1.02, -0.003, 0.0, 0, 7.666545650508151},
      {-100, 20, 0.98, 0.01, 0.05, 1.0, 5.126814984242022},    // offset +1 is one degree more
      {-100, 21, 0.98, 0.01, 0.05, 0, 5.126814984242022},
      {250, 18.5, 1, 0, -0.02, 0, 11.30017498353806},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pHFromVoltage(c.mV, c.celsius, c.slope, c.offset, c.correction, kNernstFactor, kKelvin, c.tempOffset),
              c.expected)
        << c.mV << " mV at " << c.celsius << " C";
  }
}

TEST(pHFormula, TextHasAtMostFourDecimalsAndReadsBack) {
  const std::pair<double, const char*> cases[] = {
      {7.0, "7"},          {6.0, "6"},           {0.5, "0.5"},         {-0.5, "-0.5"},
      {5.120254571, "5.1203"}, {5.11364999, "5.1136"}, {0.00004, "0"},  {-0.00004, "0"},
      {0.03125, "0.0313"}, {-0.03125, "-0.0313"}, {0.09375, "0.0938"}, {9.99996, "10"},
      {1234.56789, "1234.5679"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(pHText(value), text) << value;
    EXPECT_NEAR(fw::CDbl(pHText(value)), value, 0.0000501) << value;  // half a unit, a tie included
  }
}

TEST(pHBinarySearch, FindsTheLastValueNotPastXInEitherDirection) {
  const fw::Array<double> up{10, 20, 30}, down{30, 20, 10}, one{42}, none;
  const std::pair<double, int32_t> ascending[] = {{5, -1}, {10, 0}, {15, 0}, {20, 1}, {25, 1}, {30, 2}, {35, 2}};
  for (const auto& [x, at] : ascending) EXPECT_EQ(binarySearch(up, x), at) << x;
  const std::pair<double, int32_t> descending[] = {{5, 2}, {15, 1}, {25, 0}, {35, -1}, {20, 1}};
  for (const auto& [x, at] : descending) EXPECT_EQ(binarySearch(down, x), at) << x;
  for (double x : {0.0, 42.0, 1e9}) EXPECT_EQ(binarySearch(one, x), 0);
  EXPECT_EQ(binarySearch(none, 1), -1);
}

// One probe with calibrations at 1000 s (slope 1, offset 0, correction 0.1)
// and 2000 s (slope 0.9, offset 0.005, correction -0.3).
struct CtdProbe {
  CtdProbe() {
    std::vector<double> t;
    for (double s : {500, 1000, 1200, 1500, 2000, 2500}) t.push_back(kNov1 + s);
    AddProbe(ds, "pH1", {{kNov1 + 1000, 1.0, 0.0, 0.1}, {kNov1 + 2000, 0.9, 0.005, -0.3}});
    voltage = AddSeries(ds, Type::SensorVoltage, t, {"-50", "-20", "0", "10", "30", "60"});
    pH = AddSeries(ds, Type::PH, t, {"x", "x", "x", "x", "x", "x"});
    temperature = AddSeries(ds, Type::SensorTemperature, t, {"10", "12", "14", "16", "18", "20"});
  }
  pHDataset ds;
  fw::Ref<pHRecordAdapter> voltage, pH, temperature;
};

TEST(pHRecomputeCTD, TakesTheCalibrationAtOrBeforeEachSampleAndNoNegativeCorrection) {
  CtdProbe probe;
  recomputePHUsingCTDTemp(probe.ds, kNernstFactor, kKelvin);
  // 500 s: before the first calibration, which serves; 1200 s: correction
  // interpolated (0.02); 1500 s and later: a negative spline value counts as 0.
  EXPECT_EQ(Values(probe.pH), (std::vector<std::string>{"6.21", "6.7465", "7.02", "7.1743", "7.4808", "8.0506"}));
}

TEST(pHRecomputeCTD, SkipsWhatItCannotComputeAndKeepsTheValues) {
  {  // a probe without calibrations
    pHDataset ds;
    AddProbe(ds, "pH1", {});
    AddSeries(ds, Type::SensorVoltage, {kNov1}, {"0"});
    auto pH = AddSeries(ds, Type::PH, {kNov1}, {"kept"});
    AddSeries(ds, Type::SensorTemperature, {kNov1}, {"25"});
    recomputePHUsingCTDTemp(ds, kNernstFactor, kKelvin);
    EXPECT_EQ(Values(pH), std::vector<std::string>{"kept"});
  }
  {  // a temperature series shorter than the voltages, a missing pH series for probe 2
    CtdProbe probe;
    pHDataset& ds = probe.ds;
    AddProbe(ds, "pH2", {{kNov1, 1, 0, 0}});
    AddSeries(ds, Type::SensorVoltage, {kNov1}, {"0"});
    pHDataset shortSeries;
    AddProbe(shortSeries, "pH1", {{kNov1, 1, 0, 0}});
    AddSeries(shortSeries, Type::SensorVoltage, {kNov1, kNov1 + 1, kNov1 + 2}, {"0", "0", "0"});
    auto pH = AddSeries(shortSeries, Type::PH, {kNov1, kNov1 + 1, kNov1 + 2}, {"a", "b", "c"});
    AddSeries(shortSeries, Type::SensorTemperature, {kNov1}, {"25"});
    recomputePHUsingCTDTemp(shortSeries, kNernstFactor, kKelvin);
    EXPECT_EQ(Values(pH), (std::vector<std::string>{"7", "b", "c"}));
    recomputePHUsingCTDTemp(ds, kNernstFactor, kKelvin);
    EXPECT_EQ(probe.pH->GetValue(0), "6.21");
  }
  {  // a divisor of 0: slope 0, or a temperature of -KELVIN
    pHDataset ds;
    AddProbe(ds, "pH1", {{kNov1, 0.0, 0, 0}});
    AddSeries(ds, Type::SensorVoltage, {kNov1}, {"10"});
    auto pH = AddSeries(ds, Type::PH, {kNov1}, {"kept"});
    AddSeries(ds, Type::SensorTemperature, {kNov1}, {"25"});
    recomputePHUsingCTDTemp(ds, kNernstFactor, kKelvin);
    EXPECT_EQ(Values(pH), std::vector<std::string>{"kept"});
  }
}

// Two probes over three thermistors, as a logger file gives them.
struct ThermistorData {
  ThermistorData() {
    const std::vector<double> t = {kNov1, kNov1 + 60};
    AddProbe(ds, "pH1", {{kNov1 - 100, 1, 0, 0}});
    AddProbe(ds, "pH2", {{kNov1 - 100, 1, 0, 0}});
    AddSeries(ds, Type::Thermistor, t, {"10", "11"});
    AddSeries(ds, Type::Thermistor, t, {"20", "21.5"});
    AddSeries(ds, Type::Thermistor, t, {"30", "29"});
    AddSeries(ds, Type::SensorVoltage, t, {"-40", "15"});
    AddSeries(ds, Type::SensorVoltage, t, {"5", "-25"});
    pH1 = AddSeries(ds, Type::PH, t, {"x", "x"});
    pH2 = AddSeries(ds, Type::PH, t, {"x", "x"});
  }
  pHDataset ds;
  fw::Ref<pHRecordAdapter> pH1, pH2;
};

TEST(pHRecomputeThermistors, EachProbeTakesItsOwnThermistorOffsetAndFields) {
  ThermistorData data;
  std::array<ThermistorInput, 2> in;
  in[0] = {1, 0.5, 1.01, 0.002, -0.02};  // T2, +0.5 degrees; a negative correction is applied
  in[1] = {2, 0.0, 0.97, -0.001, 0.03};  // T3
  recomputePHUsingTherms(data.ds, in, kNernstFactor, kKelvin);
  EXPECT_EQ(Values(data.pH1), (std::vector<std::string>{"6.2663", "7.1998"}));
  EXPECT_EQ(Values(data.pH2), (std::vector<std::string>{"7.1328", "6.6173"}));
  // The fields are stored into each probe's first calibration.
  EXPECT_EQ(data.ds.GetProbe(0)->GetCalibration(0)->Slope, 1.01);
  EXPECT_EQ(data.ds.GetProbe(1)->GetCalibration(0)->Correction, 0.03);

  // The offset of probe 1 moves probe 1 only.
  in[0].tempOffset = 1.5;
  recomputePHUsingTherms(data.ds, in, kNernstFactor, kKelvin);
  EXPECT_NE(data.pH1->GetValue(0), "6.2663");
  EXPECT_EQ(Values(data.pH2), (std::vector<std::string>{"7.1328", "6.6173"}));
}

TEST(pHRecomputeThermistors, SkipsMissingSeriesAndProbesWithoutACrash) {
  {  // no first thermistor: the fields are stored, nothing is recomputed
    pHDataset ds;
    AddProbe(ds, "pH1", {{kNov1, 1, 0, 0}});
    auto pH = AddSeries(ds, Type::PH, {kNov1}, {"kept"});
    AddSeries(ds, Type::SensorVoltage, {kNov1}, {"0"});
    std::array<ThermistorInput, 2> in;
    in[0].slope = 2;
    recomputePHUsingTherms(ds, in, kNernstFactor, kKelvin);
    EXPECT_EQ(Values(pH), std::vector<std::string>{"kept"});
    EXPECT_EQ(ds.GetProbe(0)->GetCalibration(0)->Slope, 2);
  }
  {  // one probe only, a chosen thermistor that is missing, short series
    pHDataset ds;
    AddProbe(ds, "pH1", {{kNov1, 1, 0, 0}});
    AddSeries(ds, Type::Thermistor, {kNov1, kNov1 + 1, kNov1 + 2}, {"25", "25", "25"});
    AddSeries(ds, Type::SensorVoltage, {kNov1, kNov1 + 1}, {"0", "0"});
    auto pH = AddSeries(ds, Type::PH, {kNov1, kNov1 + 1, kNov1 + 2}, {"a", "b", "c"});
    std::array<ThermistorInput, 2> in;
    recomputePHUsingTherms(ds, in, kNernstFactor, kKelvin);
    EXPECT_EQ(Values(pH), (std::vector<std::string>{"7", "7", "c"}));
    in[0].choice = 2;  // "T3" is not there
    pH->SetValue(0, "a");
    recomputePHUsingTherms(ds, in, kNernstFactor, kKelvin);
    EXPECT_EQ(pH->GetValue(0), "a");
  }
}

// Each text that is no number, at sample 1 of each input column, in both
// modes: that sample gets no pH (its text is emptied), the others are
// computed (0 mV gives pH 7 with slope 1, offset 0 and no correction), and
// the recomputation counts the sample by why. The same text in the pH
// column is a gap in the chart's series until Compute writes a pH there.
TEST(pHRecomputeNoNumbers, NoPHFromAVoltageOrTemperatureThatIsNoNumber) {
  const std::string texts[] = {"-50,1", "#N/A", "", " ", "1e400", "-1e400", "7.5x", "NaN", "1" + std::string(400, '0')};
  enum Column { kVoltage, kTemperature, kPH };
  const std::vector<double> t = {kNov1, kNov1 + 60, kNov1 + 120};
  for (const bool thermistors : {true, false}) {
    for (const std::string& text : texts) {
      for (const Column column : {kVoltage, kTemperature, kPH}) {
        const auto at1 = [&](Column c, const char* number) {
          return std::vector<std::string>{number, c == column ? text : std::string(number), number};
        };
        const fw::Ref<pHDataset> ds = fw::New<pHDataset>();
        AddProbe(*ds, "pH1", {{kNov1 - 3600, 1, 0, 0}});
        AddSeries(*ds, thermistors ? Type::Thermistor : Type::SensorTemperature, t, at1(kTemperature, "25"));
        AddSeries(*ds, Type::SensorVoltage, t, at1(kVoltage, "0"));
        const fw::Ref<pHRecordAdapter> pH = AddSeries(*ds, Type::PH, t, at1(kPH, "7.5"));
        const std::string name = (thermistors ? "thermistor mode, \"" : "CTD mode, \"") + text.substr(0, 10) +
                                 "\" in column " + std::to_string(column);

        phDataSetDouble chart;
        chart.initialize(ds);
        const fw::Array<double>& plotted = *phDataSetDouble::ArrayAt(chart.datapHcorrected, 0);
        ASSERT_EQ(plotted.Count(), 3) << name;
        EXPECT_EQ(std::isnan(plotted[1]), column == kPH) << name << ": " << plotted[1];

        const Uncomputed uncomputed = thermistors
                                          ? recomputePHUsingTherms(*ds, {}, kNernstFactor, kKelvin)
                                          : recomputePHUsingCTDTemp(*ds, kNernstFactor, kKelvin);
        EXPECT_EQ(Values(pH), (std::vector<std::string>{"7", column == kPH ? "7" : "", "7"})) << name;
        EXPECT_EQ(uncomputed.voltage, column == kVoltage ? 1 : 0) << name;
        EXPECT_EQ(uncomputed.temperature, column == kTemperature ? 1 : 0) << name;
        chart.initialize(ds);
        EXPECT_EQ(std::isnan((*phDataSetDouble::ArrayAt(chart.datapHcorrected, 0))[1]), column != kPH) << name;
      }
    }
  }
}

// A long series is recomputed a stretch of samples at a time: the sample
// without a number is emptied where it stands, and no other.
TEST(pHRecomputeNoNumbers, OnlyThatSampleIsLeftEmptyInALongSeries) {
  constexpr int32_t kSamples = 2500, kText = 1100;
  std::vector<double> t;
  std::vector<std::string> voltage, temperature, pHs;
  for (int32_t i = 0; i < kSamples; ++i) {
    t.push_back(kNov1 + i);
    voltage.push_back(i == kText ? "#N/A" : "0");
    temperature.push_back("25");
    pHs.push_back("7.5");
  }
  pHDataset ds;
  AddProbe(ds, "pH1", {{kNov1 - 3600, 1, 0, 0}});
  AddSeries(ds, Type::SensorVoltage, t, voltage);
  const fw::Ref<pHRecordAdapter> pH = AddSeries(ds, Type::PH, t, pHs);
  AddSeries(ds, Type::SensorTemperature, t, temperature);
  const Uncomputed uncomputed = recomputePHUsingCTDTemp(ds, kNernstFactor, kKelvin);
  EXPECT_EQ(uncomputed.voltage, 1);
  std::vector<std::string> expected(kSamples, "7");
  expected[kText] = "";
  EXPECT_EQ(Values(pH), expected);
}

TEST(pHRecomputeNoNumbers, TheLogLineCountsTheSamplesByWhy) {
  const std::pair<Uncomputed, const char*> cases[] = {
      {{0, 0}, ""},
      {{1, 0}, "Compute: 1 sample not computed, its pH left empty: 1 sample with a voltage that is not a number"},
      {{0, 1}, "Compute: 1 sample not computed, its pH left empty: 1 sample with a temperature that is not a number"},
      {{2, 3},
       "Compute: 5 samples not computed, their pH left empty: 2 samples with a voltage that is not a number, "
       "3 samples with a temperature that is not a number"},
  };
  for (const auto& [uncomputed, message] : cases) EXPECT_EQ(UncomputedMessage(uncomputed), message);
}

}  // namespace
}  // namespace marvist::shell

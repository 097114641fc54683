// The Compute button on a logger file's dataset: each probe's pH comes from
// its own thermistor choice, temperature offset and calibration fields. The
// expected texts were worked out apart from the code, from the pH formula in
// double precision and decimal rounding half away from zero.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/tests/WindowFixture.h"
#include "app/ui/daterange/ValidatingTextField.h"

namespace marvist::shelltest {
namespace {

using Texts = std::vector<std::string>;

// Three thermistors apart from one another and two probes, three samples a
// minute apart; the pH texts are placeholders that Compute replaces.
fw::Ref<pHDataset> ThreeThermistorsTwoProbes() {
  struct Column {
    Type type;
    Texts values;
  };
  const Column columns[] = {
      {Type::Thermistor, {"10", "11", "12.5"}},
      {Type::Thermistor, {"20", "21.5", "23"}},
      {Type::Thermistor, {"30", "29", "27.25"}},
      {Type::SensorVoltage, {"-120", "85", "-40"}},  // probe 1
      {Type::PH, {"x", "x", "x"}},
      {Type::SensorVoltage, {"60", "-95", "130"}},  // probe 2
      {Type::PH, {"x", "x", "x"}},
  };
  auto ds = fw::New<pHDataset>();
  for (const char* probe : {"pH1", "pH2"}) AddProbe(*ds, probe, {{kNov1 - 3600, 1, 0, 0}});
  for (const Column& column : columns) AddSeries(*ds, column.type, {kNov1, kNov1 + 60, kNov1 + 120}, column.values);
  return ds;
}

TEST_F(WindowTest, ThermistorComputeTakesEachProbesOwnThermistorAndOffset) {
  struct Probe {
    int32_t thermistor;  // row of the probe's choice box: T1, T2, T3
    const char* tempOffset;
    Texts pH;
  };
  struct Case {
    const char* name;
    Probe probes[2];
  };
  const Case cases[] = {
      {"T1 +0.5 and T3 -1.25",
       {{0, "0.5", {"4.8674", "8.4334", "6.2675"}}, {2, "-1.25", {"8.1329", "5.4323", "9.3716"}}}},
      {"T3 -2 and T2 +3.5",
       {{2, "-2", {"4.9919", "8.3599", "6.298"}}, {1, "3.5", {"8.1526", "5.4176", "9.3677"}}}},
  };
  // Slope, offset and correction of each probe.
  const char* const calibration[2][3] = {{"1.02", "0.003", "0.01"}, {"0.96", "-0.004", "0.02"}};

  window.setData(ThreeThermistorsTwoProbes());
  window.addDefaultTabs();
  ASSERT_TRUE(window.bHasTherms);
  for (const Case& c : cases) {
    for (int32_t p = 0; p < 2; ++p) {
      window.vtxtPHSlope(p)->SetText(calibration[p][0]);
      window.vtxtPHOffset(p)->SetText(calibration[p][1]);
      window.vtxtPHCorr(p)->SetText(calibration[p][2]);
      window.txtTempOffset(p)->SetText(c.probes[p].tempOffset);
    }
    window.cbThermPH1->SetListIndex(c.probes[0].thermistor);
    window.cbThermPH2->SetListIndex(c.probes[1].thermistor);
    window.bRecomputeNeeded = true;  // as leaving an edited field does
    window.cmdCompute->Push();
    ASSERT_EQ(window.cmdCompute->Caption(), "Compute (ok)") << c.name;
    for (int32_t p = 0; p < 2; ++p) {
      EXPECT_EQ(Values(window.ds->GetRecordAdapterByType(p, Type::PH)), c.probes[p].pH) << c.name << ", probe " << p + 1;
    }
  }
}

}  // namespace
}  // namespace marvist::shelltest

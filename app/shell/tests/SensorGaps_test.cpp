// A data-system query whose pH sensors leave gaps: sensor 1724 silent for two
// minutes, sensor 1735 starting 20 minutes after the CTD, and beside them
// grid times whose samples hold no number in one series. Where a sensor sent
// nothing the window shows no number, as where it sent no number: a gap in
// the chart that Auto Scale leaves out, an empty Selected Point field, no pH
// from Compute (counted in its log line), an empty cell in File › Save. The
// other cells are the demo's, as the files written from it before hold them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/datasystem/tests/SensorGapFixtures.h"
#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/pHRecomputation.h"
#include "app/shell/tests/AppFixture.h"

namespace marvist::shelltest {
namespace {

using Texts = std::vector<std::string>;
using Gaps = std::set<int32_t>;

// Grid indices 0 to 39: sensor 1735 has not started.
Gaps NotStarted() {
  Gaps gaps;
  for (int32_t j = 0; j < 40; ++j) gaps.insert(j);
  return gaps;
}

// A file written from the demo data before (golden/outputs), with the cells
// of sensor 1724 (column 1) and 1735 (column 2) emptied at the grid indices
// given.
Texts DemoExportWithGaps(const char* name, const Gaps& gaps1724, const Gaps& gaps1735) {
  Texts lines;
  std::ifstream in(fs::path(PV_SOURCE_DIR) / "app/shell/tests/golden/outputs" / name, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    const auto j = static_cast<int32_t>(lines.size()) - 1;  // after the heading
    if (j >= 0) {
      fw::Array<std::string> cells = fw::Split(line, "\t");
      if (gaps1724.count(j) > 0) cells[1].clear();
      if (gaps1735.count(j) > 0) cells[2].clear();
      line = fw::Join(cells, "\t");
    }
    lines.push_back(line);
  }
  return lines;
}

// The indices at which a plot array has no number.
Gaps GapsIn(const fw::Array<double>& values) {
  Gaps gaps;
  const Texts texts = Plotted(values);
  for (size_t j = 0; j < texts.size(); ++j) {
    if (texts[j] == "gap") gaps.insert(static_cast<int32_t>(j));
  }
  return gaps;
}

TEST_F(AppTest, SensorGapsAreGapsInTheChartSelectedPointComputeAndExport) {
  importtest::Fixtures fixtures("window_sensorgaps");
  importtest::WriteSensorGaps(fixtures);
  const DemoServer server(fixtures.Folder());
  app->Open();
  Settle();
  ASSERT_EQ(Tabs(), (Texts{"pH", "CTD", "+"}));
  Window().TabPanel1->SetValue(0);
  Settle();
  containerPlot& tab = *Window().containerPlots.at(0);

  // 1724: no pH at 19, silent at 20 to 23; 1735: not started, no pH at 41.
  Gaps pH1724 = {19, 20, 21, 22, 23};
  Gaps pH1735 = NotStarted();
  pH1735.insert(41);
  const auto& pH = Window().dsdbl->datapHcorrected;
  EXPECT_EQ(GapsIn(*phDataSetDouble::ArrayAt(pH, 0)), pH1724);
  EXPECT_EQ(GapsIn(*phDataSetDouble::ArrayAt(pH, 1)), pH1735);
  for (int32_t probe = 2; probe < 6; ++probe) EXPECT_EQ(GapsIn(*phDataSetDouble::ArrayAt(pH, probe)), Gaps{});
  const Texts query = Export("query.xls");
  ASSERT_EQ(query.size(), 168u);  // a heading and the 167 grid times
  EXPECT_EQ(query, DemoExportWithGaps("query-ph.xls", pH1724, pH1735));

  // Auto Scale: the demo's pH lie around 7.94 to 8.05; a 0 would stretch
  // the scale down to 0.
  tab.MinY = 0;
  tab.MaxY = 0;
  tab.redrawPlot();
  EXPECT_GT(tab.MinY, 7.0);
  EXPECT_LT(tab.MaxY, 8.5);

  // Selected Point: each probe's pH, raw and corrected temperature, by grid
  // index; the means are the fixture's records averaged by hand.
  struct Point {
    int32_t index;
    Texts probe1, probe2;
  };
  const Point points[] = {
      {0, {"8.0215", "12.4153", "12.4273"}, {"", "", ""}},
      {19, {"", "12.4743", "12.4917"}, {"", "", ""}},
      {20, {"", "", ""}, {"", "", ""}},
      {23, {"", "", ""}, {"", "", ""}},
      {24, {"8.0402", "12.4357", "12.4587"}, {"", "", ""}},
      {40, {"8.0361", "12.3867", "12.4063"}, {"8.0218", "12.4547", "12.4800"}},
      {41, {"8.0383", "12.4153", "12.4210"}, {"", "", "12.4780"}},
  };
  tab.cmdFullBack_Action();
  Settle();
  int32_t at = 0;
  for (const Point& p : points) {
    tab.StepForwardBack(p.index - at);
    at = p.index;
    Settle();
    for (int32_t probe = 0; probe < 2; ++probe) {
      const Texts shown = {Window().txtSelectedPH(probe)->Text(), Window().txtTempRaw(probe)->Text(),
                           Window().txtTempCorrected(probe)->Text()};
      EXPECT_EQ(shown, probe == 0 ? p.probe1 : p.probe2) << p.index << " " << probe;
    }
  }

  // Compute from the sensor temperatures: no pH where the voltage (1724 at
  // 20 to 24, 1735 at 0 to 39) or the temperature (1735 at 41) is no number;
  // every other pH as the demo's recompute gives it.
  ASSERT_FALSE(Window().bHasTherms);
  Window().bRecomputeNeeded = true;
  Window().cmdCompute->Push();
  Settle();
  pH1724 = {20, 21, 22, 23, 24};
  EXPECT_EQ(GapsIn(*phDataSetDouble::ArrayAt(pH, 0)), pH1724);
  EXPECT_EQ(GapsIn(*phDataSetDouble::ArrayAt(pH, 1)), pH1735);
  const std::string log = ReadFile(scratch / "Marvist.log");
  EXPECT_NE(log.find(",Compute: 46 samples not computed, their pH left empty: 45 samples with a voltage that is not "
                     "a number, 1 sample with a temperature that is not a number\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(Export("recomputed.xls"), DemoExportWithGaps("recomputed-ph.xls", pH1724, pH1735));

  // Thermistor mode is a logger file's (a query brings no thermistor); its
  // computation over these series leaves out the same voltages, and takes
  // 1735's voltage at 41 with the thermistor's temperature.
  AddSeries(*Window().ds, Type::Thermistor, {kNov1}, Texts(167, "12.5"));
  const shell::Uncomputed therms =
      shell::recomputePHUsingTherms(*Window().ds, {}, Window().K, Window().KELVIN);
  EXPECT_EQ(therms.voltage, 45);
  EXPECT_EQ(therms.temperature, 0);
  pH1735.erase(41);
  const auto emptyAt = [this](int32_t probe) {
    Gaps gaps;
    const Texts values = Values(Window().ds->GetRecordAdapterByType(probe, Type::PH));
    for (size_t j = 0; j < values.size(); ++j) {
      if (values[j].empty()) gaps.insert(static_cast<int32_t>(j));
    }
    return gaps;
  };
  EXPECT_EQ(emptyAt(0), pH1724);
  EXPECT_EQ(emptyAt(1), pH1735);
}

}  // namespace
}  // namespace marvist::shelltest

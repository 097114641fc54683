// A data-system query whose replies hold values that are no numbers (".",
// "NaN", "#N/A", an empty field) and negative ones, shown in the window: the
// chart has a gap where a grid time has no number, the selected point shows
// none there, Compute makes no pH from a voltage that is none and says so in
// the log, and the log counts the records no expression took.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/datasystem/tests/NoNumberFixtures.h"
#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/tests/AppFixture.h"

namespace marvist::shelltest {
namespace {

using Texts = std::vector<std::string>;

// The first samples of a plot array as text, "gap" for one without a number.
Texts FirstPlotted(const fw::Array<double>& values, int64_t count) {
  Texts texts;
  for (int64_t i = 0; i < count && i < values.Count(); ++i) {
    texts.push_back(std::isnan(values[i]) ? "gap" : fw::Str(values[i]));
  }
  return texts;
}

TEST_F(AppTest, FetchedValuesThatAreNoNumbersAreGapsInTheChartSelectedPointAndCompute) {
  importtest::Fixtures fixtures("window_nonumbers");
  importtest::WriteValuesThatAreNoNumbers(fixtures);
  const DemoServer server(fixtures.Folder());
  app->Open();
  Settle();
  ASSERT_EQ(Tabs(), (Texts{"pH", "CTD", "+"}));
  const std::string imported = ReadFile(scratch / "Marvist.log");
  EXPECT_NE(imported.find(",Raw data of device 1724: 2 records match no record expression; left out\n"),
            std::string::npos)
      << imported;

  // The chart: sensor 1724's first pH is the mean of 8.0211 and 8.0212 (the
  // "." left out), sensor 1735's first is a gap; the CTD's temperature below
  // 0 degrees is drawn.
  EXPECT_EQ(FirstPlotted(*phDataSetDouble::ArrayAt(Window().dsdbl->datapHcorrected, 0), 2),
            (Texts{"8.0212", "8.0212"}));
  EXPECT_EQ(FirstPlotted(*phDataSetDouble::ArrayAt(Window().dsdbl->datapHcorrected, 1), 2),
            (Texts{"gap", "8.0065"}));
  EXPECT_EQ(FirstPlotted(*phDataSetDouble::ArrayAt(Window().dsdbl->dataCTDTemp, 0), 3),
            (Texts{"12.4019", "-1.4162", "12.4162"}));

  // The selected point at the first grid time.
  Window().TabPanel1->SetValue(0);
  Settle();
  containerPlot& tab = *Window().containerPlots.at(0);
  tab.cmdFullBack_Action();
  Settle();
  EXPECT_EQ(Window().txtSelectedPH(0)->Text(), "8.0212");
  EXPECT_EQ(Window().txtSelectedPH(1)->Text(), "");

  // Compute in the CTD-temperature mode: sensor 1735's second grid time has
  // no voltage, so no pH, and the log says so.
  ASSERT_FALSE(Window().bHasTherms);
  Window().bRecomputeNeeded = true;
  Window().cmdCompute->Push();
  Settle();
  EXPECT_EQ(Window().ds->GetRecordAdapterByType(1, Type::PH)->GetValue(1), "");
  EXPECT_NE(Window().ds->GetRecordAdapterByType(1, Type::PH)->GetValue(2), "");
  EXPECT_NE(Window().ds->GetRecordAdapterByType(0, Type::PH)->GetValue(1), "");
  const std::string log = ReadFile(scratch / "Marvist.log");
  EXPECT_NE(log.find(",Compute: 1 sample not computed, its pH left empty: 1 sample with a voltage that is not a "
                     "number\n"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace marvist::shelltest

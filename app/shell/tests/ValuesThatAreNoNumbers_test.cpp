// A logger file whose line of 10:01:00 holds texts that are no numbers (a
// decimal comma, #N/A), opened as File › Open does: the reader reports them
// and keeps them as text, and after it they are no number anywhere. The
// chart has a gap there and scales to the numbers alone, the selected point
// shows no number for them, Compute makes no pH from them and says so in the
// log, and the export keeps the texts as written.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/tests/AppFixture.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kFile =
    "Probe 1 Slope: 0.9700\r\n"
    "Probe 1 Offset: 0.0100\r\n"
    "Probe 2 Slope: 0.9800\r\n"
    "Probe 2 Offset: -0.0050\r\n"
    "Start Date: #2010-11-01#\r\n"
    "Time,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2\r\n"
    "10:00:00,12.1,12.2,12.3,-50.1,-51.1,7.55,7.95\r\n"
    "10:01:00,\"12,1\",12.1,12.1,\"-50,1\",#N/A,\"7,91\",#N/A\r\n"
    "10:02:00,12.1,12.2,12.3,-50.1,-51.1,7.57,7.97\r\n";

class NoNumbersTest : public AppTest {
 protected:
  void Open() {
    const fs::path file = scratch / "not_numbers.txt";
    std::ofstream(file, std::ios::binary) << kFile;
    fw::FileDialogRecorder dialogs;
    dialogs.Answers.push_back(file.string());
    ASSERT_TRUE(app->_menuItemFileOpen_Action());
    Settle();
  }

  containerPlot& PHTab() { return *Window().containerPlots.at(0); }

  // The selected point's pH of both probes and thermistor 1, raw and corrected.
  Texts SelectedPoint() {
    return {Window().txtSelectedPH(0)->Text(), Window().txtSelectedPH(1)->Text(), Window().txtTempRaw(0)->Text(),
            Window().txtTempCorrected(0)->Text()};
  }
};

TEST_F(NoNumbersTest, TheChartSelectedPointComputeAndExportTakeNoNumberFromText) {
  Open();
  ASSERT_EQ(boxes.Texts.at(0), "pHReader: value that is not a number in column Therm1 at line:8\nKept as text");
  Window().TabPanel1->SetValue(0);
  Settle();

  // The chart: a gap in both pH curves at 10:01:00, and an automatic scale
  // around 7.55 to 7.97 (the engine rounds it to its ticks), where 7 and 0
  // once stretched it to 0 to 10.
  EXPECT_EQ(Plotted(*phDataSetDouble::ArrayAt(Window().dsdbl->datapHcorrected, 0)), (Texts{"7.55", "gap", "7.57"}));
  EXPECT_EQ(Plotted(*phDataSetDouble::ArrayAt(Window().dsdbl->datapHcorrected, 1)), (Texts{"7.95", "gap", "7.97"}));
  PHTab().MinY = 0;
  PHTab().MaxY = 0;
  PHTab().redrawPlot();
  EXPECT_GT(PHTab().MinY, 7.0);
  EXPECT_LT(PHTab().MaxY, 8.5);

  // The selected point on the sample and its neighbours.
  PHTab().cmdFullBack_Action();
  Settle();
  EXPECT_EQ(SelectedPoint(), (Texts{"7.55", "7.95", "12.1000", "12.1000"}));
  PHTab().StepForwardBack(1);
  Settle();
  EXPECT_EQ(SelectedPoint(), (Texts{"", "", "12,1", ""}));
  PHTab().StepForwardBack(1);
  Settle();
  EXPECT_EQ(SelectedPoint(), (Texts{"7.57", "7.97", "12.1000", "12.1000"}));

  // The export keeps the texts as the file has them.
  const Texts before = Export("before.xls");
  ASSERT_EQ(before.size(), 4u);
  EXPECT_EQ(before[2], "2010-11-01 10:01:00 GMT\t7,91\t#N/A");

  // Compute: no pH from "-50,1" or #N/A; the neighbours as the formula
  // gives them with the file's calibrations (T1 for probe 1 and T2 for
  // probe 2, worked out by hand in double precision).
  Window().cbThermPH1->SetListIndex(0);
  Window().cbThermPH2->SetListIndex(1);
  Window().bRecomputeNeeded = true;
  Window().cmdCompute->Push();
  Settle();
  EXPECT_EQ(Values(Window().ds->GetRecordAdapterByType(0, Type::PH)), (Texts{"5.9053", "", "5.9053"}));
  EXPECT_EQ(Values(Window().ds->GetRecordAdapterByType(1, Type::PH)), (Texts{"6.1692", "", "6.1692"}));
  const std::string log = ReadFile(scratch / "Marvist.log");
  EXPECT_NE(log.find(",Compute: 2 samples not computed, their pH left empty: 2 samples with a voltage that is not a "
                     "number\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(Plotted(*phDataSetDouble::ArrayAt(Window().dsdbl->datapHcorrected, 0)),
            (Texts{"5.9053", "gap", "5.9053"}));
  const Texts after = Export("after.xls");
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[2], "2010-11-01 10:01:00 GMT\t\t");
  EXPECT_EQ(Values(Window().ds->GetRecordAdapterByType(0, Type::SensorVoltage)), (Texts{"-50.1", "-50,1", "-50.1"}));
}

}  // namespace
}  // namespace marvist::shelltest

// A logger file whose import stops at a header of another length keeps the
// rows before it and gives its dataset no probes. Its pH tab shows those rows
// alone, as the same rows read whole show them: the chart, the selected
// point and the list agree on pH 2, whether the window held nothing before
// or the start-up query's six pH sensors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/tests/AppFixture.h"
#include "framework/core/Text.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kRows =
    "Start Date: #2010-11-01#\n"
    "Time,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2\n"
    "10:00:00,12.1,12.2,12.3,-50.1,-51.1,7.55,7.91\n"
    "10:00:01,12.1,12.2,12.3,-50.1,-51.1,7.56,7.92\n"
    "10:00:02,12.1,12.2,12.3,-50.1,-51.1,7.57,7.93\n";
// The same rows, then a header of three columns where the first had eight.
constexpr const char* kStop =
    "Time,Therm1,Therm2\n"
    "10:00:03,12.1,12.2\n";

class ChartOfAnImportThatStops : public AppTest {
 protected:
  void Open(const std::string& name, const std::string& text) {
    const fs::path file = scratch / name;
    std::ofstream(file, std::ios::binary) << text;
    fw::FileDialogRecorder dialogs;
    dialogs.Answers.push_back(file.string());
    ASSERT_TRUE(app->_menuItemFileOpen_Action());
    Settle();
    ASSERT_EQ(Tabs(), (Texts{"pH", "+"}));
    Window().TabPanel1->SetValue(0);
    Settle();
  }

  void FreshWindow() {
    ReleaseMainWindow();
    EndListFills();
    Window();
  }

  containerPlot& PHTab() { return *Window().containerPlots.at(0); }

  // The pH tab's chart as drawn now.
  fw::Ref<fw::Picture> Chart() {
    PHTab().redrawPlot();
    return PHTab().LastPicture;
  }

  // Row by row: the list's date and pH 2, and the selected point's pH 2.
  Texts RowsSeen() {
    Texts seen;
    fw::Listbox& list = *PHTab().lbDataX1;
    EXPECT_EQ(list.ColumnCount(), 3);
    PHTab().cmdFullBack_Action();
    Settle();
    for (int32_t row = 0; row < list.ListCount(); ++row) {
      seen.push_back(list.Cell(row, 0) + " " + list.Cell(row, 2) + " " + Window().txtSelectedPH(1)->Text());
      PHTab().StepForwardBack(1);
      Settle();
    }
    return seen;
  }
};

TEST_F(ChartOfAnImportThatStops, ShowsItsOwnRowsAloneAfterAnyData) {
  const Texts rows = {"2010-11-01 10:00:00 7.91 7.91", "2010-11-01 10:00:01 7.92 7.92",
                      "2010-11-01 10:00:02 7.93 7.93"};
  Open("whole.txt", kRows);
  EXPECT_EQ(boxes.Texts, Texts{});
  EXPECT_EQ(RowsSeen(), rows);
  const fw::Ref<fw::Picture> whole = Chart();
  ASSERT_NE(whole, nullptr);

  struct Case {
    const char* name;
    bool startUpQuery;
  };
  for (const Case& c : {Case{"fresh", false}, Case{"after the start-up query", true}}) {
    FreshWindow();
    boxes.Texts.clear();
    DemoServer server;
    if (c.startUpQuery) {
      app->Open();
      Settle();
      ASSERT_EQ(Tabs(), (Texts{"pH", "CTD", "+"})) << c.name;
      // Sensor 1735's first pH, which the stopped import must not show.
      ASSERT_EQ(fw::Str((*phDataSetDouble::ArrayAt(Window().dsdbl->datapHcorrected, 1))[0]), "8.0059") << c.name;
    }
    Open("stops.txt", std::string(kRows) + kStop);
    EXPECT_EQ(boxes.Texts, Texts{"pHReader: multiple headers of different lengths encountered at line:6\nAbort"})
        << c.name;
    ASSERT_EQ(Window().ds->GetNumProbes(), 0) << c.name;
    EXPECT_EQ(RowsSeen(), rows) << c.name;
    const fw::Ref<fw::Picture> stopped = Chart();
    ASSERT_NE(stopped, nullptr) << c.name;
    EXPECT_EQ(fw::test::DifferingPixels(*stopped, *whole, 0, 0, whole->Width(), whole->Height(), 0), 0) << c.name;
  }
}

}  // namespace
}  // namespace marvist::shelltest

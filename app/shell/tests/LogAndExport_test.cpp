// What the workbench writes keeps its full precision, whatever its fields
// show: the log and the exported lists of the start-up query, of a
// recompute from the stored calibrations and of a logger file recomputed
// from its thermistors are compared byte for byte with the files written
// from the same inputs before the fields showed short numbers
// (golden/outputs/). MARVIST_UPDATE_GOLDEN=1 writes them afresh.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/tests/AppFixture.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "framework/core/Clock.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

using shell::App;

const fs::path kGolden = fs::path(PV_SOURCE_DIR) / "app/shell/tests/golden/outputs";

class LogAndExportTest : public AppTest {
 protected:
  // File › Save of the selected tab into the scratch folder: the pH list,
  // then the ADCP list when it has rows.
  void Save(const std::string& pHName, const std::string& adcpName = "") {
    fw::FileDialogRecorder dialogs;
    dialogs.Answers.push_back((scratch / pHName).string());
    if (!adcpName.empty()) dialogs.Answers.push_back((scratch / adcpName).string());
    ASSERT_TRUE(app->_menuItemSave_Action());
    ASSERT_EQ(dialogs.Requests.size(), adcpName.empty() ? 1u : 2u);
  }

};

TEST_F(LogAndExportTest, LogAndExportsAreByteForByteThoseWrittenBefore) {
  const fw::ScopedClock clock(1700000000.0);  // the log's time stamps
  {
    const DemoServer server;
    app->Open();
    Settle();
  }
  Window().TabPanel1->SetValue(0);  // "pH"
  Settle();
  Save("query-ph.xls", "query-adcp.xls");

  // A recompute from the stored calibrations rewrites every pH value.
  ASSERT_TRUE(Window().bRecomputeNeeded);
  Window().cmdCompute->Push();
  Settle();
  Save("recomputed-ph.xls", "recomputed-adcp.xls");  // the ADCP list as before

  // A logger file, recomputed from its thermistors with typed settings.
  fw::FileDialogRecorder dialogs;
  dialogs.Answers.push_back(std::string(PV_SOURCE_DIR) + "/app/dataset/testdata/logger_all_kinds.txt");
  ASSERT_TRUE(app->_menuItemFileOpen_Action());
  Settle();
  ASSERT_TRUE(Window().bHasTherms);
  Window().TabPanel1->SetValue(0);
  Window().txtTempOffset(0)->SetText("0.25");
  Window().vtxtPHSlope(1)->SetText("1.02");
  Window().vtxtPHCorr(0)->SetText("-0.125");
  Window().cbThermPH2->SetListIndex(2);
  Window().cmdCompute->Push();
  Settle();
  Save("logger-ph.xls");

  const char* updating = std::getenv("MARVIST_UPDATE_GOLDEN");
  if (updating != nullptr) fs::create_directories(kGolden);
  for (const char* name : {"Marvist.log", "query-ph.xls", "query-adcp.xls", "recomputed-ph.xls", "logger-ph.xls"}) {
    const std::string written = ReadFile(scratch / name);
    ASSERT_FALSE(written.empty()) << name;
    if (updating != nullptr) {
      std::ofstream(kGolden / name, std::ios::binary) << written;
      continue;
    }
    EXPECT_TRUE(written == ReadFile(kGolden / name)) << name << " differs from " << (kGolden / name).string();
  }
}

}  // namespace
}  // namespace marvist::shelltest

#pragma once
// The application object's tests: a fresh App for each test with its log in
// a scratch folder of the test's own, and the sample data-system server with
// the demo's data.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/datasystem/tests/OrvexTestServer.h"
#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/tests/WindowFixture.h"
#include "framework/core/Text.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "tools/orvexserver/FixtureRoutes.h"

namespace marvist::shelltest {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A plot array as text, "gap" for a sample without a number.
inline std::vector<std::string> Plotted(const fw::Array<double>& values) {
  std::vector<std::string> texts;
  for (int64_t i = 0; i < values.Count(); ++i) texts.push_back(std::isnan(values[i]) ? "gap" : fw::Str(values[i]));
  return texts;
}

// How many pixels of the control's place differ between the two pictures.
inline int64_t Differing(const fw::Picture& a, const fw::Picture& b, const fw::Control& control) {
  return fw::test::DifferingPixels(a, b, control.Left(), control.Top(), control.Width(), control.Height(), 40);
}

// A fresh application object for each test, installed as the program's and
// the data side's, with an empty log in a scratch folder of the test's own.
class AppTest : public ::testing::Test {
 protected:
  AppTest() : app(std::make_shared<shell::App>()) {
    BindChartPlugin();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    scratch = fs::path(PV_BINARY_DIR) / "app_test_scratch" / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    app->logFile = (scratch / "Marvist.log").string();
    app->Register();
    SetApp(app);
  }
  ~AppTest() override {
    ReleaseMainWindow();
    SetApp(nullptr);
    ::unsetenv("MARVIST_ORVEX_SERVER");
    EndListFills();
  }

  // Lets the event loop and the lists' fills run to their end.
  static void Settle() {
    fw::test::ProcessEvents(20);
    fw::test::RunUntil([] { return fw::Thread::RunningCount() == 0; }, 60000);
    fw::test::ProcessEvents(20);
  }

  shell::MainWindow& Window() { return shell::MainWindow::Instance(); }
  std::vector<std::string> Tabs() {
    std::vector<std::string> tabs;
    for (int32_t i = 0; i < Window().TabPanel1->PanelCount(); ++i) tabs.push_back(Window().TabPanel1->Caption(i));
    return tabs;
  }

  // File › Save of the selected tab's list, read back line by line; an ADCP
  // list, when there is one, goes to "adcp-" + name.
  std::vector<std::string> Export(const std::string& name) {
    fw::FileDialogRecorder dialogs;
    dialogs.Answers.push_back((scratch / name).string());
    dialogs.Answers.push_back((scratch / ("adcp-" + name)).string());
    EXPECT_TRUE(app->_menuItemSave_Action());
    std::vector<std::string> lines;
    std::ifstream in(scratch / name, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path scratch;
  std::shared_ptr<shell::App> app;
  fw::MsgBoxRecorder boxes;
};

// The sample server with the demo's data, named to the workbench as the
// demo names it; every answer held back by `delay` (a slow data system). Or
// with the fixtures of a folder of the test's own (importtest::Fixtures).
class DemoServer {
 public:
  explicit DemoServer(std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
    orvex.server.SetFixtures(orvexserver::FixtureRoutes(fs::path(PV_SOURCE_DIR) / "tools/demodata/fixtures"));
    orvex.server.SetFixturePace({delay, 0, std::chrono::milliseconds(0)});
    NameToTheWorkbench();
  }
  explicit DemoServer(const fs::path& fixtures) {
    orvex.server.SetFixtures(orvexserver::FixtureRoutes(fixtures));
    NameToTheWorkbench();
  }
  // Readers made from now on query this server.
  void NameToTheWorkbench() { ::setenv("MARVIST_ORVEX_SERVER", orvex.server.Address().c_str(), 1); }
  testing::OrvexTestServer orvex;
};

}  // namespace marvist::shelltest

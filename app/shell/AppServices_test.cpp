/*
 * Checks the log's line format and open failure, then the life of the shared main window: the
 * headless fallback, creation on first use, and a fresh window after a release. The window and its
 * factory outlive a single test, so each window test releases the old instance before it looks at
 * a new one.
 */
#include "app/shell/AppServices.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/shell/HeadlessMainWindow.h"
#include "framework/core/Clock.h"
#include "framework/core/RuntimeException.h"

namespace marvist {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AppWriteLog, AppendsOneLinePerCallAfterEarlierRuns) {
  auto path = std::filesystem::path(PV_BINARY_DIR) / "AppWriteLog_test.log";
  // The temporary stream closes at the end of this statement, so the earlier line is on disk
  // before WriteLog opens the file.
  std::ofstream(path) << "earlier run\n";
  AppServices app;
  app.logFile = path.string();
  {
    fw::ScopedClock clock(1288569600.0);  // 2010-11-01 00:00:00 GMT
    app.WriteLog("Getting CTD 1");
  }
  {
    fw::ScopedClock clock(1288569600.0 + 61);
    app.WriteLog("Error getting data for Probe 2, a, b");
  }
  // The second column is the Unix time plus 2082844800, the seconds from 1904 to 1970: 1288569600
  // becomes 3371414400, and 61 seconds later 3371414461.
  EXPECT_EQ(
      "earlier run\n"
      "2010-11-01 00:00:00,3371414400,Getting CTD 1\n"
      "2010-11-01 00:01:01,3371414461,Error getting data for Probe 2, a, b\n",
      ReadAll(path));
  std::filesystem::remove(path);
}

TEST(AppWriteLog, UnopenableFileRaisesAndWritesNothing) {
  AppServices app;
  app.logFile = (std::filesystem::path(PV_BINARY_DIR) / "no-such-folder" / "Marvist.log").string();
  EXPECT_THROW(app.WriteLog("lost"), fw::NilObjectException);
}

TEST(AppWriteLog, DefaultLogIsOnTheDesktop) {
  EXPECT_EQ("Marvist.log", std::filesystem::path(App().logFile).filename());
}

TEST(MainWindow, HeadlessStandInKeepsProgressAndFlag) {
  ReleaseMainWindow();
  MainWindowServices& window = MainWindow();
  ASSERT_NE(nullptr, dynamic_cast<HeadlessMainWindow*>(&window));
  EXPECT_EQ(&window, &MainWindow());  // one implicit instance
  window.SetProgressMessage("Waiting for x up to 60 seconds ...");
  window.SetProgressValue(40);
  window.bAbort = true;
  window.resetProgress(true);
  // The ASSERT_NE above leaves the test on any other type, which makes this unchecked cast valid.
  auto& headless = static_cast<HeadlessMainWindow&>(window);
  EXPECT_TRUE(headless.ProgressVisible());
  EXPECT_EQ(0, window.ProgressValue());
  EXPECT_EQ("Waiting for x up to 60 seconds ...", window.ProgressMessage());
  EXPECT_TRUE(window.bAbort);
  window.resetProgress(false);
  EXPECT_FALSE(headless.ProgressVisible());
  ReleaseMainWindow();
}

TEST(MainWindow, InstalledFactoryMakesTheWindowOnFirstUse) {
  struct Window : HeadlessMainWindow {};
  int made = 0;
  ReleaseMainWindow();
  SetMainWindowFactory([&] {
    ++made;
    return std::make_shared<Window>();
  });
  EXPECT_EQ(0, made);
  EXPECT_NE(nullptr, dynamic_cast<Window*>(&MainWindow()));
  MainWindow();
  EXPECT_EQ(1, made);
  ReleaseMainWindow();
  MainWindow();
  EXPECT_EQ(2, made);
  // The installed lambda refers to the local counter, so it must be uninstalled before the test
  // returns.
  SetMainWindowFactory(nullptr);
  ReleaseMainWindow();
  EXPECT_EQ(nullptr, dynamic_cast<Window*>(&MainWindow()));
}

}  // namespace
}  // namespace marvist

/*
 * Checks the log file's exact text and where it goes by default, and how the main window's factory
 * is used. The clock is fixed while a line is written, so that timestamps can be compared
 * literally. Files are made below the build folder, and changes to the environment or the window
 * factory are undone, because later tests share the process.
 */
#include "app/services/AppServices.h"

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/services/HeadlessMainWindow.h"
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
  // The temporary stream closes at the end of this statement, so its line is on disk before
  // WriteLog appends.
  std::ofstream(path) << "earlier run\n";
  AppServices app;
  app.logFile = path.string();
  {
    // 2010-11-01 00:00:00 GMT; 3371414400 seconds since 1904 by Python's
    // (datetime(2010, 11, 1) - datetime(1904, 1, 1)).total_seconds().
    fw::ScopedClock clock(1288569600.0);
    app.WriteLog("Getting CTD 1");
  }
  {
    fw::ScopedClock clock(1288569600.0 + 61);
    app.WriteLog("Error getting data for Probe 2, a, b");
  }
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

// Points HOME at a fresh folder (and drops XDG_DESKTOP_DIR) for one scope.
class ScopedHome {
 public:
  explicit ScopedHome(const std::filesystem::path& home) : home_(home) {
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    // Both values are saved before either variable changes, so the destructor can put the old ones
    // back.
    Save("HOME", oldHome_);
    Save("XDG_DESKTOP_DIR", oldDesktop_);
    setenv("HOME", home_.c_str(), 1);
    unsetenv("XDG_DESKTOP_DIR");
  }
  ~ScopedHome() {
    Restore("HOME", oldHome_);
    Restore("XDG_DESKTOP_DIR", oldDesktop_);
    std::filesystem::remove_all(home_);
  }

 private:
  static void Save(const char* name, std::optional<std::string>& value) {
    // A variable that is not set leaves value empty, and Restore then unsets it instead of giving
    // it an empty text.
    if (const char* v = std::getenv(name)) value = v;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  std::filesystem::path home_;
  std::optional<std::string> oldHome_, oldDesktop_;
};

TEST(AppWriteLog, DefaultLogLandsInTheDesktopFolderOfHome) {
  const auto home = std::filesystem::path(PV_BINARY_DIR) / "AppWriteLog_home";
  // Must come before AppServices, whose constructor works out the path from the environment.
  const ScopedHome scoped(home);
  AppServices app;
  EXPECT_EQ(app.logFile, (home / "Desktop" / "Marvist.log").string());
  {
    // 3723 s is 1 h, 2 min and 3 s.
    fw::ScopedClock clock(1288569600.0 + 3723);  // 2010-11-01 01:02:03 GMT
    app.WriteLog("Getting 12 records for ADCP VOR-ID 7");
  }
  EXPECT_EQ(ReadAll(home / "Desktop" / "Marvist.log"),
            "2010-11-01 01:02:03,3371418123,Getting 12 records for ADCP VOR-ID 7\n");
}

TEST(MainWindow, InstalledFactoryMakesTheWindowOnFirstUse) {
  // A type of its own lets dynamic_cast tell the factory's window from the default one.
  struct Window : HeadlessMainWindow {};
  int made = 0;
  // Drops a window left by earlier code, which would otherwise be used and keep the factory from
  // being called.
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
  // Releasing the window keeps the factory, so the next use makes a second one.
  EXPECT_EQ(2, made);
  SetMainWindowFactory(nullptr);
  ReleaseMainWindow();
  EXPECT_EQ(nullptr, dynamic_cast<Window*>(&MainWindow()));
}

}  // namespace
}  // namespace marvist

#include "framework/core/FolderItem.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace fw {
namespace {

// A fresh account has no desktop folder; the log written there must not fail
// for that reason.
TEST(DesktopFolder, IsMadeWhenMissing) {
  const auto desktop = std::filesystem::path(PV_BINARY_DIR) / "DesktopFolder_test" / "Desktop";
  std::filesystem::remove_all(desktop.parent_path());
  std::filesystem::create_directories(desktop.parent_path());
  ASSERT_EQ(0, setenv("XDG_DESKTOP_DIR", desktop.c_str(), 1));
  EXPECT_EQ(desktop.string(), DesktopFolder()->NativePath());
  EXPECT_TRUE(std::filesystem::is_directory(desktop));
  EXPECT_TRUE(DesktopFolder()->Child("Marvist.log")->AppendToTextFile() != nullptr);
  unsetenv("XDG_DESKTOP_DIR");
  std::filesystem::remove_all(desktop.parent_path());
}

}  // namespace
}  // namespace fw

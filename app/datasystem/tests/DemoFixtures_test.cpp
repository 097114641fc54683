// The committed demo fixtures are what the generator makes: rebuilding them
// changes nothing, so the two cannot drift apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/datasystem/tests/OrvexImportRun.h"

namespace {

namespace fs = std::filesystem;

TEST(DemoFixtures, GeneratorRebuildsTheCommittedFiles) {
  const fs::path committed = fs::path(PV_SOURCE_DIR) / "tools/demodata/fixtures";
  const fs::path fresh = fs::temp_directory_path() / ("marvist_demo_" + std::to_string(::getpid()));
  fs::remove_all(fresh);
  const std::string command = "/usr/bin/python3 '" + std::string(PV_SOURCE_DIR) + "/tools/demodata/generate.py' --out '" +
                              fresh.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(committed)) {
    const fs::path name = entry.path().filename();
    EXPECT_EQ(importtest::ReadFile(fresh / name), importtest::ReadFile(entry.path())) << name;
    ++files;
  }
  EXPECT_EQ(files, static_cast<int>(std::distance(fs::directory_iterator(fresh), fs::directory_iterator())));
  EXPECT_EQ(files, 1 + 9 * 5 + 6);  // routes, five replies per instrument, six service pages
  fs::remove_all(fresh);
}

}  // namespace

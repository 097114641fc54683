// The system's memory figures against the kernel's own tables.

#include "framework/core/SystemMemory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fw::System {
namespace {

// A "Name: value kB" field of a /proc table, in bytes.
int64_t ProcBytes(const std::string& file, const std::string& name) {
  std::ifstream table(file);
  std::string word;
  while (table >> word) {
    if (word == name + ":") {
      int64_t kb = 0;
      table >> kb;
      return kb * 1024;
    }
  }
  return -1;
}

TEST(SystemMemory, PhysicalAndResidentAgreeWithTheKernel) {
  const int64_t total = ProcBytes("/proc/meminfo", "MemTotal");
  ASSERT_GT(total, 0);
  EXPECT_NEAR(static_cast<double>(PhysicalMemoryBytes()), static_cast<double>(total), 1 << 20);

  const int64_t before = ResidentMemoryBytes();
  EXPECT_NEAR(static_cast<double>(before), static_cast<double>(ProcBytes("/proc/self/status", "VmRSS")), 4 << 20);
  std::vector<char> touched(64 << 20, 1);  // made resident page by page
  // Held where the compiler cannot see who reads it: clang otherwise drops
  // the whole allocation, whose only reader it can work out.
  char* volatile pages = touched.data();
  EXPECT_GE(ResidentMemoryBytes() - before, 60 << 20);
  EXPECT_EQ(pages[touched.size() / 2], 1);
}

}  // namespace
}  // namespace fw::System

/*
 * Reads page counts from the system and multiplies them by the page size; a failure at either step
 * gives 0.
 */
#include "framework/core/SystemMemory.h"

#include <unistd.h>

#include <cstdio>

namespace fw::System {

namespace {
int64_t PageBytes() {
  const long page = sysconf(_SC_PAGESIZE);
  // sysconf reports failure as -1, which must not reach the products.
  return page > 0 ? page : 0;
}
}  // namespace

int64_t PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  return pages > 0 ? static_cast<int64_t>(pages) * PageBytes() : 0;
}

int64_t ResidentMemoryBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  long long size = 0, resident = 0;
  // The first two fields are total and resident size, both in pages.
  const int read = std::fscanf(statm, "%lld %lld", &size, &resident);
  std::fclose(statm);
  return read == 2 && resident > 0 ? static_cast<int64_t>(resident) * PageBytes() : 0;
}

}  // namespace fw::System

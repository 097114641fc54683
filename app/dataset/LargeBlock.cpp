#include "app/dataset/LargeBlock.h"

#include <sys/mman.h>

#include <new>

namespace marvist {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14
#endif

void* AllocatePlainBlock(size_t bytes) {
  void* block = nullptr;
  if (bytes >= kPopulateBytes) {
    const size_t rounded = (bytes + kPopulateBytes - 1) / kPopulateBytes * kPopulateBytes;
    block = std::aligned_alloc(kPopulateBytes, rounded);
  } else {
    block = std::malloc(bytes > 0 ? bytes : 1);
  }
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void PopulateAhead(void* at) { madvise(at, kPopulateBytes, MADV_POPULATE_WRITE); }

void* AllocateLargeBlock(size_t bytes) {
  if (bytes < kLargeBlockBytes) return AllocatePlainBlock(bytes);
  const size_t rounded = (bytes + kLargeBlockBytes - 1) / kLargeBlockBytes * kLargeBlockBytes;
  void* block = std::aligned_alloc(kLargeBlockBytes, rounded);
  if (block == nullptr) throw std::bad_alloc();
  // Only advice: without huge pages the block works as well.
  madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

}  // namespace marvist

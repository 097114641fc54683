#include "app/dataset/LargeBlock.h"

#include <sys/mman.h>

#include <new>

void* AllocateLargeBlock(size_t bytes) {
  if (bytes < kLargeBlockBytes) {
    void* block = std::malloc(bytes > 0 ? bytes : 1);
    if (block == nullptr) throw std::bad_alloc();
    return block;
  }
  const size_t rounded = (bytes + kLargeBlockBytes - 1) / kLargeBlockBytes * kLargeBlockBytes;
  void* block = std::aligned_alloc(kLargeBlockBytes, rounded);
  if (block == nullptr) throw std::bad_alloc();
  // Only advice: without huge pages the block works as well.
  madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

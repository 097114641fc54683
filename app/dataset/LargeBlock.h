#pragma once
// Memory for the blocks of sample storage. Blocks of 2 MB or more are
// aligned to 2 MB and offered to the kernel for transparent huge pages, so
// that a loaded logger file costs a few hundred page faults instead of tens
// of thousands; smaller blocks are plain heap memory. Nothing is zeroed.

#include <cstddef>
#include <cstdlib>
#include <memory>

constexpr size_t kLargeBlockBytes = size_t{2} << 20;

struct LargeBlockFree {
  void operator()(void* block) const { std::free(block); }
};

template <class T>
using LargeBlockPtr = std::unique_ptr<T[], LargeBlockFree>;

// Raises std::bad_alloc when the memory is not there.
void* AllocateLargeBlock(size_t bytes);

template <class T>
LargeBlockPtr<T> MakeLargeBlock(size_t count) {
  return LargeBlockPtr<T>(static_cast<T*>(AllocateLargeBlock(count * sizeof(T))));
}

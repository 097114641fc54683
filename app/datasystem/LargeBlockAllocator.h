#pragma once

#include <cstddef>
#include <cstdlib>

#include "app/dataset/LargeBlock.h"

namespace marvist {

// An allocator for the long arrays of fetched series: buffers of 2 MB or more
// come from large blocks (transparent huge pages), so that a reply of a
// million records costs few page faults.
template <class T>
struct LargeBlockAllocator {
  using value_type = T;

  LargeBlockAllocator() = default;
  template <class U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) {}  // NOLINT: rebinding

  T* allocate(size_t count) { return static_cast<T*>(AllocateLargeBlock(count * sizeof(T))); }
  void deallocate(T* block, size_t) { FreeLargeBlock(block); }

  template <class U>
  bool operator==(const LargeBlockAllocator<U>&) const {
    return true;
  }
};

}  // namespace marvist

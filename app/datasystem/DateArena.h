#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "app/dataset/LargeBlock.h"
#include "framework/core/Date.h"
#include "framework/core/Ref.h"

namespace marvist {

// Makes the dates of one reply side by side in blocks that grow to large
// blocks (transparent huge pages). A reply of millions of records has a date
// for each; made one by one on the heap they cost a page fault every few
// dozen records once the heap outgrows what earlier replies left free, and
// that made a large query slower per record than a small one.
//
// Each date is an ordinary shared reference; the blocks are released when
// the arena and the last date made in it are gone.
class DateArena {
 public:
  template <class... Args>
  fw::Ref<fw::Date> New(Args&&... args) {
    return fw::Ref<fw::Date>(std::allocate_shared<fw::Date>(Allocator<fw::Date>{blocks_}, std::forward<Args>(args)...));
  }

 private:
  static constexpr size_t kFirstBlockBytes = size_t{64} << 10;

  struct Blocks {
    std::vector<LargeBlockPtr<char>> blocks;
    size_t used = 0;
    size_t size = 0;

    void* Take(size_t bytes) {
      constexpr size_t kAlign = alignof(std::max_align_t);
      bytes = (bytes + kAlign - 1) / kAlign * kAlign;
      if (blocks.empty() || size - used < bytes) {
        size = std::max(bytes, blocks.empty() ? kFirstBlockBytes : std::min(size * 2, kLargeBlockBytes));
        blocks.push_back(MakeLargeBlock<char>(size));
        used = 0;
      }
      void* at = blocks.back().get() + used;
      used += bytes;
      return at;
    }
  };

  // Hands out arena memory; freeing a single date gives nothing back.
  template <class T>
  struct Allocator {
    using value_type = T;
    std::shared_ptr<Blocks> blocks;

    Allocator(std::shared_ptr<Blocks> b) : blocks(std::move(b)) {}  // NOLINT: made by New only
    template <class U>
    Allocator(const Allocator<U>& other) : blocks(other.blocks) {}  // NOLINT: rebinding
    T* allocate(size_t count) { return static_cast<T*>(blocks->Take(count * sizeof(T))); }
    void deallocate(T*, size_t) {}
    template <class U>
    bool operator==(const Allocator<U>& other) const {
      return blocks == other.blocks;
    }
  };

  std::shared_ptr<Blocks> blocks_ = std::make_shared<Blocks>();
};

}  // namespace marvist

#pragma once

#include <algorithm>
#include <atomic>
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
  DateArena() = default;
  DateArena(const DateArena&) = delete;
  DateArena& operator=(const DateArena&) = delete;
  ~DateArena() { Blocks::Release(blocks_); }

  template <class... Args>
  fw::Ref<fw::Date> New(Args&&... args) {
    return fw::Ref<fw::Date>(std::allocate_shared<fw::Date>(Allocator<fw::Date>{blocks_}, std::forward<Args>(args)...));
  }

 private:
  static constexpr size_t kFirstBlockBytes = size_t{64} << 10;

  // Counted by hand rather than through a shared pointer: every date keeps a
  // copy of its allocator, and a plain pointer makes each date 16 bytes
  // smaller, which a reply of millions of records pays in page faults.
  struct Blocks {
    std::atomic<size_t> holders{1};
    std::vector<LargeBlockPtr<char>> blocks;
    size_t used = 0;
    size_t size = 0;
    size_t populated = 0;  // bytes of the open block made resident

    static Blocks* Hold(Blocks* b) {
      b->holders.fetch_add(1, std::memory_order_relaxed);
      return b;
    }
    static void Release(Blocks* b) {
      if (b->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete b;
    }

    void* Take(size_t bytes) {
      constexpr size_t kAlign = alignof(std::max_align_t);
      bytes = (bytes + kAlign - 1) / kAlign * kAlign;
      if (blocks.empty() || size - used < bytes) {
        size = std::max(bytes, blocks.empty() ? kFirstBlockBytes : std::min(size * 2, kLargeBlockBytes));
        blocks.push_back(LargeBlockPtr<char>(static_cast<char*>(AllocateLargeBlock(size))));
        used = 0;
        populated = 0;
      }
      char* block = blocks.back().get();
      void* at = block + used;
      used += bytes;
      // Fresh memory is made resident 64 kB at a time, one call instead of
      // sixteen page faults; blocks are 64 kB aligned multiples of 64 kB.
      while (populated < used && populated + kPopulateBytes <= size) {
        PopulateAhead(block + populated);
        populated += kPopulateBytes;
      }
      return at;
    }
  };

  // Hands out arena memory; freeing a single date gives nothing back. Each
  // allocator holds the blocks, so they go when the arena and the last date
  // made in it are gone.
  template <class T>
  struct Allocator {
    using value_type = T;
    Blocks* blocks;

    explicit Allocator(Blocks* b) : blocks(Blocks::Hold(b)) {}
    Allocator(const Allocator& other) : blocks(Blocks::Hold(other.blocks)) {}
    template <class U>
    Allocator(const Allocator<U>& other) : blocks(Blocks::Hold(other.blocks)) {}  // NOLINT: rebinding
    Allocator& operator=(const Allocator& other) {
      Blocks* held = Blocks::Hold(other.blocks);
      Blocks::Release(blocks);
      blocks = held;
      return *this;
    }
    ~Allocator() { Blocks::Release(blocks); }
    T* allocate(size_t count) { return static_cast<T*>(blocks->Take(count * sizeof(T))); }
    void deallocate(T*, size_t) {}
    template <class U>
    bool operator==(const Allocator<U>& other) const {
      return blocks == other.blocks;
    }
  };

  Blocks* blocks_ = new Blocks;
};

}  // namespace marvist

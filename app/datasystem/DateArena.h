#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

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
// Each date is an ordinary shared reference that shares the ownership of its
// block: a block goes back when the arena has moved on from it and the last
// date made in it is gone. A date has no control block of its own, so making
// one costs a single reference count and freeing millions of them destroys
// nothing but the blocks.
class DateArena {
 public:
  DateArena() = default;
  DateArena(const DateArena&) = delete;
  DateArena& operator=(const DateArena&) = delete;

  template <class... Args>
  fw::Ref<fw::Date> New(Args&&... args) {
    fw::Date* date = new (Take()) fw::Date(std::forward<Args>(args)...);
    return fw::Ref<fw::Date>(std::shared_ptr<fw::Date>(block_, date));
  }

 private:
  // The blocks are freed without running the dates' destructors.
  static_assert(std::is_trivially_destructible_v<fw::Date>);

  static constexpr size_t kFirstBlockBytes = size_t{64} << 10;
  // A multiple of the alignment, as every size is: dates stand side by side.
  static constexpr size_t kDateBytes = sizeof(fw::Date);

  void* Take() {
    if (size_ - used_ < kDateBytes) NextBlock();
    char* at = block_.get() + used_;
    used_ += kDateBytes;
    // Fresh memory is made resident 64 kB at a time, one call instead of
    // sixteen page faults; blocks are 64 kB aligned multiples of 64 kB. A
    // kept block counts as resident from the start.
    if (used_ > populated_) {
      PopulateAhead(block_.get() + populated_);
      populated_ += kPopulateBytes;
    }
    return at;
  }

  // Members change only once the new block and its owner are there.
  void NextBlock() {
    const size_t size = size_ == 0 ? kFirstBlockBytes : std::min(size_ * 2, kLargeBlockBytes);
    bool fresh = true;
    // Should making the owner fail, the shared pointer frees the block.
    block_ = std::shared_ptr<char>(static_cast<char*>(AllocateLargeBlock(size, &fresh)), LargeBlockFree());
    size_ = size;
    used_ = 0;
    populated_ = fresh ? 0 : size;
  }

  std::shared_ptr<char> block_;  // the open block, shared with its dates
  size_t size_ = 0;
  size_t used_ = 0;
  size_t populated_ = 0;  // bytes of the open block made resident
};

}  // namespace marvist

#pragma once
// An append-only list of plain values kept in blocks: appending never moves
// what is held. The first block holds 1024 values, the second 64 times as
// many, and every further block is a 2 MB large block (see LargeBlock.h): a
// short list stays small and a long one costs one large block per 2 MB. For
// the millions of samples of a logger file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "app/dataset/LargeBlock.h"

namespace marvist {

template <class T>
class BlockList {
  static_assert(std::is_trivially_copyable_v<T>, "BlockList holds plain values");

 public:
  size_t size() const { return size_; }

  void push_back(T value) {
    if (size_ == capacity_) {
      const size_t count = blocks_.empty() ? kFirst : (blocks_.size() == 1 ? kSecond : kLarge);
      blocks_.push_back(MakeLargeBlock<T>(count, &freshBlock_));
      capacity_ += count;
    }
    T& slot = (*this)[size_++];
    // Past the small first block, blocks are aligned to kPopulateBytes; a
    // kept block is resident already.
    if (freshBlock_ && size_ > kFirst && reinterpret_cast<uintptr_t>(&slot) % kPopulateBytes == 0) {
      PopulateAhead(&slot);
    }
    slot = value;
  }

  // Unchecked: the caller keeps index below size().
  T& operator[](size_t index) { return At(index); }
  const T& operator[](size_t index) const { return const_cast<BlockList*>(this)->At(index); }

 private:
  static constexpr size_t kLarge = std::max<size_t>(kLargeBlockBytes / sizeof(T), 1);
  static constexpr size_t kFirst = std::min<size_t>(1024, kLarge);
  static constexpr size_t kSecond = std::min<size_t>(kFirst * 64, kLarge);

  T& At(size_t index) {
    if (index < kFirst) return blocks_[0][index];
    if (index < kFirst + kSecond) return blocks_[1][index - kFirst];
    const size_t rest = index - kFirst - kSecond;
    return blocks_[2 + rest / kLarge][rest % kLarge];
  }

  std::vector<LargeBlockPtr<T>> blocks_;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool freshBlock_ = true;  // the last block is new, not a kept one
};

}  // namespace marvist

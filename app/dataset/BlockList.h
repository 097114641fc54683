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
    // The open block's next slot is at hand: millions of values are pushed.
    if (next_ == populated_) NextSlots();
    *next_++ = value;
    ++size_;
  }

  // Unchecked: the caller keeps index below size().
  T& operator[](size_t index) { return At(index); }
  const T& operator[](size_t index) const { return const_cast<BlockList*>(this)->At(index); }

  // Calls span(values, n) for the stretches of the count values from first
  // on that lie side by side in one block, in order. Unchecked as [].
  template <class Span>
  void ForEachSpan(size_t first, size_t count, Span span) {
    while (count > 0) {
      const size_t room = first < kFirst ? kFirst - first
                          : first < kFirst + kSecond ? kFirst + kSecond - first
                                                     : kLarge - (first - kFirst - kSecond) % kLarge;
      const size_t n = std::min(room, count);
      span(&At(first), n);
      first += n;
      count -= n;
    }
  }
  template <class Span>
  void ForEachSpan(size_t first, size_t count, Span span) const {
    const_cast<BlockList*>(this)->ForEachSpan(first, count, [&](T* values, size_t n) { span(static_cast<const T*>(values), n); });
  }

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

  // Makes the next slots ready: a new block when the open one is full, and
  // past the small first block, which comes from the heap, the next
  // PopulateStep of a fresh block made resident (blocks are aligned to
  // kPopulateBytes; a kept block is resident already).
  void NextSlots() {
    if (next_ == end_) {
      const size_t count = blocks_.empty() ? kFirst : (blocks_.size() == 1 ? kSecond : kLarge);
      bool fresh = true;
      blocks_.push_back(MakeLargeBlock<T>(count, &fresh));
      next_ = blocks_.back().get();
      end_ = next_ + count;
      populated_ = blocks_.size() == 1 || !fresh ? end_ : next_;
    }
    if (next_ == populated_) {
      const size_t bytes = std::min(PopulateStep(size_ * sizeof(T)), static_cast<size_t>(end_ - next_) * sizeof(T));
      PopulateAhead(next_, bytes);
      populated_ = next_ + bytes / sizeof(T);
    }
  }

  std::vector<LargeBlockPtr<T>> blocks_;
  size_t size_ = 0;
  T* next_ = nullptr;       // the open block's next slot
  T* end_ = nullptr;        // the open block's end
  T* populated_ = nullptr;  // end of the slots ready for writing
};

}  // namespace marvist

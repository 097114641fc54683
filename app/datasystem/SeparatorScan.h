#pragma once
// Finds the separators of raw-data reply lines (line feeds, "|" and ",") in
// order, 64 bytes at a time: a reply of millions of lines is then looked at
// once, instead of being searched byte by byte for each kind of separator
// in turn.
//
// 1. Construct over the text and the end of the part to scan.
// 2. Call Next with rising offsets (a lower one works, at the cost of
//    looking at its 64 bytes again).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace marvist {

class SeparatorScan {
 public:
  // Scans text up to `end` (at most text.size()).
  SeparatorScan(std::string_view text, size_t end) : text_(text.data()), end_(end) {}

  // The offset of the first separator at or after `from`, or the end when
  // none comes before it.
  size_t Next(size_t from) {
    while (from < end_) {
      // Unsigned: an offset below the block's start also loads anew.
      if (from - base_ >= kBlock) Load(from);
      const uint64_t ahead = mask_ >> (from - base_);
      if (ahead != 0) return from + static_cast<size_t>(std::countr_zero(ahead));
      from = base_ + kBlock;
    }
    return end_;
  }

 private:
  static constexpr size_t kBlock = 64;

  // The separators of the 64 bytes from `from` on (fewer before the end).
  void Load(size_t from);

  const char* text_;
  size_t end_;
  size_t base_ = SIZE_MAX - kBlock;  // no block loaded
  uint64_t mask_ = 0;                // bit i: a separator at base_ + i
};

}  // namespace marvist

#pragma once
// Finds the separators of raw-data reply lines (line feeds, "|" and ",") in
// order, 64 bytes at a time: a reply of millions of lines is then looked at
// once, instead of being searched byte by byte for each kind of separator
// in turn.
//
// 1. Construct over the text, the offset to start at and the end of the
//    part to scan.
// 2. Call Next for each separator in turn, and SkipTo (with rising offsets)
//    to pass over a stretch that needs no looking at.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace marvist {

class SeparatorScan {
 public:
  SeparatorScan(std::string_view text, size_t from, size_t end) : text_(text.data()), end_(end) { Load(from); }

  // Passes over the separators before `from`, which is at or after the last
  // one Next gave.
  void SkipTo(size_t from) {
    if (from - base_ >= kBlock) {
      Load(from);
    } else {
      mask_ &= ~uint64_t{0} << (from - base_);
    }
  }

  // The offset of the next separator, which it passes over; the end when
  // none is left before it. One bit of a mask per separator, taken off in
  // turn: no byte is looked at twice.
  size_t Next() {
    while (mask_ == 0) {
      if (base_ + kBlock >= end_) return end_;
      Load(base_ + kBlock);
    }
    const size_t at = base_ + static_cast<size_t>(std::countr_zero(mask_));
    mask_ &= mask_ - 1;
    return at;
  }

 private:
  static constexpr size_t kBlock = 64;

  // The separators of the 64 bytes from `from` on (fewer before the end).
  void Load(size_t from);

  const char* text_;
  size_t end_;
  size_t base_ = 0;
  uint64_t mask_ = 0;  // bit i: a separator at base_ + i not passed yet
};

}  // namespace marvist

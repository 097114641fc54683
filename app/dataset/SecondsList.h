#pragma once
// The sample times of a logger column, whole seconds, packed: a column's
// times lie within decades of its first one, so each is held as a 32-bit
// distance from that first time. A time too far from it turns the list into
// plain 64-bit values for good.

#include <cstddef>
#include <cstdint>

#include "app/dataset/BlockList.h"

class SecondsList {
 public:
  size_t size() const { return wide_ ? wideValues_.size() : deltas_.size(); }

  void push_back(int64_t seconds) {
    if (wide_) {
      wideValues_.push_back(seconds);
      return;
    }
    if (deltas_.size() == 0) base_ = seconds;
    const int64_t delta = seconds - base_;
    if (delta >= INT32_MIN && delta <= INT32_MAX) {
      deltas_.push_back(static_cast<int32_t>(delta));
      return;
    }
    Widen();
    wideValues_.push_back(seconds);
  }

  // Unchecked: the caller keeps index below size().
  int64_t operator[](size_t index) const { return wide_ ? wideValues_[index] : base_ + deltas_[index]; }

 private:
  void Widen() {
    for (size_t i = 0; i < deltas_.size(); ++i) wideValues_.push_back(base_ + deltas_[i]);
    deltas_ = BlockList<int32_t>();
    wide_ = true;
  }

  int64_t base_ = 0;
  bool wide_ = false;
  BlockList<int32_t> deltas_;
  BlockList<int64_t> wideValues_;
};

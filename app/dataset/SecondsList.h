#pragma once
// The sample times of a logger column, whole seconds, packed. A logger writes
// its lines seconds to minutes apart, so a time is held as a 16-bit step from
// the first time of its group of 64. A time outside its group's reach turns
// the list into 32-bit distances from the column's first time, and a time
// decades away into plain 64-bit values, each for good.

#include <cstddef>
#include <cstdint>

#include "app/dataset/BlockList.h"

namespace marvist {

class SecondsList {
 public:
  size_t size() const { return size_; }
  void push_back(int64_t seconds);
  // Unchecked: the caller keeps index below size(). The last one is at hand.
  int64_t operator[](size_t index) const { return index + 1 == size_ ? last_ : At(index); }

 private:
  enum class Form { Steps, Distances, Wide };
  static constexpr size_t kGroup = 64;

  int64_t At(size_t index) const;
  bool PushStep(int64_t seconds);
  bool PushDistance(int64_t seconds);
  // Rewrites what is held in the given form (or a wider one).
  void Become(Form form);

  Form form_ = Form::Steps;
  size_t size_ = 0;
  int64_t last_ = 0;  // the value pushed last
  int64_t groupStart_ = 0;          // Steps: the first time of the last group
  BlockList<int64_t> groupStarts_;  // Steps
  BlockList<uint16_t> steps_;       // Steps
  int64_t base_ = 0;                // Distances: the first time
  BlockList<int32_t> distances_;    // Distances
  BlockList<int64_t> wide_;         // Wide
};

}  // namespace marvist

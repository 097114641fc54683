/*
 * Appends each time in the current form and reads it back by index; a time that does not fit has
 * the whole list rewritten through push_back itself before it is tried again.
 */
#include "app/dataset/SecondsList.h"

#include <limits>
#include <utility>

namespace marvist {

void SecondsList::push_back(int64_t seconds) {
  if (form_ == Form::Steps) {
    if (PushStep(seconds)) {
      last_ = seconds;
      return;
    }
    Become(Form::Distances);
  }
  // Tested afresh, as the rewriting may itself end in Wide: a group may start beyond 32 bits from
  // the first time.
  if (form_ == Form::Distances) {
    if (PushDistance(seconds)) {
      last_ = seconds;
      return;
    }
    Become(Form::Wide);
  }
  wide_.push_back(seconds);
  ++size_;
  last_ = seconds;
}

int64_t SecondsList::At(size_t index) const {
  switch (form_) {
    case Form::Steps: return groupStarts_[index / kGroup] + steps_[index];
    case Form::Distances: return base_ + distances_[index];
    case Form::Wide: break;
  }
  return wide_[index];
}

bool SecondsList::PushStep(int64_t seconds) {
  if (size_ % kGroup == 0) {
    groupStart_ = seconds;
    groupStarts_.push_back(seconds);
    steps_.push_back(0);
  } else {
    const int64_t step = seconds - groupStart_;
    // From a group start of 1000, 66535 fits and 66536 does not; a time below its predecessor fits
    // unless below 1000.
    if (step < 0 || step > std::numeric_limits<uint16_t>::max()) return false;
    steps_.push_back(static_cast<uint16_t>(step));
  }
  ++size_;
  return true;
}

bool SecondsList::PushDistance(int64_t seconds) {
  if (size_ == 0) base_ = seconds;
  const int64_t distance = seconds - base_;
  if (distance < std::numeric_limits<int32_t>::min() || distance > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  distances_.push_back(static_cast<int32_t>(distance));
  ++size_;
  return true;
}

void SecondsList::Become(Form form) {
  SecondsList rewritten;
  rewritten.form_ = form;
  // The last element comes from last_, so push_back sets that only after this.
  for (size_t i = 0; i < size_; ++i) rewritten.push_back((*this)[i]);
  *this = std::move(rewritten);
}

}  // namespace marvist

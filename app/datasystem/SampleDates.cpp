/*
 * Stores the times of a series in the cheapest form that still fits. Dates start as packed whole
 * seconds; a fractional time, a caller's object or a request for an object moves the list to
 * doubles, and nothing moves it back. Objects then lie in a parallel list, and bulk reads refresh
 * the doubles from them before copying.
 */
#include "app/datasystem/SampleDates.h"

#include <cmath>
#include <cstring>

namespace marvist {

namespace {
// The seconds kept for a nil date that a caller added: no reader date is NaN.
constexpr double kNilDate = __builtin_nan("");
// NaN is the one value unequal to itself.
bool IsNil(double seconds) { return seconds != seconds; }

// The GMT date of the seconds, as the reader would have made it. Made from
// whole days and seconds, it is a new date, not a changed one.
fw::Ref<fw::Date> DateOf(double totalSeconds) {
  // 90061 seconds give day 1 and rest 3661, passed as January 2 with 3661 seconds. Floor keeps the
  // rest from 0 up to a day for negative times too.
  constexpr double kDay = 86400;
  const double days = std::floor(totalSeconds / kDay);
  const double rest = totalSeconds - days * kDay;
  if (days >= 0 && days < 2e9 && rest == std::floor(rest)) {  // the constructor takes days from 1 on
    return fw::New<fw::Date>(1904, 1, 1 + static_cast<int32_t>(days), 0, 0, static_cast<int32_t>(rest), 0.0);
  }
  // Fractional, negative and very distant times take this path, which sets the seconds directly.
  fw::Ref<fw::Date> date = fw::New<fw::Date>(1904, 1, 1);
  date->SetTotalSeconds(totalSeconds);
  return date;
}

// Seconds a packed list holds: whole, and far inside 64 bits.
bool Packable(double seconds) { return seconds == std::floor(seconds) && std::fabs(seconds) < 1e17; }
}  // namespace

// The caller keeps count within other's size. Copying readAt_ is right because the copied seconds
// are as fresh as other's.
SampleDates::SampleDates(const SampleDates& other, size_t count) : packed_(other.packed_), readAt_(other.readAt_) {
  for (size_t i = 0; i < count; ++i) {
    if (packed_) {
      whole_.push_back(other.whole_[i]);
    } else {
      seconds_.push_back(other.seconds_[i]);
    }
  }
  // The copy may end earlier than other, so last_ must come from its own last date; IsSeconds
  // compares against it.
  if (count > 0) last_ = packed_ ? static_cast<double>(whole_[count - 1]) : seconds_[count - 1];
  if (!other.objects_.empty()) objects_.assign(other.objects_.begin(), other.objects_.begin() + static_cast<std::ptrdiff_t>(count));
}

void SampleDates::Unpack() {
  if (!packed_) return;
  for (size_t i = 0; i < whole_.size(); ++i) seconds_.push_back(static_cast<double>(whole_[i]));
  whole_ = SecondsList();
  // Cleared last, since size() reads whole_ while this is set.
  packed_ = false;
}

void SampleDates::Add(const fw::Ref<fw::Date>& date) {
  Unpack();
  // The first object needs nil entries for the dates before it, so that indexes match in both
  // lists.
  if (objects_.empty()) objects_.resize(size());
  objects_.push_back(date);
  last_ = date != nullptr ? date->TotalSeconds() : kNilDate;
  seconds_.push_back(last_);
}

void SampleDates::AddSeconds(double totalSeconds) {
  last_ = totalSeconds;
  if (packed_ && Packable(totalSeconds)) {
    whole_.push_back(static_cast<int64_t>(totalSeconds));
    return;
  }
  Unpack();
  // Once objects exist, a reader's date needs a nil entry to keep the lists equally long.
  if (!objects_.empty()) objects_.emplace_back();
  seconds_.push_back(totalSeconds);
}

fw::Ref<fw::Date> SampleDates::Get(size_t index) {
  Unpack();
  if (objects_.empty()) objects_.resize(size());
  fw::Ref<fw::Date>& date = objects_[index];
  // A nil entry with NaN seconds is a caller's nil date and stays nil; with a number it is a
  // reader's date still to be made.
  if (date == nullptr && !IsNil(seconds_[index])) date = DateOf(seconds_[index]);
  return date;
}

bool SampleDates::Is(size_t index, const fw::Ref<fw::Date>& date) const {
  if (packed_ || objects_.empty()) return false;
  return objects_[index] == date && (date != nullptr || IsNil(seconds_[index]));
}

bool SampleDates::IsSecondsAt(size_t index, double totalSeconds) const {
  if (packed_) return static_cast<double>(whole_[index]) == totalSeconds;
  return (objects_.empty() || objects_[index] == nullptr) && seconds_[index] == totalSeconds;
}

void SampleDates::Refresh() const {
  if (objects_.empty() || readAt_ == fw::Date::Changes()) return;
  // The count is noted before the seconds are read, so a change during the loop brings another
  // reading next time.
  readAt_ = fw::Date::Changes();
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i] != nullptr) seconds_[i] = objects_[i]->TotalSeconds();
  }
}

double SampleDates::TotalSeconds(size_t index) const {
  if (packed_) return static_cast<double>(whole_[index]);
  Refresh();
  const double seconds = seconds_[index];
  if (IsNil(seconds)) return objects_[index]->TotalSeconds();  // raises, as for the nil date itself
  return seconds;
}

void SampleDates::TotalSeconds(size_t first, size_t count, double* out) const {
  if (packed_) {
    for (size_t k = 0; k < count; ++k) out[k] = static_cast<double>(whole_[first + k]);
    return;
  }
  Refresh();
  double* to = out;
  // The list hands out its doubles in contiguous runs, so the output pointer must advance by each
  // run's length.
  seconds_.ForEachSpan(first, count, [&to](const double* seconds, size_t n) {
    std::memcpy(to, seconds, n * sizeof(double));
    to += n;
  });
  for (size_t k = 0; k < count; ++k) {
    if (IsNil(out[k])) out[k] = TotalSeconds(first + k);
  }
}


}  // namespace marvist

#pragma once
// The dates of a fetched series, which the series of one record share: a
// reply of millions of records has a date for each, and an object for each
// cost more than the record's values.
//
// A date is one of two kinds:
// - a caller's own Date object (Add), kept as that object, so that GetDate
//   hands the same object back and a change made to it is the series' change;
// - a GMT date that a reader made from a record's time text (AddSeconds),
//   kept as its TotalSeconds alone. GetDate makes its object when it is
//   first asked for and keeps it from then on, so the same object comes back
//   every time, as for the other kind.
// The TotalSeconds of every date are kept beside the objects, for readers
// that compute with the times; those of objects are read again whenever a
// date anywhere has changed since they were last read (fw::Date::Changes).
// While every date is a reader's whole seconds and none has been made, the
// seconds are packed (SecondsList): about two bytes a date.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/dataset/BlockList.h"
#include "app/dataset/SecondsList.h"
#include "app/datasystem/LargeBlockAllocator.h"
#include "framework/core/Date.h"
#include "framework/core/Ref.h"

namespace marvist {

class SampleDates {
 public:
  SampleDates() = default;
  // The first count dates of other, the same objects.
  SampleDates(const SampleDates& other, size_t count);

  size_t size() const { return packed_ ? whole_.size() : seconds_.size(); }
  void Add(const fw::Ref<fw::Date>& date);
  void AddSeconds(double totalSeconds);
  // Unchecked: the caller keeps index below size().
  fw::Ref<fw::Date> Get(size_t index);
  // Whether date index is the given object (a date not made yet is nobody's).
  bool Is(size_t index, const fw::Ref<fw::Date>& date) const;
  // Whether date index is a reader's date of these seconds not made yet.
  // Asked for every value of a reply, mostly about the date just added.
  bool IsSeconds(size_t index, double totalSeconds) const {
    if ((packed_ || objects_.empty()) && index + 1 == size()) return last_ == totalSeconds;
    return IsSecondsAt(index, totalSeconds);
  }
  double TotalSeconds(size_t index) const;
  void TotalSeconds(size_t first, size_t count, double* out) const;

 private:
  using Objects = std::vector<fw::Ref<fw::Date>, LargeBlockAllocator<fw::Ref<fw::Date>>>;

  bool IsSecondsAt(size_t index, double totalSeconds) const;
  // Leaves the packed form for one double per date.
  void Unpack();
  // Reads the seconds of the objects again when a date has changed since.
  void Refresh() const;

  bool packed_ = true;
  SecondsList whole_;  // while packed_
  mutable BlockList<double> seconds_;
  // Empty while every date is a reader's and none was asked for; else one
  // entry per date, nil for a reader's date not made yet.
  Objects objects_;
  mutable uint64_t readAt_ = 0;  // fw::Date::Changes() when the seconds of objects were read
  double last_ = 0;              // the seconds added last
};

}  // namespace marvist

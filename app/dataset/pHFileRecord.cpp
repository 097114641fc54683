/*
 * Keeps a column's samples as two parallel sequences, value texts and whole seconds, the seconds
 * in a list that several columns may share. A third, sparse sequence holds the Date objects
 * already given to callers. Whatever reads a time looks there first and falls back to the stored
 * seconds, so a caller's edit to its Date shows in later results. Access by index outside the
 * column yields a substitute value or does nothing.
 */
#include "app/dataset/pHFileRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/dataset/ChartTime.h"
#include "app/dataset/SampleNumber.h"
#include "framework/core/Numeric.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

pHFileRecord::pHFileRecord(const std::string& name) : pHFileRecord(name, std::make_shared<SecondsList>()) {}

// A null list is replaced by a new empty one, because the other methods dereference seconds_
// unchecked.
pHFileRecord::pHFileRecord(const std::string& name, std::shared_ptr<SecondsList> times)
    : LongName(fw::Trim(name)), seconds_(times != nullptr ? std::move(times) : std::make_shared<SecondsList>()) {
  values_.SetNumberRule(SampleNumber);
}

// With a shared list of 10, 20 and one sample in this column, adding 20 reuses the second entry,
// while adding 25 moves the column to its own list of 10, 25.
void pHFileRecord::AddSeconds(int64_t seconds) {
  const size_t index = values_.size();
  SecondsList& times = *seconds_;
  if (times.size() == index) {
    times.push_back(seconds);  // this column is the furthest along
    return;
  }
  if (times.size() > index && times[index] == seconds) return;  // as another column has it (the last one, mostly)
  auto own = std::make_shared<SecondsList>();
  // Only the first index entries are this column's; later ones come from columns further along.
  // The old list stays untouched for them.
  for (size_t i = 0; i < index; ++i) own->push_back(times[i]);
  own->push_back(seconds);
  seconds_ = std::move(own);
}

void pHFileRecord::Add(const std::string& value, const fw::Ref<fw::Date>& date) {
  // The date's TotalSeconds counts on its own calendar fields, which is what
  // the copy keeps with offset 0.
  Add(value, fw::ToInt64(std::floor(date->TotalSeconds())));
}

void pHFileRecord::Add(std::string_view value, int64_t seconds) {
  // Must come before the push_back: AddSeconds takes the number of values as the new sample's
  // index.
  AddSeconds(seconds);
  values_.push_back(value);
}

fw::Ref<fw::Date> pHFileRecord::GetDate(int32_t index) {
  if (!Holds(index)) return fw::New<fw::Date>();
  const size_t i = static_cast<size_t>(index);
  // Grown only on request, so it can be shorter than the column; other readers check its size
  // before indexing.
  if (handedOut_.size() < values_.size()) handedOut_.resize(values_.size());
  if (handedOut_[i] == nullptr) {
    fw::Ref<fw::Date> date = fw::New<fw::Date>(1904, 1, 1);
    date->SetTotalSeconds(static_cast<double>((*seconds_)[i]));
    handedOut_[i] = date;
  }
  return handedOut_[i];
}

void pHFileRecord::GetDoubleDate(fw::Array<double>& values) {
  const size_t n = values_.size();
  values.Resize(static_cast<int64_t>(n));
  std::vector<double>& out = values.Items();
  for (size_t i = 0; i < n; ++i) {
    const int64_t seconds = (*seconds_)[i];
    // The caller may have changed this date, so its fields count, not the stored seconds.
    if (i < handedOut_.size() && handedOut_[i] != nullptr) {
      const fw::Date& d = *handedOut_[i];
      out[i] = VxBaseChartQb::chartTime(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second());
    } else if (seconds >= -static_cast<int64_t>(VxBaseChartQb::kChartTime1904)) {
      // A GMT date from year 1 on: chart time is the same count from 0001-01-01.
      out[i] = static_cast<double>(seconds) + VxBaseChartQb::kChartTime1904;
    } else {
      // Here the plain sum would be negative, so the calendar fields are worked out instead.
      fw::Date d(1904, 1, 1);
      d.SetTotalSeconds(static_cast<double>(seconds));
      out[i] = VxBaseChartQb::chartTime(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second());
    }
    fw::YieldToNextThread();
  }
}

void pHFileRecord::GetDoubleValue(fw::Array<double>& values) {
  const size_t n = values_.size();
  values.Resize(static_cast<int64_t>(n));
  std::vector<double>& out = values.Items();
  for (size_t i = 0; i < n; ++i) {
    out[i] = values_.Number(i);
    fw::YieldToNextThread();
  }
}

std::string pHFileRecord::GetValue(int32_t index) const {
  return Holds(index) ? values_.Text(static_cast<size_t>(index)) : std::string();
}

void pHFileRecord::SetValue(int32_t index, const std::string& value) {
  if (Holds(index)) values_.Replace(static_cast<size_t>(index), value);
}

double pHFileRecord::GetNumber(int32_t index) const {
  return Holds(index) ? values_.Number(static_cast<size_t>(index)) : std::numeric_limits<double>::quiet_NaN();
}

double pHFileRecord::GetTotalSeconds(int32_t index) const {
  if (!Holds(index)) return fw::Date().TotalSeconds();
  const size_t i = static_cast<size_t>(index);
  // A date handed out may have been changed since.
  if (i < handedOut_.size() && handedOut_[i] != nullptr) return handedOut_[i]->TotalSeconds();
  return static_cast<double>((*seconds_)[i]);
}

void pHFileRecord::SetNumber(int32_t index, double number, TextList::NumberText text) {
  if (Holds(index)) values_.ReplaceByNumber(static_cast<size_t>(index), number, text);
}

// Each index is checked by itself, so positions outside the column receive NaN and out is always
// filled with count numbers.
void pHFileRecord::GetNumbers(int32_t first, int32_t count, double* out) const {
  for (int32_t k = 0; k < count; ++k) out[k] = GetNumber(first + k);
}

void pHFileRecord::GetTotalSeconds(int32_t first, int32_t count, double* out) const {
  for (int32_t k = 0; k < count; ++k) out[k] = GetTotalSeconds(first + k);
}

void pHFileRecord::SetNumbers(int32_t first, int32_t count, const double* numbers, TextList::NumberText text) {
  // Outside the column nothing happens, as for SetValue.
  const int64_t from = std::max<int64_t>(first, 0);
  // Added in 64 bits, so a large first plus count cannot overflow; a negative count is taken as 0.
  const int64_t to = std::min<int64_t>(int64_t{first} + std::max(count, 0), GetLength());
  if (from >= to) return;
  // The source is shifted by what was clipped in front: first -2 and count 5 on ten samples write
  // numbers[2] to numbers[4] into samples 0 to 2.
  values_.ReplaceByNumbers(static_cast<size_t>(from), static_cast<size_t>(to - from), numbers + (from - first), text);
}

}  // namespace marvist

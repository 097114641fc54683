/*
 * Keeps a series as packed texts in Values and their dates in Dates, a list that several series
 * may share. The number of values is the length of the series; a shared list may run ahead of it,
 * and the dates beyond belong to samples other series have already added. Appending therefore
 * first compares the date waiting at the next place, and parts from the shared list when it
 * differs.
 */
#include "app/datasystem/Data.h"

#include <algorithm>
#include <cmath>

#include "app/dataset/SampleNumber.h"
#include "app/datasystem/DecimalText.h"
#include "framework/core/RuntimeException.h"

namespace marvist {

// Copies only the first count dates into a new list; the other series go on with the old one.
void Data::PartDatesAt(size_t count) { Dates = std::make_shared<SampleDates>(*Dates, count); }

// With three shared dates and two values here, an equal third date is reused as it stands. A
// different one makes this series copy the first two and append its own. The count is taken before
// the value goes in, since it is the place of the new sample.
void Data::Add(const std::string& value, const fw::Ref<fw::Date>& date) {
  const size_t count = Values.size();
  if (Dates->size() > count && !Dates->Is(count, date)) PartDatesAt(count);
  if (Dates->size() == count) Dates->Add(date);
  Values.push_back(value);
}

void Data::Add(std::string_view value, double gmtSeconds) {
  AddWithReaderDate(gmtSeconds, [&] { Values.push_back(value); });
}

void Data::SetSource(std::shared_ptr<const std::string> source) { Values.SetSource(std::move(source)); }

void Data::Constructor(const fw::Ref<RecordVariable>& variable) {
  rv = variable;
  // A new TextList starts without the rule, so it has to be set again here.
  Values = TextList();
  // A fetched value is read as a logger file's is: a text that is not a
  // number ("." or "NaN" or an empty field) is no number, never 0.
  Values.SetNumberRule(SampleNumber);
  // A new list instead of clearing the old, which other series may still use.
  Dates = std::make_shared<SampleDates>();
}

void Data::ShareDates(const Data& other) {
  // Samples already added would get foreign dates, so a series that isn't empty keeps its own
  // list.
  if (GetNumSamples() == 0) Dates = other.Dates;
}

void Data::CheckSharedDate() const {
  if (Dates->size() <= Values.size()) throw fw::OutOfBoundsException("No shared date for sample " + std::to_string(Values.size()));
}

void Data::AddAtSharedDate(std::string_view value) {
  CheckSharedDate();
  Values.push_back(value);
}

void Data::AddDecimalsAtSharedDate(double value, TextList::NumberText text) {
  const double number = DecimalText::FourDecimalsNumber(value);
  // NaN means the number would not give the same text back.
  if (std::isnan(number)) return AddAtSharedDate(text(value));  // kept as its text
  CheckSharedDate();
  Values.push_back_number(number, text);
}

size_t Data::Checked(int32_t index) const {
  if (index < 0 || index >= GetNumSamples()) {
    throw fw::OutOfBoundsException("Index " + std::to_string(index) + " outside 0.." +
                                   std::to_string(GetNumSamples() - 1));
  }
  return static_cast<size_t>(index);
}

// Checking both ends covers the range. The sum is made in 64 bits: first 5 and count 2147483647
// end at 2147483651, which turns negative as int32_t and is refused. With a count of 0 or less,
// first comes back unchecked, so callers must not use it.
size_t Data::CheckedRange(int32_t first, int32_t count) const {
  if (count > 0) {
    Checked(first);
    Checked(static_cast<int32_t>(int64_t{first} + count - 1));
  }
  return static_cast<size_t>(first);
}

fw::Ref<fw::Date> Data::GetDate(int32_t index) const { return Dates->Get(Checked(index)); }

std::string Data::GetValue(int32_t index) const {
  if (index < 0 || index >= GetNumSamples()) return {};
  return Values.Text(static_cast<size_t>(index));
}

std::string_view Data::GetValueView(int32_t index, std::string& scratch) const {
  if (index < 0 || index >= GetNumSamples()) return {};
  return Values.TextView(static_cast<size_t>(index), scratch);
}

void Data::SetValue(int32_t index, const std::string& value) { Values.Replace(Checked(index), value); }

double Data::GetNumber(int32_t index) const {
  if (index < 0 || index >= GetNumSamples()) return 0;
  return Values.Number(static_cast<size_t>(index));
}

double Data::GetTotalSeconds(int32_t index) const { return Dates->TotalSeconds(Checked(index)); }

void Data::SetNumber(int32_t index, double number, TextList::NumberText text) {
  Values.ReplaceByNumber(Checked(index), number, text);
}

void Data::GetNumbers(int32_t first, int32_t count, double* out) const {
  // 0 outside the series, the kept numbers inside.
  const int64_t from = std::clamp<int64_t>(first, 0, GetNumSamples());
  const int64_t to = std::clamp<int64_t>(int64_t{first} + std::max(count, 0), from, GetNumSamples());
  std::fill(out, out + (from - first), 0.0);
  Values.Numbers(static_cast<size_t>(from), static_cast<size_t>(to - from), out + (from - first));
  std::fill(out + (to - first), out + std::max(count, 0), 0.0);
}

void Data::GetTotalSeconds(int32_t first, int32_t count, double* out) const {
  const size_t from = CheckedRange(first, count);
  if (count > 0) Dates->TotalSeconds(from, static_cast<size_t>(count), out);
}

void Data::SetNumbers(int32_t first, int32_t count, const double* numbers, TextList::NumberText text) {
  if (count <= 0) return;
  Values.ReplaceByNumbers(CheckedRange(first, count), static_cast<size_t>(count), numbers, text);
}


}  // namespace marvist

#pragma once
// One column of a pH logger file: the value texts of the column in file
// order, each with the moment of its data line, and the column's name from
// the header line.
//
// Samples are held compactly (a text and whole GMT seconds each): a logger
// file has millions of them. The columns of one file are made over one list
// of times and keep each data line's time once between them; a column whose
// times part from the list's takes a copy of its own at that moment (a line
// that leaves the column out, say), so what each column holds is only ever
// its own times. GetDate hands out one Date object per sample, made on first
// request and kept, so the same object comes back every time and a change
// made to it is the stored date's change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/dataset/SecondsList.h"
#include "app/dataset/TextList.h"
#include "framework/core/Array.h"
#include "framework/core/Date.h"

namespace marvist {

class pHFileRecord {
 public:
  // LongName is the name without blanks and tabs around it.
  explicit pHFileRecord(const std::string& name);
  // A column over times shared with the other columns made with the list.
  pHFileRecord(const std::string& name, std::shared_ptr<SecondsList> times);

  // Appends the value and a copy of the date: its calendar fields, taken as
  // GMT (offset 0). A nil date raises fw::NilObjectException, nothing added.
  void Add(const std::string& value, const fw::Ref<fw::Date>& date);
  // The same for a date given as its whole seconds (the logger import).
  void Add(std::string_view value, int64_t seconds);
  // The stored date of the sample; outside the column a new Date holding the
  // current moment.
  fw::Ref<fw::Date> GetDate(int32_t index);
  // Resized to the column's length and filled with chart times.
  void GetDoubleDate(fw::Array<double>& values);
  // Resized to the column's length and filled with the values' numbers, NaN
  // for a text that is none (SampleNumber).
  void GetDoubleValue(fw::Array<double>& values);
  int32_t GetLength() const { return static_cast<int32_t>(values_.size()); }
  // The value text; "" outside the column.
  std::string GetValue(int32_t index) const;
  // Replaces the value; outside the column nothing happens.
  void SetValue(int32_t index, const std::string& value);

  // The value's number (SampleNumber), parsed once and kept; NaN outside.
  double GetNumber(int32_t index) const;
  // The TotalSeconds of GetDate(index), without handing a date out.
  double GetTotalSeconds(int32_t index) const;
  // SetValue(index, text(number)), the text written only when it is read
  // (see TextList::ReplaceByNumber).
  void SetNumber(int32_t index, double number, TextList::NumberText text);
  // The same for the count samples from index first on; a NaN number leaves
  // its sample as it is.
  void GetNumbers(int32_t first, int32_t count, double* out) const;
  void GetTotalSeconds(int32_t first, int32_t count, double* out) const;
  void SetNumbers(int32_t first, int32_t count, const double* numbers, TextList::NumberText text);

  std::string Format;
  std::string LongName;
  std::string MissingValue;
  std::string ShortName;
  int32_t Type = 0;
  std::string Units;

 private:
  bool Holds(int32_t index) const { return index >= 0 && index < GetLength(); }

  // Appends the time of the sample being added (values_ not yet grown).
  void AddSeconds(int64_t seconds);

  TextList values_;
  // Since 1904-01-01, GMT; the column's times are the first GetLength() of
  // the list, which may be longer (other columns' further samples).
  std::shared_ptr<SecondsList> seconds_;
  std::vector<fw::Ref<fw::Date>> handedOut_;    // dates given out by GetDate
};

}  // namespace marvist

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/dataset/TextList.h"
#include "app/datasystem/LargeBlockAllocator.h"
#include "app/datasystem/RecordVariable.h"
#include "framework/core/Date.h"
#include "framework/core/Ref.h"

namespace marvist {

// One fetched series: the values of one record variable over time, each a
// text with its GMT date. Sample i is (value i, date i); both lists always
// have the same length. Dates are stored as the caller's own objects; the
// texts are packed, since a reply may bring millions of short values.
class Data {
 public:
  explicit Data(const fw::Ref<RecordVariable>& variable) { Constructor(variable); }
  virtual ~Data() = default;

  virtual void Add(const std::string& value, const fw::Ref<fw::Date>& date);
  // Binds the series to its variable (nil is accepted) and empties it.
  virtual void Constructor(const fw::Ref<RecordVariable>& variable);
  // The stored date object; fw::OutOfBoundsException outside the series.
  virtual fw::Ref<fw::Date> GetDate(int32_t index) const;
  virtual int32_t GetNumSamples() const { return static_cast<int32_t>(Values.size()); }
  virtual fw::Ref<RecordVariable> GetRecordVariable() const { return rv; }
  // The empty text outside the series.
  virtual std::string GetValue(int32_t index) const;
  // fw::OutOfBoundsException outside the series; the date stays.
  virtual void SetValue(int32_t index, const std::string& value);

  // Makes room for count samples in all, so that a reader that knows the
  // size of its reply grows the series without copying it again and again.
  void Reserve(int32_t count);
  // Lets this empty series keep its dates in the list of `other`, for a
  // reader that gives every series of a record the same date objects: the
  // list is then held once, not once per series. Each series still has its
  // own dates; one that is given a different date takes a copy of the list
  // first.
  void ShareDates(const Data& other);

 private:
  using DateList = std::vector<fw::Ref<fw::Date>, LargeBlockAllocator<fw::Ref<fw::Date>>>;

  // Raises fw::OutOfBoundsException unless index names a sample.
  size_t Checked(int32_t index) const;

  // Only ever appended to; this series' dates are its first GetNumSamples().
  std::shared_ptr<DateList> Dates = std::make_shared<DateList>();
  fw::Ref<RecordVariable> rv;
  TextList Values;
};

}  // namespace marvist

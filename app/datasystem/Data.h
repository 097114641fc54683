#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/dataset/TextList.h"
#include "app/datasystem/RecordVariable.h"
#include "app/datasystem/SampleDates.h"
#include "framework/core/Date.h"
#include "framework/core/Ref.h"

namespace marvist {

// One fetched series: the values of one record variable over time, each a
// text with its GMT date. Sample i is (value i, date i); both lists always
// have the same length. Dates given by the caller are stored as the caller's
// own objects; the texts are packed, since a reply may bring millions of
// short values. A reader may add its values as pieces of its reply and its
// dates as seconds (AddPiece; see TextList and SampleDates).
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
  // The same as a view, for a reader that looks at millions of long values
  // in turn: valid until the series changes or `scratch` is used again.
  std::string_view GetValueView(int32_t index, std::string& scratch) const;
  // fw::OutOfBoundsException outside the series; the date stays.
  virtual void SetValue(int32_t index, const std::string& value);

  // The value's number (SampleNumber: NaN for a text that is none), parsed
  // once and kept; 0 outside.
  virtual double GetNumber(int32_t index) const;
  // The TotalSeconds of the sample's date; fw::OutOfBoundsException outside.
  virtual double GetTotalSeconds(int32_t index) const;
  // SetValue(index, text(number)), the text written only when it is read
  // (see TextList::ReplaceByNumber); fw::OutOfBoundsException outside.
  virtual void SetNumber(int32_t index, double number, TextList::NumberText text);
  // The same for the count samples from index first on; a NaN number leaves
  // its sample as it is. A range beyond the series raises
  // fw::OutOfBoundsException before anything changes (GetNumbers gives 0
  // there).
  virtual void GetNumbers(int32_t first, int32_t count, double* out) const;
  virtual void GetTotalSeconds(int32_t first, int32_t count, double* out) const;
  virtual void SetNumbers(int32_t first, int32_t count, const double* numbers, TextList::NumberText text);

  // For a reader: appends the value that stands at [offset, offset + length)
  // of the text the series is given with SetSource before it is read, with
  // the GMT date of gmtSeconds, made as an object only when it is asked for.
  // Series that share their dates (ShareDates) and add the same seconds at
  // the same place share that date, as they would share one date object.
  // Within a series of such pieces only (TextList::push_back_piece).
  void AddPiece(size_t offset, size_t length, double gmtSeconds) {
    AddWithReaderDate(gmtSeconds, [&] { Values.push_back_piece(offset, length); });
  }
  // The same with a copy of the value, for any series.
  void Add(std::string_view value, double gmtSeconds);
  void SetSource(std::shared_ptr<const std::string> source);
  // Lets this empty series keep its dates in the list of `other`, for a
  // reader that gives every series of a record the same date objects: the
  // list is then held once, not once per series. Each series still has its
  // own dates; one that is given a different date takes a copy of the list
  // first.
  void ShareDates(const Data& other);
  // Appends a value whose date is the one at the same place of the series
  // this one shares its dates with: a series made on another's times, which
  // then needs no date objects made. Past the shared dates,
  // fw::OutOfBoundsException.
  void AddAtSharedDate(std::string_view value);
  // AddAtSharedDate(text(value)) for a rule of DecimalText: the value is
  // kept as its number, the text written when it is read
  // (TextList::push_back_number), wherever that number writes the same
  // text back.
  void AddDecimalsAtSharedDate(double value, TextList::NumberText text);

 private:
  // Raises fw::OutOfBoundsException unless a shared date awaits the next sample.
  void CheckSharedDate() const;
  // Raises fw::OutOfBoundsException unless index names a sample.
  size_t Checked(int32_t index) const;
  // Before the date of the next sample goes in: when another series that
  // shares the dates went on with others, this one continues alone.
  void PartDatesAt(size_t count);
  // Inline: a reader adds millions of values.
  template <class AddValue>
  void AddWithReaderDate(double gmtSeconds, AddValue addValue) {
    const size_t count = Values.size();
    // A date that another series added at this place with these seconds, and
    // that nobody has asked for as an object since, is this record's date.
    if (Dates->size() > count && !Dates->IsSeconds(count, gmtSeconds)) PartDatesAt(count);
    addValue();
    if (Dates->size() == count) Dates->AddSeconds(gmtSeconds);
  }
  // The same for every sample from first to first + count - 1.
  size_t CheckedRange(int32_t first, int32_t count) const;

  // Only ever appended to; this series' dates are its first GetNumSamples().
  std::shared_ptr<SampleDates> Dates = std::make_shared<SampleDates>();
  fw::Ref<RecordVariable> rv;
  TextList Values;
};

}  // namespace marvist

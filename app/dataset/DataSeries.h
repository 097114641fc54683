#pragma once
// What a typed series needs of a fetched series of the data system: its
// samples (a value text and a Date each) and its variable's long name, so
// that a pHRecordAdapter can sit over either a logger-file column or a
// fetched series. DataSeriesOf wraps the data-system client's series class.
//
// Out-of-range indexes: GetValue gives "" (GetNumber NaN); GetDate,
// GetTotalSeconds, SetValue and SetNumber raise fw::OutOfBoundsException.

#include <cstdint>
#include <string>

#include "app/dataset/SampleNumber.h"
#include "app/dataset/TextList.h"
#include "framework/core/Date.h"
#include "framework/core/Text.h"

namespace marvist {

class DataSeries {
 public:
  virtual ~DataSeries() = default;

  virtual int32_t GetNumSamples() const = 0;
  virtual fw::Ref<fw::Date> GetDate(int32_t index) const = 0;
  virtual std::string GetValue(int32_t index) const = 0;
  virtual void SetValue(int32_t index, const std::string& value) = 0;
  // The LongName of the series' record variable.
  virtual std::string GetLongName() const = 0;

  // What readers that compute with a series use, so that a series that keeps
  // its values as numbers and its dates as seconds hands them out as they
  // are: the value's number (SampleNumber: NaN for a text that is none), the
  // TotalSeconds of the date, and
  // SetValue(index, text(number)), the text perhaps written only when read.
  virtual double GetNumber(int32_t index) const { return SampleNumber(GetValue(index)); }
  virtual double GetTotalSeconds(int32_t index) const { return GetDate(index)->TotalSeconds(); }
  virtual void SetNumber(int32_t index, double number, TextList::NumberText text) { SetValue(index, text(number)); }
  // The same for the count samples from index first on; a NaN number leaves
  // its sample as it is.
  virtual void GetNumbers(int32_t first, int32_t count, double* out) const {
    for (int32_t k = 0; k < count; ++k) out[k] = GetNumber(first + k);
  }
  virtual void GetTotalSeconds(int32_t first, int32_t count, double* out) const {
    for (int32_t k = 0; k < count; ++k) out[k] = GetTotalSeconds(first + k);
  }
  virtual void SetNumbers(int32_t first, int32_t count, const double* numbers, TextList::NumberText text) {
    for (int32_t k = 0; k < count; ++k) {
      if (numbers[k] == numbers[k]) SetNumber(first + k, numbers[k], text);
    }
  }
};

// A fetched series of any class with the operations of a DataSeries and
// GetRecordVariable()->GetLongName() (the data-system client's Data), seen
// as a DataSeries.
template <class D>
class DataSeriesOf final : public DataSeries {
 public:
  explicit DataSeriesOf(fw::Ref<D> data) : data_(std::move(data)) {}

  int32_t GetNumSamples() const override { return data_->GetNumSamples(); }
  fw::Ref<fw::Date> GetDate(int32_t index) const override { return data_->GetDate(index); }
  std::string GetValue(int32_t index) const override { return data_->GetValue(index); }
  void SetValue(int32_t index, const std::string& value) override { data_->SetValue(index, value); }
  std::string GetLongName() const override {
    const auto variable = data_->GetRecordVariable();
    return variable == nullptr ? std::string() : variable->GetLongName();
  }
  // The series' own number and seconds operations where it has them.
  double GetNumber(int32_t index) const override {
    if constexpr (requires { data_->GetNumber(index); }) return data_->GetNumber(index);
    return DataSeries::GetNumber(index);
  }
  double GetTotalSeconds(int32_t index) const override {
    if constexpr (requires { data_->GetTotalSeconds(index); }) return data_->GetTotalSeconds(index);
    return DataSeries::GetTotalSeconds(index);
  }
  void SetNumber(int32_t index, double number, TextList::NumberText text) override {
    if constexpr (requires { data_->SetNumber(index, number, text); }) return data_->SetNumber(index, number, text);
    DataSeries::SetNumber(index, number, text);
  }
  void GetNumbers(int32_t first, int32_t count, double* out) const override {
    if constexpr (requires { data_->GetNumbers(first, count, out); }) return data_->GetNumbers(first, count, out);
    DataSeries::GetNumbers(first, count, out);
  }
  void GetTotalSeconds(int32_t first, int32_t count, double* out) const override {
    if constexpr (requires { data_->GetTotalSeconds(first, count, out); }) {
      return data_->GetTotalSeconds(first, count, out);
    }
    DataSeries::GetTotalSeconds(first, count, out);
  }
  void SetNumbers(int32_t first, int32_t count, const double* numbers, TextList::NumberText text) override {
    if constexpr (requires { data_->SetNumbers(first, count, numbers, text); }) {
      return data_->SetNumbers(first, count, numbers, text);
    }
    DataSeries::SetNumbers(first, count, numbers, text);
  }

  // The series itself.
  const fw::Ref<D>& Series() const { return data_; }

 private:
  fw::Ref<D> data_;
};

}  // namespace marvist

#pragma once
// What a typed series needs of a fetched series of the data system: its
// samples (a value text and a Date each) and its variable's long name, so
// that a pHRecordAdapter can sit over either a logger-file column or a
// fetched series. DataSeriesOf wraps the data-system client's series class.
//
// Out-of-range indexes: GetValue gives ""; GetDate and SetValue raise
// fw::OutOfBoundsException.

#include <cstdint>
#include <string>

#include "framework/core/Date.h"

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
};

// A fetched series of any class with GetNumSamples, GetDate, GetValue,
// SetValue and GetRecordVariable()->GetLongName() (the data-system client's
// Data), seen as a DataSeries.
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

  // The series itself.
  const fw::Ref<D>& Series() const { return data_; }

 private:
  fw::Ref<D> data_;
};

}  // namespace marvist

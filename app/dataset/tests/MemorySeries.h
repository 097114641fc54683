/*
 * Keeps each sample's text and date at the same index of two arrays; Append alone lengthens them,
 * one entry each, so they stay equally long.
 */
#pragma once
// A fetched series held in memory, for tests of the typed series.

#include <vector>

#include "app/dataset/DataSeries.h"

class MemorySeries : public DataSeries {
 public:
  explicit MemorySeries(std::string longName) : longName_(std::move(longName)) {}

  void Append(std::string value, fw::Ref<fw::Date> date) {
    values_.Append(std::move(value));
    dates_.Append(std::move(date));
  }
  int32_t GetNumSamples() const override { return static_cast<int32_t>(values_.Count()); }
  fw::Ref<fw::Date> GetDate(int32_t index) const override { return dates_[index]; }
  // An index below 0 or from the count on gives an empty text: with two samples, index 2 reads as
  // "".
  std::string GetValue(int32_t index) const override {
    return index >= 0 && index < values_.Count() ? values_[index] : std::string();
  }
  void SetValue(int32_t index, const std::string& value) override { values_[index] = value; }
  std::string GetLongName() const override { return longName_; }

 private:
  std::string longName_;
  fw::Array<std::string> values_;
  fw::Array<fw::Ref<fw::Date>> dates_;
};

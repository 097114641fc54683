#pragma once
// What a typed series needs of a fetched series of the data system: its
// samples (a value text and a Date each) and its variable's long name. The
// data-system client's series class implements it, so a pHRecordAdapter can
// sit over either a logger-file column or a fetched series.
//
// Out-of-range indexes: GetValue gives ""; GetDate and SetValue raise
// fw::OutOfBoundsException.

#include <cstdint>
#include <string>

#include "framework/core/Date.h"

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

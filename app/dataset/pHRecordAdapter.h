#pragma once
// A typed series: a view over a logger-file column (f) or a fetched series of
// the data system (d), with the kind of data it holds. It keeps no samples of
// its own; where both backings could answer, the column answers first.

#include <cstdint>
#include <string>

#include "app/dataset/DataSeries.h"
#include "app/dataset/pHFileRecord.h"
#include "framework/core/Array.h"

class pHRecordAdapter {
 public:
  enum class Type : int32_t {
    Thermistor = 0,
    SensorVoltage = 1,
    PH = 2,
    LoggerColumn8 = 3,
    LoggerColumn9 = 4,
    LoggerColumn10 = 5,
    SensorTemperature = 6,
    CorrectedTemperature = 7,
    CtdTemperature = 8,
    CtdValue1 = 9,
    CtdValue3 = 10,
    CtdValue4 = 11,
    AdcpVelocityX = 12,
    AdcpVelocityY = 13,
    AdcpVelocityZ = 14,
  };

  pHRecordAdapter(fw::Ref<pHFileRecord> record, Type type) : f(std::move(record)), type(type) {}
  pHRecordAdapter(fw::Ref<DataSeries> data, Type type) : d(std::move(data)), type(type) {}

  // Column only: the column stores the value and a copy of the date.
  void Add(const std::string& value, const fw::Ref<fw::Date>& date);
  // The sample's date; with neither backing a new Date holding the current moment.
  fw::Ref<fw::Date> GetDate(int32_t index);
  // Chart times of the sample dates; with neither backing values stay as they are.
  void GetDoubleDate(fw::Array<double>& values);
  // The values through CDbl; with neither backing values stay as they are.
  void GetDoubleValue(fw::Array<double>& values);
  int32_t GetLength() const;
  std::string GetLongName() const;
  Type GetType() const { return type; }
  // The value text; "" outside the series, and "" whatever a backing raises.
  std::string GetValue(int32_t index) const;
  // Writes through to the column, then to the fetched series.
  void SetValue(int32_t index, const std::string& value);

  fw::Ref<DataSeries> d;
  fw::Ref<pHFileRecord> f;
  Type type = Type::Thermistor;
};

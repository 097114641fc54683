#pragma once
// A typed series: a view over a logger-file column (f) or a fetched series of
// the data system (d), with the kind of data it holds. It keeps no samples of
// its own; where both backings could answer, the column answers first.

#include <cstdint>
#include <string>
#include <type_traits>

#include "app/dataset/DataSeries.h"
#include "app/dataset/pHFileRecord.h"
#include "framework/core/Array.h"

namespace marvist {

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
  // Over the data-system client's series (see DataSeriesOf); nil gives a
  // series without backing.
  template <class D>
    requires(!std::is_base_of_v<DataSeries, D> && !std::is_same_v<D, pHFileRecord>)
  pHRecordAdapter(fw::Ref<D> data, Type type) : type(type) {
    if (data != nullptr) d = fw::New<DataSeriesOf<D>>(std::move(data));
  }

  // Column only: the column stores the value and a copy of the date.
  void Add(const std::string& value, const fw::Ref<fw::Date>& date);
  // The sample's date; with neither backing a new Date holding the current moment.
  fw::Ref<fw::Date> GetDate(int32_t index);
  // Chart times of the sample dates; with neither backing values stay as they are.
  void GetDoubleDate(fw::Array<double>& values);
  // The values' numbers, NaN for a text that is none (SampleNumber); with
  // neither backing values stay as they are.
  void GetDoubleValue(fw::Array<double>& values);
  int32_t GetLength() const;
  std::string GetLongName() const;
  Type GetType() const { return type; }
  // The value text; "" outside the series, and "" whatever a backing raises.
  std::string GetValue(int32_t index) const;
  // Writes through to the column, then to the fetched series.
  void SetValue(int32_t index, const std::string& value);

  // For readers that compute with the series (the pH recomputation): the
  // value's number as GetDoubleValue gives it (NaN where GetValue gives ""),
  // the TotalSeconds of GetDate(index), and SetValue(index, text(number))
  // with the text perhaps written only when it is read. Backings answer as
  // for the operations they stand for.
  double GetNumber(int32_t index) const;
  double GetTotalSeconds(int32_t index) const;
  void SetNumber(int32_t index, double number, TextList::NumberText text);
  // The same for the count samples from index first on; a NaN number leaves
  // its sample as it is.
  void GetNumbers(int32_t first, int32_t count, double* out) const;
  void GetTotalSeconds(int32_t first, int32_t count, double* out) const;
  void SetNumbers(int32_t first, int32_t count, const double* numbers, TextList::NumberText text);

  fw::Ref<DataSeries> d;
  fw::Ref<pHFileRecord> f;
  Type type = Type::Thermistor;
};

}  // namespace marvist

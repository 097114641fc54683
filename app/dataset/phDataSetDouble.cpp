#include "app/dataset/phDataSetDouble.h"

#include <algorithm>

#include "framework/core/Yield.h"

namespace marvist {

namespace {

constexpr int32_t kPHSeries = 6;
constexpr int32_t kCTDSeries = 2;

fw::Ref<phDataSetDouble::DoubleArray> Placeholder() {
  return fw::New<phDataSetDouble::DoubleArray>(std::initializer_list<double>{0.0, 0.0});
}

fw::Ref<phDataSetDouble::DoubleArray> OneZero() {
  return fw::New<phDataSetDouble::DoubleArray>(std::initializer_list<double>{0.0});
}

// Every series of the type fills the working array under its ordinal, which
// then goes to target under that key; a key the dataset holds no series for
// gets an empty array, so that nothing of an earlier dataset stays.
void RefillValues(const pHDataset& ds, pHRecordAdapter::Type type, const fw::Dictionary& work,
                  fw::Dictionary& target) {
  const int32_t count = std::max(ds.GetNumRecordAdaptersByType(type), work.Count());
  for (int32_t i = 0; i < count; ++i) {
    if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(i, type)) {
      fw::Ref<phDataSetDouble::DoubleArray> values = phDataSetDouble::ArrayAt(work, i);
      series->GetDoubleValue(*values);
      target.SetValue(i, values);
    } else {
      target.SetValue(i, fw::New<phDataSetDouble::DoubleArray>());
    }
    fw::YieldToNextThread();
  }
}

}  // namespace

phDataSetDouble::phDataSetDouble()
    : dataADCPVelocityX(Placeholder()),
      dataADCPVelocityY(Placeholder()),
      dataADCPVelocityZ(Placeholder()),
      datesADCP(Placeholder()),
      datespHandCTD(Placeholder()) {
  for (int32_t i = 0; i < kPHSeries; ++i) datapHcorrected.SetValue(i, Placeholder());
  for (int32_t i = 0; i < kCTDSeries; ++i) dataCTDTemp.SetValue(i, Placeholder());
}

fw::Ref<phDataSetDouble::DoubleArray> phDataSetDouble::ArrayAt(const fw::Dictionary& arrays, int32_t key) {
  return arrays.Value(key).ObjectValue<DoubleArray>();
}

void phDataSetDouble::initialize(const fw::Ref<pHDataset>& dataset) {
  using Type = pHRecordAdapter::Type;
  pHDataset& ds = *dataset;

  // 1. Working arrays, and the splines of the first six probes.
  fw::Dictionary pHWork;
  fw::Dictionary ctdWork;
  for (int32_t i = 0; i < kPHSeries; ++i) {
    pHWork.SetValue(i, OneZero());
    if (i < kCTDSeries) ctdWork.SetValue(i, OneZero());
    if (fw::Ref<pHProbe> probe = ds.GetProbe(i)) probe->Spline1DBuildLinear();
    fw::YieldToNextThread();
  }

  // 2. The time axis of the pH and CTD plots.
  fw::Ref<DoubleArray> dates = fw::New<DoubleArray>();
  if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(0, Type::PH)) series->GetDoubleDate(*dates);
  datespHandCTD = dates;

  // 3. CTD temperatures; 4. pH of each series.
  RefillValues(ds, Type::CtdTemperature, ctdWork, dataCTDTemp);
  RefillValues(ds, Type::PH, pHWork, datapHcorrected);

  // 5. ADCP dates and velocities.
  fw::Ref<DoubleArray> adcpDates = fw::New<DoubleArray>();
  fw::Ref<DoubleArray> x = fw::New<DoubleArray>();
  fw::Ref<DoubleArray> y = fw::New<DoubleArray>();
  fw::Ref<DoubleArray> z = fw::New<DoubleArray>();
  if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(0, Type::AdcpVelocityX)) {
    series->GetDoubleDate(*adcpDates);
    series->GetDoubleValue(*x);
  }
  if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(0, Type::AdcpVelocityY)) series->GetDoubleValue(*y);
  if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(0, Type::AdcpVelocityZ)) series->GetDoubleValue(*z);
  datesADCP = adcpDates;
  dataADCPVelocityX = x;
  dataADCPVelocityY = y;
  dataADCPVelocityZ = z;
}

}  // namespace marvist

#include "app/dataset/phDataSetDouble.h"

#include "framework/core/Yield.h"

namespace {

constexpr int32_t kPHSeries = 6;
constexpr int32_t kCTDSeries = 2;

fw::Ref<phDataSetDouble::DoubleArray> Placeholder() {
  return fw::New<phDataSetDouble::DoubleArray>(std::initializer_list<double>{0.0, 0.0});
}

fw::Ref<phDataSetDouble::DoubleArray> OneZero() {
  return fw::New<phDataSetDouble::DoubleArray>(std::initializer_list<double>{0.0});
}

// For i from 0 up to and including last: the values of the i-th series of
// the type fill the working array under key i, which then goes to target.
void RefillValues(const pHDataset& ds, pHRecordAdapter::Type type, int32_t last, const fw::Dictionary& work,
                  fw::Dictionary& target) {
  for (int32_t i = 0; i <= last; ++i) {
    if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(i, type)) {
      fw::Ref<phDataSetDouble::DoubleArray> values = phDataSetDouble::ArrayAt(work, i);
      series->GetDoubleValue(*values);
      target.SetValue(i, values);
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
  if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(0, Type::PH)) {
    fw::Ref<DoubleArray> dates = fw::New<DoubleArray>();
    series->GetDoubleDate(*dates);
    datespHandCTD = dates;
  }

  // 3. CTD temperatures; the last pass finds no series.
  RefillValues(ds, Type::CtdTemperature, ds.GetNumRecordAdaptersByType(Type::CtdTemperature), ctdWork, dataCTDTemp);
  // 4. pH of each probe.
  RefillValues(ds, Type::PH, ds.GetNumProbes(), pHWork, datapHcorrected);

  // 5. ADCP dates and velocities.
  fw::Ref<DoubleArray> adcpDates = fw::New<DoubleArray>();
  fw::Ref<DoubleArray> x = fw::New<DoubleArray>();
  fw::Ref<DoubleArray> y = fw::New<DoubleArray>();
  fw::Ref<DoubleArray> z = fw::New<DoubleArray>();
  if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(0, Type::AdcpVelocityX)) {
    series->GetDoubleDate(*adcpDates);
    datesADCP = adcpDates;
    series->GetDoubleValue(*x);
    dataADCPVelocityX = x;
  }
  if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(0, Type::AdcpVelocityY)) {
    series->GetDoubleValue(*y);
    dataADCPVelocityY = y;
  }
  if (fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapterByType(0, Type::AdcpVelocityZ)) {
    series->GetDoubleValue(*z);
    dataADCPVelocityZ = z;
  }
}

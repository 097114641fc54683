#pragma once
// Small datasets for the shell's tests: probes with calibrations and typed
// series over logger columns, at times given in framework seconds.

#include <string>
#include <utility>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "app/dataset/pHFileRecord.h"
#include "framework/core/Date.h"

namespace marvist::shelltest {

using Type = pHRecordAdapter::Type;

// 2010-11-01 00:00:00 GMT in framework seconds.
inline constexpr double kNov1 = 3371414400.0;

inline fw::Ref<fw::Date> At(double seconds) {
  auto date = fw::New<fw::Date>();
  date->SetGMTOffset(0);
  date->SetTotalSeconds(seconds);
  return date;
}

// Appends a series of the type with the values at the times.
inline fw::Ref<pHRecordAdapter> AddSeries(pHDataset& ds, Type type, const std::vector<double>& times,
                                          const std::vector<std::string>& values,
                                          const std::string& name = "series") {
  auto column = fw::New<pHFileRecord>(name);
  for (size_t i = 0; i < values.size(); ++i) column->Add(values[i], At(times[i % times.size()]));
  auto adapter = fw::New<pHRecordAdapter>(column, type);
  ds.AddRecordAdapter(adapter);
  return adapter;
}

struct Calibration {
  double time, slope, offset, correction;
};

inline fw::Ref<pHProbe> AddProbe(pHDataset& ds, const std::string& name, const std::vector<Calibration>& cals) {
  auto probe = fw::New<pHProbe>(name);
  for (const Calibration& c : cals) probe->AddCalibration(c.slope, c.offset, c.correction, At(c.time));
  ds.AddProbe(probe);
  return probe;
}

inline std::vector<std::string> Values(const fw::Ref<pHRecordAdapter>& series) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < series->GetLength(); ++i) out.push_back(series->GetValue(i));
  return out;
}

}  // namespace marvist::shelltest

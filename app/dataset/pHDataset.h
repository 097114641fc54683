#pragma once
// The workbench's in-memory dataset: the probes of one import with their
// calibrations, and its typed series. Both lists only grow. The n-th series
// of a kind is counted from 0 among the series of that kind in the order
// added; the i-th SensorVoltage, PH, SensorTemperature and
// CorrectedTemperature series belong to probe i.

#include <cstdint>
#include <string>
#include <vector>

#include "app/dataset/pHProbe.h"
#include "app/dataset/pHRecordAdapter.h"

class pHDataset {
 public:
  pHDataset() { Constructor(); }

  // Empties both lists, clears Version and the three flags; StartDate stays.
  void Constructor();

  void AddProbe(fw::Ref<pHProbe> probe) { pHProbes_.push_back(std::move(probe)); }
  void AddRecordAdapter(fw::Ref<pHRecordAdapter> adapter) { RecordAdapters_.push_back(std::move(adapter)); }
  int32_t GetNumProbes() const { return static_cast<int32_t>(pHProbes_.size()); }
  int32_t GetNumRecordAdapters() const { return static_cast<int32_t>(RecordAdapters_.size()); }
  int32_t GetNumRecordAdaptersByType(pHRecordAdapter::Type type) const;
  // Nil outside 0 .. count - 1.
  fw::Ref<pHProbe> GetProbe(int32_t index) const;
  fw::Ref<pHRecordAdapter> GetRecordAdapter(int32_t index) const;
  // The n-th series of the kind; nil when there is none.
  fw::Ref<pHRecordAdapter> GetRecordAdapterByType(int32_t n, pHRecordAdapter::Type type) const;
  // The long names of all series, separated by commas.
  std::string GetRecordVariablesDesc() const;

  bool DatasetInitialized = false;
  bool DateInitialized = false;
  bool HeaderInitialized = false;
  fw::Ref<fw::Date> StartDate;
  std::string Version;

 private:
  std::vector<fw::Ref<pHProbe>> pHProbes_;
  std::vector<fw::Ref<pHRecordAdapter>> RecordAdapters_;
};

/*
 * Looks up a dataset's probes and series by position or by kind, and empties it for reuse. The
 * searches by kind ask each adapter for its type on every call, as no index is kept.
 */
#include "app/dataset/pHDataset.h"

#include "framework/core/Text.h"
#include "framework/core/Yield.h"

void pHDataset::Constructor() {
  pHProbes_.clear();
  RecordAdapters_.clear();
  Version.clear();
  DatasetInitialized = false;
  // The next import then sets StartDate to its own moment.
  DateInitialized = false;
  HeaderInitialized = false;
}

fw::Ref<pHProbe> pHDataset::GetProbe(int32_t index) const {
  if (index < 0 || index >= GetNumProbes()) return nullptr;
  return pHProbes_[static_cast<size_t>(index)];
}

fw::Ref<pHRecordAdapter> pHDataset::GetRecordAdapter(int32_t index) const {
  if (index < 0 || index >= GetNumRecordAdapters()) return nullptr;
  return RecordAdapters_[static_cast<size_t>(index)];
}

fw::Ref<pHRecordAdapter> pHDataset::GetRecordAdapterByType(int32_t n, pHRecordAdapter::Type type) const {
  const int32_t count = GetNumRecordAdapters();
  // A negative n passes here but equals no match count, so it too ends in nil.
  if (n >= count) return nullptr;
  int32_t matches = 0;
  for (int32_t j = 0; j < count; ++j) {
    const fw::Ref<pHRecordAdapter>& adapter = RecordAdapters_[static_cast<size_t>(j)];
    if (adapter->GetType() == type) {
      // Tested before counting: for kinds A, B, B, asking n = 1 of B passes index 1 and returns
      // index 2.
      if (matches == n) return adapter;
      ++matches;
    }
    fw::YieldToNextThread();
  }
  return nullptr;
}

int32_t pHDataset::GetNumRecordAdaptersByType(pHRecordAdapter::Type type) const {
  int32_t matches = 0;
  for (const fw::Ref<pHRecordAdapter>& adapter : RecordAdapters_) {
    if (adapter->GetType() == type) ++matches;
    fw::YieldToNextThread();
  }
  return matches;
}

std::string pHDataset::GetRecordVariablesDesc() const {
  std::string desc;
  for (const fw::Ref<pHRecordAdapter>& adapter : RecordAdapters_) {
    desc += adapter->GetLongName() + ",";
    fw::YieldToNextThread();
  }
  desc = fw::Trim(desc);
  // Only the last name's comma goes: "a,b," gives "a,b". Without series the text is empty, where
  // back() is undefined.
  if (!desc.empty() && desc.back() == ',') desc.pop_back();
  return desc;
}

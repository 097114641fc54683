#include "app/dataset/pHRecordAdapter.h"

#include "app/dataset/ChartTime.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

void pHRecordAdapter::Add(const std::string& value, const fw::Ref<fw::Date>& date) {
  if (f != nullptr) f->Add(value, date);
}

fw::Ref<fw::Date> pHRecordAdapter::GetDate(int32_t index) {
  if (f != nullptr) return f->GetDate(index);
  if (d != nullptr) return d->GetDate(index);
  return fw::New<fw::Date>();
}

void pHRecordAdapter::GetDoubleDate(fw::Array<double>& values) {
  if (f != nullptr) f->GetDoubleDate(values);
  if (d != nullptr) {
    const int32_t m = d->GetNumSamples();
    values.Resize(m > 0 ? m : 0);
    for (int32_t i = 0; i < m; ++i) {
      const fw::Ref<fw::Date> date = d->GetDate(i);
      values[i] = VxBaseChartQb::chartTime(date->Year(), date->Month(), date->Day(), date->Hour(),
                                           date->Minute(), date->Second());
      fw::YieldToNextThread();
    }
  }
}

void pHRecordAdapter::GetDoubleValue(fw::Array<double>& values) {
  if (f != nullptr) f->GetDoubleValue(values);
  if (d != nullptr) {
    const int32_t m = d->GetNumSamples();
    values.Resize(m > 0 ? m : 0);
    for (int32_t i = 0; i < m; ++i) {
      values[i] = fw::CDbl(d->GetValue(i));
      fw::YieldToNextThread();
    }
  }
}

int32_t pHRecordAdapter::GetLength() const {
  if (f != nullptr) return f->GetLength();
  if (d != nullptr) return d->GetNumSamples();
  return 0;
}

std::string pHRecordAdapter::GetLongName() const {
  if (f != nullptr) return f->LongName;
  if (d != nullptr) return d->GetLongName();
  return std::string();
}

std::string pHRecordAdapter::GetValue(int32_t index) const {
  try {
    if (f != nullptr) return f->GetValue(index);
    if (d != nullptr) return d->GetValue(index);
  } catch (...) {
    // Readers (the data lists) ask past the end of shorter series.
  }
  return std::string();
}

void pHRecordAdapter::SetValue(int32_t index, const std::string& value) {
  if (f != nullptr) f->SetValue(index, value);
  if (d != nullptr) d->SetValue(index, value);
}

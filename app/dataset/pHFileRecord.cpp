#include "app/dataset/pHFileRecord.h"

#include <cmath>

#include "app/dataset/ChartTime.h"
#include "framework/core/Numeric.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

pHFileRecord::pHFileRecord(const std::string& name) : LongName(fw::Trim(name)) {}

void pHFileRecord::Add(const std::string& value, const fw::Ref<fw::Date>& date) {
  // The date's TotalSeconds counts on its own calendar fields, which is what
  // the copy keeps with offset 0.
  const int64_t seconds = fw::ToInt64(std::floor(date->TotalSeconds()));
  values_.push_back(value);
  seconds_.push_back(seconds);
}

fw::Ref<fw::Date> pHFileRecord::GetDate(int32_t index) {
  if (!Holds(index)) return fw::New<fw::Date>();
  const size_t i = static_cast<size_t>(index);
  if (handedOut_.size() < seconds_.size()) handedOut_.resize(seconds_.size());
  if (handedOut_[i] == nullptr) {
    fw::Ref<fw::Date> date = fw::New<fw::Date>(1904, 1, 1);
    date->SetTotalSeconds(static_cast<double>(seconds_[i]));
    handedOut_[i] = date;
  }
  return handedOut_[i];
}

void pHFileRecord::GetDoubleDate(fw::Array<double>& values) {
  const size_t n = seconds_.size();
  values.Resize(static_cast<int64_t>(n));
  std::vector<double>& out = values.Items();
  for (size_t i = 0; i < n; ++i) {
    if (i < handedOut_.size() && handedOut_[i] != nullptr) {
      const fw::Date& d = *handedOut_[i];
      out[i] = VxBaseChartQb::chartTime(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second());
    } else if (seconds_[i] >= -static_cast<int64_t>(VxBaseChartQb::kChartTime1904)) {
      // A GMT date from year 1 on: chart time is the same count from 0001-01-01.
      out[i] = static_cast<double>(seconds_[i]) + VxBaseChartQb::kChartTime1904;
    } else {
      fw::Date d(1904, 1, 1);
      d.SetTotalSeconds(static_cast<double>(seconds_[i]));
      out[i] = VxBaseChartQb::chartTime(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second());
    }
    fw::YieldToNextThread();
  }
}

void pHFileRecord::GetDoubleValue(fw::Array<double>& values) {
  const size_t n = values_.size();
  values.Resize(static_cast<int64_t>(n));
  std::vector<double>& out = values.Items();
  for (size_t i = 0; i < n; ++i) {
    out[i] = fw::CDbl(values_[i]);
    fw::YieldToNextThread();
  }
}

std::string pHFileRecord::GetValue(int32_t index) const {
  return Holds(index) ? std::string(values_[static_cast<size_t>(index)]) : std::string();
}

void pHFileRecord::SetValue(int32_t index, const std::string& value) {
  if (Holds(index)) values_.Replace(static_cast<size_t>(index), value);
}

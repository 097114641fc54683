#include "app/dataset/pHRecordAdapter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/dataset/ChartTime.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

void pHRecordAdapter::Add(const std::string& value, const fw::Ref<fw::Date>& date) {
  if (f != nullptr) f->Add(value, date);
}

fw::Ref<fw::Date> pHRecordAdapter::GetDate(int32_t index) {
  if (f != nullptr) return f->GetDate(index);
  if (d != nullptr) return d->GetDate(index);
  return fw::New<fw::Date>();
}

namespace {

// Resizes values to the fetched series' length and sets element i to
// convert(i), yielding once per sample.
template <class Convert>
void FillFromSeries(const DataSeries& series, fw::Array<double>& values, Convert convert) {
  const int32_t m = series.GetNumSamples();
  values.Resize(m > 0 ? m : 0);
  for (int32_t i = 0; i < m; ++i) {
    values[i] = convert(i);
    fw::YieldToNextThread();
  }
}

// The chart time of a date from its TotalSeconds, for a date from year 1 to
// year 9999 (its calendar fields are those of its whole seconds), without the
// date object, which a series of a reader makes only when it is asked for.
// NaN for any other: its object answers.
double ChartTimeOfSeconds(double seconds) {
  constexpr double kYear10000 = 315537897600.0 - VxBaseChartQb::kChartTime1904;
  if (!(seconds >= -VxBaseChartQb::kChartTime1904 && seconds < kYear10000)) return __builtin_nan("");
  return std::floor(seconds) + VxBaseChartQb::kChartTime1904;
}

}  // namespace

void pHRecordAdapter::GetDoubleDate(fw::Array<double>& values) {
  if (f != nullptr) f->GetDoubleDate(values);
  if (d != nullptr) {
    const DataSeries& series = *d;
    const auto chartTimeOfObject = [&series](int32_t i) {
      const fw::Ref<fw::Date> date = series.GetDate(i);
      return VxBaseChartQb::chartTime(date->Year(), date->Month(), date->Day(), date->Hour(), date->Minute(),
                                      date->Second());
    };
    const int32_t m = series.GetNumSamples();
    values.Resize(m > 0 ? m : 0);
    try {
      series.GetTotalSeconds(0, m, values.Items().data());
    } catch (const fw::RuntimeException&) {
      // A nil date among them: each date's own object raises in its turn.
      FillFromSeries(series, values, chartTimeOfObject);
      return;
    }
    for (int32_t i = 0; i < m; ++i) {
      double& value = values[i];
      value = ChartTimeOfSeconds(value);
      if (value != value) value = chartTimeOfObject(i);
      fw::YieldToNextThread();
    }
  }
}

void pHRecordAdapter::GetDoubleValue(fw::Array<double>& values) {
  if (f != nullptr) f->GetDoubleValue(values);
  if (d != nullptr) {
    const DataSeries& series = *d;
    FillFromSeries(series, values, [&series](int32_t i) { return series.GetNumber(i); });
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

double pHRecordAdapter::GetNumber(int32_t index) const {
  try {
    if (f != nullptr) return f->GetNumber(index);
    if (d != nullptr) return d->GetNumber(index);
  } catch (...) {
    // As GetValue: whatever a backing raises reads as "", which is no number.
  }
  return std::numeric_limits<double>::quiet_NaN();
}

double pHRecordAdapter::GetTotalSeconds(int32_t index) const {
  if (f != nullptr) return f->GetTotalSeconds(index);
  if (d != nullptr) return d->GetTotalSeconds(index);
  return fw::Date().TotalSeconds();
}

void pHRecordAdapter::SetNumber(int32_t index, double number, TextList::NumberText text) {
  if (f != nullptr) f->SetNumber(index, number, text);
  if (d != nullptr) d->SetNumber(index, number, text);
}

void pHRecordAdapter::GetNumbers(int32_t first, int32_t count, double* out) const {
  try {
    if (f != nullptr) return f->GetNumbers(first, count, out);
    if (d != nullptr) return d->GetNumbers(first, count, out);
  } catch (...) {
    // A backing that raised: each sample on its own, as GetNumber reads it.
    for (int32_t k = 0; k < count; ++k) out[k] = GetNumber(first + k);
    return;
  }
  std::fill(out, out + std::max(count, 0), std::numeric_limits<double>::quiet_NaN());
}

void pHRecordAdapter::GetTotalSeconds(int32_t first, int32_t count, double* out) const {
  if (f != nullptr) return f->GetTotalSeconds(first, count, out);
  if (d != nullptr) return d->GetTotalSeconds(first, count, out);
  for (int32_t k = 0; k < count; ++k) out[k] = GetTotalSeconds(first + k);
}

void pHRecordAdapter::SetNumbers(int32_t first, int32_t count, const double* numbers, TextList::NumberText text) {
  if (f != nullptr) f->SetNumbers(first, count, numbers, text);
  if (d != nullptr) d->SetNumbers(first, count, numbers, text);
}

}  // namespace marvist

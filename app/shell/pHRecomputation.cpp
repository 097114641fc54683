#include "app/shell/pHRecomputation.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <charconv>

#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist::shell {

namespace {

using Type = pHRecordAdapter::Type;

int32_t Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Writes pH at index j of the series unless it is no number (a divisor of 0).
void Store(pHRecordAdapter& series, int32_t j, double pH) {
  if (std::isfinite(pH)) series.SetValue(j, pHText(pH));
}

// Adds one unit of the last digit to a text of decimal digits and a point.
void IncrementLastDigit(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The magnitude with the given number of decimals, rounded to nearest (an
// exact tie to even).
std::string Fixed(double magnitude, int decimals) {
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals).ptr;
  return std::string(buffer, end);
}

}  // namespace

double pHFromVoltage(double millivolts, double celsius, double slope, double offset, double correction, double K,
                     double KELVIN, double tempOffset) {
  const double divisor = K * ((celsius + KELVIN) + tempOffset);
  return (millivolts / 1000 - offset) / (divisor * slope) + 7 + correction;
}

std::string pHText(double pH) {
  const double magnitude = std::fabs(pH);
  std::string text = Fixed(magnitude, 4);
  // A value exactly halfway between two four-decimal numbers is an odd
  // multiple of 1/32 (exact in binary): it rounds away from zero, not to even.
  const double thirtySeconds = magnitude * 32;
  if (thirtySeconds == std::floor(thirtySeconds) && std::fmod(thirtySeconds, 2.0) == 1.0) {
    text = Fixed(magnitude, 5);
    text.pop_back();
    IncrementLastDigit(text);
  }
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (pH < 0 && text != "0") text.insert(text.begin(), '-');
  return text;
}

int32_t binarySearch(const fw::Array<double>& values, double x) {
  int32_t hi = static_cast<int32_t>(values.Ubound());
  if (hi < 0) return -1;
  int32_t lo = 0;
  const int32_t d = Sign(values[hi] - values[0]);
  while (lo <= hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const int32_t g = d * Sign(values[mid] - x);
    if (g == 0) return mid;
    if (g == -1) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
    fw::YieldToNextThread();
  }
  return hi;
}

void recomputePHUsingCTDTemp(pHDataset& ds, double K, double KELVIN) {
  for (int32_t i = 0; i < ds.GetNumProbes(); ++i) {
    const fw::Ref<pHProbe> probe = ds.GetProbe(i);
    if (probe == nullptr) continue;
    probe->Spline1DBuildLinear();
    const fw::Ref<pHRecordAdapter> pH = ds.GetRecordAdapterByType(i, Type::PH);
    const fw::Ref<pHRecordAdapter> voltage = ds.GetRecordAdapterByType(i, Type::SensorVoltage);
    const fw::Ref<pHRecordAdapter> temperature = ds.GetRecordAdapterByType(i, Type::SensorTemperature);
    // Without a calibration there is no slope or offset to use.
    if (pH == nullptr || voltage == nullptr || temperature == nullptr || probe->Calibrations.Count() == 0) continue;
    const fw::Array<double>& times = *probe->X;
    // The calibrations in the order of their times, looked up once.
    std::vector<fw::Ref<pHCalibration>> calibrations;
    for (int32_t k = 0; k < probe->Calibrations.Count(); ++k) calibrations.push_back(probe->GetCalibration(k));
    const int32_t n = std::min({voltage->GetLength(), temperature->GetLength(), pH->GetLength()});
    for (int32_t j = 0; j < n; ++j) {
      const double v = fw::CDbl(voltage->GetValue(j));
      const double t = fw::CDbl(temperature->GetValue(j));
      const double seconds = voltage->GetDate(j)->TotalSeconds();
      const int32_t p = std::max(0, binarySearch(times, seconds));
      const pHCalibration& calibration = *calibrations[static_cast<size_t>(p)];
      const double correction = std::max(0.0, probe->Spline1DCalc(seconds));
      Store(*pH, j, pHFromVoltage(v, t, calibration.Slope, calibration.Offset, correction, K, KELVIN));
      fw::YieldToNextThread();
    }
    fw::YieldToNextThread();
  }
}

void recomputePHUsingTherms(pHDataset& ds, const std::array<ThermistorInput, 2>& inputs, double K, double KELVIN) {
  for (int32_t probe = 0; probe < 2; ++probe) {
    const ThermistorInput& in = inputs[probe];
    if (const fw::Ref<pHProbe> p = ds.GetProbe(probe)) p->Update(0, in.slope, in.offset, in.correction);
  }
  std::array<fw::Ref<pHRecordAdapter>, 2> pH, voltage;
  for (int32_t probe = 0; probe < 2; ++probe) {
    pH[probe] = ds.GetRecordAdapterByType(probe, Type::PH);
    voltage[probe] = ds.GetRecordAdapterByType(probe, Type::SensorVoltage);
  }
  std::array<fw::Ref<pHRecordAdapter>, 3> thermistors;
  for (int32_t n = 0; n < 3; ++n) thermistors[n] = ds.GetRecordAdapterByType(n, Type::Thermistor);
  if (thermistors[0] == nullptr) return;

  double t = 0;
  const int32_t samples = thermistors[0]->GetLength();
  for (int32_t i = 0; i < samples; ++i) {
    for (int32_t probe = 0; probe < 2; ++probe) {
      const ThermistorInput& in = inputs[probe];
      if (in.choice >= 0 && in.choice <= 2) {
        const fw::Ref<pHRecordAdapter>& chosen = thermistors[in.choice];
        if (chosen == nullptr || i >= chosen->GetLength()) continue;
        t = fw::CDbl(chosen->GetValue(i));
      }
      if (pH[probe] == nullptr || voltage[probe] == nullptr) continue;
      if (i >= pH[probe]->GetLength() || i >= voltage[probe]->GetLength()) continue;
      const double v = fw::CDbl(voltage[probe]->GetValue(i));
      Store(*pH[probe], i, pHFromVoltage(v, t, in.slope, in.offset, in.correction, K, KELVIN, in.tempOffset));
    }
    fw::YieldToNextThread();
  }
}

}  // namespace marvist::shell

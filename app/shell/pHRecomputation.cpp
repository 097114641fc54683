#include "app/shell/pHRecomputation.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
  if (std::isfinite(pH)) series.SetNumber(j, pHTextValue(pH), pHText);
}

// The number a pH is stored as, or NaN for one that is not stored.
double Rounded(double pH) { return std::isfinite(pH) ? pHTextValue(pH) : std::numeric_limits<double>::quiet_NaN(); }

// The calibration index and the correction of a sample time, as
// binarySearch over the probe's X and pHProbe::Spline1DCalc give them. With
// calibration times strictly ascending, both stay the same (the correction
// as one straight line) between two calibration times, so they are looked
// up when a sample leaves the stretch of the one before, not searched for
// each sample; the correction is then evaluated with the interpolant's own
// coefficients, in its own order of operations. Other probes (times out of
// order, a spline that is not the linear one of its X) take the searches.
class CalibrationLookup {
 public:
  explicit CalibrationLookup(pHProbe& probe) : probe_(probe), x_(probe.X->Items()), y_(probe.Y->Items()) {
    const Spline1DInterpolant* c = probe.C.get();
    direct_ = probe.S != nullptr && c != nullptr && x_.size() >= 2 && y_.size() == x_.size() && !c->Periodic &&
              c->N == static_cast<int64_t>(x_.size()) && c->X.Items() == x_ &&
              c->C.Count() == 4 * (c->N - 1);
    for (size_t i = 0; direct_ && i + 1 < x_.size(); ++i) direct_ = x_[i] < x_[i + 1];
    if (direct_) c_ = &c->C.Items();
  }

  // The index of the calibration at or before t (0 before the first).
  int32_t Calibration(double t) {
    if (!direct_ || t != t) return std::max(0, binarySearch(*probe_.X, t));
    // The last time not after t, as the search over distinct ascending times finds it.
    if (!(t >= calibrationFrom_ && t < calibrationTo_)) {
      const auto after = std::upper_bound(x_.begin(), x_.end(), t);
      calibration_ = std::max<int32_t>(0, static_cast<int32_t>(after - x_.begin()) - 1);
      calibrationFrom_ = after == x_.begin() ? -kInfinity : *(after - 1);
      calibrationTo_ = after == x_.end() ? kInfinity : *after;
    }
    return calibration_;
  }

  double Correction(double t) {
    if (!direct_) return probe_.Spline1DCalc(t);
    if (t < x_.front()) return y_.front();
    if (t > x_.back()) return y_.back();
    // The interval whose left knot is below t (knot 0 for t on it).
    if (!(t > intervalFrom_ && t <= intervalTo_)) {
      const auto atOrAfter = std::lower_bound(x_.begin() + 1, x_.end() - 1, t);
      interval_ = static_cast<size_t>(atOrAfter - x_.begin()) - 1;
      intervalFrom_ = interval_ == 0 ? -kInfinity : x_[interval_];
      intervalTo_ = x_[interval_ + 1];
    }
    const std::vector<double>& c = *c_;
    const double d = t - x_[interval_];
    const size_t m = 4 * interval_;
    return c[m] + d * (c[m + 1] + d * (c[m + 2] + d * c[m + 3]));
  }

 private:
  static constexpr double kInfinity = std::numeric_limits<double>::infinity();

  pHProbe& probe_;
  const std::vector<double>& x_;
  const std::vector<double>& y_;
  const std::vector<double>* c_ = nullptr;
  bool direct_ = false;
  int32_t calibration_ = 0;
  double calibrationFrom_ = kInfinity, calibrationTo_ = -kInfinity;  // an empty stretch
  size_t interval_ = 0;
  double intervalFrom_ = kInfinity, intervalTo_ = -kInfinity;
};

// The inputs and results of a stretch of samples, and the samples among
// them whose inputs are no number.
struct Stretch {
  static constexpr int32_t kSamples = 1024;
  double v[kSamples], t[kSamples], seconds[kSamples], pH[kSamples];
  int32_t noNumber[kSamples];
  int32_t noNumbers = 0;
};

// Counts a sample whose voltage or temperature is no number; false for one
// whose inputs are both numbers.
bool NoNumber(double v, double t, Uncomputed& uncomputed) {
  if (std::isnan(v)) {
    ++uncomputed.voltage;
    return true;
  }
  if (std::isnan(t)) {
    ++uncomputed.temperature;
    return true;
  }
  return false;
}

// "1 sample" or "2 samples".
std::string Samples(int64_t count) { return fw::Str(count) + (count == 1 ? " sample" : " samples"); }

// Magnitudes below this have |pH| * 10^4 within 2^52, where the product's
// rounding error is exact (fma) and decides halfway cases alone.
constexpr double kExactMagnitude = 4.0e11;

// |pH| * 10^4 rounded half away from zero, taken from the exact product:
// floor(p) + 1 when the exact fraction p - floor(p) + e is above one half,
// and at exactly one half (e = 0) too. Fractions are multiples of ulp(p) and
// |e| <= ulp(p) / 2, so only d = 0.5 needs e to decide.
int64_t TenThousandths(double magnitude) {
  const double p = magnitude * 10000;
  const int64_t q = static_cast<int64_t>(p);  // floor: p is not negative
  const double d = p - static_cast<double>(q);
  // Added, not branched on: which side of one half d falls is anyone's guess.
  int64_t k = q + static_cast<int64_t>(d > 0.5);
  if (d == 0.5) k += std::fma(magnitude, 10000, -p) >= 0;
  return k;
}

// The text of k ten-thousandths: whole part, and the decimals without
// trailing zeros.
std::string TenThousandthsText(int64_t k, bool negative) {
  char buffer[40];
  char* end = std::to_chars(buffer, buffer + 24, k / 10000).ptr;
  int64_t decimals = k % 10000;
  if (decimals != 0) {
    int places = 4;
    while (decimals % 10 == 0) decimals /= 10, --places;
    *end++ = '.';
    for (int i = places - 1; i >= 0; --i) {
      end[i] = static_cast<char>('0' + decimals % 10);
      decimals /= 10;
    }
    end += places;
  }
  std::string text;
  text.reserve(static_cast<size_t>(end - buffer) + 1);
  if (negative && k != 0) text += '-';
  text.append(buffer, end);
  return text;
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
  // The usual pH: whole ten-thousandths, written directly.
  if (magnitude < kExactMagnitude) return TenThousandthsText(TenThousandths(magnitude), pH < 0);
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

double pHTextValue(double pH) {
  const double magnitude = std::fabs(pH);
  if (!(magnitude < kExactMagnitude)) return fw::CDbl(pHText(pH));
  // k / 10^4 in one correctly rounded division is what reading the decimal
  // text gives; "0" reads as +0.
  const int64_t k = TenThousandths(magnitude);
  if (k == 0) return 0;
  return std::copysign(static_cast<double>(k) / 10000, pH);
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

std::string UncomputedMessage(const Uncomputed& uncomputed) {
  if (uncomputed.Count() == 0) return std::string();
  std::string why;
  if (uncomputed.voltage > 0) why = Samples(uncomputed.voltage) + " with a voltage that is not a number";
  if (uncomputed.temperature > 0) {
    why += (why.empty() ? "" : ", ") + Samples(uncomputed.temperature) + " with a temperature that is not a number";
  }
  const char* const their = uncomputed.Count() == 1 ? " its" : " their";
  return "Compute: " + Samples(uncomputed.Count()) + " not computed," + their + " pH left empty: " + why;
}

Uncomputed recomputePHUsingCTDTemp(pHDataset& ds, double K, double KELVIN) {
  Uncomputed uncomputed;
  for (int32_t i = 0; i < ds.GetNumProbes(); ++i) {
    const fw::Ref<pHProbe> probe = ds.GetProbe(i);
    if (probe == nullptr) continue;
    probe->Spline1DBuildLinear();
    const fw::Ref<pHRecordAdapter> pH = ds.GetRecordAdapterByType(i, Type::PH);
    const fw::Ref<pHRecordAdapter> voltage = ds.GetRecordAdapterByType(i, Type::SensorVoltage);
    const fw::Ref<pHRecordAdapter> temperature = ds.GetRecordAdapterByType(i, Type::SensorTemperature);
    // Without a calibration there is no slope or offset to use.
    if (pH == nullptr || voltage == nullptr || temperature == nullptr || probe->Calibrations.Count() == 0) continue;
    // The calibrations in the order of their times, looked up once.
    std::vector<fw::Ref<pHCalibration>> calibrations;
    for (int32_t k = 0; k < probe->Calibrations.Count(); ++k) calibrations.push_back(probe->GetCalibration(k));
    const int32_t n = std::min({voltage->GetLength(), temperature->GetLength(), pH->GetLength()});
    // A stretch of samples at a time: their inputs read in one go (numbers
    // the series keep, not texts), their pH written in one go.
    Stretch s;
    CalibrationLookup lookup(*probe);
    for (int32_t from = 0; from < n; from += Stretch::kSamples) {
      const int32_t count = std::min(Stretch::kSamples, n - from);
      voltage->GetNumbers(from, count, s.v);
      temperature->GetNumbers(from, count, s.t);
      voltage->GetTotalSeconds(from, count, s.seconds);
      s.noNumbers = 0;
      for (int32_t k = 0; k < count; ++k) {
        if (NoNumber(s.v[k], s.t[k], uncomputed)) {
          s.pH[k] = std::numeric_limits<double>::quiet_NaN();
          s.noNumber[s.noNumbers++] = k;
        } else {
          const pHCalibration& calibration = *calibrations[static_cast<size_t>(lookup.Calibration(s.seconds[k]))];
          const double correction = std::max(0.0, lookup.Correction(s.seconds[k]));
          s.pH[k] =
              Rounded(pHFromVoltage(s.v[k], s.t[k], calibration.Slope, calibration.Offset, correction, K, KELVIN));
        }
        fw::YieldToNextThread();
      }
      pH->SetNumbers(from, count, s.pH, pHText);
      for (int32_t k = 0; k < s.noNumbers; ++k) pH->SetValue(from + s.noNumber[k], std::string());
    }
    fw::YieldToNextThread();
  }
  return uncomputed;
}

Uncomputed recomputePHUsingTherms(pHDataset& ds, const std::array<ThermistorInput, 2>& inputs, double K,
                                  double KELVIN) {
  Uncomputed uncomputed;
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
  if (thermistors[0] == nullptr) return uncomputed;

  double t = 0;
  const int32_t samples = thermistors[0]->GetLength();
  for (int32_t i = 0; i < samples; ++i) {
    for (int32_t probe = 0; probe < 2; ++probe) {
      const ThermistorInput& in = inputs[probe];
      if (in.choice >= 0 && in.choice <= 2) {
        const fw::Ref<pHRecordAdapter>& chosen = thermistors[in.choice];
        if (chosen == nullptr || i >= chosen->GetLength()) continue;
        t = chosen->GetNumber(i);
      }
      if (pH[probe] == nullptr || voltage[probe] == nullptr) continue;
      if (i >= pH[probe]->GetLength() || i >= voltage[probe]->GetLength()) continue;
      const double v = voltage[probe]->GetNumber(i);
      if (NoNumber(v, t, uncomputed)) {
        pH[probe]->SetValue(i, std::string());
        continue;
      }
      Store(*pH[probe], i, pHFromVoltage(v, t, in.slope, in.offset, in.correction, K, KELVIN, in.tempOffset));
    }
    fw::YieldToNextThread();
  }
  return uncomputed;
}

}  // namespace marvist::shell

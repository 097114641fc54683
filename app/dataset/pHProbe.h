#pragma once
// A pH probe of a dataset: its name and serial number, its calibrations keyed
// by calibration time (framework seconds, ascending), and the linear spline
// of the calibration correction over time. Adding a calibration leaves the
// spline as it was until the next Spline1DBuildLinear.

#include <cstdint>
#include <optional>
#include <string>

#include "app/dataset/Spline1D.h"
#include "app/dataset/pHCalibration.h"
#include "framework/core/Array.h"
#include "framework/core/Dictionary.h"

class pHProbe {
 public:
  explicit pHProbe(std::string name) : Name(std::move(name)) {}

  // Stores a new calibration under date's TotalSeconds, replacing one of the
  // same time. A nil date raises fw::NilObjectException, nothing stored.
  void AddCalibration(double slope, double offset, double correction, const fw::Ref<fw::Date>& date);
  // The calibration under the index-th key (ascending time);
  // fw::KeyNotFoundException outside.
  fw::Ref<pHCalibration> GetCalibration(int32_t index) const;
  // Rebuilds X, Y, S and C from all calibrations; X takes each calibration's
  // CalibrationDate as it is now, in key order.
  void Spline1DBuildLinear();
  // The correction at time t (framework seconds): 0 before any build and for
  // a probe without calibrations (the default correction), the first or last
  // calibration's correction outside the calibration times, the linear
  // interpolation between them inside.
  double Spline1DCalc(double t);
  // Rewrites the index-th calibration's coefficients and rebuilds; an index
  // without calibration changes nothing.
  void Update(int32_t index, double slope, double offset, double correction);

  fw::Ref<Spline1DInterpolant> C;
  fw::Dictionary Calibrations;
  std::optional<double> lastSelectedCalibrationKey;
  std::string Name;
  fw::Ref<Spline1D> S;
  std::string SerialNumber;
  fw::Ref<fw::Array<double>> X = fw::New<fw::Array<double>>();
  fw::Ref<fw::Array<double>> Y = fw::New<fw::Array<double>>();
};

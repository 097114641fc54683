/*
 * Keeps calibrations in a dictionary sorted by time and turns them into a correction for a
 * requested moment. Spline1DBuildLinear copies corrections and times into Y and X and fits the
 * spline; Spline1DCalc reads only those copies, so edits to a calibration count only after a
 * rebuild.
 */
#include "app/dataset/pHProbe.h"

#include "framework/core/Yield.h"

void pHProbe::AddCalibration(double slope, double offset, double correction, const fw::Ref<fw::Date>& date) {
  const double key = date->TotalSeconds();
  fw::Ref<pHCalibration> calibration = fw::New<pHCalibration>();
  calibration->Slope = slope;
  calibration->Offset = offset;
  calibration->Correction = correction;
  calibration->CalibrationDate = date;
  Calibrations.SetValue(key, calibration);
}

fw::Ref<pHCalibration> pHProbe::GetCalibration(int32_t index) const {
  return Calibrations.Value(Calibrations.Key(index)).ObjectValue<pHCalibration>();
}

void pHProbe::Spline1DBuildLinear() {
  const int32_t n = Calibrations.Count();
  X->Resize(n);
  Y->Resize(n);
  for (int32_t i = 0; i < n; ++i) {
    const fw::Ref<pHCalibration> calibration = GetCalibration(i);
    (*Y)[i] = calibration->Correction;
    (*X)[i] = calibration->CalibrationDate->TotalSeconds();
    fw::YieldToNextThread();
  }
  C = fw::New<Spline1DInterpolant>();
  S = fw::New<Spline1D>();
  S->Spline1DBuildLinear(*X, *Y, n, C);
  if (n > 0) lastSelectedCalibrationKey = Calibrations.Key(0).DoubleValue();
}

double pHProbe::Spline1DCalc(double t) {
  if (S == nullptr) return 0;
  const int64_t n = X->Count();
  // Without calibrations the probe keeps the default correction.
  if (n == 0 || C->N == 0) return pHCalibration().Correction;
  // Outside the calibrated span the end corrections hold: with 0.1 at time 100 and 0.3 at 200, t =
  // 50 gives 0.1, t = 250 gives 0.3, and t = 150 reaches the spline for 0.2.
  if (t < (*X)[0]) return (*Y)[0];
  if (t > (*X)[n - 1]) return (*Y)[n - 1];
  return S->Spline1DCalc(C, t);
}

void pHProbe::Update(int32_t index, double slope, double offset, double correction) {
  try {
    // Looked up before any write, so a bad index leaves calibration and spline untouched.
    const fw::Variant key = Calibrations.Key(index);
    const fw::Ref<pHCalibration> calibration = Calibrations.Value(key).ObjectValue<pHCalibration>();
    calibration->Slope = slope;
    calibration->Offset = offset;
    calibration->Correction = correction;
    Calibrations.SetValue(key, calibration);
    Spline1DBuildLinear();
  } catch (const fw::KeyNotFoundException&) {
    // No calibration at that index: nothing to edit.
  }
}

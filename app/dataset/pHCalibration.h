#pragma once
// The coefficients of the pH formula that one calibration fixed at its date.

#include <string>

#include "framework/core/Date.h"

struct pHCalibration {
  std::string Calibration;             // free text kept with the calibration
  fw::Ref<fw::Date> CalibrationDate;   // the caller's own Date, not a copy
  double Correction = 0;               // pH units added to the computed pH
  double Offset = 0;                   // electrode offset in volts
  double Slope = 1.0;                  // factor on the electrode's ideal slope
};

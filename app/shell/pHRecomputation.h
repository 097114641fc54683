#pragma once
// The recomputation of the computed-pH series of a dataset from the sensor
// voltages, a water temperature and the probes' calibrations:
//
//   pH = (V / 1000 - Offset) / (K * (T + KELVIN) * Slope) + 7 + Correction
//
// with V in millivolts and T in degrees Celsius, evaluated in that order (the
// divisor first, then times Slope). Each pH is written back as text with at
// most four decimals.
//
// Two modes. CTD-temperature mode (data-system datasets): every probe, its
// own sensor temperature, the slope and offset of the latest calibration at
// or before the sample and the correction of the probe's spline (never below
// 0). Thermistor mode (logger files): probes 1 and 2, a chosen thermistor and
// a temperature offset per probe, and the calibration values typed into the
// main window, which are first stored into each probe's first calibration.
//
// A sample the formula cannot be evaluated for (a missing or short series, a
// probe without calibrations, a divisor of 0, a result that is no number)
// keeps its pH text; nothing is raised. A sample whose voltage or
// temperature is no number (SampleNumber: a text such as "-50,1" or "#N/A")
// gets no pH: its pH text is emptied, never made from 0 V or from the digits
// before a comma, and the recomputation counts it.

#include <array>
#include <cstdint>
#include <string>

#include "app/dataset/pHDataset.h"
#include "framework/core/Array.h"

namespace marvist::shell {

// Volts per kelvin and pH unit, and 0 degrees Celsius in kelvin.
inline constexpr double kNernstFactor = 0.000198416;
inline constexpr double kKelvin = 273.15;

// The formula; tempOffset is added to T + KELVIN (thermistor mode).
double pHFromVoltage(double millivolts, double celsius, double slope, double offset, double correction, double K,
                     double KELVIN, double tempOffset = 0);

// The text form of a pH: at most four decimals, rounded half away from zero,
// no trailing zeros, a zero before the point ("7", "0.5", "-5.1136").
std::string pHText(double pH);
// What fw::CDbl reads from pHText(pH): the series keep it as the pH's number
// and write pHText of it (the same text) only when the text is read.
double pHTextValue(double pH);

// The position of x in a list sorted in either direction: for an ascending
// list the last index whose value is not greater than x, for a descending one
// the last whose value is not smaller, -1 when x lies before the first
// value; an exact match gives its own index. -1 for an empty list.
int32_t binarySearch(const fw::Array<double>& values, double x);

// The samples a recomputation left without a pH, by why.
struct Uncomputed {
  int64_t voltage = 0;      // the voltage is no number
  int64_t temperature = 0;  // the voltage is, the temperature is not
  int64_t Count() const { return voltage + temperature; }
};

// The log's line on them; empty when every sample was computed.
std::string UncomputedMessage(const Uncomputed& uncomputed);

Uncomputed recomputePHUsingCTDTemp(pHDataset& ds, double K, double KELVIN);

// What the main window's fields hold for one probe in thermistor mode.
struct ThermistorInput {
  int32_t choice = 0;  // 0, 1, 2: thermistor 1 to 3; any other: no choice
  double tempOffset = 0;
  double slope = 1.0;
  double offset = 0;
  double correction = 0;
};

// Probes 1 and 2. A probe whose choice names no thermistor takes the
// temperature last read for the other probe in the same sample (0 before
// any).
Uncomputed recomputePHUsingTherms(pHDataset& ds, const std::array<ThermistorInput, 2>& inputs, double K,
                                  double KELVIN);

}  // namespace marvist::shell

#pragma once
// The demo fixtures with fetched values that are no numbers and negative
// ones: what polar water, a sensor below 0 mV and a data system that writes
// ".", "NaN", "#N/A" or nothing for a missing value send.

#include "app/datasystem/tests/OrvexImportRun.h"

namespace importtest {

// A description's own expression: four comma cells, each possibly empty.
inline constexpr const char* kFourCells = "^([^,]*),([^,]*),([^,]*),([^,]*)$";

inline void WriteValuesThatAreNoNumbers(const Fixtures& fixtures) {
  // The first CTD, the time grid: a temperature below 0 degrees.
  fixtures.SetRecord(1642, "00:00:30", "  3.88645,  -1.4162,  18.203,  33.4168");
  // Sensor 1724 under the default expression: a lone point for a pH, a
  // negative voltage, and two records it cannot take.
  fixtures.SetRecord(1724, "00:00:20", "407.051,.,285.581,12.436");
  fixtures.SetRecord(1724, "00:00:40", "-407.130,8.0237,285.568,12.433");
  fixtures.SetRecord(1724, "00:01:00", "407.111,NaN,285.549,12.416");
  fixtures.SetRecord(1724, "00:01:10", ",8.0241,285.575,12.438");
  // A minus sign before each of the other three values.
  fixtures.SetRecord(1724, "00:02:00", "407.171,-8.0243,-285.564,-12.447");
  // Sensor 1735 under its own expression: every pH of the first grid time
  // and every voltage of the second is no number, one temperature is empty.
  fixtures.SetRecordExpression(1735, kFourCells);
  fixtures.SetRecord(1735, "00:00:00", "415.744,#N/A,285.591,12.467");
  fixtures.SetRecord(1735, "00:00:10", "415.849,NaN,285.584,12.461");
  fixtures.SetRecord(1735, "00:00:20", "415.854,,285.604,12.467");
  fixtures.SetRecord(1735, "00:00:30", ",8.0047,285.593,12.470");
  fixtures.SetRecord(1735, "00:00:40", "NaN,8.0071,285.625,12.487");
  fixtures.SetRecord(1735, "00:00:50", "#N/A,8.0077,285.611,12.483");
  fixtures.SetRecord(1735, "00:01:00", "415.830,8.0061,,12.504");
}

}  // namespace importtest

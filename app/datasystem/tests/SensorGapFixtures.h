#pragma once
// The demo fixtures with gaps in the pH-sensor records: sensor 1724 silent
// from 00:10:00 to 00:12:00, sensor 1735 starting 20 minutes after the CTD's
// first record, and beside each gap a grid time whose samples hold no number
// in some series. The CTD's grid is every 30 s from 00:00:00 (index 20 is
// 00:10:00); a sensor record every 10 s, so a grid time T takes the records
// of T, T + 10 s and T + 20 s.

#include "app/datasystem/tests/OrvexImportRun.h"

namespace importtest {

inline void WriteSensorGaps(const Fixtures& fixtures) {
  // Sensor 1724: no pH at 00:09:30 (index 19), nothing at 00:10:00 to 00:11:30
  // (20 to 23), no voltage at 00:12:00 (24).
  fixtures.SetRecord(1724, "00:09:30", "407.940,.,285.621,12.487");
  fixtures.SetRecord(1724, "00:09:40", "407.817,.,285.626,12.495");
  fixtures.SetRecord(1724, "00:09:50", "407.848,.,285.626,12.493");
  fixtures.RemoveRecords(1724, "00:10:00", "00:12:00");
  fixtures.SetRecord(1724, "00:12:00", ".,8.0384,285.581,12.467");
  fixtures.SetRecord(1724, "00:12:10", ".,8.0409,285.590,12.459");
  fixtures.SetRecord(1724, "00:12:20", ".,8.0413,285.586,12.450");
  // Sensor 1735: nothing before 00:20:00 (indices 0 to 39), no pH and no
  // temperature at 00:20:30 (41).
  fixtures.RemoveRecords(1735, "00:00:00", "00:20:00");
  fixtures.SetRecord(1735, "00:20:30", "416.781,.,.,12.479");
  fixtures.SetRecord(1735, "00:20:40", "416.723,.,.,12.467");
  fixtures.SetRecord(1735, "00:20:50", "416.673,.,.,12.488");
}

}  // namespace importtest

#pragma once
// Reads a pH logger file into a pHDataset. Constructing a reader with a file
// and a dataset runs the whole import; ParseLine classifies one line.
//
// The logger file is comma-separated text: data lines stamped with a time of
// day, a header line naming the columns, a start-date line, a version line,
// and calibration lines of the two probes (per-probe "Probe 1 Slope:" lines
// and version-1 lines without a probe number). The import makes one typed
// series per header column 1 to 10 and adds the probes "pH1" and "pH2" at the
// end of the file. A cell that a spreadsheet quoted keeps its commas (see
// QuotedCells), and from the header line on its line breaks too: the lines
// it runs on over are one line of the file (see QuotedRecords), named by
// its first in messages. A data line stores its values in column order,
// whether or not it (or the header) ends with the logger's closing comma: a
// line as wide as the header is whole, its empty cells empty values.
// Repeated header lines and damaged lines (data lines that do not fit the
// header or leave a series without its value, a last line cut before its
// line end, lines below the header that begin as a time of day but whose
// time cannot be read, short version-1 calibration lines) are reported and
// skipped; a quoted cell that no later line closes, and a record joined over
// lines that does not fit the header, are reported and their lines read each
// on its own, a stray quote quoting nothing (see QuotedRecords); so every
// sound line of a damaged file still comes in, with a value for every
// series; a temperature, voltage or pH value that is not a number is
// reported and kept as written. The first message of each kind is shown, all of them go
// to the application's log (see ImportMessages). A file without a header
// line holds no logger data, and one from which no data line came in holds
// none either, which the user is told.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/dataset/pHDataset.h"
#include "framework/core/Array.h"
#include "framework/core/FolderItem.h"

namespace marvist {

class ImportMessages;

class pHFileReader {
 public:
  enum class LineKind : int32_t {
    Other = 0,
    Empty = 1,
    Header = 2,
    StartDate = 3,
    Data = 4,
    VersionInfo = 6,
    Probe1Slope = 10,
    Probe2Slope = 11,
    Probe1Offset = 20,
    Probe2Offset = 21,
    Probe1SerialNumber = 30,
    Probe2SerialNumber = 31,
    Probe1CalibrationDate = 40,
    Probe2CalibrationDate = 41,
    Vsn1ProbeSlope = 50,
    Vsn1ProbeOffset = 51,
    Vsn1ProbeSerialNumber = 52,
    Vsn1ProbeCalibrationDate = 53,
  };

  // A reader that imports nothing (for classifying lines).
  pHFileReader() = default;
  // Reads the whole file into ds.
  pHFileReader(const fw::Ref<fw::FolderItem>& file, const fw::Ref<pHDataset>& ds);

  // The reader's EOF flag, which nothing sets.
  bool IsEOF() const { return EOF_; }

  // The kind code of the line (a LineKind value). fields belongs to the
  // caller, holds at least one element, and carries over from line to line:
  // a recognised line rewrites it in its own shape, other lines leave it.
  // The kinds are told by the line without its quotes; a data or header
  // line's fields are its cells, quoted ones kept whole.
  int32_t ParseLine(const std::string& line, int64_t lineNumber, fw::Array<std::string>& fields);

 private:
  struct Import;

  // Whether the line, its quotes aside, begins with a clock time hh:mm:ss or
  // h:mm:ss, as a data line does.
  static bool StartsWithClockTime(std::string_view line);
  // The hour's digits of the clock time the line begins with; 0 without one.
  static size_t HourDigits(std::string_view line);
  // The seconds since midnight of the clock time the cell begins with (an
  // hour up to 29); -1 when the cell holds no clock time that can be read.
  static int64_t ClockSeconds(std::string_view cell);
  // The same for a cell whose HourDigits are known.
  static int64_t ClockSeconds(std::string_view cell, size_t hourDigits);
  // The hour of the day of a clock time's hour followed by `rest`, the cell's
  // text after the seconds, which may end with a 12-hour clock's AM or PM;
  // -1 when `rest` holds anything else or the hour does not fit the marker.
  static int64_t TwelveHourClock(int64_t hour, std::string_view rest);

  std::string Data;  // the line being classified, as read
  bool EOF_ = false;
  // Fields of the reader that no import reads or writes.
  [[maybe_unused]] int32_t Length = 0;
  [[maybe_unused]] int32_t Offset = 0;
  ImportMessages* messages_ = nullptr;  // while an import runs
};

}  // namespace marvist

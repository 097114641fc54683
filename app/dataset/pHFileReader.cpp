#include "app/dataset/pHFileReader.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <memory>
#include <string_view>
#include <vector>

#include "app/dataset/ImportMessages.h"
#include "app/dataset/QuotedCells.h"
#include "framework/core/MsgBox.h"
#include "framework/core/Numeric.h"
#include "framework/core/Text.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/Yield.h"

namespace marvist {

namespace {

using Type = pHRecordAdapter::Type;

// Series kind of header field k (1 to 10); field 0 is the time column.
constexpr Type kColumnTypes[] = {Type::Thermistor,    Type::Thermistor,    Type::Thermistor,
                                 Type::SensorVoltage, Type::SensorVoltage, Type::PH,
                                 Type::PH,            Type::LoggerColumn8, Type::LoggerColumn9,
                                 Type::LoggerColumn10};
constexpr int64_t kLastSeriesColumn = 10;

int32_t IntVal(const std::string& text) { return fw::ToInt32(fw::Val(text)); }

constexpr int64_t kDay = 86400;

// The running date of the data lines is kept as whole GMT seconds: every
// date the import makes (the moment of the import, a start date, midnight of
// a day, a clock time) is whole, and the columns keep whole seconds. Setting
// a date's fields one after another would recompute its calendar for every
// line of a file of millions.
int64_t WholeSeconds(const fw::Date& date) { return static_cast<int64_t>(std::floor(date.TotalSeconds())); }

// Midnight at the start of the day of the moment.
int64_t MidnightOf(int64_t seconds) { return seconds - ((seconds % kDay) + kDay) % kDay; }

// The line cut at its commas into cells, the last one after the last comma;
// false, with the cells unfinished, when the line holds a double quote or a
// NUL character (the general way reports it). One pass over the line,
// sixteen bytes at a time where the processor compares them together: a
// file of millions of lines spent an eighth of its import looking for the
// quote and then for each comma apart, and more looking for a NUL.
bool CutAtCommas(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  size_t start = 0, at = 0;
#ifdef __SSE2__
  const __m128i comma = _mm_set1_epi8(','), quote = _mm_set1_epi8('"'), nul = _mm_setzero_si128();
  for (; at + 16 <= line.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
    if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, nul))) != 0) return false;
    for (auto commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma))); commas != 0;
         commas &= commas - 1) {
      const size_t end = at + static_cast<size_t>(__builtin_ctz(commas));
      cells.push_back(line.substr(start, end - start));
      start = end + 1;
    }
  }
#endif
  for (; at < line.size(); ++at) {
    if (line[at] == '"' || line[at] == '\0') return false;
    if (line[at] != ',') continue;
    cells.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  cells.push_back(line.substr(start));
  return true;
}

// Whether the line's first cell holds a digit, a colon and a digit: a time of
// day, written in some way the data lines' test does not take.
bool FirstCellHoldsATime(std::string_view line) {
  std::string first;
  QuotedCells(line).Next(first);
  auto digit = [&first](size_t i) { return first[i] >= '0' && first[i] <= '9'; };
  for (size_t i = 1; i + 1 < first.size(); ++i) {
    if (first[i] == ':' && digit(i - 1) && digit(i + 1)) return true;
  }
  return false;
}

}  // namespace

// The working state of one import and what each line kind does. A damaged
// line is reported and skipped whole, so that no later line is lost and the
// series keep their values side by side.
struct pHFileReader::Import {
  pHFileReader& reader;
  pHDataset& ds;
  ImportMessages& messages;
  fw::Ref<fw::TextInputStream> stream;
  fw::Array<std::string> fields{"", ""};
  int64_t lineNumber = 0;  // 64 bits: a file of more than 2^31 lines does not wrap
  int64_t headerColumns = 0;  // named columns of the first header line, the time's included
  int64_t linesTaken = 0;  // data lines whose values were stored
  bool lineEnded = true;  // the line came with its line end
  bool sawHeader = false;
  // The date of the data lines and that of the line before, whole seconds.
  int64_t running = WholeSeconds(fw::Date());
  int64_t previous = running;
  // The line's cells without copies; the column of each series, or nil.
  std::vector<std::string_view> cells{};
  std::vector<fw::Ref<pHFileRecord>> columns{};
  fw::Ref<pHProbe> pH1 = fw::New<pHProbe>("pH1");
  fw::Ref<pHProbe> pH2 = fw::New<pHProbe>("pH2");

  // False when the import stops (a repeated header of other columns).
  bool Dispatch(LineKind kind);
  bool Header();
  // A line that begins with a clock time and holds no quote and no NUL,
  // taken without the line tests and the field array: a logger file is
  // millions of them. False for any other line.
  bool PlainDataLine();
  // Stores the values of a data line that holds no NUL (a line holding one
  // is reported before it gets here).
  void DataLine();
  void StartDateLine();
  void Vsn1CalibrationDate();
  void ProbeCalibrationDate(pHProbe& probe);
  // The cells of a whole data line, the time's included.
  size_t LineCells() const;
  // False (and reported) when the data line's values cannot be taken whole.
  bool DataLineIsWhole(int64_t values, bool closingComma);
  void Stop(const std::string& message);
  // Reports the line as skipped.
  void Skip(const std::string& kind, const std::string& message);
  // Reports the line as skipped for want of a time that dates it.
  void SkipUnreadTime();
};

pHFileReader::pHFileReader(const fw::Ref<fw::FolderItem>& file, const fw::Ref<pHDataset>& ds) {
  ImportMessages messages(file->Name());
  Import work{*this, *ds, messages, nullptr};
  work.stream = file->OpenAsTextFile();
  if (work.stream == nullptr) {
    fw::MsgBox("The file could not be opened.");
    return;
  }
  const fw::Ref<fw::Date> importMoment = fw::New<fw::Date>();
  if (!ds->DateInitialized) {
    ds->StartDate = importMoment;
    work.running = MidnightOf(WholeSeconds(*ds->StartDate));
    work.previous = work.running;
  }
  // The calibration lines edit each probe's one calibration, so the probes
  // get it also in a dataset whose date an earlier import set; without it
  // the first calibration line of a second file would find none.
  work.pH1->AddCalibration(0, 0, 0, importMoment);
  work.pH2->AddCalibration(0, 0, 0, importMoment);
  // The line tests report through the import while it runs.
  struct Reporting {
    pHFileReader& reader;
    ~Reporting() { reader.messages_ = nullptr; }
  } reporting{*this};
  messages_ = &messages;
  while (!work.stream->IsEOF()) {
    ++work.lineNumber;
    work.stream->ReadLine(Data);
    work.lineEnded = work.stream->LineEnded();
    if (work.PlainDataLine()) {
      fw::YieldToNextThread();
      continue;
    }
    const int32_t code = ParseLine(Data, work.lineNumber, work.fields);
    if (!work.Dispatch(static_cast<LineKind>(code))) {
      messages.Finish();
      return;
    }
    fw::YieldToNextThread();
  }
  if (!work.sawHeader) {
    messages.Report("no logger data", "The file \"" + file->Name() + "\" holds no logger data.");
  } else if (work.linesTaken == 0) {
    messages.Report("no data line", "The file \"" + file->Name() + "\" holds no data line that could be read.");
  }
  messages.Finish();
  ds->AddProbe(work.pH1);
  ds->AddProbe(work.pH2);
  work.stream->Close();
}

bool pHFileReader::Import::Dispatch(LineKind kind) {
  switch (kind) {
    case LineKind::Other:
      // A time of day that no data line takes would lose the line's values
      // without a word; any other line no kind takes is no one's concern.
      if (sawHeader && FirstCellHoldsATime(reader.Data)) SkipUnreadTime();
      break;
    case LineKind::Empty: break;
    case LineKind::Header: return Header();
    case LineKind::StartDate: StartDateLine(); break;
    case LineKind::Data:
      if (reader.Data.find('\0') != std::string::npos) {
        Skip("data line holding a NUL character", "pHReader: data line holding a NUL character at line:");
        break;
      }
      cells.assign(fields.Items().begin(), fields.Items().end());
      DataLine();
      break;
    case LineKind::VersionInfo: ds.Version = fields[0] + "." + fields[1]; break;
    case LineKind::Probe1Slope: pH1->GetCalibration(0)->Slope = fw::CDbl(fields[0]); break;
    case LineKind::Probe2Slope: pH2->GetCalibration(0)->Slope = fw::CDbl(fields[0]); break;
    case LineKind::Probe1Offset: pH1->GetCalibration(0)->Offset = fw::CDbl(fields[0]); break;
    case LineKind::Probe2Offset: pH2->GetCalibration(0)->Offset = fw::CDbl(fields[0]); break;
    case LineKind::Probe1SerialNumber: pH1->SerialNumber = fields[0]; break;
    case LineKind::Probe2SerialNumber: pH2->SerialNumber = fields[0]; break;
    case LineKind::Probe1CalibrationDate: ProbeCalibrationDate(*pH1); break;
    case LineKind::Probe2CalibrationDate: ProbeCalibrationDate(*pH2); break;
    case LineKind::Vsn1ProbeSlope:
    case LineKind::Vsn1ProbeOffset:
    case LineKind::Vsn1ProbeSerialNumber:
      if (fields.Count() < 4) {
        Skip("calibration line without both probes", "pHReader: calibration line without the values of both probes at line:");
        break;
      }
      if (kind == LineKind::Vsn1ProbeSlope) {
        pH1->GetCalibration(0)->Slope = fw::CDbl(fields[1]);
        pH2->GetCalibration(0)->Slope = fw::CDbl(fields[3]);
      } else if (kind == LineKind::Vsn1ProbeOffset) {
        pH1->GetCalibration(0)->Offset = fw::CDbl(fields[1]);
        pH2->GetCalibration(0)->Offset = fw::CDbl(fields[3]);
      } else {
        pH1->SerialNumber = fields[1];
        pH2->SerialNumber = fields[3];
      }
      break;
    case LineKind::Vsn1ProbeCalibrationDate: Vsn1CalibrationDate(); break;
  }
  return true;
}

bool pHFileReader::Import::Header() {
  // A header that ends with a comma, as the logger's data lines do, names no
  // column after it.
  int64_t n = fields.Ubound();
  if (n >= 1 && fields[n].empty()) --n;
  sawHeader = true;
  if (!ds.HeaderInitialized) {
    headerColumns = n + 1;
    // The columns keep the data lines' times once between them.
    const auto times = std::make_shared<SecondsList>();
    for (int64_t k = 0; k <= n; ++k) {
      if (k >= 1 && k <= kLastSeriesColumn) {
        fw::Ref<pHFileRecord> column = fw::New<pHFileRecord>(fields[k], times);
        ds.AddRecordAdapter(fw::New<pHRecordAdapter>(column, kColumnTypes[k - 1]));
      }
      fw::YieldToNextThread();
    }
    ds.HeaderInitialized = true;
    return true;
  }
  if (n != ds.GetNumRecordAdapters()) {
    Stop("pHReader: multiple headers of different lengths encountered at line:");
    return false;
  }
  for (int64_t k = 1; k <= n; ++k) {
    const std::string name = ds.GetRecordAdapter(static_cast<int32_t>(k - 1))->GetLongName();
    if (fw::StrComp(fw::Trim(fields[k]), name, 1) != 0) {
      Stop("pHReader: multiple headers of different texts encountered at line:");
      return false;
    }
    fw::YieldToNextThread();
  }
  Skip("duplicate header", "pHReader:duplicate header encountered at line:");
  return true;
}

void pHFileReader::Import::Stop(const std::string& message) {
  messages.Report("different header", message + fw::Str(lineNumber) + fw::EndOfLine() + "Abort");
  stream->Close();
}

void pHFileReader::Import::Skip(const std::string& kind, const std::string& message) {
  messages.Report(kind, message + fw::Str(lineNumber) + fw::EndOfLine() + "Ignore");
}

void pHFileReader::Import::SkipUnreadTime() {
  Skip("data line with a time that cannot be read", "pHReader: data line with a time that cannot be read at line:");
}

// A line that came with its line end is whole, with or without the closing
// comma the logger writes (a spreadsheet saves the lines without it). Only
// the file's last line, without its line end and without that comma, may be
// cut inside its last value (a file read while the logger writes it): it is
// damaged. A line of a time alone stores nothing and passes. A line that
// stores values must fit the header: a value for every series, and no more
// values than the header has columns.
bool pHFileReader::Import::DataLineIsWhole(int64_t values, bool closingComma) {
  if (!lineEnded && !closingComma) {
    Skip("incomplete data line", "pHReader: incomplete data line at line:");
    return false;
  }
  if (values == 0) return true;
  if (!ds.HeaderInitialized) {
    Skip("data line before the header", "pHReader: data line before the header line at line:");
    return false;
  }
  const int64_t series = ds.GetNumRecordAdapters();
  const auto columns = static_cast<int64_t>(LineCells()) - 1;
  if (values > columns) {
    Skip("data line with more values than the header",
         "pHReader: data line with more values than the header has columns at line:");
    return false;
  }
  if (values < series) {
    Skip("incomplete data line", "pHReader: incomplete data line at line:");
    return false;
  }
  return true;
}

bool pHFileReader::Import::PlainDataLine() {
  const std::string& line = reader.Data;
  // The comma cells, as ParseLine stores them (yielding once per cell).
  if (!StartsWithClockTime(line) || !CutAtCommas(line, cells)) return false;
  for (size_t k = 0; k < cells.size(); ++k) fw::YieldToNextThread();
  DataLine();
  return true;
}

// A dataset whose series came from elsewhere: its series stand for the
// columns. Before any header a line has the time alone.
size_t pHFileReader::Import::LineCells() const {
  if (headerColumns > 0) return static_cast<size_t>(headerColumns);
  return static_cast<size_t>(ds.GetNumRecordAdapters()) + 1;
}

void pHFileReader::Import::DataLine() {
  // The values are the cells after the time, less the empty ones past the
  // header's columns: the closing comma the logger ends every line with, or
  // the empty cells a spreadsheet writes where its rows reach further right
  // than the header. A spreadsheet saves the line without the closing comma,
  // so a line's last columns left empty end it with empty cells that are
  // values. A time with a lone comma, the logger's line without values, is
  // no line a value short.
  const size_t whole = LineCells();
  size_t filled = cells.size();
  while (filled > whole && cells[filled - 1].empty()) --filled;
  const bool loneComma = cells.size() == 2 && cells[1].empty() && whole > 2;
  const bool closingComma = filled < cells.size() || loneComma;
  const auto values = static_cast<int64_t>(loneComma ? 1 : filled) - 1;
  if (!DataLineIsWhole(values, closingComma)) return;
  // An hour up to 29 carries into the next day. A time cell holding more
  // than the time and a 12-hour clock's marker would date the line by a
  // guess: it is skipped, as a damaged line is.
  const int64_t clock = ClockSeconds(cells[0]);
  if (clock < 0) {
    SkipUnreadTime();
    return;
  }
  if (values > 0) ++linesTaken;
  running = MidnightOf(running) + clock;
  // A clock time earlier than the line before means the next day.
  if (running < previous) running += kDay;
  previous = running;
  // Columns past the tenth have no series.
  const int64_t last = std::min<int64_t>(values, ds.GetNumRecordAdapters());
  if (static_cast<int64_t>(columns.size()) != ds.GetNumRecordAdapters()) {
    // The series' columns, found once: a series without one takes no value.
    columns.clear();
    for (int32_t k = 0; k < ds.GetNumRecordAdapters(); ++k) columns.push_back(ds.GetRecordAdapter(k)->f);
  }
  for (int64_t k = 1; k <= last; ++k) {
    if (pHFileRecord* column = columns[static_cast<size_t>(k - 1)].get()) column->Add(cells[static_cast<size_t>(k)], running);
    fw::YieldToNextThread();
  }
}

void pHFileReader::Import::StartDateLine() {
  ds.StartDate = fw::New<fw::Date>(IntVal(fields[0]), IntVal(fields[1]), IntVal(fields[2]));
  running = MidnightOf(WholeSeconds(*ds.StartDate));
  previous = running;
  ds.DateInitialized = true;
}

void pHFileReader::Import::Vsn1CalibrationDate() {
  const fw::Array<std::string> parts = fw::Split(fields[0], "/");
  if (parts.Count() < 3) {
    Skip("calibration date not month/day/year", "pHReader: calibration date not in month/day/year form at line:");
    return;
  }
  const fw::Ref<fw::Date> date = fw::New<fw::Date>(IntVal(parts[2]), IntVal(parts[0]), IntVal(parts[1]));
  pH1->GetCalibration(0)->CalibrationDate = date;
  pH2->GetCalibration(0)->CalibrationDate = date;
}

// A probe's own calibration-date line: month/day/year as the version-1 line
// writes it, or a year-month-day date. Any other text leaves the date.
void pHFileReader::Import::ProbeCalibrationDate(pHProbe& probe) {
  const std::string& text = fields[0];
  fw::Ref<fw::Date> date;
  const fw::Array<std::string> parts = fw::Split(text, "/");
  if (parts.Count() >= 3) {
    date = fw::New<fw::Date>(IntVal(parts[2]), IntVal(parts[0]), IntVal(parts[1]));
  } else {
    date = fw::ParseDate(text);
  }
  if (date != nullptr) probe.GetCalibration(0)->CalibrationDate = date;
}

}  // namespace marvist

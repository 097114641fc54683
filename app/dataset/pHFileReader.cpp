#include "app/dataset/pHFileReader.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app/dataset/ImportMessages.h"
#include "app/dataset/PlainNumbers.h"
#include "app/dataset/QuotedCells.h"
#include "app/dataset/QuotedRecords.h"
#include "app/dataset/SampleNumber.h"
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

// A time cell without the blanks and line breaks around it: a cell edited in
// a spreadsheet can hold a line break right after its opening quote.
std::string_view TimeText(std::string_view cell) {
  const size_t first = cell.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(" \t\r\n") + 1 - first);
}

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

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the line's first cell, quotes, blanks and line breaks aside,
// begins with a digit, as a time of day does however it is written (9.30.00,
// 9h30, a date and a time); a note begins with a word or a sign, wherever it
// names a time.
bool FirstCellBeginsWithADigit(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t\r\n\"");
  return first != std::string_view::npos && IsAsciiDigit(line[first]);
}

// Whether the line is a clock time cut short: the start of hh:mm:ss or
// h:mm:ss, as the logger leaves its last line while it writes it.
bool IsCutClockTime(std::string_view line) {
  // Per place what it holds: 2 the digits 0 to 2, 5 the digits 0 to 5, 9
  // any digit, or the colon.
  for (const std::string_view form : {"29:59:59", "9:59:59"}) {
    bool fits = !line.empty() && line.size() < form.size();
    for (size_t i = 0; fits && i < line.size(); ++i) {
      fits = form[i] == ':' ? line[i] == ':' : line[i] >= '0' && line[i] <= form[i];
    }
    if (fits) return true;
  }
  return false;
}

// Whether the line begins a header (the word Time, its quotes aside).
bool BeginsWithTime(std::string_view line) {
  size_t matched = 0;
  for (size_t i = 0; i < line.size() && matched < 4; ++i) {
    if (line[i] == '"') continue;
    if ((line[i] | 0x20) != "time"[matched]) return false;
    ++matched;
  }
  return matched == 4;
}

// Whether the value is a number, or an empty cell (the logger's missing
// reading, which is no fault of the file).
bool ReadsWhole(std::string_view value) {
  return IsSampleNumber(value) || value.find_first_not_of(" \t") == std::string_view::npos;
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
  // The line whose record was given up and reported: its reading on its own
  // skips it, if at all, without a second message.
  int64_t givenUpLine = 0;
  // The date of the data lines and that of the line before, whole seconds.
  int64_t running = WholeSeconds(fw::Date());
  int64_t previous = running;
  // The line's cells without copies; the column of each series, or nil.
  std::vector<std::string_view> cells{};
  std::vector<fw::Ref<pHFileRecord>> columns{};
  std::vector<bool> numeric{};  // whether each series is read as numbers
  size_t numericFirst = 0;      // how many series from the first on are read as numbers
  bool numericLater = false;    // and whether a later one is
  bool cellsInData = false;     // the cells are views of reader.Data
  size_t plainHour = 0;         // and the hour's digits of its time
  fw::Ref<pHProbe> pH1 = fw::New<pHProbe>("pH1");
  fw::Ref<pHProbe> pH2 = fw::New<pHProbe>("pH2");

  // False when the import stops (a repeated header of other columns).
  bool Dispatch(LineKind kind);
  bool Header();
  // A line that begins with a clock time and holds no quote and no NUL,
  // taken without the line tests and the field array: a logger file is
  // millions of them. False for any other line.
  bool PlainDataLine();
  // The kind of the record that begins with the line read: its lines
  // joined where a quoted cell runs on over them (from the header on: the
  // lines above it stand alone), or, reported, its first line on its own
  // where no later line closes the cell or the joined record does not fit.
  LineKind Record(QuotedRecords& records);
  LineKind Classify() { return static_cast<LineKind>(reader.ParseLine(reader.Data, lineNumber, fields)); }
  // The kind of a line read on its own; `readAgain` for a line of a record
  // given up.
  LineKind Alone(bool readAgain);
  // Where the lines after a header record given up begin: past the line on
  // which its first quote opens that does not close before `row` (a later
  // row, npos for none); npos where every quote before it closes.
  size_t HeaderEnd(size_t row) const;
  // Where the first line of the joined record after its first begins that
  // is a row on its own: for a header, one that begins with a clock time;
  // npos for none.
  size_t LaterRow(bool header);
  // Whether the line on its own is a whole data row: its time reads and it
  // has a value for every series and no more values than the header has
  // columns.
  bool IsWholeRow(std::string_view line);
  // Whether a record of several lines is one that a stray quote did not make.
  bool Fits(LineKind kind);
  // The count of values among the cells and whether the line ends with the
  // logger's closing comma.
  std::pair<int64_t, bool> Values() const;
  // Stores the values of a data line that holds no NUL (a line holding one
  // is reported before it gets here).
  void DataLine();
  // Reports each value of a column read as numbers that is neither empty
  // nor a number.
  void CheckNumbers(int64_t last);
  // A line that no kind takes.
  void OtherLine();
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
  QuotedRecords records(*work.stream);
  while (records.Next(Data)) {
    work.lineNumber = records.FirstLine();
    work.lineEnded = records.LineEnded();
    if (!work.PlainDataLine() && !work.Dispatch(work.Record(records))) {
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
    case LineKind::Other: OtherLine(); break;
    case LineKind::Empty: break;
    case LineKind::Header: return Header();
    case LineKind::StartDate: StartDateLine(); break;
    case LineKind::Data:
      if (reader.Data.find('\0') != std::string::npos) {
        Skip("data line holding a NUL character", "pHReader: data line holding a NUL character at line:");
        break;
      }
      cells.assign(fields.Items().begin(), fields.Items().end());
      cellsInData = false;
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
  if (lineNumber == givenUpLine) return;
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
  plainHour = HourDigits(line);
  if (plainHour == 0 || !CutAtCommas(line, cells)) return false;
  cellsInData = true;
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

// The values are the cells after the time, less the empty ones past the
// header's columns: the closing comma the logger ends every line with, or
// the empty cells a spreadsheet writes where its rows reach further right
// than the header. A spreadsheet saves the line without the closing comma,
// so a line's last columns left empty end it with empty cells that are
// values. A time with a lone comma, the logger's line without values, is
// no line a value short.
std::pair<int64_t, bool> pHFileReader::Import::Values() const {
  const size_t whole = LineCells();
  size_t filled = cells.size();
  while (filled > whole && cells[filled - 1].empty()) --filled;
  const bool loneComma = cells.size() == 2 && cells[1].empty() && whole > 2;
  const bool closingComma = filled < cells.size() || loneComma;
  return {static_cast<int64_t>(loneComma ? 1 : filled) - 1, closingComma};
}

void pHFileReader::Import::DataLine() {
  const auto [values, closingComma] = Values();
  if (!DataLineIsWhole(values, closingComma)) return;
  // An hour up to 29 carries into the next day. A time cell holding more
  // than the time and a 12-hour clock's marker would date the line by a
  // guess: it is skipped, as a damaged line is.
  const int64_t clock = cellsInData ? ClockSeconds(cells[0], plainHour) : ClockSeconds(TimeText(cells[0]));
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
    numeric.clear();
    for (int32_t k = 0; k < ds.GetNumRecordAdapters(); ++k) {
      const fw::Ref<pHRecordAdapter> series = ds.GetRecordAdapter(k);
      columns.push_back(series->f);
      const Type type = series->GetType();
      numeric.push_back(type == Type::Thermistor || type == Type::SensorVoltage || type == Type::PH);
    }
    numericFirst = static_cast<size_t>(std::find(numeric.begin(), numeric.end(), false) - numeric.begin());
    numericLater = std::find(numeric.begin() + static_cast<std::ptrdiff_t>(numericFirst), numeric.end(), true) !=
                   numeric.end();
  }
  for (int64_t k = 1; k <= last; ++k) {
    if (pHFileRecord* column = columns[static_cast<size_t>(k - 1)].get()) column->Add(cells[static_cast<size_t>(k)], running);
    fw::YieldToNextThread();
  }
  CheckNumbers(last);
}

// The temperatures, voltages and pH values are computed with and plotted,
// where a text that is not a number (SampleNumber) is a gap: no 0, nor the
// number it begins with ("7,91" as 7). The user is told, and the text stays
// as written for the lists and the export. A decimal comma is no guess to
// make. The further columns are kept as logged, text or not, and an empty
// cell is the logger's missing reading.
void pHFileReader::Import::CheckNumbers(int64_t last) {
  // The logger's values are numbers from the first on: the run of their
  // cells in the line is looked at in one go.
  const auto run = static_cast<int64_t>(std::min(static_cast<size_t>(last), numericFirst));
  int64_t from = 1;
  if (cellsInData && run > 0) {
    const std::string_view line = reader.Data;
    const std::string_view& end = cells[static_cast<size_t>(run)];
    if (PlainNumbers(line, static_cast<size_t>(cells[1].data() - line.data()),
                     static_cast<size_t>(end.data() + end.size() - line.data()))) {
      if (!numericLater) return;
      from = run + 1;
    }
  }
  for (int64_t k = from; k <= last; ++k) {
    const auto i = static_cast<size_t>(k - 1);
    if (!numeric[i] || ReadsWhole(cells[static_cast<size_t>(k)])) continue;
    messages.Report("value that is not a number", "pHReader: value that is not a number in column " +
                                                      ds.GetRecordAdapter(static_cast<int32_t>(i))->GetLongName() +
                                                      " at line:" + fw::Str(lineNumber) + fw::EndOfLine() +
                                                      "Kept as text");
  }
}

pHFileReader::LineKind pHFileReader::Import::Record(QuotedRecords& records) {
  std::string& line = reader.Data;
  const bool readAgain = records.ReadAgain();
  if (line.find('"') == std::string::npos || !(sawHeader || BeginsWithTime(line)) ||
      !QuotedCells::EndsInsideQuotes(line)) {
    return Alone(readAgain);
  }
  // The line given up is read as the build before read every line: its
  // unclosed quote quotes nothing, so the values before it keep their row.
  // The last line of a record given up runs on as any record (QuotedRecords
  // runs on no other): a real note after a stray quote keeps its lines.
  const bool closed = records.RunOn(line);
  // A header keeps its lines up to the one where a quote opens that does not
  // close before a line that begins as a data line does, or before a note's
  // opening quote, or before the end:
  // its line-broken names closed, that quote quoting nothing. Any other
  // record that holds a line which is a row of its own is no record a
  // spreadsheet wrote, nor one a quote closes that opens a cell.
  const bool header = !readAgain && BeginsWithTime(line) && !StartsWithClockTime(line);
  const size_t row = closed || header ? LaterRow(header) : std::string::npos;
  size_t opening = std::string::npos;  // the line of a quote that opens a note
  if (closed && row == std::string::npos && !QuotedCells::ClosesOnAnOpeningQuote(line, &opening)) {
    lineEnded = records.LineEnded();
    const LineKind kind = Classify();
    if (Fits(kind)) return readAgain && kind == LineKind::Header ? LineKind::Other : kind;
  }
  const int64_t last = records.LastLine();
  const size_t headerEnd = header ? HeaderEnd(row != std::string::npos ? row : opening) : std::string::npos;
  if (headerEnd != std::string::npos) {
    records.GiveUpFrom(line, headerEnd);
  } else {
    records.GiveUp(line);
  }
  lineEnded = records.LineEnded();
  if (!closed) {
    Skip("quoted cell that is not closed", "pHReader: a quoted cell that is not closed at line:");
    givenUpLine = lineNumber;
    // The file's last line cut inside its cell, as the logger leaves a file
    // it writes, is none to read: a repeated header cut so would stop the
    // import.
    return lineEnded ? Alone(readAgain) : LineKind::Empty;
  }
  messages.Report("quoted cell that does not fit the header",
                  "pHReader: a quoted cell that runs from line:" + fw::Str(lineNumber) + " to line:" + fw::Str(last) +
                      " and does not fit the header" + fw::EndOfLine() + "Ignore");
  givenUpLine = lineNumber;
  return Alone(readAgain);
}

size_t pHFileReader::Import::HeaderEnd(size_t row) const {
  const std::string_view record = std::string_view(reader.Data).substr(0, row);
  const size_t quote = QuotedCells::UnclosedQuote(record);
  if (quote == std::string_view::npos) return std::string::npos;
  const size_t end = record.find_first_of("\r\n", quote);
  if (end == std::string_view::npos) return record.size();
  return end + (record.substr(end).starts_with("\r\n") ? 2 : 1);
}

pHFileReader::LineKind pHFileReader::Import::Alone(bool readAgain) {
  const LineKind kind = Classify();
  // A line of a record given up is a line of a note or of a row: taken for
  // a header, one that begins with Time would end the import.
  return readAgain && kind == LineKind::Header ? LineKind::Other : kind;
}

size_t pHFileReader::Import::LaterRow(bool header) {
  const std::string_view record = reader.Data;
  // A quoted time after blanks and line breaks is the record's own. Found
  // once: a record of blank lines is as long as the bound lets it be.
  const size_t text = record.find_first_not_of(" \t\r\n\"");
  for (size_t at = record.find_first_of("\r\n"); at != std::string::npos;) {
    at += record.substr(at).starts_with("\r\n") ? 2 : 1;
    const size_t end = std::min(record.find_first_of("\r\n", at), record.size());
    const std::string_view line = record.substr(at, end - at);
    const bool ownTime = text == std::string_view::npos || text >= at;
    if (!ownTime && (header || !ds.HeaderInitialized ? StartsWithClockTime(line) : IsWholeRow(line))) return at;
    at = end < record.size() ? end : std::string::npos;
  }
  return std::string::npos;
}

bool pHFileReader::Import::IsWholeRow(std::string_view line) {
  if (!StartsWithClockTime(line)) return false;
  std::vector<std::string> own;
  QuotedCells cut(line);
  for (std::string cell; cut.Next(cell);) own.push_back(std::move(cell));
  if (ClockSeconds(TimeText(own[0])) < 0) return false;
  cells.assign(own.begin(), own.end());
  const int64_t values = Values().first;
  return values >= ds.GetNumRecordAdapters() && values <= static_cast<int64_t>(LineCells()) - 1;
}

// A stray quote that a later quote closes makes one record of the rows
// between them: a data line with more values than the header has columns,
// or one that ends a value short, or a header that runs on over a line that
// begins as a data line does.
bool pHFileReader::Import::Fits(LineKind kind) {
  if (kind != LineKind::Data || !ds.HeaderInitialized) return true;
  cells.assign(fields.Items().begin(), fields.Items().end());
  const auto [values, closingComma] = Values();
  if (!lineEnded && !closingComma) return false;
  return values <= static_cast<int64_t>(LineCells()) - 1 && values >= ds.GetNumRecordAdapters();
}

// Below the header, a line that begins as a time of day does is a data line
// whose time cannot be read, or, cut inside its time as the file's last
// line, one cut short; any other line no kind takes is a note.
void pHFileReader::Import::OtherLine() {
  const std::string& line = reader.Data;
  if (!sawHeader || !FirstCellBeginsWithADigit(line)) return;
  if (!lineEnded && IsCutClockTime(line)) {
    Skip("incomplete data line", "pHReader: incomplete data line at line:");
  } else {
    SkipUnreadTime();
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

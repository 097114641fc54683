// pHFileReader::ParseLine: the logger file's line kinds and their fields.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/dataset/ImportMessages.h"
#include "app/dataset/QuotedCells.h"
#include "app/dataset/pHFileReader.h"
#include "framework/core/MsgBox.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "framework/regex/RegEx.h"

namespace marvist {

namespace {

// What a recognised line leaves in the field array.
enum class FieldShape {
  CommaCells,      // the line's cells, quoted ones kept whole (see QuotedCells)
  LabelValue,      // element 0 only: the line without the label, trimmed
  ColonCells,      // ":" read as ",", then comma cells
  DateParts,       // year, month, day of the "#" date
  VersionNumbers,  // major, minor
};

struct LineTest {
  const char* pattern;
  pHFileReader::LineKind kind;
  FieldShape shape;
  const char* messagePrefix;  // typos kept: users and their notes know these texts
};

using Kind = pHFileReader::LineKind;

// In the order tried; the first that matches decides.
constexpr LineTest kLineTests[] = {
    {"^[0-2]?[0-9]:[0-5][0-9]:[0-5][0-9]", Kind::Data, FieldShape::CommaCells, "TestIfData: "},
    {"^Time", Kind::Header, FieldShape::CommaCells, "TestIfHeader: "},
    {"#[12][09][0-9][0-9]-[0-9]+-[0-9]+#", Kind::StartDate, FieldShape::DateParts, "TestIfStartDate: "},
    {"Version:[ \\t]*(\\d+).(\\d+)", Kind::VersionInfo, FieldShape::VersionNumbers, "TestIfVersionIfno: "},
    {"Probe 1 Slope:", Kind::Probe1Slope, FieldShape::LabelValue, "TestIfProbe1Slope: "},
    {"Probe 1 Offset:", Kind::Probe1Offset, FieldShape::LabelValue, "TestIfProbe1Offset: "},
    {"Probe 1 Serial Number:", Kind::Probe1SerialNumber, FieldShape::LabelValue, "TestIfProbe1SerialNumber: "},
    {"Probe 1 Calibration Date:", Kind::Probe1CalibrationDate, FieldShape::LabelValue,
     "TestIProbe1CalibrationDate: "},
    {"Probe 2 Slope:", Kind::Probe2Slope, FieldShape::LabelValue, "TestIProbe2Slope: "},
    {"Probe 2 Offset:", Kind::Probe2Offset, FieldShape::LabelValue, "TestIfProbe2Offset: "},
    {"Probe 2 Serial Number:", Kind::Probe2SerialNumber, FieldShape::LabelValue, "TestIfProbe2SerialNumber: "},
    {"Probe 2 Calibration Date:", Kind::Probe2CalibrationDate, FieldShape::LabelValue,
     "TestIfProbeCalibarationDate: "},
    {"^Calibration Date:", Kind::Vsn1ProbeCalibrationDate, FieldShape::LabelValue,
     "TestIfVsn1ProbeCalibrationDate: "},
    {"^Slope:", Kind::Vsn1ProbeSlope, FieldShape::ColonCells, "TestIfVsn1ProbeSlope: "},
    {"^Offset:", Kind::Vsn1ProbeOffset, FieldShape::ColonCells, "TestIfVsn1ProbeOffset: "},
    {"^Serial Number:", Kind::Vsn1ProbeSerialNumber, FieldShape::ColonCells, "TestIfVsn1ProbeSerialNumber: "},
};

static_assert(kLineTests[0].kind == Kind::Data && kLineTests[0].shape == FieldShape::CommaCells);

// Copies the cells of text split at "," into fields, reusing its elements.
void StoreCommaCells(std::string_view text, fw::Array<std::string>& fields) {
  size_t cells = 1;
  for (char c : text) cells += c == ',' ? 1 : 0;
  fields.Resize(static_cast<int64_t>(cells));
  std::vector<std::string>& out = fields.Items();
  size_t start = 0;
  for (size_t i = 0; i < cells; ++i) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    out[i].assign(text.substr(start, end - start));
    start = end + 1;
    fw::YieldToNextThread();
  }
}

// Puts the cells of a line that holds quotes into fields.
void StoreQuotedCells(std::string_view line, fw::Array<std::string>& fields) {
  std::vector<std::string> cells;
  QuotedCells cut(line);
  for (std::string cell; cut.Next(cell);) {
    cells.push_back(std::move(cell));
    fw::YieldToNextThread();
  }
  fields.Items() = std::move(cells);
}

// The cells of a line as it was read: a spreadsheet quotes a cell that holds
// a comma, and the comma is the cell's own.
void StoreCells(std::string_view line, fw::Array<std::string>& fields) {
  if (line.find('"') == std::string_view::npos) {
    StoreCommaCells(line, fields);
  } else {
    StoreQuotedCells(line, fields);
  }
}

// `line` is the line without its quotes, which the patterns see; `read` the
// line as it was read, which the cells are cut from.
void StoreFields(const LineTest& test, fw::RegEx& re, const fw::RegExMatch& match, const std::string& line,
                 const std::string& read, fw::Array<std::string>& fields) {
  switch (test.shape) {
    case FieldShape::CommaCells:
      StoreCells(read, fields);
      break;
    case FieldShape::ColonCells:
      StoreCommaCells(fw::ReplaceAll(line, ":", ","), fields);
      break;
    case FieldShape::LabelValue:
      re.ReplacementPattern = "";
      fields[0] = fw::Trim(re.Replace(line));
      break;
    case FieldShape::DateParts: {
      const fw::Array<std::string> parts = fw::Split(fw::ReplaceAll(match.SubExpressionString(0), "#", ""), "-");
      fields.Resize(parts.Count());
      for (int64_t i = 0; i < parts.Count(); ++i) {
        fields[i] = parts[i];
        fw::YieldToNextThread();
      }
      break;
    }
    case FieldShape::VersionNumbers:
      fields.Redim(match.SubExpressionCount() - 2);
      for (int64_t i = 0; i <= fields.Ubound(); ++i) {
        fields[i] = match.SubExpressionString(static_cast<int32_t>(i + 1));
      }
      break;
  }
}

// One line test: true when the line is of the test's kind, fields then filled.
// Its message goes through the running import, if there is one.
bool RunTest(const LineTest& test, const std::string& line, const std::string& read, int64_t lineNumber,
             fw::Array<std::string>& fields, ImportMessages* messages) {
  try {
    fw::RegEx re;
    re.SearchPattern = test.pattern;
    // A line whose quoted cell holds line breaks is still one line of the
    // file: "^" is its start, not that of a line break inside a cell.
    re.Options.TreatTargetAsOneLine = true;
    const fw::Ref<fw::RegExMatch> match = re.Search(line);
    if (match == nullptr) return false;
    StoreFields(test, re, *match, line, read, fields);
    return true;
  } catch (const fw::RegExException& e) {
    const std::string text = test.messagePrefix + e.Message + "  at line:" + fw::Str(lineNumber);
    if (messages != nullptr) {
      messages->Report(test.messagePrefix, text);
    } else {
      fw::MsgBox(text);
    }
    return false;
  }
}

}  // namespace

// The data test's pattern at the very start of the line, checked by hand:
// nearly every line of a logger file is a data line, and this spares it the
// pattern machinery. A line that fails here still goes through every test.
// The logger writes the hour with two digits, a spreadsheet that saved the
// file without its leading zero (h:mm:ss).
size_t pHFileReader::HourDigits(std::string_view line) {
  auto in = [line](size_t i, char low, char high) { return line[i] >= low && line[i] <= high; };
  const size_t hour = line.size() >= 2 && line[1] == ':' ? 1 : 2;
  if (line.size() < hour + 6) return 0;
  const bool hourDigits = hour == 1 ? in(0, '0', '9') : in(0, '0', '2') && in(1, '0', '9') && line[2] == ':';
  const bool rest = in(hour + 1, '0', '5') && in(hour + 2, '0', '9') && line[hour + 3] == ':' &&
                    in(hour + 4, '0', '5') && in(hour + 5, '0', '9');
  return hourDigits && rest ? hour : 0;
}

// A first cell that opens with a quote may hold blanks and line breaks
// before its time, which are set aside as the quotes are.
bool pHFileReader::StartsWithClockTime(std::string_view line) {
  size_t at = line.starts_with('"') ? std::min(line.find_first_not_of("\" \t\r\n"), line.size()) : 0;
  char head[8];  // as many characters as HourDigits looks at
  size_t n = 0;
  for (; at < line.size() && n < sizeof head; ++at) {
    if (line[at] != '"') head[n++] = line[at];
  }
  return HourDigits(std::string_view(head, n)) != 0;
}

int64_t pHFileReader::ClockSeconds(std::string_view cell) { return ClockSeconds(cell, HourDigits(cell)); }

int64_t pHFileReader::ClockSeconds(std::string_view cell, size_t hour) {
  if (hour == 0) return -1;
  auto number = [cell](size_t at, size_t digits) {
    int64_t n = 0;
    for (size_t i = at; i < at + digits; ++i) n = n * 10 + (cell[i] - '0');
    return n;
  };
  const int64_t hourOfDay = TwelveHourClock(number(0, hour), cell.substr(hour + 6));
  if (hourOfDay < 0) return -1;
  return hourOfDay * 3600 + number(hour + 1, 2) * 60 + number(hour + 4, 2);
}

namespace {

// The bytes of the space at `at`: a blank, a tab, or, in UTF-8, the no-break,
// narrow no-break and thin spaces that systems put before AM and PM; 0 for
// anything else.
size_t SpaceAt(std::string_view text, size_t at) {
  const std::string_view s = text.substr(std::min(at, text.size()));
  if (s.starts_with(' ') || s.starts_with('\t')) return 1;
  if (s.starts_with("\xC2\xA0")) return 2;
  if (s.starts_with("\xE2\x80\xAF") || s.starts_with("\xE2\x80\x89")) return 3;
  return 0;
}

size_t AfterSpaces(std::string_view text, size_t at) {
  for (size_t n = SpaceAt(text, at); n != 0; n = SpaceAt(text, at)) at += n;
  return at;
}

// The bytes of the half-day marker at `at` (AM, PM, a.m., p.m., in any
// case); 0 for anything else.
size_t MarkerAt(std::string_view text, size_t at) {
  auto upper = [text](size_t i) { return i < text.size() ? static_cast<char>(text[i] & ~0x20) : '\0'; };
  if (upper(at) != 'A' && upper(at) != 'P') return 0;
  if (upper(at + 1) == 'M') return 2;
  return at + 3 < text.size() && text[at + 1] == '.' && upper(at + 2) == 'M' && text[at + 3] == '.' ? 4 : 0;
}

}  // namespace

// A spreadsheet set to a 12-hour clock saves 13:00:01 as "1:00:01 PM" and
// midnight as "12:00:00 AM"; read as it stands, every afternoon sample would
// land in the morning. `rest` is what follows the seconds in the time's cell:
// a fraction of a second, spaces and the marker; any other text, or a marker
// that the hour contradicts, leaves no time to date the line by.
int64_t pHFileReader::TwelveHourClock(int64_t hour, std::string_view rest) {
  size_t i = 0;
  if (i < rest.size() && rest[i] == '.') {
    ++i;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
  }
  i = AfterSpaces(rest, i);
  if (i == rest.size()) return hour;
  const size_t marker = MarkerAt(rest, i);
  if (marker == 0 || AfterSpaces(rest, i + marker) != rest.size() || hour < 1 || hour > 12) return -1;
  return hour % 12 + ((rest[i] & ~0x20) == 'P' ? 12 : 0);
}

int32_t pHFileReader::ParseLine(const std::string& line, int64_t lineNumber, fw::Array<std::string>& fields) {
  // Most lines hold no quote and are taken as they are, without a copy.
  const bool quoted = line.find('"') != std::string::npos;
  const std::string withoutQuotes = quoted ? fw::ReplaceAllB(line, "\"", "") : std::string();
  const std::string& unquoted = quoted ? withoutQuotes : line;
  if (unquoted.find_first_not_of(" \t") == std::string::npos) return static_cast<int32_t>(LineKind::Empty);
  if (StartsWithClockTime(line)) {
    StoreCells(line, fields);
    return static_cast<int32_t>(LineKind::Data);
  }
  for (const LineTest& test : kLineTests) {
    if (RunTest(test, unquoted, line, lineNumber, fields, messages_)) return static_cast<int32_t>(test.kind);
  }
  return static_cast<int32_t>(LineKind::Other);
}

}  // namespace marvist

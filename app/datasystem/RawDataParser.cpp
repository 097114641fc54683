#include "app/datasystem/RawDataParser.h"

#include <cstdint>

#include "app/datasystem/DataSystemFault.h"
#include "app/datasystem/Utility.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist::RawDataParser {

namespace {

// Splits a line into exactly four "|"-separated fields; false for any other count.
bool FourFields(std::string_view line, std::string_view (&fields)[4]) {
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    size_t bar = line.find('|', start);
    if (bar == std::string_view::npos) return false;
    fields[i] = line.substr(start, bar - start);
    start = bar + 1;
  }
  fields[3] = line.substr(start);
  return fields[3].find('|') == std::string_view::npos;
}

}  // namespace

fw::Array<fw::Ref<Data>> NewSeries(RecordDescription& description) {
  fw::Array<fw::Ref<Data>> series;
  for (const fw::Ref<RecordVariable>& variable : description.GetRecordVariables()) {
    series.Append(fw::New<Data>(variable));
    // The series of a record all get its one date object.
    if (series.Count() > 1) series[series.Count() - 1]->ShareDates(*series[0]);
  }
  return series;
}

void createAsciiData(RecordDescription& description, fw::Array<fw::Ref<Data>>& series,
                     const std::string_view (&fields)[4], fw::RegEx& pattern, DateArena& dates) {
  const std::string& recordPattern = description.GetRecordParseRegExp();
  if (recordPattern.empty()) {
    DataSystemFault::Raise(DataSystemFault::TIMEOUTFAULT, "Undefined Regex Search Pattern");
  }
  fw::Ref<fw::Date> time = Utility::CreateDateFromOrvexDateTime(fields[1], dates);
  if (pattern.SearchPattern != recordPattern) pattern.SearchPattern = recordPattern;
  fw::Ref<fw::RegExMatch> match = pattern.Search(fields[3]);
  if (!match || match->SubExpressionCount() <= series.Count()) return;
  for (int32_t k = 0; k < series.Count(); ++k) {
    series[k]->Add(match->SubExpressionString(k + 1), time);
    fw::YieldToNextThread();
  }
}

bool ReadAsciiRecords(const std::string& reply, int32_t deviceId, RecordDescription& description,
                      fw::Array<fw::Ref<Data>>& series) {
  // A line of the device begins with its id and "|" (the pattern "^id\|"),
  // so an id never takes the lines of a longer id with the same first digits.
  const std::string linePrefix = std::to_string(deviceId) + "|";
  std::string_view text(reply);
  // Only lines that end in a line feed are records: a reply cut off inside
  // its last line would otherwise store the first digits of a number.
  const size_t lastLineEnd = text.rfind('\n');
  const size_t complete = lastLineEnd == std::string_view::npos ? 0 : lastLineEnd + 1;
  auto forEachRecordLine = [&](bool yieldPerLine, auto visit) {
    size_t start = 0;
    while (start < complete) {
      size_t end = text.find('\n', start);
      std::string_view line = text.substr(start, end - start);
      std::string_view fields[4];
      if (line.substr(0, linePrefix.size()) == linePrefix && FourFields(line, fields)) visit(fields);
      if (yieldPerLine) fw::YieldToNextThread();
      start = end + 1;
    }
  };
  // Room for one sample per record line, so that a long reply does not copy
  // its series over and over while they grow.
  int32_t records = 0;
  forEachRecordLine(false, [&](const std::string_view(&)[4]) { records += records < INT32_MAX ? 1 : 0; });
  for (const fw::Ref<Data>& s : series) s->Reserve(records);
  fw::RegEx pattern;
  DateArena dates;
  forEachRecordLine(true, [&](const std::string_view(&fields)[4]) {
    createAsciiData(description, series, fields, pattern, dates);
  });
  return complete < text.size();
}

void ReadHexRecords(const std::string& reply, int32_t deviceId, fw::Array<fw::Ref<Data>>& series) {
  fw::RegEx pattern;
  // "[^\n]+\n" keeps a record within its line: a record line whose record
  // field is empty must not run on and take the next line as its record.
  pattern.SearchPattern = "^";
  pattern.SearchPattern += std::to_string(deviceId);
  pattern.SearchPattern += "[|]\\d+ \\w\\w\\w \\d\\d\\d\\d \\d\\d:\\d\\d:\\d\\d GMT[|]\\d*[|][^\\n]+\\n";
  pattern.Options.DotMatchAll = true;
  fw::Ref<fw::RegExMatch> match = pattern.Search(reply);
  DateArena dates;
  if (!match) {
    DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "Results parser could not find raw metadata record.");
  }
  for (; match; match = pattern.Search()) {
    fw::Array<std::string> fields = fw::Split(match->SubExpressionString(0), "|");
    fw::Ref<fw::Date> time = Utility::CreateDateFromOrvexDateTime(fields[1], dates);
    if (series.Count() > 0) series[0]->Add(fields[3], time);
    fw::YieldToNextThread();
  }
}

}  // namespace marvist::RawDataParser

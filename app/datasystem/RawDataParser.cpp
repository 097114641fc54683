#include "app/datasystem/RawDataParser.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

// Calls visit(fields) for every line of the device that has four fields,
// among the lines from `start` up to `end` (just after a line feed), and
// passed(next line's offset) after each line.
template <class Visit, class Passed>
void ForEachRecordLine(std::string_view text, std::string_view linePrefix, size_t start, size_t end, Visit visit,
                       Passed passed) {
  while (start < end) {
    const size_t lineEnd = text.find('\n', start);
    const std::string_view line = text.substr(start, lineEnd - start);
    std::string_view fields[4];
    if (line.substr(0, linePrefix.size()) == linePrefix && FourFields(line, fields)) visit(fields);
    start = lineEnd + 1;
    passed(start);
  }
}

// What an event handler raised at a yield of the reader.
struct HandlerFault {
  std::exception_ptr raised;
};

// While it lives, what an event handler raises at a yield comes out as a
// HandlerFault, so that a reader can tell it from a fault of its own.
class MarkedHandlerFaults {
 public:
  MarkedHandlerFaults() : handlers_(fw::SetYieldHook(nullptr)) {
    if (!handlers_) return;
    fw::SetYieldHook([this] {
      try {
        handlers_();
      } catch (...) {
        throw HandlerFault{std::current_exception()};
      }
    });
  }
  ~MarkedHandlerFaults() { fw::SetYieldHook(std::move(handlers_)); }
  MarkedHandlerFaults(const MarkedHandlerFaults&) = delete;
  MarkedHandlerFaults& operator=(const MarkedHandlerFaults&) = delete;

 private:
  fw::YieldHook handlers_;
};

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
  return AsciiRecordReader(deviceId, description, series).Finish(reply);
}

AsciiRecordReader::AsciiRecordReader(int32_t deviceId, RecordDescription& description,
                                     fw::Array<fw::Ref<Data>>& series)
    // A line of the device begins with its id and "|" (the pattern "^id\|"),
    // so an id never takes the lines of a longer id with the same first digits.
    : linePrefix_(std::to_string(deviceId) + "|"), description_(description), series_(series) {}

void AsciiRecordReader::ReadLines(std::string_view text, size_t end) {
  ForEachRecordLine(
      text, linePrefix_, next_, end,
      [&](const std::string_view(&fields)[4]) { createAsciiData(description_, series_, fields, pattern_, dates_); },
      [&](size_t next) {
        fw::YieldToNextThread();
        next_ = next;
      });
}

void AsciiRecordReader::Reserve(size_t lines, bool estimated) {
  if (series_.Count() == 0) return;
  const size_t wanted = static_cast<size_t>(series_[0]->GetNumSamples()) + lines;
  if (wanted <= reserved_) return;
  // An estimate grows the room by a quarter at least, so that a reply whose
  // lines shrink does not copy its dates again and again.
  reserved_ = std::min<size_t>(estimated ? std::max(wanted, reserved_ + reserved_ / 4) : wanted, INT32_MAX);
  for (const fw::Ref<Data>& s : series_) s->Reserve(static_cast<int32_t>(reserved_));
}

void AsciiRecordReader::ReadArrived(std::string_view arrived, size_t expectedBytes) {
  if (held_) return;
  const size_t lastLineEnd = arrived.rfind('\n');
  if (lastLineEnd == std::string_view::npos || lastLineEnd < next_) return;
  try {
    MarkedHandlerFaults marked;
    // Room for the rest, from the samples per byte of what was read so far.
    if (next_ > 0 && series_.Count() > 0 && expectedBytes > next_) {
      const double perByte = static_cast<double>(series_[0]->GetNumSamples()) / static_cast<double>(next_);
      const double rest = perByte * static_cast<double>(expectedBytes - next_);
      Reserve(static_cast<size_t>(std::min(rest + rest / 64, double{INT32_MAX})), true);
    }
    ReadLines(arrived, lastLineEnd + 1);
  } catch (HandlerFault& fault) {
    std::rethrow_exception(fault.raised);
  } catch (...) {
    held_ = std::current_exception();
  }
}

bool AsciiRecordReader::Finish(std::string_view reply) {
  if (held_) std::rethrow_exception(held_);
  // Only lines that end in a line feed are records: a reply cut off inside
  // its last line would otherwise store the first digits of a number.
  const size_t lastLineEnd = reply.rfind('\n');
  const size_t complete = lastLineEnd == std::string_view::npos ? 0 : lastLineEnd + 1;
  // Room for one sample per record line left, so that a long reply does not
  // copy its series over and over while they grow.
  size_t records = 0;
  ForEachRecordLine(
      reply, linePrefix_, next_, complete, [&](const std::string_view(&)[4]) { ++records; }, [](size_t) {});
  Reserve(records, false);
  ReadLines(reply, complete);
  return complete < reply.size();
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

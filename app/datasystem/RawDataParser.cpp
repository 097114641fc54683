#include "app/datasystem/RawDataParser.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/datasystem/DataSystemFault.h"
#include "app/datasystem/Utility.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "framework/net/HTTPSocket.h"

namespace marvist::RawDataParser {

namespace {

// Splits a line into exactly four "|"-separated fields; false for any other
// count. The first field is known to end at firstBar.
bool FourFields(std::string_view line, size_t firstBar, std::string_view (&fields)[4]) {
  fields[0] = line.substr(0, firstBar);
  size_t start = firstBar + 1;
  for (int i = 1; i < 3; ++i) {
    size_t bar = line.find('|', start);
    if (bar == std::string_view::npos) return false;
    fields[i] = line.substr(start, bar - start);
    start = bar + 1;
  }
  fields[3] = line.substr(start);
  // A record is short: a plain loop is quicker than a search call.
  bool bar = false;
  for (char c : fields[3]) bar |= c == '|';
  return !bar;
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
    if (line.substr(0, linePrefix.size()) == linePrefix && FourFields(line, linePrefix.size() - 1, fields)) {
      visit(fields);
    }
    start = lineEnd + 1;
    passed(start);
  }
}

// The number of groups of a record pattern "^([^,]+),([^,]+)..." (the
// usual one), 0 for any other pattern. Greedy, such a pattern matches a
// line without a line feed exactly where a split at its commas gives
// non-empty cells, and that split spares every line the expression machinery.
int32_t CommaGroups(std::string_view pattern) {
  constexpr std::string_view kFirst = "^([^,]+)", kNext = ",([^,]+)";
  if (pattern.substr(0, kFirst.size()) != kFirst) return 0;
  int32_t groups = 1;
  for (pattern.remove_prefix(kFirst.size()); !pattern.empty(); pattern.remove_prefix(kNext.size()), ++groups) {
    if (pattern.substr(0, kNext.size()) != kNext) return 0;
  }
  return groups;
}

// Splits the record as such a pattern matches it: the first groups - 1
// cells before their commas, the last one up to the next comma or the end;
// the spans of the first `kept` groups go to spans. False where a cell is
// empty or a comma is missing: no match.
bool SplitAtCommas(std::string_view record, int32_t groups, std::pair<int64_t, int64_t>* spans, int32_t kept) {
  size_t start = 0;
  for (int32_t g = 0; g < groups; ++g) {
    size_t end = start;
    while (end < record.size() && record[end] != ',') ++end;
    if (end == start || (end == record.size() && g + 1 < groups)) return false;
    if (g < kept) spans[g] = {static_cast<int64_t>(start), static_cast<int64_t>(end)};
    start = end + 1;
  }
  return true;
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
    // The series of a record all get its one date.
    if (series.Count() > 1) series[series.Count() - 1]->ShareDates(*series[0]);
  }
  return series;
}

void createAsciiData(RecordDescription& description, fw::Array<fw::Ref<Data>>& series,
                     const std::string_view (&fields)[4], fw::RegEx& pattern, const char* reply) {
  const std::string& recordPattern = description.GetRecordParseRegExp();
  if (recordPattern.empty()) {
    DataSystemFault::Raise(DataSystemFault::TIMEOUTFAULT, "Undefined Regex Search Pattern");
  }
  const double time = Utility::OrvexDateTimeSeconds(fields[1]);
  const std::string_view record = fields[3];
  // The spans of the groups that give the series' values; on the stack, as
  // a yield below may start another reading on this thread.
  const int32_t count = series.Count();
  std::pair<int64_t, int64_t> few[8];
  std::vector<std::pair<int64_t, int64_t>> more(count > 8 ? static_cast<size_t>(count) : 0);
  std::pair<int64_t, int64_t>* spans = count > 8 ? more.data() : few;
  const int32_t groups = pattern.Options.Greedy ? CommaGroups(recordPattern) : 0;
  if (groups > 0 && record.find('\n') == std::string_view::npos) {
    if (groups < count || !SplitAtCommas(record, groups, spans, count)) return;
  } else {
    if (pattern.SearchPattern != recordPattern) pattern.SearchPattern = recordPattern;
    fw::Ref<fw::RegExMatch> match = pattern.Search(record);
    if (!match || match->SubExpressionCount() <= count) return;
    for (int32_t k = 0; k < count; ++k) spans[k] = match->SubExpressionSpanB(k + 1);
  }
  for (int32_t k = 0; k < count; ++k) {
    // A group that took no part is the empty value.
    const auto [start, end] = spans[k];
    const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
    const size_t length = start < 0 ? 0 : static_cast<size_t>(end - start);
    if (reply != nullptr) {
      series[k]->AddPiece(static_cast<size_t>(record.data() - reply) + from, length, time);
    } else {
      series[k]->Add(record.substr(from, length), time);
    }
    fw::YieldToNextThread();
  }
}

bool ReadAsciiRecords(const std::string& reply, int32_t deviceId, RecordDescription& description,
                      fw::Array<fw::Ref<Data>>& series) {
  return AsciiRecordReader(deviceId, description, series).Finish(std::string(reply));
}

AsciiRecordReader::AsciiRecordReader(int32_t deviceId, RecordDescription& description,
                                     fw::Array<fw::Ref<Data>>& series)
    // A line of the device begins with its id and "|" (the pattern "^id\|"),
    // so an id never takes the lines of a longer id with the same first digits.
    : linePrefix_(std::to_string(deviceId) + "|"), description_(description), series_(series) {}

void AsciiRecordReader::ReadLines(std::string_view text, size_t end) {
  const char* reply = asPieces_ ? text.data() : nullptr;
  ForEachRecordLine(
      text, linePrefix_, next_, end,
      [&](const std::string_view(&fields)[4]) { createAsciiData(description_, series_, fields, pattern_, reply); },
      [&](size_t next) {
        fw::YieldToNextThread();
        next_ = next;
      });
}

void AsciiRecordReader::ChooseForm(size_t replyBytes) {
  if (!formChosen_) asPieces_ = replyBytes <= TextList::kMaxSourceBytes;
  formChosen_ = true;
}

void AsciiRecordReader::ReadArrived(std::string_view arrived, size_t expectedBytes) {
  if (held_) return;
  ChooseForm(expectedBytes);
  const size_t lastLineEnd = arrived.rfind('\n');
  if (lastLineEnd == std::string_view::npos || lastLineEnd < next_) return;
  try {
    MarkedHandlerFaults marked;
    ReadLines(arrived, lastLineEnd + 1);
  } catch (HandlerFault& fault) {
    std::rethrow_exception(fault.raised);
  } catch (...) {
    held_ = std::current_exception();
  }
}

bool AsciiRecordReader::Finish(std::string&& replyText) {
  if (held_) std::rethrow_exception(held_);
  ChooseForm(replyText.size());
  const std::string_view reply = replyText;
  // Only lines that end in a line feed are records: a reply cut off inside
  // its last line would otherwise store the first digits of a number.
  const size_t lastLineEnd = reply.rfind('\n');
  const size_t complete = lastLineEnd == std::string_view::npos ? 0 : lastLineEnd + 1;
  ReadLines(reply, complete);
  const bool cut = complete < reply.size();
  if (!asPieces_) {
    fw::HTTPSocket::Recycle(std::move(replyText));
    return cut;
  }
  // The values are pieces of the reply, which the series keep from now on;
  // once they are all gone, the next query may receive into its memory.
  auto source = std::shared_ptr<const std::string>(new std::string(std::move(replyText)), [](const std::string* text) {
    fw::HTTPSocket::Recycle(std::move(*const_cast<std::string*>(text)));
    delete text;
  });
  for (const fw::Ref<Data>& s : series_) s->SetSource(source);
  return cut;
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
  if (!match) {
    DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "Results parser could not find raw metadata record.");
  }
  for (; match; match = pattern.Search()) {
    fw::Array<std::string> fields = fw::Split(match->SubExpressionString(0), "|");
    const double time = Utility::OrvexDateTimeSeconds(fields[1]);
    if (series.Count() > 0) series[0]->Add(std::string_view(fields[3]), time);
    fw::YieldToNextThread();
  }
}

}  // namespace marvist::RawDataParser

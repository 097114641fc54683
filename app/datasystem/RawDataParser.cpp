#include "app/datasystem/RawDataParser.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/datasystem/DataSystemFault.h"
#include "app/datasystem/SeparatorScan.h"
#include "app/datasystem/Utility.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "framework/net/HTTPSocket.h"

namespace marvist::RawDataParser {

namespace {

using Span = std::pair<int64_t, int64_t>;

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

// Splits a record of `size` bytes as such a pattern matches it: the first
// groups - 1 cells before their commas, the last one up to the next comma or
// the end; the spans of the first `kept` groups go to spans. False where a
// cell is empty or a comma is missing: no match. nextComma(from) gives the
// offset of the first comma at or after `from`, or size when none follows.
template <class NextComma>
bool SplitAtCommas(size_t size, int32_t groups, Span* spans, int32_t kept, NextComma nextComma) {
  size_t start = 0;
  for (int32_t g = 0; g < groups; ++g) {
    const size_t end = nextComma(start);
    if (end == start || (end == size && g + 1 < groups)) return false;
    if (g < kept) spans[g] = {static_cast<int64_t>(start), static_cast<int64_t>(end)};
    start = end + 1;
  }
  return true;
}

// Whether text holds prefix at `at`; the prefix is a few bytes, compared on
// every line of a reply.
bool StartsWith(std::string_view text, size_t at, std::string_view prefix) {
  if (at > text.size() || text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (text[at + i] != prefix[i]) return false;
  }
  return true;
}

// Adds the values at the spans of the record, all with the record's time;
// pieces of the reply when it is given, else copies.
void AddValues(fw::Array<fw::Ref<Data>>& series, int32_t count, std::string_view record, const Span* spans,
               double time, const char* reply) {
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

// The reply as the source of its series' pieces: once they are all gone, the
// next query may receive into its memory.
std::shared_ptr<const std::string> SharedReply(std::string&& reply) {
  return std::shared_ptr<const std::string>(new std::string(std::move(reply)), [](const std::string* text) {
    fw::HTTPSocket::Recycle(std::move(*const_cast<std::string*>(text)));
    delete text;
  });
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text holds at `at` a run of the shape's length in which '9'
// stands for a digit, 'w' for a word character (letter, digit, underscore)
// and any other character for itself without regard to letter case.
bool Fits(std::string_view text, size_t at, std::string_view shape) {
  if (at > text.size() || text.size() - at < shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    const char c = text[at + i];
    const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
    const bool fits = shape[i] == '9'   ? IsDigit(c)
                      : shape[i] == 'w' ? IsDigit(c) || (lower >= 'a' && lower <= 'z') || c == '_'
                                        : lower == shape[i];
    if (!fits) return false;
  }
  return true;
}

// Where a hexadecimal record line keeps its date text and its record.
struct HexRecordLine {
  std::string_view date;
  size_t start = 0;  // the record field's offset in the line
};

// Whether a line (without its line feed) is a record line of the device, as
// the pattern "^<id>[|]\d+ \w\w\w \d\d\d\d \d\d:\d\d:\d\d GMT[|]\d*[|][^\n]+"
// matches it without regard to letter case: `prefix` is the id and its bar.
// Each part of the pattern can match in one way only, so one pass decides.
bool ReadHexRecordLine(std::string_view line, std::string_view prefix, HexRecordLine& record) {
  if (!StartsWith(line, 0, prefix)) return false;
  size_t at = prefix.size();
  const size_t day = at;
  while (at < line.size() && IsDigit(line[at])) ++at;
  constexpr std::string_view kRest = " www 9999 99:99:99 gmt|";
  if (at == day || !Fits(line, at, kRest)) return false;
  record.date = line.substr(day, at + kRest.size() - 1 - day);
  at += kRest.size();
  while (at < line.size() && IsDigit(line[at])) ++at;
  if (!StartsWith(line, at, "|") || at + 1 >= line.size()) return false;
  record.start = at + 1;
  return true;
}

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

bool createAsciiData(RecordDescription& description, fw::Array<fw::Ref<Data>>& series,
                     const std::string_view (&fields)[4], fw::RegEx& pattern, const char* reply,
                     std::vector<std::pair<int64_t, int64_t>>& spans) {
  const std::string& recordPattern = description.GetRecordParseRegExp();
  if (recordPattern.empty()) {
    DataSystemFault::Raise(DataSystemFault::TIMEOUTFAULT, "Undefined Regex Search Pattern");
  }
  const double time = Utility::OrvexDateTimeSeconds(fields[1]);
  const std::string_view record = fields[3];
  const int32_t count = series.Count();
  if (spans.size() < static_cast<size_t>(count)) spans.resize(static_cast<size_t>(count));
  const int32_t groups = pattern.Options.Greedy ? CommaGroups(recordPattern) : 0;
  if (groups > 0 && record.find('\n') == std::string_view::npos) {
    auto nextComma = [&](size_t from) { return std::min(record.find(',', from), record.size()); };
    if (groups < count || !SplitAtCommas(record.size(), groups, spans.data(), count, nextComma)) return false;
  } else {
    if (pattern.SearchPattern != recordPattern) pattern.SearchPattern = recordPattern;
    fw::Ref<fw::RegExMatch> match = pattern.Search(record);
    if (!match || match->SubExpressionCount() <= count) return false;
    for (int32_t k = 0; k < count; ++k) spans[static_cast<size_t>(k)] = match->SubExpressionSpanB(k + 1);
  }
  AddValues(series, count, record, spans.data(), time, reply);
  return true;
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
  SeparatorScan scan(text, next_, end);
  const size_t prefix = linePrefix_.size();
  if (description_.GetRecordParseRegExp() != usualPattern_) NotePattern();
  while (next_ < end) {
    const size_t start = next_;
    size_t lineEnd = 0;
    if (!StartsWith(text, start, linePrefix_)) {
      lineEnd = text.find('\n', start);
    } else {
      // An event handler may have changed the pattern at a yield.
      if (fw::YieldRunsCode() && description_.GetRecordParseRegExp() != usualPattern_) NotePattern();
      // The prefix ends with the id's "|"; a record line has two more and
      // no other. The commas of its record are the usual pattern's cells.
      size_t bars[2] = {0, 0};
      int32_t barCount = 0;
      size_t commaCount = 0;
      // The line feed before `end` ends the walk; the bound only keeps a
      // walk that missed it from running on.
      scan.SkipTo(start + prefix);
      size_t at = scan.Next();
      for (; at < end && text[at] != '\n'; at = scan.Next()) {
        if (text[at] == '|') {
          if (barCount < 2) bars[barCount] = at;
          ++barCount;
        } else if (text[at] == ',' && barCount == 2 && commaCount < commas_.size()) {
          commas_[commaCount++] = at - bars[1] - 1;
        }
      }
      lineEnd = at;
      if (barCount == 2) {
        const std::string_view fields[4] = {text.substr(start, prefix - 1),
                                            text.substr(start + prefix, bars[0] - start - prefix),
                                            text.substr(bars[0] + 1, bars[1] - bars[0] - 1),
                                            text.substr(bars[1] + 1, lineEnd - bars[1] - 1)};
        ReadRecord(fields, commaCount, reply);
      }
    }
    fw::YieldToNextThread();
    next_ = lineEnd + 1;
  }
}

void AsciiRecordReader::NotePattern() {
  usualPattern_ = description_.GetRecordParseRegExp();
  commas_.assign(static_cast<size_t>(pattern_.Options.Greedy ? CommaGroups(usualPattern_) : 0), 0);
}

void AsciiRecordReader::ReadRecord(const std::string_view (&fields)[4], size_t commaCount, const char* reply) {
  const auto groups = static_cast<int32_t>(commas_.size());
  if (groups == 0) {
    if (!createAsciiData(description_, series_, fields, pattern_, reply, spans_)) ++unmatched_;
    return;
  }
  // As createAsciiData reads it, with the record's commas found already.
  const double time = Utility::OrvexDateTimeSeconds(fields[1]);
  const int32_t count = series_.Count();
  if (spans_.size() < static_cast<size_t>(count)) spans_.resize(static_cast<size_t>(count));
  size_t comma = 0;
  auto nextComma = [&](size_t) { return comma < commaCount ? commas_[comma++] : fields[3].size(); };
  if (groups < count || !SplitAtCommas(fields[3].size(), groups, spans_.data(), count, nextComma)) {
    ++unmatched_;
    return;
  }
  AddValues(series_, count, fields[3], spans_.data(), time, reply);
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
  // The values are pieces of the reply, which the series keep from now on.
  const std::shared_ptr<const std::string> source = SharedReply(std::move(replyText));
  for (const fw::Ref<Data>& s : series_) s->SetSource(source);
  return cut;
}

void ReadHexRecords(std::string reply, int32_t deviceId, fw::Array<fw::Ref<Data>>& series) {
  const std::string prefix = std::to_string(deviceId) + "|";
  // The records stay where they stand in the reply, as pieces of it, unless
  // it is too long for that.
  const bool asPieces = reply.size() <= TextList::kMaxSourceBytes && series.Count() > 0;
  const std::string_view text = reply;
  bool found = false;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;  // a record line ends with its line feed
    const std::string_view line = text.substr(start, end - start);
    HexRecordLine record;
    if (ReadHexRecordLine(line, prefix, record)) {
      found = true;
      const double time = Utility::OrvexDateTimeSeconds(record.date);
      // The record field, up to a bar within it, or else with its line feed.
      const size_t bar = line.find('|', record.start);
      const size_t length = bar == std::string_view::npos ? line.size() + 1 - record.start : bar - record.start;
      if (asPieces) {
        series[0]->AddPiece(start + record.start, length, time);
      } else if (series.Count() > 0) {
        series[0]->Add(text.substr(start + record.start, length), time);
      }
      fw::YieldToNextThread();
    }
    start = end + 1;
  }
  if (!found) {
    DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "Results parser could not find raw metadata record.");
  }
  if (asPieces) {
    series[0]->SetSource(SharedReply(std::move(reply)));
  } else {
    fw::HTTPSocket::Recycle(std::move(reply));
  }
}

}  // namespace marvist::RawDataParser

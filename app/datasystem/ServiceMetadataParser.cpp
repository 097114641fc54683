#include "app/datasystem/ServiceMetadataParser.h"

#include <string_view>
#include <utility>
#include <vector>

#include "app/datasystem/DataSystemFault.h"
#include "app/datasystem/EntryDictionary.h"
#include "app/datasystem/ReplyBounds.h"
#include "app/datasystem/Utility.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist::ServiceMetadataParser {

namespace {

// The record pattern "^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}.+?</SRVC_MD>",
// searched with dot-matches-all, written out as a scan: once no closing tag
// follows a record start, none follows any later start either, so a reply of
// many unclosed records is read once instead of once per start.
constexpr std::string_view kDateShape = "dddd-dd-dd dd:dd:dd";
constexpr std::string_view kOpenTag = "<SRVC_MD>";
constexpr std::string_view kCloseTag = "</SRVC_MD>";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool HasDateShape(std::string_view text, size_t at) {
  if (text.size() - at < kDateShape.size()) return false;
  for (size_t i = 0; i < kDateShape.size(); ++i) {
    char c = text[at + i];
    if (kDateShape[i] == 'd' ? !IsDigit(c) : c != kDateShape[i]) return false;
  }
  return true;
}

// Position of needle in text from start, letters in any case; npos if none.
size_t FindCaseless(std::string_view text, std::string_view needle, size_t start) {
  if (start > text.size()) return std::string_view::npos;
  int64_t at = fw::InStr(static_cast<int64_t>(start) + 1, text, needle);
  return at == 0 ? std::string_view::npos : static_cast<size_t>(at - 1);
}

// The line "(\w+)=(.*)": the first run of word characters followed by "=".
bool SplitEntry(std::string_view line, std::string& key, std::string& value) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '=' || i == 0 || !IsWordChar(line[i - 1])) continue;
    size_t begin = i;
    while (begin > 0 && IsWordChar(line[begin - 1])) --begin;
    key = std::string(line.substr(begin, i - begin));
    value = std::string(line.substr(i + 1));
    return true;
  }
  return false;
}

// The entries of one record's block, or nil when the block has none. Each
// entry is counted against the budget as it comes.
fw::Ref<fw::Dictionary> EntriesOf(std::string_view record, ReplyBounds::Budget& budget) {
  size_t open = FindCaseless(record, kOpenTag, 0);
  if (open == std::string_view::npos) return nullptr;
  std::vector<DictionaryEntry> lines;
  size_t lineBytes = 0;
  std::string_view block = record.substr(open);
  size_t start = 0;
  while (true) {
    size_t end = block.find('\n', start);
    std::string key, value;
    if (SplitEntry(block.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), key,
                   value)) {
      DictionaryEntry entry(std::move(key), std::move(value));
      const size_t bytes = ReplyBounds::Budget::EntryBytes(entry.first, entry.second);
      budget.Add(bytes);
      lineBytes += bytes;
      lines.push_back(std::move(entry));
    }
    fw::YieldToNextThread();
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (lines.empty()) return nullptr;
  fw::Ref<fw::Dictionary> entries = DictionaryOfEntries(lines);
  budget.Add(ReplyBounds::Budget::DictionaryBytes(*entries));
  budget.Release(lineBytes);
  return entries;
}

// The next record from `from` on: its start and its end (past the closing tag).
// A record starts only at a line start, and a search that continues after a
// record that ended inside a line moves on to the next line.
bool NextRecord(std::string_view text, size_t from, size_t& start, size_t& end) {
  size_t at = from;
  while (at < text.size()) {
    if (at == 0 || text[at - 1] == '\n') {
      if (HasDateShape(text, at)) {
        size_t close = FindCaseless(text, kCloseTag, at + kDateShape.size() + 1);
        if (close == std::string_view::npos) return false;
        start = at;
        end = close + kCloseTag.size();
        return true;
      }
    }
    size_t lineEnd = text.find('\n', at);
    if (lineEnd == std::string_view::npos) return false;
    at = lineEnd + 1;
  }
  return false;
}

}  // namespace

fw::Ref<fw::Dictionary> Parse(const std::string& reply, int64_t maxBytes) {
  ReplyBounds::Budget budget(maxBytes, reply.size());
  std::string_view text(reply);
  auto result = fw::New<fw::Dictionary>();
  size_t start = 0, end = 0;
  bool any = false;
  for (size_t from = 0; NextRecord(text, from, start, end); from = end) {
    any = true;
    std::string_view record = text.substr(start, end - start);
    fw::Array<std::string> pieces = fw::Split(record.substr(0, record.find('\n')), " ");
    fw::Ref<fw::Date> time = Utility::CreateDateFromSQLDateTime(pieces[0] + " " + pieces[1]);
    if (fw::Ref<fw::Dictionary> entries = EntriesOf(record, budget)) {
      budget.Add(ReplyBounds::Budget::EntryBytes(time->TotalSeconds(), entries));
      result->SetValue(time->TotalSeconds(), entries);
    }
    fw::YieldToNextThread();
  }
  if (!any) {
    DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "Results parser could not find raw metadata record.");
  }
  return result;
}

}  // namespace marvist::ServiceMetadataParser

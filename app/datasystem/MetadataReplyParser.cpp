#include "app/datasystem/MetadataReplyParser.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "app/datasystem/DataSystemFault.h"
#include "app/datasystem/EntryDictionary.h"
#include "app/datasystem/ReplyBounds.h"
#include "app/datasystem/ReplyChecks.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist::MetadataReplyParser {

namespace {

using Entry = DictionaryEntry;

// A field "key=value": key before the first "=", value after it, both at
// least one byte (the field pattern "^([^=]+)=([^\|]+)").
bool SplitField(std::string_view field, Entry& entry) {
  size_t equals = field.find('=');
  if (equals == std::string_view::npos || equals == 0 || equals + 1 == field.size()) return false;
  entry = {std::string(field.substr(0, equals)), std::string(field.substr(equals + 1))};
  return true;
}

// The dictionary of one object line, or nil when it has no usable field.
// The entries and then the dictionary are counted against the budget while
// they grow: a line of a million fields is one object.
fw::Ref<fw::Dictionary> ParseLine(std::string_view line, const std::string& typeName, ReplyBounds::Budget& budget) {
  std::vector<Entry> entries;
  size_t entryBytes = 0;
  auto keep = [&](Entry&& entry) {
    const size_t bytes = ReplyBounds::Budget::EntryBytes(entry.first, entry.second);
    budget.Add(bytes);
    entryBytes += bytes;
    entries.push_back(std::move(entry));
  };
  keep({std::string("OrvexDataContainerTypeName"), typeName});
  size_t start = line.find('|') + 1;  // the type name and its "|" come first
  while (true) {
    size_t end = line.find('|', start);
    std::string_view field = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    Entry entry;
    if (SplitField(field, entry)) keep(std::move(entry));
    fw::YieldToNextThread();
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (entries.size() < 2) {
    budget.Release(entryBytes);
    return nullptr;
  }
  // A field named like the type-name key replaces it, and one entry is no object.
  fw::Ref<fw::Dictionary> dictionary = DictionaryOfEntries(entries);
  budget.Add(ReplyBounds::Budget::DictionaryBytes(*dictionary));
  budget.Release(entryBytes);
  if (dictionary->Count() > 1) return dictionary;
  budget.Release(ReplyBounds::Budget::DictionaryBytes(*dictionary));
  return nullptr;
}

}  // namespace

fw::Array<fw::Ref<fw::Dictionary>> Parse(const std::string& reply, int32_t& nResults, int64_t maxBytes) {
  ReplyBounds::Budget budget(maxBytes, reply.size());
  static constexpr std::string_view kTypeNames = "DataProducer DataContainer RecordDescription RecordVariable";
  const std::string_view field = ReplyChecks::FirstField(reply);
  // A field longer than the list cannot occur in it; it is not copied.
  const std::string typeName(field.size() <= kTypeNames.size() ? field : std::string_view());
  if (typeName.empty() || fw::InStr(kTypeNames, typeName) == 0) {
    DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "Invalid container type.");
  }
  const std::string linePrefix = typeName + "|";
  fw::Array<fw::Ref<fw::Dictionary>> result;
  std::string_view text(reply);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (line.size() >= linePrefix.size() && fw::TextEquals(line.substr(0, linePrefix.size()), linePrefix)) {
      if (fw::Ref<fw::Dictionary> dictionary = ParseLine(line, typeName, budget)) result.Append(dictionary);
    }
    fw::YieldToNextThread();
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  nResults = static_cast<int32_t>(result.Ubound());
  return result;
}

}  // namespace marvist::MetadataReplyParser

/*
 * Fills a record layout from metadata and prints it as one line of key=value text. Four of the
 * dictionary's texts pass through StoreWord, which admits a fixed set of words, while the others
 * are stored as they come. Variables arrive separately through AddRecordVariable and appear
 * neither in the dictionary reading nor in the printed text.
 */
#include "app/datasystem/RecordDescription.h"

#include <initializer_list>

#include "app/datasystem/MetadataValues.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

namespace {

// Stores the listed word that equals text (in any case); else nothing.
void StoreWord(std::string& property, const std::string& text, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (fw::TextEquals(text, word)) {
      // The list's spelling is stored, not the caller's, so "ASCII" reads back as "ascii".
      property = word;
      return;
    }
  }
}

}  // namespace

// The first holder of an id wins: a second variable with id 7 is dropped, not merged. The scan
// covers the whole held list, so adding n variables takes about n * n / 2 comparisons.
void RecordDescription::AddRecordVariable(const fw::Ref<RecordVariable>& variable) {
  if (!variable) return;
  for (const fw::Ref<RecordVariable>& held : RecordVariables) {
    int64_t id = held->GetId();
    // Variables without an id share -1, so a match on that value must not count as a duplicate.
    if (id != -1 && id == variable->GetId()) return;
    fw::YieldToNextThread();
  }
  RecordVariables.Append(variable);
}

void RecordDescription::SetBufferLengthType(const std::string& text) {
  StoreWord(BufferLengthType, text, {"fixed", "variable"});
}

void RecordDescription::SetBufferParseType(const std::string& text) {
  StoreWord(BufferParseType, text, {"fixed", "ordered", "unique_token"});
}

void RecordDescription::SetBufferStyle(const std::string& text) { StoreWord(BufferStyle, text, {"ascii", "binary"}); }

void RecordDescription::SetEndian(const std::string& text) { StoreWord(Endian, text, {"big", "little"}); }

// An absent key leaves the earlier value standing, so a second dictionary overlays the first. A
// worded key with an unknown word, such as "bufferStyle" with "text", has the same effect as an
// absent one.
void RecordDescription::SetValuesFromDictionary(const fw::Ref<fw::Dictionary>& values) {
  namespace mv = MetadataValues;
  const fw::Dictionary& d = *values;
  if (d.HasKey("id")) SetId(mv::Id(d, "id"));
  if (d.HasKey("recordType")) SetRecordType(mv::Id(d, "recordType"));
  if (d.HasKey("bufferStyle")) SetBufferStyle(mv::Text(d, "bufferStyle"));
  if (d.HasKey("bufferParseType")) SetBufferParseType(mv::Text(d, "bufferParseType"));
  if (d.HasKey("bufferItemSeparator")) SetBufferItemSeparator(mv::Text(d, "bufferItemSeparator"));
  if (d.HasKey("bufferLengthType")) SetBufferLengthType(mv::Text(d, "bufferLengthType"));
  if (d.HasKey("recordTerminator")) SetRecordTerminator(mv::Text(d, "recordTerminator"));
  if (d.HasKey("parseable")) SetParseable(mv::Boolean(d, "parseable"));
  if (d.HasKey("endian")) SetEndian(mv::Text(d, "endian"));
  if (d.HasKey("recordParseRegExp")) SetRecordParseRegExp(mv::Text(d, "recordParseRegExp"));
}

// The separator precedes each pair, so "|" with id 5 begins "RecordDescription|id=5|recordType=".
std::string RecordDescription::ToStringRepresentation(const std::string& separator) const {
  const std::string sep = separator.empty() ? std::string(" \r\n") : separator;
  std::string text = "RecordDescription";
  text += sep + "id=" + fw::Str(GetId());
  // GetRecordType returns a double, so the number is formatted as a double although the field is a
  // 64-bit integer.
  text += sep + "recordType=" + fw::Str(GetRecordType());
  text += sep + "bufferStyle=" + GetBufferStyle();
  text += sep + "bufferParseType=" + GetBufferParseType();
  text += sep + "bufferItemSeparator=" + GetBufferItemSeparator();
  text += sep + "bufferLengthType=" + GetBufferLengthType();
  text += sep + "recordTerminator=" + GetRecordTerminator();
  text += sep + "parseable=" + std::string(IsParseable() ? "True" : "False");
  text += sep + "endian=" + GetEndian();
  text += sep + "recordParseRegExp=" + GetRecordParseRegExp();
  return text;
}

}  // namespace marvist

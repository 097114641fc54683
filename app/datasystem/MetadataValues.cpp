/*
 * Each reader looks its key up in the dictionary and lets the framework convert the stored value
 * to the wanted type; no state is kept between calls, so they may come in any order.
 */
#include "app/datasystem/MetadataValues.h"

#include "app/datasystem/Utility.h"
#include "framework/core/Numeric.h"
#include "framework/core/Text.h"

namespace marvist::MetadataValues {

int64_t Id(const fw::Dictionary& values, const char* key) {
  return fw::ToInt64(fw::CDbl(values.Value(key).StringValue()));
}

int32_t WholeNumber(const fw::Dictionary& values, const char* key) { return values.Value(key).IntegerValue(); }

bool Boolean(const fw::Dictionary& values, const char* key) { return values.Value(key).BooleanValue(); }

std::string Text(const fw::Dictionary& values, const char* key) { return values.Value(key).StringValue(); }

fw::Ref<fw::Date> DateValue(const fw::Dictionary& values, const char* key) {
  std::string text = values.Value(key).StringValue();
  // Tested before the parse, so the word never reaches the date reader.
  if (fw::TextEquals(text, "null")) return nullptr;
  return Utility::CreateDateFromGMT8601String(text);
}

}  // namespace marvist::MetadataValues

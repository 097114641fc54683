#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Date.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

// How the record model reads the texts of a metadata dictionary.
namespace marvist::MetadataValues {

// The text under key as a number (CDbl), converted to Int64 with saturation.
int64_t Id(const fw::Dictionary& values, const char* key);
// The text under key through the framework's variant conversions.
int32_t WholeNumber(const fw::Dictionary& values, const char* key);
bool Boolean(const fw::Dictionary& values, const char* key);
std::string Text(const fw::Dictionary& values, const char* key);
// Nil for the text "null" (any case), else the ISO date text read in GMT.
fw::Ref<fw::Date> DateValue(const fw::Dictionary& values, const char* key);

}  // namespace marvist::MetadataValues

#pragma once

#include <cstdint>
#include <string>

#include "app/datasystem/ReplyBounds.h"
#include "framework/core/Array.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist::MetadataReplyParser {

// Reads a metadata reply: lines "TypeName|key=value|key=value...". The type
// name is the reply's first field and must occur within "DataProducer
// DataContainer RecordDescription RecordVariable" (else -5 "Invalid container
// type."). Every line that begins with the type name and "|" gives one
// dictionary of its fields plus "OrvexDataContainerTypeName"; a line without
// any usable field gives none. nResults becomes the highest index of the
// result (-1 when empty). The reply and the dictionaries together stay within
// maxBytes, or the reading ends with the size fault.
fw::Array<fw::Ref<fw::Dictionary>> Parse(const std::string& reply, int32_t& nResults,
                                         int64_t maxBytes = ReplyBounds::kMetadataBytes);

}  // namespace marvist::MetadataReplyParser

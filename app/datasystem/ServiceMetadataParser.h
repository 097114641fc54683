#pragma once

#include <cstdint>
#include <string>

#include "app/datasystem/ReplyBounds.h"

#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist::ServiceMetadataParser {

// Reads a service-metadata reply: records that begin at a line start with
// "yyyy-mm-dd hh:mm:ss", hold at least one more byte and run, across lines,
// to the first "</SRVC_MD>" (any case) after them. The block from a record's
// "<SRVC_MD>" on gives one entry per line where a run of word characters
// stands right before a "=" (key: that run; value: the rest of the line, CR
// included). Returns the records with entries keyed by their time's
// TotalSeconds (GMT); a later record of the same time replaces an earlier one.
// No record at all raises -5 "Results parser could not find raw metadata
// record."; the reply and the dictionaries together stay within maxBytes, or
// the reading ends with the size fault.
fw::Ref<fw::Dictionary> Parse(const std::string& reply, int64_t maxBytes = ReplyBounds::kMetadataBytes);

}  // namespace marvist::ServiceMetadataParser

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/datasystem/Data.h"
#include "app/datasystem/DateArena.h"
#include "app/datasystem/RecordDescription.h"
#include "framework/core/Array.h"
#include "framework/core/Ref.h"
#include "framework/regex/RegEx.h"

// Reads raw-data replies: lines "deviceId|d Mon yyyy hh:mm:ss GMT|sequence|record".
namespace marvist::RawDataParser {

// One new series per variable of the description, in its order.
fw::Array<fw::Ref<Data>> NewSeries(RecordDescription& description);

// Text records: every line of the device with exactly four fields is cut by
// the description's record pattern, sub-expression k + 1 going to series k.
// A line is complete only with its line feed: text after the last one is not
// read, and the result is true when there was such text.
bool ReadAsciiRecords(const std::string& reply, int32_t deviceId, RecordDescription& description,
                      fw::Array<fw::Ref<Data>>& series);

// One text record line, given as its four fields. An empty record pattern
// raises -1 "Undefined Regex Search Pattern"; the record time is read before
// the pattern runs, so a time that cannot be read fails even when the record
// would not match; a record the pattern does not match, or matches with fewer
// groups than there are series, adds nothing. `pattern` is the query's one
// expression object and `dates` the arena of its dates, reused line after line.
void createAsciiData(RecordDescription& description, fw::Array<fw::Ref<Data>>& series,
                     const std::string_view (&fields)[4], fw::RegEx& pattern, DateArena& dates);

// Hexadecimal records: each record line of the device goes whole (with its
// line feed) to the first series. A record line with an empty record field
// adds nothing and leaves the next line to be read on its own. No record line
// of the device raises -5 "Results parser could not find raw metadata record.".
void ReadHexRecords(const std::string& reply, int32_t deviceId, fw::Array<fw::Ref<Data>>& series);

}  // namespace marvist::RawDataParser

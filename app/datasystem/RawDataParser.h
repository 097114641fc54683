#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/datasystem/Data.h"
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

// The text records of one reply, read as ReadAsciiRecords reads them, but
// possibly while the reply is still arriving: a reply of millions of lines
// is then read while the server is still sending it. ReadArrived takes ever
// longer beginnings of the reply and reads the complete lines it has not
// read yet; Finish reads the rest of the whole reply.
//
// The values of a reply of up to TextList::kMaxSourceBytes are kept as
// pieces of it, so the series keep the reply (and hand it back to the
// socket's pool once they are gone); a longer reply's values are copied.
//
// The reply is checked only once it is complete, and its checks come before
// its records: a fault of the reading (a date that cannot be read, an empty
// record pattern) found while the reply arrives is held, reading stops
// there, and Finish raises it. What an event handler raises at one of the
// reader's yields is not the reading's and leaves at once.
class AsciiRecordReader {
 public:
  AsciiRecordReader(int32_t deviceId, RecordDescription& description, fw::Array<fw::Ref<Data>>& series);

  // `arrived` begins with what the last call was given; `expectedBytes` is
  // the length the whole reply announced (room for its samples is reserved
  // from it).
  void ReadArrived(std::string_view arrived, size_t expectedBytes);
  // Reads what is left of the whole reply, which the series then keep (or
  // the socket's pool has back); true when text followed its last line feed.
  bool Finish(std::string&& reply);
  // How many record lines of the device the record pattern did not take
  // (no match, or too few groups): they add nothing.
  int64_t Unmatched() const { return unmatched_; }

 private:
  // Reads the lines from the first unread one up to `end`, just after a line feed.
  void ReadLines(std::string_view text, size_t end);
  // Takes the description's record pattern, and how many comma cells it
  // has when it is the usual pattern of comma cells.
  void NotePattern();
  // One record line of the device, with the offsets in its record of the
  // first commas (up to the usual pattern's cells).
  void ReadRecord(const std::string_view (&fields)[4], size_t commaCount, const char* reply);
  // Pieces or copies, once, by the size of the whole reply.
  void ChooseForm(size_t replyBytes);

  std::string linePrefix_;
  RecordDescription& description_;
  fw::Array<fw::Ref<Data>>& series_;
  fw::RegEx pattern_;
  bool formChosen_ = false;
  bool asPieces_ = false;
  size_t next_ = 0;      // offset of the first line not read yet
  std::exception_ptr held_;
  int64_t unmatched_ = 0;
  // The record pattern last noted, and room for the offsets of as many
  // commas as it has comma cells (none: it is another pattern).
  std::string usualPattern_;
  std::vector<size_t> commas_;
  // Room for the spans of the series' values, kept from record to record.
  std::vector<std::pair<int64_t, int64_t>> spans_;
};

// One text record line, given as its four fields. An empty record pattern
// raises -1 "Undefined Regex Search Pattern"; the record time is read before
// the pattern runs, so a time that cannot be read fails even when the record
// would not match; a record the pattern does not match, or matches with fewer
// groups than there are series, adds nothing (the result is then false). `pattern` is the query's one
// expression object, reused line after line, and `spans` room for the spans
// of the values, kept from line to line. With `reply` (the text the fields
// stand in), the values go to the series as pieces of it; without, as
// copies.
bool createAsciiData(RecordDescription& description, fw::Array<fw::Ref<Data>>& series,
                     const std::string_view (&fields)[4], fw::RegEx& pattern, const char* reply,
                     std::vector<std::pair<int64_t, int64_t>>& spans);

// Hexadecimal records: each record line of the device goes whole (with its
// line feed) to the first series. A record line with an empty record field
// adds nothing and leaves the next line to be read on its own. No record line
// of the device raises -5 "Results parser could not find raw metadata record.".
// The records of a reply of up to TextList::kMaxSourceBytes are kept as
// pieces of it, as the text records are.
void ReadHexRecords(std::string reply, int32_t deviceId, fw::Array<fw::Ref<Data>>& series);

}  // namespace marvist::RawDataParser

#pragma once
// How much a data-system query may take in. A reply is read whole and then
// turned into dictionaries or samples, so each endpoint's bound counts the
// memory its reading costs, not only the reply's bytes: a flood of any size
// ends with the size fault, -5 "Servlet reply larger than N bytes.", and
// never takes the workbench down.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "framework/core/Dictionary.h"
#include "framework/core/Variant.h"

namespace marvist::ReplyBounds {

// Metadata-graph and service-metadata queries: the reply and the
// dictionaries read from it together. The graph of one device is a few
// dozen objects of a hundred bytes or so, and a sensor writes a service
// record when it is deployed or serviced; read, a reply takes 8 to 12 times
// its bytes (one dictionary per line, one per record), so 64 MiB holds
// several megabytes of either, far beyond the largest the data system
// sends. Lines of many one-letter fields cost up to 64 times their bytes:
// the bound counts what the parser builds, so such a reply ends at the same
// 64 MiB.
constexpr int64_t kMetadataBytes = int64_t{64} << 20;

// Raw-data queries, by content: the biggest reply the data system sends for
// one instrument is a year of 1 Hz records of the ADCP. Its hexadecimal
// record lines run to 1,144 bytes (1,136 in the demo data, plus six more
// digits of sequence number and one of day), and a leap year holds
// 31,622,400 seconds: 1,144 x 31,622,400 = 36,176,025,600 bytes. The text
// records of the CTDs (about 80 bytes) and the pH sensors (about 70) stay far
// below, at 2.5 GB and 2.2 GB a year. 36 GiB holds every instrument's year.
constexpr int64_t kRawContentBytes = int64_t{36} << 30;

// What a raw reply costs in memory per byte at most: the reply itself and
// the samples read from it, 1.5 to 2 times the reply for the instruments'
// records and up to 3.2 times for records of many one-character values.
constexpr int64_t kRawMemoryPerReplyByte = 5;

// The raw-data bound for a query that starts now: the content bound, or less
// on a machine where a reply of that size would take the process past half
// of its physical memory (read from the system) together with what the
// process holds already. At least 1 byte.
int64_t RawReplyBytes();

// The size fault for a reply beyond `bound` bytes; `onceRead`: the reply
// itself fitted, what was read from it did not.
[[noreturn]] void RaiseTooLarge(int64_t bound, bool onceRead = false);

// The memory a parser has built from one reply, counted with the reply
// itself against the endpoint's bound: Add raises the size fault (once read)
// as soon as the count passes the bound.
class Budget {
 public:
  Budget(int64_t bound, size_t replyBytes);
  void Add(size_t bytes);
  // What the parser has let go again.
  void Release(size_t bytes) { used_ -= std::min(bytes, used_); }

  // An entry of a dictionary under construction: its half of the table
  // (which may stand half empty after growing) and its texts.
  static size_t EntryBytes(const fw::Variant& key, const fw::Variant& value);
  // A dictionary made with fw::New and kept in a list: its table and texts,
  // its shared block and its place in the list.
  static size_t DictionaryBytes(const fw::Dictionary& dictionary);

 private:
  size_t bound_;
  size_t used_;
};

}  // namespace marvist::ReplyBounds

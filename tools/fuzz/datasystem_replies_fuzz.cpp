// Feeds arbitrary bytes to every parser of data-system replies: the reply
// checks, the metadata-line parser, the service-metadata parser, the text and
// hexadecimal raw-data readers and the three date-text readers. Faults are
// expected; anything else that escapes, or any memory error, is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/datasystem/RawDataParser.h"
#include "app/datasystem/MetadataReplyParser.h"
#include "app/datasystem/ReplyChecks.h"
#include "app/datasystem/ServiceMetadataParser.h"
#include "app/datasystem/Utility.h"
#include "framework/core/RuntimeException.h"

namespace {

template <class F>
void Guarded(F f) {
  try {
    f();
  } catch (const fw::RuntimeException&) {
  }
}

// The first line of the input is the record pattern of the text reader.
void ReadRawData(const std::string& reply, const std::string& pattern) {
  using namespace marvist;
  RecordDescription description;
  description.SetRecordParseRegExp(pattern);
  description.AddRecordVariable(fw::New<RecordVariable>());
  description.AddRecordVariable(fw::New<RecordVariable>());
  auto series = RawDataParser::NewSeries(description);
  Guarded([&] { RawDataParser::ReadAsciiRecords(reply, 1, description, series); });
  Guarded([&] { RawDataParser::ReadHexRecords(reply, 1, series); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace marvist;
  const std::string input(reinterpret_cast<const char*>(data), size);
  Guarded([&] { ReplyChecks::CheckServletReply(input); });
  Guarded([&] { ReplyChecks::FirstField(input); });
  Guarded([&] {
    int32_t n = 0;
    MetadataReplyParser::Parse(input, n);
  });
  Guarded([&] { ServiceMetadataParser::Parse(input); });
  const size_t lineEnd = input.find('\n');
  const std::string pattern = lineEnd == std::string::npos ? "(\\d+)" : input.substr(0, lineEnd);
  ReadRawData(input, pattern);
  Guarded([&] { Utility::CreateDateFromGMT8601String(input); });
  Guarded([&] { Utility::CreateDateFromOrvexDateTime(input); });
  Guarded([&] { Utility::CreateDateFromSQLDateTime(input); });
  return 0;
}

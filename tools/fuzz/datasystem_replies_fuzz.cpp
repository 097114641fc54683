// Feeds arbitrary bytes to every parser of data-system replies: the reply
// checks, the metadata-line parser, the service-metadata parser, the text and
// hexadecimal raw-data readers and the three date-text readers. Faults are
// expected; anything else that escapes, or any memory error, is a finding.
// The text reader also reads the reply as it would arrive, in pieces, and
// must come to the same samples or the same fault as when it reads it whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// Two variables and the record pattern of the text reader.
void DescribeTwo(marvist::RecordDescription& description, const std::string& pattern) {
  description.SetRecordParseRegExp(pattern);
  description.AddRecordVariable(fw::New<marvist::RecordVariable>());
  description.AddRecordVariable(fw::New<marvist::RecordVariable>());
}

void ReadHexRecords(const std::string& reply) {
  using namespace marvist;
  RecordDescription description;
  DescribeTwo(description, "");
  auto series = RawDataParser::NewSeries(description);
  Guarded([&] { RawDataParser::ReadHexRecords(reply, 1, series); });
}

// The samples of both series, or the fault that ended the reading, of the
// text reader given the reply whole (piece 0) or piece by piece as it arrives.
std::string TextRecords(const std::string& reply, const std::string& pattern, size_t piece) {
  using namespace marvist;
  RecordDescription description;
  DescribeTwo(description, pattern);
  auto series = RawDataParser::NewSeries(description);
  try {
    RawDataParser::AsciiRecordReader reader(1, description, series);
    for (size_t end = piece; piece > 0 && end < reply.size(); end += piece) {
      reader.ReadArrived(std::string_view(reply).substr(0, end), reply.size());
    }
    std::string out = reader.Finish(std::string(reply)) ? "cut\n" : "whole\n";
    for (const auto& s : series) {
      for (int32_t i = 0; i < s->GetNumSamples(); ++i) {
        out += s->GetValue(i) + '\x1f' + std::to_string(s->GetDate(i)->TotalSeconds()) + '\n';
      }
      out += "--\n";
    }
    return out;
  } catch (const fw::RuntimeException& e) {
    return "fault " + std::to_string(e.ErrorNumber) + " " + e.Message;
  }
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
  // The first line of the input is the record pattern of the text reader.
  if (TextRecords(input, pattern, 0) != TextRecords(input, pattern, 1 + size % 61)) __builtin_trap();
  ReadHexRecords(input);
  Guarded([&] { Utility::CreateDateFromGMT8601String(input); });
  Guarded([&] { Utility::CreateDateFromOrvexDateTime(input); });
  Guarded([&] { Utility::CreateDateFromSQLDateTime(input); });
  return 0;
}

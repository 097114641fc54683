// Replies no data system should send: random bytes, huge replies, absurdly
// long lines and record patterns that cannot be used. Each must end in a
// result or a numbered fault, never a crash or a hang.
#include <chrono>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "app/datasystem/DataReader.h"
#include "app/datasystem/MetadataReader.h"
#include "app/datasystem/MetadataReplyParser.h"
#include "app/datasystem/RawDataParser.h"
#include "app/datasystem/ServiceMetadataParser.h"
#include "app/datasystem/tests/OrvexTestServer.h"
#include "framework/core/RuntimeException.h"
#include "app/datasystem/tests/DataSystemTestSupport.h"

namespace marvist {
namespace {

using testing::SecondsSince;
using testing::Description;

using orvexserver::ScriptedReply;
using testing::ExpectFault;
using testing::OrvexTestServer;
using Clock = std::chrono::steady_clock;

// Random bytes biased towards the characters the parsers look for.
std::string RandomReply(std::mt19937& random, size_t size) {
  static const std::string alphabet = "|=\n\r:- 0123456789<>/SRVC_MD GMTNovnullFault:Detail:DataProducer";
  std::string text(size, '\0');
  for (char& c : text) {
    c = random() % 4 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
  }
  return text;
}

// Fault numbers a reply can give besides the data system's own: the date
// readers' missing piece (2) and unknown month (3).
constexpr int32_t kMissingPiece = 2, kUnknownMonth = 3;

// Runs f; a fault is fine when its number is one this parser may raise,
// anything else that escapes is not.
template <class F>
void ResultOrFault(F f, std::set<int32_t> allowed) {
  try {
    f();
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(1u, allowed.count(e.ErrorNumber)) << e.ErrorNumber << " " << e.Message;
  }
}

const std::set<int32_t> kMetadataFaults = {-5};
const std::set<int32_t> kServiceFaults = {-5, kMissingPiece};
const std::set<int32_t> kAsciiFaults = {kMissingPiece, kUnknownMonth};
const std::set<int32_t> kHexFaults = {-5, kMissingPiece, kUnknownMonth};
const std::set<int32_t> kReplyCheckFaults = {-2, -4, -5};

std::set<int32_t> Joined(std::set<int32_t> a, const std::set<int32_t>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(BadReplies, RandomBytesGiveAResultOrTheirParsersFault) {
  std::mt19937 random(20101101);
  for (int i = 0; i < 300; ++i) {
    std::string reply = RandomReply(random, random() % 2000);
    int32_t n = 0;
    ResultOrFault([&] { MetadataReplyParser::Parse(reply, n); }, kMetadataFaults);
    ResultOrFault([&] { ServiceMetadataParser::Parse(reply); }, kServiceFaults);
    auto description = Description("ascii", 2, "([0-9]+)\\|?([a-z]*)");
    auto series = RawDataParser::NewSeries(*description);
    ResultOrFault([&] { RawDataParser::ReadAsciiRecords(reply, 1, *description, series); }, kAsciiFaults);
    ResultOrFault([&] { RawDataParser::ReadHexRecords(reply, 1, series); }, kHexFaults);
  }
}

// A metadata reader and a raw-data reader on one test server, and the four
// queries the replies are tried with.
struct Queries {
  Queries() {
    orvex.Serve(metadata);
    orvex.Serve(data);
  }
  void Metadata() { metadata.FindDataProducersByDeviceId(1); }
  void Service() { metadata.GetMetaDataByDeviceId(1, fw::New<DataContainer>(), start, end); }
  void Ascii() { data.GetDataByDeviceId(1, Description("ascii", 1, "(.+)"), start, end); }
  void Hex() { data.GetDataByDeviceId(1, Description("binary", 1, ""), start, end); }

  OrvexTestServer orvex;
  MetadataReader metadata;
  DataReader data;
  fw::Ref<fw::Date> start = fw::New<fw::Date>(2010, 11, 1), end = fw::New<fw::Date>(2010, 11, 2);
};

TEST(BadReplies, RandomBytesOverTheWire) {
  std::mt19937 random(42);
  Queries q;
  auto next = [&] { q.orvex.server.Enqueue(ScriptedReply::Ok(RandomReply(random, 64 * 1024))); };
  for (int i = 0; i < 10; ++i) {
    next();
    ResultOrFault([&] { q.Metadata(); }, Joined(kReplyCheckFaults, kMetadataFaults));
    next();
    ResultOrFault([&] { q.Service(); }, Joined(kReplyCheckFaults, kServiceFaults));
    next();
    ResultOrFault([&] { q.Ascii(); }, Joined(kReplyCheckFaults, kAsciiFaults));
    next();
    ResultOrFault([&] { q.Hex(); }, Joined(kReplyCheckFaults, kHexFaults));
  }
}

// Each bad reply and the fault every query must give for it (0: a result).
TEST(BadReplies, EachBadReplyGivesItsFaultInEveryQuery) {
  struct Expected {
    int32_t number;
    const char* message;  // a string member here set off GCC 12's false uninitialised warnings
  };
  struct Case {
    const char* name;
    std::string reply;
    Expected metadata, service, ascii, hex;
  };
  const Expected noContainer = {-5, "Results parser could not determine container type."};
  const Expected noRecord = {-5, "Results parser could not find raw metadata record."};
  const Expected fine = {0, ""};
  const Case cases[] = {
      {"servlet fault", "Fault: busy\nDetail:a:b", {-2, "Servlet fault response: b"}, {-2, "Servlet fault response: b"},
       {-2, "Servlet fault response: b"}, {-2, "Servlet fault response: b"}},
      {"null page", "x|y\nNULL\n", {-4, "Servlet responded:null"}, {-4, "Servlet responded:null"},
       {-4, "Servlet responded:null"}, {-4, "Servlet responded:null"}},
      {"only bar lines", "|a\n|b\n", noContainer, noRecord, noContainer, noContainer},
      {"unknown object type", "Foo|id=1\n", {-5, "Invalid container type."}, noRecord, fine, noRecord},
      {"unknown month", "1|1 Foo 2010 00:00:00 GMT|1|0a\n", {-5, "Invalid container type."}, noRecord,
       {kUnknownMonth, "Key not found: Foo"}, {kUnknownMonth, "Key not found: Foo"}},
      {"date without its time", "1|1 Nov 2010|1|0a\n", {-5, "Invalid container type."}, noRecord,
       {kMissingPiece, "Index 3 outside 0..2"}, noRecord},
      {"NUL bytes and invalid UTF-8", std::string("1|1 Nov 2010 00:00:00 GMT|1|\xff") + '\0' + "\xfe\n",
       {-5, "Invalid container type."}, noRecord, fine, fine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Queries q;
    auto check = [&](auto query, const Expected& expected) {
      q.orvex.server.Enqueue(ScriptedReply::Ok(c.reply));
      if (expected.number == 0) {
        EXPECT_NO_THROW(query());
      } else {
        ExpectFault(query, expected.number, expected.message);
      }
    };
    check([&] { q.Metadata(); }, c.metadata);
    check([&] { q.Service(); }, c.service);
    check([&] { q.Ascii(); }, c.ascii);
    check([&] { q.Hex(); }, c.hex);
  }
}

TEST(BadReplies, FiftyMegabyteRepliesAreReadWhole) {
  OrvexTestServer orvex;
  MetadataReader metadata;
  DataReader data;
  orvex.Serve(metadata);
  orvex.Serve(data);
  const size_t target = 50u << 20;
  // A full-graph reply: one object of the reply's type, then megabytes of
  // lines of another type, then one more object at the very end.
  std::string graph = "DataProducer|id=1\n";
  const std::string other = "RecordVariable|id=2|name=" + std::string(200, 'v') + "\n";
  while (graph.size() < target) graph += other;
  graph += "DataProducer|id=3";
  orvex.server.Enqueue(ScriptedReply::Ok(graph));
  auto list = metadata.FindDataProducersByDeviceId(1);
  ASSERT_EQ(2, list.Count());
  EXPECT_EQ("3", list[1]->Value("id").StringValue());

  std::string hex = "2|1 Nov 2010 00:00:00 GMT|1|" + std::string(target, 'a') + "\n";
  orvex.server.Enqueue(ScriptedReply::Ok(hex));
  auto series = data.GetDataByDeviceId(2, Description("binary", 1, ""), fw::New<fw::Date>(), fw::New<fw::Date>());
  ASSERT_EQ(1, series[0]->GetNumSamples());
  EXPECT_EQ(target + 1, series[0]->GetValue(0).size());

  // Date lines that never close, each a record start the search must not
  // rescan to the end of the reply.
  std::string unclosed = "2010-11-01 00:00:00 1 <SRVC_MD>\nslope=1\n</SRVC_MD>\n";
  while (unclosed.size() < target) unclosed += "2010-11-01 00:00:01 2 <SRVC_MD>\nslope=2\n";
  orvex.server.Enqueue(ScriptedReply::Ok(unclosed));
  auto start = Clock::now();
  auto records = metadata.GetMetaDataByDeviceId(1, fw::New<DataContainer>(), fw::New<fw::Date>(), fw::New<fw::Date>());
  EXPECT_EQ(1, records->Count());
  EXPECT_LT(SecondsSince(start), 30.0);
}

TEST(BadReplies, AHundredThousandFieldsOnOneLine) {
  // Keys in an order far from sorted, one of them twice.
  std::string line = "RecordVariable";
  for (int i = 0; i < 100000; ++i) line += "|k" + std::to_string((i * 7919) % 100000) + "=" + std::to_string(i);
  line += "|K5=last|||=|x=\n";
  int32_t n = 0;
  auto start = Clock::now();
  auto list = MetadataReplyParser::Parse(line, n);
  EXPECT_LT(SecondsSince(start), 10.0);
  ASSERT_EQ(1, list.Count());
  EXPECT_EQ(100001, list[0]->Count());
  EXPECT_EQ("last", list[0]->Value("k5").StringValue());
}

TEST(BadReplies, UnusableRecordPatternsFailWithANumberInBoundedTime) {
  struct Case {
    const char* name;
    std::string pattern;
    std::string record;
  };
  const Case cases[] = {
      {"does not compile", "([0-9]+", "123"},
      {"catastrophic backtracking", "^(a+)+$", std::string(40, 'a') + "!"},
      {"words and blanks", "^(\\w+\\s?)*$", std::string(60, 'a') + "!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvexTestServer orvex;
    DataReader data;
    orvex.Serve(data);
    std::string reply;
    for (int i = 0; i < 1000; ++i) reply += "9|1 Nov 2010 00:00:00 GMT|1|" + c.record + "\n";
    orvex.server.Enqueue(ScriptedReply::Ok(reply));
    auto start = Clock::now();
    try {
      data.GetDataByDeviceId(9, Description("ascii", 1, c.pattern), fw::New<fw::Date>(), fw::New<fw::Date>());
      ADD_FAILURE() << "no fault";
    } catch (const fw::RegExException& e) {
      EXPECT_EQ(4, e.ErrorNumber);
      EXPECT_FALSE(e.Message.empty());
    }
    EXPECT_LT(SecondsSince(start), 10.0);
  }
}

}  // namespace
}  // namespace marvist

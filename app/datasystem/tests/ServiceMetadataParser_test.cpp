/*
 * Checks how a service metadata reply becomes a dictionary of records, each keyed by its time in
 * framework seconds and holding a dictionary of text entries. The first three tests hand literal
 * replies straight to the parser. The last sends scripted replies through a local server and a
 * MetadataReader, so the reply check runs ahead of the parser and the faults of the two can be
 * told apart.
 */
#include "app/datasystem/ServiceMetadataParser.h"

#include <gtest/gtest.h>

#include "app/datasystem/MetadataReader.h"
#include "app/datasystem/tests/OrvexTestServer.h"
#include "app/datasystem/tests/DataSystemTestSupport.h"

namespace marvist {
namespace {

using testing::kNov1st2010;

using orvexserver::ScriptedReply;
using testing::ExpectFault;
using testing::OrvexTestServer;

// The key must be the record's exact second, and records has to stay alive while the returned
// reference is used.
const fw::Dictionary& Record(const fw::Ref<fw::Dictionary>& records, double seconds) {
  return *records->Value(seconds).ObjectValue<fw::Dictionary>();
}

TEST(ServiceMetadata, RecordsKeyedByTheirTimeInFrameworkSeconds) {
  auto records = ServiceMetadataParser::Parse(
      "preamble\n"
      "2010-11-01 00:00:00 17 <SRVC_MD>\nslope=0.98\noffset=0.01\ncorrection=0\n</SRVC_MD>\n"
      "2010-11-01 01:00:00 18\n<SRVC_MD>\r\nslope=0.97\r\noffset=0.02\r\ncorrection=1\r\n</SRVC_MD>\r\n");
  ASSERT_EQ(2, records->Count());
  const fw::Dictionary& first = Record(records, kNov1st2010);
  EXPECT_EQ(3, first.Count());
  EXPECT_EQ("0.98", first.Value("slope").StringValue());
  const fw::Dictionary& second = Record(records, kNov1st2010 + 3600);
  EXPECT_EQ("0.97\r", second.Value("slope").StringValue());  // CR LF lines keep their CR
  EXPECT_EQ("1\r", second.Value("correction").StringValue());
}

TEST(ServiceMetadata, EntriesAndRecordBoundaries) {
  auto records = ServiceMetadataParser::Parse(
      "2010-11-01 00:00:00 1 <SRVC_MD>\nno entries here\n</SRVC_MD>\n"                 // not stored
      "2010-11-01 00:00:01 2 no block </SRVC_MD>\n"                                   // not stored
      "2010-11-01 00:00:02 3 unclosed\n"                                              // runs on into the next
      "2010-11-01 00:00:03 4 <SRVC_MD>\nxcal_1=a=b\nspaced = no\n #k=v\nlast=x</SRVC_MD>\n"
      "2010-11-01 00:00:05 5 <SRVC_MD>\nslope=1\n</SRVC_MD>\n"
      "2010-11-01 00:00:05 6 <SRVC_MD>\nslope=2\n</SRVC_MD>\n"                        // same time replaces
      "2010-11-01 00:00:09 7 <SRVC_MD>\nslope=9\n");                                   // never closed
  // Seven headers leave two records: the one at second 2 has no closing tag, so it runs on to the
  // tag of second 3 and takes its entries, and the two at second 5 share one key.
  ASSERT_EQ(2, records->Count());
  const fw::Dictionary& joined = Record(records, kNov1st2010 + 2);
  // A value begins after the first equals sign, so a later one stays in it.
  EXPECT_EQ("a=b", joined.Value("xcal_1").StringValue());
  EXPECT_EQ("v", joined.Value("k").StringValue());
  EXPECT_EQ("x</SRVC_MD>", joined.Value("last").StringValue());
  EXPECT_FALSE(joined.HasKey("spaced"));
  EXPECT_EQ("2", Record(records, kNov1st2010 + 5).Value("slope").StringValue());
}

TEST(ServiceMetadata, RecordsWithoutEntriesGiveAnEmptyResultAndNoRecordAFault) {
  // A closed record without entries still counts as found, so the result is empty and no fault is
  // raised.
  EXPECT_EQ(0, ServiceMetadataParser::Parse("2010-11-01 00:00:00 1 <SRVC_MD>\n</SRVC_MD>")->Count());
  ExpectFault([] { ServiceMetadataParser::Parse("slope=1\n"); }, -5,
              "Results parser could not find raw metadata record.");
  // The x ahead of the date keeps this from being a record header; the next text lacks the number
  // after the time.
  ExpectFault([] { ServiceMetadataParser::Parse("x2010-11-01 00:00:00 1 </SRVC_MD>"); }, -5,
              "Results parser could not find raw metadata record.");
  ExpectFault([] { ServiceMetadataParser::Parse("2010-11-01 00:00:00</SRVC_MD>"); }, -5,
              "Results parser could not find raw metadata record.");
}

TEST(ServiceMetadata, QueryChecksTheReplyButNotItsFirstField) {
  OrvexTestServer orvex;
  MetadataReader reader;
  orvex.Serve(reader);
  auto container = fw::New<DataContainer>();
  auto query = [&] { return reader.GetMetaDataByDeviceId(3, container, fw::New<fw::Date>(), fw::New<fw::Date>()); };
  orvex.server.Enqueue(ScriptedReply::Ok("null\n"));
  ExpectFault(query, -4, "Servlet responded:null");
  // An empty reply passes the reply check, so the fault is the parser's -5 and not the -4 of a
  // null page.
  orvex.server.Enqueue(ScriptedReply::Ok(""));
  ExpectFault(query, -5, "Results parser could not find raw metadata record.");
  // The bar line leaves the first field of the reply empty, which this query accepts.
  orvex.server.Enqueue(ScriptedReply::Ok("|x\n2010-11-01 00:00:00 1 <SRVC_MD>\noffset=3\n</SRVC_MD>\n"));
  auto records = query();
  EXPECT_EQ("3", Record(records, kNov1st2010).Value("offset").StringValue());
  EXPECT_EQ(1, reader.NResults);
}

}  // namespace
}  // namespace marvist

/*
 * Checks the exact requests a metadata reader sends, how reply text becomes a list of
 * dictionaries, and how an attribute is looked up through a producer's ancestors. Tests that query
 * point the reader at a scripted server with Serve, queue the replies before the call, and
 * afterwards compare the request targets the server recorded. The parser tests need no server and
 * pass literal text straight to Parse. Expected failures are compared by both fault number and
 * message.
 */
#include "app/datasystem/MetadataReader.h"

#include <functional>

#include <gtest/gtest.h>

#include "app/datasystem/MetadataReplyParser.h"
#include "app/datasystem/tests/OrvexTestServer.h"

namespace marvist {
namespace {

using orvexserver::ScriptedReply;
using testing::ExpectFault;
using testing::OrvexTestServer;

// The whole target is compared as one string, so a parameter that moves, changes case or is
// escaped differently fails the test, even where a server would treat both forms alike.
TEST(MetadataReader, SendsEveryQueryByteForByte) {
  struct Case {
    std::function<void(MetadataReader&)> query;
    std::string target;
  };
  const std::string servlet = "/servlet/MetadataAccessServlet?responseType=text&delimiter=|";
  const Case cases[] = {
      {[](MetadataReader& r) { r.FindDataContainersByDataProducerId(512); },
       servlet + "&objectToInvokeOn=DataContainerAccess&method=findOutputsByDataProducer"
                 "&p1Type=DataProducer&p1Value=DataProducer|id=512&p2Type=String&p2Value=name"
                 "&p3Type=String&p3Value=false&p4Type=boolean&p4Value=false"},
      {[](MetadataReader& r) { r.FindDataProducerById(-7); },
       servlet + "&objectToInvokeOn=DataProducerAccess&method=findById&p1Type=String&p1Value=-7"
                 "&p2Type=boolean&p2Value=1"},
      {[](MetadataReader& r) { r.FindDataProducerParentByChildId(33); },
       servlet + "&objectToInvokeOn=DataProducer|id=33&method=getParentDataProducer&fullGraph=true"},
      {[](MetadataReader& r) { r.FindDataProducersByDeviceId(1051); },
       servlet + "&objectToInvokeOn=DataProducerAccess&method=findByDeviceId&p1Type=Long&p1Value=1051"
                 "&p2Type=String&p2Value=id&p3Type=String&p3Value=false&p4Type=boolean&p4Value=false"},
      {[](MetadataReader& r) { r.FindRecordDescriptionsByDataContainerId(77); },
       servlet + "&objectToInvokeOn=DataContainer|id=77&method=getRecordDescription&fullGraph=true"},
      {[](MetadataReader& r) { r.FindRecordVariablesByDataContainerId(2147483647); },
       servlet + "&objectToInvokeOn=DataContainer|id=2147483647&method=getRecordVariables&fullGraph=true"},
      {[](MetadataReader& r) {
         // The range runs from midnight to 01:23:20, which is 5000 seconds later; both ends must
         // appear in the target with a T between date and time and a closing Z.
         auto container = fw::New<DataContainer>();
         r.GetMetaDataByDeviceId(2001, container, fw::New<fw::Date>(2010, 11, 1),
                                 fw::New<fw::Date>(2010, 11, 1, 1, 23, 20));
       },
       "/orvex/veskRawDataStep2.jsp?deviceID=2001&showDate=true&displaySequenceNumber=true"
       "&displayDataBuffer=true&recordType=0&tsORseq=timestamp&timezone=gmt"
       "&dateTimeConversionFormat=yyyy-MM-dd+HH%3Amm%3Ass&htmlFormat=no&outputDelimiter=+"
       "&convertTo=nothing&convertSecondaryToHex=no&tryToGraph=no"
       "&startDateTime=2010-11-01T00:00:00Z&endDateTime=2010-11-01T01:23:20Z"},
  };
  OrvexTestServer orvex;
  MetadataReader reader;
  orvex.Serve(reader);
  for (const Case& c : cases) {
    // One reply serves both kinds of query: an object line for the servlet queries and a service
    // record for the last case. It has to be queued before the query runs, and its content is not
    // checked here.
    orvex.server.Enqueue(ScriptedReply::Ok("DataProducer|id=1\n2010-11-01 00:00:00 1 <SRVC_MD>\na=b\n</SRVC_MD>\n"));
    c.query(reader);
    EXPECT_EQ(c.target, orvex.LastTarget());
  }
}

// The first line sets the type for the whole reply. The RecordVariable line is passed over, the
// lower-case recorddescription line still counts, and the line without fields and the blank line
// add nothing.
TEST(MetadataReplyParser, ReadsObjectLinesOfTheReplysType) {
  // Starts at a value the parse cannot leave by chance: two objects must turn 99 into 1, one less
  // than the count, just as an empty list gives -1 in the next test.
  int32_t n = 99;
  auto list = MetadataReplyParser::Parse(
      "RecordDescription|id=5|recordParseRegExp=^(\\d+) (\\d+)$|note=a=b|=x|flag=||id=6\r\n"
      "RecordVariable|id=1|name=t\n"
      "recorddescription|id=8\n"
      "RecordDescription|\n"
      "\n",
      n);
  ASSERT_EQ(2, list.Count());
  EXPECT_EQ(1, n);
  const fw::Dictionary& first = *list[0];
  // The nameless "=x", the valueless "flag=" and the empty field leave no entry, and the repeated
  // id counts once.
  EXPECT_EQ(4, first.Count());  // type name, id, recordParseRegExp, note
  EXPECT_EQ("RecordDescription", first.Value("OrvexDataContainerTypeName").StringValue());
  EXPECT_EQ("6\r", first.Value("id").StringValue());  // a later key wins; CR stays with the last value
  EXPECT_EQ("^(\\d+) (\\d+)$", first.Value("recordParseRegExp").StringValue());
  // A field is split at its first equals sign only, so the value keeps the second one.
  EXPECT_EQ("a=b", first.Value("note").StringValue());
  EXPECT_FALSE(first.HasKey("flag"));
  // Keys are found whatever their case: the line wrote "id".
  EXPECT_EQ("8", list[1]->Value("ID").StringValue());
}

TEST(MetadataReplyParser, RepliesWithoutObjectsGiveAnEmptyList) {
  int32_t n = 0;
  // The last line's one field only replaces the type name: one entry is no object.
  EXPECT_EQ(0, MetadataReplyParser::Parse("DataProducer|\nDataProducer|=|x\n"
                                          "DataProducer|orvexDataContainerTypeName=y\n",
                                          n)
                   .Count());
  EXPECT_EQ(-1, n);
  // The type name only has to occur within the list of type names.
  EXPECT_EQ(1, MetadataReplyParser::Parse("Producer|id=1", n).Count());
  ExpectFault([] { int32_t m; MetadataReplyParser::Parse("Producers|id=1", m); }, -5, "Invalid container type.");
  // The type is read from the very first line, so a blank one is a fault there, though blank lines
  // further down are skipped.
  ExpectFault([] { int32_t m; MetadataReplyParser::Parse("\nDataProducer|id=1", m); }, -5, "Invalid container type.");
}

// A producer whose attribute is "null" on itself and its parent and real on
// its grandparent: three requests walk up to the value.
TEST(MetadataReader, DeploymentAttributeWalksUpTheParents) {
  OrvexTestServer orvex;
  MetadataReader reader;
  orvex.Serve(reader);
  // Replies are queued in the order of the walk: producer, parent, grandparent. "null" and "NULL"
  // both mean that the search goes on upwards.
  orvex.server.Enqueue(ScriptedReply::Ok("DataProducer|id=10|site=null\n"));
  orvex.server.Enqueue(ScriptedReply::Ok("DataProducer|id=4|site=NULL\n"));
  orvex.server.Enqueue(ScriptedReply::Ok("DataProducer|id=2|site=Ny-Alesund\n"));
  EXPECT_EQ("Ny-Alesund", reader.FindDataProducerDeploymentAttribute(10, "site"));
  auto targets = orvex.server.RequestTargets();
  ASSERT_EQ(3u, targets.size());
  EXPECT_NE(std::string::npos, targets[0].find("method=findById&p1Type=String&p1Value=10&"));
  EXPECT_NE(std::string::npos, targets[1].find("DataProducer|id=10&method=getParentDataProducer"));
  // The second step up uses the id from the parent's reply, 4, not the id the caller passed.
  EXPECT_NE(std::string::npos, targets[2].find("DataProducer|id=4&method=getParentDataProducer"));
}

// An attribute that is absent is a fault, while one that is present but null sends the walk to the
// parent. Running out of ancestors is no fault and gives an empty string.
TEST(MetadataReader, DeploymentAttributeFaultsAndEndings) {
  struct Case {
    const char* name;
    // One reply for each request the walk should make, so the length is also the expected request
    // count.
    std::vector<std::string> replies;
    int32_t number;  // 0: no fault, result expected
    // The returned value when number is 0, otherwise the fault's message.
    std::string text;
  };
  const Case cases[] = {
      {"own value", {"DataProducer|id=10|site=Pier"}, 0, "Pier"},
      {"no producer", {"DataProducer|"}, 0, ""},
      {"missing on producer", {"DataProducer|id=10"}, -7, "No attribute found with name of:site"},
      {"missing on parent", {"DataProducer|site=null", "DataProducer|id=3"}, -7,
       "No dictionary attribute found with name of:site"},
      {"parent without id", {"DataProducer|site=null", "DataProducer|site=null"}, -8,
       "Missing foreign key, tag id not found in dictionary"},
      {"parent id not numeric", {"DataProducer|site=null", "DataProducer|site=null|id=x1"}, -8,
       "Missing foreign key, id is not numeric"},
      {"walk reaches the root", {"DataProducer|site=null", "DataProducer|site=null|id=0"}, 0, ""},
      {"no parent", {"DataProducer|site=null", "DataProducer|"}, 0, ""},
      {"parent cycle ends the walk", {"DataProducer|site=null", "DataProducer|site=null|id=4",
                                      "DataProducer|site=null|id=10"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case, so that the request count below covers this case alone.
    OrvexTestServer orvex;
    MetadataReader reader;
    orvex.Serve(reader);
    for (const std::string& reply : c.replies) orvex.server.Enqueue(ScriptedReply::Ok(reply));
    if (c.number == 0) {
      EXPECT_EQ(c.text, reader.FindDataProducerDeploymentAttribute(10, "site"));
    } else {
      ExpectFault([&] { reader.FindDataProducerDeploymentAttribute(10, "site"); }, c.number, c.text);
    }
    // Shows that the walk stops where it should: with an id of 0 after two requests, and in the
    // cycle 10, 4, 10 after three.
    EXPECT_EQ(c.replies.size(), orvex.server.RequestTargets().size());
  }
}

}  // namespace
}  // namespace marvist

/*
 * Drives a metadata reader against a local server with scripted replies and checks which fault
 * number and message come out when a request goes wrong. A test points the reader at the server
 * with Serve, queues a reply and then makes a request that blocks until it is answered, fails or
 * is aborted, so the reply has to be queued first. Several tests also measure the elapsed time,
 * because a refusal, a silence, a slow reply and an abort all raise the same time-out fault.
 */
#include "app/datasystem/SocketReader.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/datasystem/MetadataReader.h"
#include "app/datasystem/ReplyChecks.h"
#include "app/datasystem/tests/OrvexTestServer.h"
#include "framework/core/Yield.h"
#include "app/datasystem/tests/DataSystemTestSupport.h"

namespace marvist {
namespace {

using testing::SecondsSince;

using namespace std::chrono_literals;
using orvexserver::ScriptedReply;
using testing::ExpectFault;
using testing::OrvexTestServer;
using Clock = std::chrono::steady_clock;

// A metadata reader whose time-out a test may shorten.
struct ShortMetadataReader : MetadataReader {
  using SocketReader::Timeout;
};

// Only the two cases that have to run into the time-out set it to 1 s; the others are answered or
// closed at once and keep 60. The stalling reply is sent in pieces of 18 bytes, exactly one line
// with its newline, and the 5 s between them outlast the 1 s allowed. A fault detail is the text
// after the second colon, up to the next colon or the end of the reply, so it may span lines.
TEST(SocketReader, EachReplyCheckRaisesItsFault) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    int32_t timeout;
    int32_t number;
    std::string message;
  };
  const Case cases[] = {
      {"status 500", ScriptedReply::Status(500, "DataProducer|id=1"), 60, -6, "Unexpected HTTP Status Code:500"},
      {"status 404", ScriptedReply::Status(404), 60, -6, "Unexpected HTTP Status Code:404"},
      {"close before status", ScriptedReply::Close(), 60, -1, "Servlet timeout."},
      {"silence", ScriptedReply::Silent(), 1, -1, "Servlet timeout."},
      {"stall after the status line", ScriptedReply::Trickle("DataProducer|id=1\nDataProducer|id=2\n", 18, 5s), 1,
       -1, "Servlet timeout."},
      {"fault with detail", ScriptedReply::Ok("Fault: the servlet failed\nDetail:A:B:C"), 60, -2,
       "Servlet fault response: B"},
      {"fault detail spans lines", ScriptedReply::Ok("x\nfault:\nDetail:A:B\nmore"), 60, -2,
       "Servlet fault response: B\nmore"},
      {"fault without detail", ScriptedReply::Ok("Fault: no detail\n"), 60, -2,
       "Servlet fault response: Fault: no detail\n"},
      {"null page", ScriptedReply::Ok("null"), 60, -4, "Servlet responded:null"},
      {"null on a later line", ScriptedReply::Ok("DataProducer|id=1\nNULL\n"), 60, -4, "Servlet responded:null"},
      {"null with CR is no null page", ScriptedReply::Ok("null\r\n"), 60, -5, "Invalid container type."},
      {"empty 200", ScriptedReply::Ok(""), 60, -5, "Results parser could not determine container type."},
      {"only bar lines", ScriptedReply::Ok("|a=b\n|c=d\n"), 60, -5,
       "Results parser could not determine container type."},
      {"unknown type", ScriptedReply::Ok("Foo|id=1\n"), 60, -5, "Invalid container type."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvexTestServer orvex(20s);  // time-outs of a few seconds at most
    orvex.server.Enqueue(c.reply);
    ShortMetadataReader reader;
    orvex.Serve(reader);
    reader.Timeout = c.timeout;
    // A value other than zero, so that the check for 0 below proves the failed request reset it.
    reader.NResults = 5;
    auto start = Clock::now();
    ExpectFault([&] { reader.GetMetadata("http://" + reader.Server + "/servlet/MetadataAccessServlet?x"); }, c.number,
                c.message);
    // A case with a 1 s time-out must end well before the default of 60 s would.
    EXPECT_LT(SecondsSince(start), c.timeout == 1 ? 4.0 : 10.0);
    EXPECT_EQ(0, reader.NResults);
    // The time-out belongs to the one reader: a new one starts at 60 whatever this case set.
    EXPECT_EQ(60, ShortMetadataReader().Timeout);
  }
}

// A fault or null line anywhere in a long reply is found, whatever its
// place among the stretches the check looks at in one go, and a line that
// only begins with the same letters is none.
TEST(SocketReader, ReplyChecksFindTheirLinesAnywhereInALongReply) {
  // Each place is the offset of the newline before the tested line, so the line itself starts one
  // further on: place 4095 puts it at 4096.
  const size_t places[] = {0, 1, 14, 15, 16, 17, 4094, 4095, 4096, 4097, 4111, 8191, 8192, 12345, 19990};
  for (size_t place : places) {
    SCOPED_TRACE(place);
    // The filler adds up to 20000 characters for each place. A place above 20000 would wrap the
    // unsigned subtraction.
    const std::string before(place, 'a'), after(20000 - place, 'b');
    ExpectFault([&] { ReplyChecks::CheckServletReply(before + "\nNULL\n" + after); }, -4, "Servlet responded:null");
    // Here the line ends with the text, without a newline after it.
    ExpectFault([&] { ReplyChecks::CheckServletReply(before + "\nnull"); }, -4, "Servlet responded:null");
    // Without a detail in the reply, the whole reply becomes the message.
    ExpectFault([&] { ReplyChecks::CheckServletReply(before + "\nfAULT: x\n" + after); }, -2,
                "Servlet fault response: " + before + "\nfAULT: x\n" + after);
    EXPECT_NO_THROW(ReplyChecks::CheckServletReply(before + "\nNope\nfun\n" + after + "\nx null\n"));
  }
}

TEST(SocketReader, RefusedConnectionIsATimeoutFault) {
  OrvexTestServer orvex(20s);  // time-outs of a few seconds at most
  ShortMetadataReader reader;
  orvex.Serve(reader);
  // Serve comes first because the reader needs the address of a server that was running.
  orvex.server.Stop();  // nothing listens on its port any more
  ExpectFault([&] { reader.FindDataProducersByDeviceId(1); }, -1, "Servlet timeout.");
}

TEST(SocketReader, SilenceAndADripTimeOutButATrickleWithinTheTimeoutIsRead) {
  OrvexTestServer orvex(20s);  // time-outs of a few seconds at most
  ShortMetadataReader reader;
  orvex.Serve(reader);
  reader.Timeout = 1;
  orvex.server.Enqueue(ScriptedReply::Silent());
  auto start = Clock::now();
  ExpectFault([&] { reader.FindDataProducersByDeviceId(1); }, -1, "Servlet timeout.");
  // The lower bound shows that the reader really waited and did not fail at once.
  EXPECT_GE(SecondsSince(start), 0.9);
  EXPECT_LT(SecondsSince(start), 4.0);

  // A byte every 0.4 s never lets the 1 s idle time-out expire, but the
  // reply is not complete within the promised second.
  orvex.server.Enqueue(ScriptedReply::Trickle("Data|a=b", 1, 400ms));
  start = Clock::now();
  ExpectFault([&] { reader.FindDataProducersByDeviceId(1); }, -1, "Servlet timeout.");
  EXPECT_GE(SecondsSince(start), 0.9);
  // The eight bytes have seven gaps of 0.4 s, 2.8 s in all, so ending before 2.5 s means the
  // time-out cut the reply short.
  EXPECT_LT(SecondsSince(start), 2.5);

  reader.Timeout = 5;
  orvex.server.Enqueue(ScriptedReply::Trickle("Data|a=b", 1, 400ms));  // about 3 s in all
  start = Clock::now();
  auto list = reader.FindDataProducersByDeviceId(1);
  // The reader must have waited through the gaps, each far shorter than the 5 s now allowed.
  EXPECT_GE(SecondsSince(start), 2.5);
  ASSERT_EQ(1, list.Count());
  EXPECT_EQ("b", list[0]->Value("a").StringValue());
}

TEST(SocketReader, AbortFromTheEventLoopEndsTheWaitPromptly) {
  OrvexTestServer orvex(20s);  // time-outs of a few seconds at most
  ShortMetadataReader reader;
  orvex.Serve(reader);
  orvex.server.Enqueue(ScriptedReply::Silent());
  auto start = Clock::now();
  // The hook runs while the request waits, which is how Abort can be called on a single thread. It
  // refers to locals of this test, so the previous hook must be put back before they go out of
  // scope.
  fw::YieldHook previous = fw::SetYieldHook([&] {
    if (SecondsSince(start) > 0.3) reader.Abort();  // the Stop button's handler
  });
  ExpectFault([&] { reader.FindDataProducersByDeviceId(1); }, -1, "Servlet timeout.");
  fw::SetYieldHook(previous);
  // The time-out is still the default of 60 s, so only the Abort can have ended the wait this
  // early.
  EXPECT_LT(SecondsSince(start), 3.0);
  // The reader stays usable; an Abort with nothing waiting changes nothing.
  reader.Abort();
  orvex.server.Enqueue(ScriptedReply::Ok("DataProducer|id=9\n"));
  EXPECT_EQ(1, reader.FindDataProducersByDeviceId(1).Count());
}

TEST(SocketReader, NoNetworkFailsBeforeAnyConnection) {
  OrvexTestServer orvex(20s);  // time-outs of a few seconds at most
  ShortMetadataReader reader;
  orvex.Serve(reader);
  reader.NResults = 3;
  fw::System::Network::SetIsConnectedOverride(false);
  ExpectFault([&] { reader.FindDataProducersByDeviceId(1); }, -4, "No valid internet connection");
  // The connection check comes before NResults is reset, so the old count stays, unlike after the
  // faults of a reply.
  EXPECT_EQ(3, reader.NResults);
  EXPECT_TRUE(orvex.server.RequestTargets().empty());
}

TEST(SocketReader, ServerComesFromTheEnvironmentWhenGiven) {
  ::setenv("MARVIST_ORVEX_SERVER", "127.0.0.1:1", 1);
  // A new reader is made for each check, after the variable has been changed, since it takes its
  // server when it is made.
  EXPECT_EQ("127.0.0.1:1", ShortMetadataReader().Server);
  ::unsetenv("MARVIST_ORVEX_SERVER");
  EXPECT_NE("127.0.0.1:1", ShortMetadataReader().Server);
  EXPECT_FALSE(ShortMetadataReader().Server.empty());
}

TEST(SocketReader, FaultNamesDecode) {
  MetadataReader reader;
  // The number -7 is a gap between two known faults; it and the positive numbers get the text for
  // unknown constants.
  const std::pair<int32_t, const char*> names[] = {
      {0, "OK"},          {-1, "TIMEOUTFAULT"},    {-2, "SERVLETFAULT"},       {-3, "FORMATFAULT"},
      {-4, "SERVLETNULLPAGE"}, {-5, "PARSERFAULT"}, {-6, "HTPFAULT"},          {-7, "constant not found"},
      {-8, "MISSINGKEYFAULT"}, {5, "constant not found"}, {100, "constant not found"}};
  for (const auto& [code, name] : names) EXPECT_EQ(name, reader.DecodeConstantByValue(code)) << code;
}

}  // namespace
}  // namespace marvist

/*
 * Checks the route parser on its own and then the server over real loopback sockets. Each server
 * test gets a folder of its own with a route file and reply files, starts a server on an ephemeral
 * port, and compares the raw bytes it reads back. The fixture class arms a deadline before
 * anything else, so a server that hangs ends the process instead of the tests waiting on it. Tests
 * that use scripted replies queue them before the request they are meant for, since the server
 * hands them out in order.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tools/orvexserver/SampleServer.h"
#include "tools/orvexserver/TestDeadline.h"

namespace orvexserver {
namespace {

// Sends one raw request and reads until the server closes (bounded by a receive time-out).
std::string Fetch(std::uint16_t port, const std::string& target) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Five seconds without data make recv return -1, which ends the loop below like a close. A
  // stalled server thus shows as a short reply and a failed comparison.
  timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and this
  // function returns a string.
  EXPECT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr));
  // The target goes out byte for byte, with no escaping, so tests can check what the server logs
  // for characters such as | and +.
  std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n";
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char buffer[4096];
  ssize_t n;
  while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return reply;
}

// The reply must hold the blank line that ends the headers. Without it npos + 4 wraps round to 3,
// and substr throws on an empty reply.
std::string Body(const std::string& reply) { return reply.substr(reply.find("\r\n\r\n") + 4); }

TEST(FixtureRoutes, ParsesKindsStatusAndComments) {
  // The text mixes a comment, an empty line, leading blanks, and tabs and runs of spaces between
  // fields. The first route names no status and must get 200.
  auto routes = FixtureRoutes::Parse(
      "# comment\n\n"
      "exact /a?x=|1   a.txt\n"
      "  prefix\t/b?   sub/b.txt 500\n");
  ASSERT_EQ(2u, routes.size());
  EXPECT_TRUE(routes[0].exact);
  EXPECT_EQ("/a?x=|1", routes[0].target);
  EXPECT_EQ(200, routes[0].status);
  EXPECT_FALSE(routes[1].exact);
  EXPECT_EQ("sub/b.txt", routes[1].file);
  EXPECT_EQ(500, routes[1].status);
}

TEST(FixtureRoutes, RefusesBadLines) {
  // In order: an unknown kind, no file, a path that climbs out of the folder, an absolute path, a
  // status that is no number, a field too many, and a status out of range.
  for (const char* bad : {"regex /a a.txt", "exact /a", "exact /a ../a.txt", "exact /a /etc/passwd",
                          "exact /a a.txt abc", "exact /a a.txt 200 x", "exact /a a.txt 42"}) {
    EXPECT_THROW(FixtureRoutes::Parse(bad), std::runtime_error) << bad;
  }
}

class SampleServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Armed before the folder is made and released after it is removed, so the limit covers the
    // file work as well.
    deadline_ = std::make_unique<TestDeadline>(std::chrono::seconds(20), "SampleServerTest." + name);
    // The test's name keeps the folders apart, so tests run in parallel do not overwrite each
    // other's routes.
    folder_ = std::filesystem::path(PV_BINARY_DIR) / "orvexserver_fixture" / name;
    std::filesystem::create_directories(folder_);
    // The routes overlap on purpose. A target with "&vor=1" fits both prefixes and must take the
    // longer one, and "&x" fits the exact route and the short prefix and must take the exact one.
    Write("routes.txt",
          "prefix /servlet/GetOriginalDataServlet?deviceID=1& short.txt\n"
          "prefix /servlet/GetOriginalDataServlet?deviceID=1&vor long.txt\n"
          "exact /servlet/GetOriginalDataServlet?deviceID=1&x exact.txt 503\n");
    Write("short.txt", "short\n");
    Write("long.txt", "long\r\n");
    Write("exact.txt", "exact");
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    deadline_.reset();
  }
  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at the
    // end of the statement, so the next request finds the whole text on disk.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::filesystem::path folder_;
  std::unique_ptr<TestDeadline> deadline_;
};

TEST_F(SampleServerTest, AnswersFromFixturesAndLogsRawTargets) {
  SampleServer server;
  server.SetFixtures(FixtureRoutes(folder_));
  const std::string base = "/servlet/GetOriginalDataServlet?deviceID=1";
  EXPECT_EQ("short\n", Body(Fetch(server.Port(), base + "&a=|+%3A")));
  EXPECT_EQ("long\r\n", Body(Fetch(server.Port(), base + "&vor=1")));
  std::string exact = Fetch(server.Port(), base + "&x");
  // rfind with position 0 looks only at the start of the text, so 0 means the reply begins with
  // this status line and npos that it does not.
  EXPECT_EQ(0u, exact.rfind("HTTP/1.1 503", 0));
  EXPECT_EQ("exact", Body(exact));
  EXPECT_EQ(0u, Fetch(server.Port(), "/nothing").rfind("HTTP/1.1 404", 0));
  // Each Fetch waits for its answer before the next begins, so the order of arrival is fixed. The
  // target that got a 404 is logged too.
  std::vector<std::string> expected = {base + "&a=|+%3A", base + "&vor=1", base + "&x", "/nothing"};
  EXPECT_EQ(expected, server.RequestTargets());
  server.Stop();
}

// A reply file is kept once read, and read again once it has changed: in
// size, or in content of the same size written later.
TEST_F(SampleServerTest, AnEditedFixtureIsServedAsItNowIs) {
  SampleServer server;
  server.SetFixtures(FixtureRoutes(folder_));
  const std::string target = "/servlet/GetOriginalDataServlet?deviceID=1&a";
  EXPECT_EQ("short\n", Body(Fetch(server.Port(), target)));
  EXPECT_EQ("short\n", Body(Fetch(server.Port(), target)));
  // From 6 bytes to 7, so the size alone gives the change away.
  Write("short.txt", "longer\n");
  EXPECT_EQ("longer\n", Body(Fetch(server.Port(), target)));
  Write("short.txt", "LONGER\n");
  // The new text has the same 7 bytes, and two quick writes may get the same file time. Moving the
  // time on by a second makes the change visible whatever the file system's resolution.
  const auto later = std::filesystem::last_write_time(folder_ / "short.txt") + std::chrono::seconds(1);
  std::filesystem::last_write_time(folder_ / "short.txt", later);
  EXPECT_EQ("LONGER\n", Body(Fetch(server.Port(), target)));
  // The route still matches but its file is gone, which is a 500 and not the 404 of an unknown
  // target.
  std::filesystem::remove(folder_ / "short.txt");
  EXPECT_EQ(0u, Fetch(server.Port(), target).rfind("HTTP/1.1 500", 0));
}

TEST_F(SampleServerTest, ScriptedRepliesComeFirstInOrder) {
  SampleServer server;
  server.SetFixtures(FixtureRoutes(folder_));
  // Three replies are queued for four requests, so the last request must fall through to the
  // fixture.
  server.Enqueue(ScriptedReply::Status(500, "boom"));
  server.Enqueue(ScriptedReply::Close());
  server.Enqueue(ScriptedReply::Trickle("abcdef", 2, std::chrono::milliseconds(10)));
  const std::string target = "/servlet/GetOriginalDataServlet?deviceID=1&q";
  std::string failed = Fetch(server.Port(), target);
  EXPECT_EQ(0u, failed.rfind("HTTP/1.1 500", 0));
  EXPECT_EQ("boom", Body(failed));
  // Compared whole, since a connection closed without a reply has no headers for Body to skip.
  EXPECT_EQ("", Fetch(server.Port(), target));
  EXPECT_EQ("abcdef", Body(Fetch(server.Port(), target)));
  EXPECT_EQ("short\n", Body(Fetch(server.Port(), target)));
}

TEST_F(SampleServerTest, FixturePaceHoldsBackAndTricklesEveryFixtureAnswer) {
  using std::chrono::milliseconds;
  SampleServer server;
  server.SetFixtures(FixtureRoutes(folder_));
  server.SetFixturePace({milliseconds(300), 2, milliseconds(100)});
  const std::string target = "/servlet/GetOriginalDataServlet?deviceID=1&q";
  // Two rounds show that the pace stays in force, unlike a queued reply, which is used up by one
  // request.
  for (int i = 0; i < 2; ++i) {
    // Three pieces have two gaps, so the least time is 300 + 2 * 100 = 500 ms. Only this lower
    // bound is checked, so a slow machine cannot fail the test.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ("short\n", Body(Fetch(server.Port(), target)));
    // 300 ms before the answer, then three pieces of two bytes 100 ms apart.
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(500));
  }
}

TEST_F(SampleServerTest, HostileModesSendWhatTheySay) {
  SampleServer server;
  const std::string target = "/x";
  // The reply breaks off inside a header name, and the server must neither complete it nor add
  // anything.
  server.Enqueue(ScriptedReply::Raw("HTTP/1.1 200 OK\r\nContent-Ty"));
  EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Ty", Fetch(server.Port(), target));

  server.Enqueue(ScriptedReply::Unframed("12.34"));
  std::string unframed = Fetch(server.Port(), target);
  EXPECT_EQ(std::string::npos, unframed.find("Content-Length"));
  EXPECT_EQ("12.34", Body(unframed));

  // 10 MB and 3 bytes of a 7-byte unit: byte i is unit[i % 7] throughout.
  const std::uint64_t size = (std::uint64_t{10} << 20) + 3;
  const std::string unit = "abcdef\n";
  server.Enqueue(ScriptedReply::Flood(unit, size));
  std::string flood = Fetch(server.Port(), target);
  EXPECT_NE(std::string::npos, flood.find("Content-Length: " + std::to_string(size) + "\r\n"));
  std::string body = Body(flood);
  ASSERT_EQ(size, body.size());
  std::string tail;
  // The size is 1497966 whole units and one byte, so the body ends on a lone "a". The last ten
  // bytes, "f\nabcdef\na", show both the seam between units and the cut.
  for (std::uint64_t i = size - 10; i < size; ++i) tail += unit[i % unit.size()];
  EXPECT_EQ(tail, body.substr(body.size() - 10));
  EXPECT_EQ(0u, body.rfind(unit + unit, 0));
}

TEST_F(SampleServerTest, FloodsRepeatWholeFixtureReplies) {
  // Replaces the routes of SetUp before the server reads them, adding a second device and a target
  // outside the raw data prefix.
  Write("routes.txt",
        "prefix /servlet/GetOriginalDataServlet?deviceID=1& short.txt\n"
        "prefix /servlet/GetOriginalDataServlet?deviceID=2& short.txt\n"
        "exact /servlet/GetOriginalDataServlet?deviceID=1&x exact.txt 503\n"
        "prefix /servlet/MetadataAccessServlet? short.txt\n");
  SampleServer server;
  server.SetFixtures(FixtureRoutes(folder_));
  const std::string raw = "/servlet/GetOriginalDataServlet?deviceID=1&a";
  struct Case {
    std::uint64_t flood;
    std::string target;
    std::string body;
  };
  // The reply "short\n" has 6 bytes: 20 / 6 gives 3 whole replies or 18 bytes, and 3 / 6 gives 0,
  // which is raised to one.
  const Case cases[] = {
      {20, raw, "short\nshort\nshort\n"},  // whole replies only
      {3, raw, "short\n"},                   // at least one
      {20, "/servlet/GetOriginalDataServlet?deviceID=1&x", "exact"},  // not a 200
      {20, "/servlet/MetadataAccessServlet?a", "short\n"},           // not raw data
      {0, raw, "short\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + " " + std::to_string(c.flood));
    // Setting the same prefix again replaces its flood, so one server does for all the cases, and
    // the 0 of the last case ends the flood left by those before.
    server.SetFlood(SampleServer::kRawDataPrefix, c.flood);
    const std::string reply = Fetch(server.Port(), c.target);
    EXPECT_NE(std::string::npos, reply.find("Content-Length: " + std::to_string(c.body.size()) + "\r\n"));
    EXPECT_EQ(c.body, Body(reply));
  }
  // One device's own flood wins over that of all raw data.
  server.SetFlood(SampleServer::kRawDataPrefix, 12);
  // Device 1 gets 18 / 6 = 3 replies from its longer prefix, while device 2 fits only the general
  // one and gets 12 / 6 = 2.
  server.SetFlood("/servlet/GetOriginalDataServlet?deviceID=1&", 18);
  EXPECT_EQ("short\nshort\nshort\n", Body(Fetch(server.Port(), raw)));
  EXPECT_EQ("short\nshort\n", Body(Fetch(server.Port(), "/servlet/GetOriginalDataServlet?deviceID=2&")));
  // Unannounced, the same flood without its length: it ends with the connection.
  server.SetFlood(SampleServer::kRawDataPrefix, 12, false);
  // Asks for device 2, because device 1 still has its own announced flood.
  const std::string unannounced = Fetch(server.Port(), "/servlet/GetOriginalDataServlet?deviceID=2&");
  EXPECT_EQ(std::string::npos, unannounced.find("Content-Length"));
  EXPECT_EQ("short\nshort\n", Body(unannounced));
}

TEST_F(SampleServerTest, StopEndsASilentConnection) {
  SampleServer server;
  server.Enqueue(ScriptedReply::Silent());
  // A socket of its own instead of Fetch, which would sit in recv and never get to call Stop.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(server.Port());
  ASSERT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr));
  std::string request = "GET /x HTTP/1.1\r\n\r\n";
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  // Waits up to about two seconds for the request to be logged, so that Stop meets a connection
  // whose request has been read and not one still on its way.
  for (int i = 0; i < 2000 && server.RequestTargets().empty(); ++i) usleep(1000);
  ASSERT_EQ(1u, server.RequestTargets().size());
  auto start = std::chrono::steady_clock::now();
  server.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  char c;
  // 0 means that the server closed the connection in an orderly way; a reset would give -1. This
  // recv has no time-out, so only the test's deadline bounds it.
  EXPECT_EQ(0, ::recv(fd, &c, 1, 0));
  ::close(fd);
}

}  // namespace
}  // namespace orvexserver

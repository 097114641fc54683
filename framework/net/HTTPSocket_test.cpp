#include "framework/net/HTTPSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/Yield.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/SampleServer.h"
#include "tools/orvexserver/TestDeadline.h"

namespace fw {
namespace {

using namespace std::chrono_literals;
using orvexserver::SampleServer;
using orvexserver::ScriptedReply;
using orvexserver::TestDeadline;
using SteadyClock = std::chrono::steady_clock;

// A loopback port on which nothing listens.
uint16_t ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// Restores the yield hook a test installs.
struct YieldHookScope {
  explicit YieldHookScope(YieldHook hook) : saved(SetYieldHook(std::move(hook))) {}
  ~YieldHookScope() { SetYieldHook(std::move(saved)); }
  YieldHook saved;
};

ScriptedReply Delayed(ScriptedReply reply, std::chrono::milliseconds delay) {
  reply.delay = delay;
  return reply;
}

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

TEST(HTTPSocket, SendsTheURLByteForByte) {
  TestDeadline deadline(15s, "HTTPSocket.SendsTheURLByteForByte");
  SampleServer server;
  server.Enqueue(ScriptedReply::Ok("a|b\r\nc\n"));
  const std::string target =
      "/servlet/MetadataAccessServlet?responseType=text&delimiter=|&p1Value=DataProducer|id=7"
      "&fmt=yyyy-MM-dd+HH%3Amm%3Ass&x={}[]^~\"'<>\\";
  HTTPSocket socket;
  EXPECT_EQ("a|b\r\nc\n", socket.Get("http://" + server.Address() + target, 5));
  EXPECT_EQ(200, socket.HTTPStatusCode());
  EXPECT_EQ(HTTPSocket::kNoError, socket.LastErrorCode());
  EXPECT_EQ(std::vector<std::string>{target}, server.RequestTargets());
}

TEST(HTTPSocket, ReportsStatusOrNoneForEachWayAReplyEnds) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    int32_t timeout;
    int32_t status;
    int32_t error;
    std::string body;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"server error", ScriptedReply::Status(500, "oops"), 5, 500, HTTPSocket::kNoError, "oops", 0, 5},
      {"empty 200", ScriptedReply::Ok(""), 5, 200, HTTPSocket::kNoError, "", 0, 5},
      {"close before status", ScriptedReply::Close(), 5, 0, HTTPSocket::kLostConnection, "", 0, 5},
      {"silence times out", ScriptedReply::Silent(), 1, 0, HTTPSocket::kTimedOut, "", 0.9, 4},
      // 3.2 s of trickle outlasts the 2 s time-out only if every byte restarts it.
      {"slow trickle is not cut", ScriptedReply::Trickle("12345678", 1, 400ms), 2, 200, HTTPSocket::kNoError,
       "12345678", 2.5, 10},
      {"answer after a short delay", Delayed(ScriptedReply::Ok("late"), 300ms), 2, 200, HTTPSocket::kNoError,
       "late", 0.25, 5},
      {"answer after a delay past the time-out", Delayed(ScriptedReply::Ok("late"), 5000ms), 1, 0,
       HTTPSocket::kTimedOut, "", 0.9, 4},
      {"stall mid-body times out", ScriptedReply::Trickle("abcdef", 3, 4000ms), 1, 200, HTTPSocket::kTimedOut,
       "abc", 0.9, 3.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDeadline deadline(15s, std::string("HTTPSocket case: ") + c.name);
    SampleServer server;
    server.Enqueue(c.reply);
    HTTPSocket socket;
    auto start = SteadyClock::now();
    std::string body = socket.Get("http://" + server.Address() + "/x", c.timeout);
    double seconds = SecondsSince(start);
    EXPECT_EQ(c.body, body);
    EXPECT_EQ(c.status, socket.HTTPStatusCode());
    EXPECT_EQ(c.error, socket.LastErrorCode());
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    EXPECT_FALSE(socket.IsConnected());
  }
}

TEST(HTTPSocket, RefusedConnectionGivesNoStatus) {
  TestDeadline deadline(15s, "HTTPSocket.RefusedConnectionGivesNoStatus");
  HTTPSocket socket;
  EXPECT_EQ("", socket.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", 5));
  EXPECT_EQ(0, socket.HTTPStatusCode());
  EXPECT_EQ(HTTPSocket::kLostConnection, socket.LastErrorCode());
}

TEST(HTTPSocket, RefusesURLsThatWouldBreakTheRequestLine) {
  TestDeadline deadline(15s, "HTTPSocket.RefusesURLsThatWouldBreakTheRequestLine");
  SampleServer server;
  HTTPSocket socket;
  for (const std::string& bad : std::vector<std::string>{"no-scheme/x", "http://" + server.Address() + "/a b",
                          "http://" + server.Address() + "/a\r\nX-Injected: 1"}) {
    EXPECT_EQ("", socket.Get(bad, 5));
    EXPECT_EQ(0, socket.HTTPStatusCode());
    EXPECT_EQ(HTTPSocket::kInvalidURL, socket.LastErrorCode());
  }
  EXPECT_TRUE(server.RequestTargets().empty());
}

TEST(HTTPSocket, CloseFromTheYieldPointEndsAWaitThatNeverTimesOut) {
  TestDeadline deadline(15s, "HTTPSocket.CloseFromTheYieldPointEndsAWaitThatNeverTimesOut");
  SampleServer server;
  server.Enqueue(ScriptedReply::Silent());
  HTTPSocket socket;
  socket.Yield = true;
  auto start = SteadyClock::now();
  int yields = 0;
  bool connectedWhileWaiting = false;
  YieldHookScope scope([&] {
    ++yields;
    connectedWhileWaiting = connectedWhileWaiting || socket.IsConnected();
    // Time-out 0 never expires: only the close ends this wait.
    if (SecondsSince(start) > 1.5) {
      socket.Disconnect();
      socket.Close();
    }
  });
  socket.Get("http://" + server.Address() + "/x", 0);
  double seconds = SecondsSince(start);
  EXPECT_GE(seconds, 1.5);
  EXPECT_LT(seconds, 4.0);
  EXPECT_EQ(0, socket.HTTPStatusCode());
  EXPECT_EQ(HTTPSocket::kClosed, socket.LastErrorCode());
  EXPECT_TRUE(connectedWhileWaiting);
  EXPECT_GT(yields, 20);
  EXPECT_FALSE(socket.IsConnected());

  // The socket serves the next request on a new connection (with the
  // closing handler gone, which would end any wait that reaches a yield).
  SetYieldHook(nullptr);
  server.Enqueue(ScriptedReply::Ok("again"));
  EXPECT_EQ("again", socket.Get("http://" + server.Address() + "/y", 5));
}

TEST(HTTPSocket, AnExceptionFromAnEventHandlerLeavesTheSocketUsable) {
  TestDeadline deadline(15s, "HTTPSocket.AnExceptionFromAnEventHandlerLeavesTheSocketUsable");
  SampleServer server;
  server.Enqueue(ScriptedReply::Silent());
  HTTPSocket socket;
  socket.Yield = true;
  {
    // Once the request is in, so that the silent reply is not left queued for the next one.
    YieldHookScope scope([&] {
      if (!server.RequestTargets().empty()) throw std::runtime_error("handler failed");
    });
    EXPECT_THROW(socket.Get("http://" + server.Address() + "/x", 5), std::runtime_error);
  }
  EXPECT_FALSE(socket.IsConnected());
  server.Enqueue(ScriptedReply::Ok("fine"));
  EXPECT_EQ("fine", socket.Get("http://" + server.Address() + "/y", 5));
}

// A caller reads a long reply while it arrives: each call sees the body of
// the last call and more, with the announced length. A reply without a
// length is not shown, and what the reading raises ends the Get.
TEST(HTTPSocket, WhileReceivingShowsTheGrowingBodyOfAReplyOfAnnouncedLength) {
  TestDeadline deadline(15s, "HTTPSocket.WhileReceivingShowsTheGrowingBodyOfAReplyOfAnnouncedLength");
  SampleServer server;
  const std::string body = "0123456789abcdefghij";
  server.Enqueue(ScriptedReply::Trickle(body, 4, 20ms));
  HTTPSocket socket;
  std::vector<std::string> seen;
  socket.WhileReceiving = [&](std::string_view arrived, size_t announced) {
    EXPECT_EQ(body.size(), announced);
    seen.emplace_back(arrived);
  };
  EXPECT_EQ(body, socket.Get("http://" + server.Address() + "/x", 5));
  ASSERT_GE(seen.size(), 2u);
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(body.substr(0, seen[i].size()), seen[i]);
    if (i > 0) {
      EXPECT_GT(seen[i].size(), seen[i - 1].size());
    }
  }

  seen.clear();
  ScriptedReply unframed = ScriptedReply::Trickle(body, 4, 20ms);
  unframed.contentLength = false;
  server.Enqueue(unframed);
  EXPECT_EQ(body, socket.Get("http://" + server.Address() + "/y", 5));
  EXPECT_TRUE(seen.empty());

  server.Enqueue(ScriptedReply::Trickle(body, 4, 20ms));
  socket.WhileReceiving = [](std::string_view, size_t) { throw std::runtime_error("reading failed"); };
  EXPECT_THROW(socket.Get("http://" + server.Address() + "/z", 5), std::runtime_error);
  socket.WhileReceiving = nullptr;
  server.Enqueue(ScriptedReply::Ok("fine"));
  EXPECT_EQ("fine", socket.Get("http://" + server.Address() + "/w", 5));
}

TEST(HTTPSocket, NoYieldWithoutYieldProperty) {
  TestDeadline deadline(15s, "HTTPSocket.NoYieldWithoutYieldProperty");
  SampleServer server;
  server.Enqueue(ScriptedReply::Trickle("abc", 1, 100ms));
  int yields = 0;
  YieldHookScope scope([&] { ++yields; });
  HTTPSocket socket;
  EXPECT_EQ("abc", socket.Get("http://" + server.Address() + "/x", 5));
  EXPECT_EQ(0, yields);
  socket.Abort();  // outside a Get: nothing to end
  EXPECT_EQ(HTTPSocket::kNoError, socket.LastErrorCode());
}

TEST(HTTPSocket, ADripIsCutAfterTheTimeoutPlusItsFlowAllowance) {
  TestDeadline deadline(15s, "HTTPSocket.ADripIsCutAfterTheTimeoutPlusItsFlowAllowance");
  SampleServer server;
  // A byte every 0.45 s keeps the 1 s idle time-out from ever expiring.
  server.Enqueue(ScriptedReply::Trickle("12345678", 1, 450ms));
  HTTPSocket socket;
  socket.MinimumBytesPerSecond = 64 * 1024;
  auto start = SteadyClock::now();
  std::string body = socket.Get("http://" + server.Address() + "/x", 1);
  double seconds = SecondsSince(start);
  EXPECT_EQ(HTTPSocket::kTimedOut, socket.LastErrorCode());
  EXPECT_EQ(200, socket.HTTPStatusCode());
  EXPECT_EQ(0u, std::string("12345678").find(body));  // what came, in order
  EXPECT_LT(body.size(), 8u);
  EXPECT_GE(seconds, 0.95);
  EXPECT_LT(seconds, 2.5);

  // A large reply that flows is not cut, although it takes longer than the
  // time-out: 3 MB at about 0.75 MB/s.
  std::string large(3 << 20, 'x');
  server.Enqueue(ScriptedReply::Trickle(large, 64 << 10, 80ms));
  start = SteadyClock::now();
  EXPECT_EQ(large.size(), socket.Get("http://" + server.Address() + "/y", 1).size());
  EXPECT_EQ(HTTPSocket::kNoError, socket.LastErrorCode());
  EXPECT_GT(SecondsSince(start), 1.5);
}

TEST(HTTPSocket, RepliesBeyondTheBoundEndEmptyAndCutHeadersAreALostConnection) {
  TestDeadline deadline(15s, "HTTPSocket.RepliesBeyondTheBoundEndEmptyAndCutHeadersAreALostConnection");
  struct Case {
    const char* name;
    ScriptedReply reply;
    int64_t maxBytes;
    int32_t error;
    std::string body;
  };
  const std::string hundred(100, 'a');
  const Case cases[] = {
      {"at the bound", ScriptedReply::Ok(hundred), 100, HTTPSocket::kNoError, hundred},
      {"announced beyond the bound", ScriptedReply::Ok(hundred), 99, HTTPSocket::kReplyTooLarge, ""},
      {"unannounced beyond the bound", ScriptedReply::Unframed(hundred), 99, HTTPSocket::kReplyTooLarge, ""},
      {"unannounced at the bound", ScriptedReply::Unframed(hundred), 100, HTTPSocket::kNoError, hundred},
      {"header cut mid-line", ScriptedReply::Raw("HTTP/1.1 200 OK\r\nContent-Ty"), 0, HTTPSocket::kLostConnection, ""},
      {"header block without its end", ScriptedReply::Raw("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"), 0,
       HTTPSocket::kLostConnection, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleServer server;
    server.Enqueue(c.reply);
    HTTPSocket socket;
    socket.MaxReplyBytes = c.maxBytes;
    EXPECT_EQ(c.body, socket.Get("http://" + server.Address() + "/x", 5));
    EXPECT_EQ(c.error, socket.LastErrorCode());
  }
}

// A reply without its length comes in pieces of the system's memory, joined
// at the end: every byte in its place, across the pieces' bounds too.
TEST(HTTPSocket, AnUnannouncedReplyOfSeveralPiecesComesWhole) {
  TestDeadline deadline(15s, "HTTPSocket.AnUnannouncedReplyOfSeveralPiecesComesWhole");
  std::string body((9 << 20) + 12345, '\0');
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (i * 7 + i / 4099) % 26);
  SampleServer server;
  server.Enqueue(ScriptedReply::Unframed(body));
  HTTPSocket socket;
  const std::string got = socket.Get("http://" + server.Address() + "/x", 5);
  EXPECT_EQ(HTTPSocket::kNoError, socket.LastErrorCode());
  ASSERT_EQ(body.size(), got.size());
  EXPECT_TRUE(got == body) << "first difference at " << std::mismatch(got.begin(), got.end(), body.begin()).first - got.begin();
}

// A body handed back receives the next reply whose announced length fits in
// it and fills at least half of it, and holds exactly that reply; a body its
// caller still holds is never written to.
TEST(HTTPSocket, ARecycledBodyReceivesTheNextReplyItFits) {
  TestDeadline deadline(15s, "HTTPSocket.ARecycledBodyReceivesTheNextReplyItFits");
  SampleServer server;
  HTTPSocket socket;
  auto get = [&](const std::string& reply) {
    server.Enqueue(ScriptedReply::Ok(reply));
    return socket.Get("http://" + server.Address() + "/x", 5);
  };
  const std::string first(1 << 20, 'a');
  std::string body = get(first);
  ASSERT_EQ(first, body);
  const char* memory = body.data();
  HTTPSocket::Recycle(std::move(body));

  std::string fits(first.size() - 10, 'b');
  fits.back() = '\n';
  body = get(fits);
  EXPECT_EQ(fits, body);
  EXPECT_EQ(memory, body.data());
  HTTPSocket::Recycle(std::move(body));

  // Too small for it: the kept body waits for a reply that fits.
  const std::string small(first.size() / 2 - 1, 's');
  EXPECT_EQ(small, get(small));
  const std::string bigger(first.size() + 1, 'g');
  EXPECT_EQ(bigger, get(bigger));
  const std::string held = std::string(first.size() / 2, 'h');
  body = get(held);
  EXPECT_EQ(memory, body.data());

  // Held, not handed back: the next reply goes elsewhere.
  const std::string next(first.size(), 'n');
  EXPECT_EQ(next, get(next));
  EXPECT_EQ(held, body);
}

// A reply without its length, sent as these chunks: curl hands on the bytes
// of each chunk apart from the next one's, however they arrive.
ScriptedReply Chunked(const std::vector<std::string>& chunks) {
  std::string raw = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (const std::string& chunk : chunks) {
    char size[24];
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    raw += size;
    raw += chunk;
    raw += "\r\n";
  }
  raw += "0\r\n\r\n";
  return ScriptedReply::Raw(std::move(raw));
}

// Hands back an empty body of at least `bytes` of room; returns the room's
// capacity, and where it lies through `memory` when given.
size_t RecycleRoom(size_t bytes, const char** memory = nullptr) {
  std::string room;
  room.reserve(bytes);
  if (memory != nullptr) *memory = room.data();
  const size_t capacity = room.capacity();
  HTTPSocket::Recycle(std::move(room));
  return capacity;
}

// An unannounced reply starts in the room of a body handed back; once a
// chunk has outgrown that room, later chunks follow it even where they would
// fit in the room left.
TEST(HTTPSocket, AnUnannouncedReplyThatOutgrowsARecycledBodyComesInOrder) {
  TestDeadline deadline(15s, "HTTPSocket.AnUnannouncedReplyThatOutgrowsARecycledBodyComesInOrder");
  const size_t capacity = RecycleRoom(1 << 20);
  // 5 bytes of room left: the 10 B's do not fit, each C would.
  const std::vector<std::string> chunks = {std::string(capacity - 5, 'A'), std::string(10, 'B'), "C", "C", "C"};
  std::string expected;
  for (const std::string& chunk : chunks) expected += chunk;
  SampleServer server;
  server.Enqueue(Chunked(chunks));
  HTTPSocket socket;
  const std::string got = socket.Get("http://" + server.Address() + "/x", 5);
  EXPECT_EQ(HTTPSocket::kNoError, socket.LastErrorCode());
  ASSERT_EQ(expected.size(), got.size());
  EXPECT_EQ(expected.substr(capacity - 8), got.substr(capacity - 8));
  EXPECT_TRUE(got == expected);
}

// A small unannounced reply comes back in room of its own size, and the
// large room of the body handed back waits for a reply it fits: a caller
// keeping many small replies would otherwise hold a large room with each.
TEST(HTTPSocket, ASmallUnannouncedReplyLeavesTheRecycledRoomForAReplyItFits) {
  TestDeadline deadline(15s, "HTTPSocket.ASmallUnannouncedReplyLeavesTheRecycledRoomForAReplyItFits");
  const char* memory = nullptr;
  const size_t capacity = RecycleRoom(1 << 20, &memory);
  SampleServer server;
  HTTPSocket socket;
  const std::string small(1000, 's');
  server.Enqueue(ScriptedReply::Unframed(small));
  const std::string got = socket.Get("http://" + server.Address() + "/x", 5);
  EXPECT_EQ(small, got);
  EXPECT_LE(got.capacity(), 2 * small.size());

  const std::string fits(capacity - 1000, 'f');
  server.Enqueue(ScriptedReply::Unframed(fits));
  const std::string next = socket.Get("http://" + server.Address() + "/y", 5);
  EXPECT_TRUE(next == fits);
  EXPECT_EQ(memory, next.data());
  EXPECT_EQ(capacity, next.capacity());
}

TEST(Network, OverrideIsPinnedUntilCleared) {
  System::Network::SetIsConnectedOverride(false);
  EXPECT_FALSE(System::Network::IsConnected());
  System::Network::SetIsConnectedOverride(true);
  EXPECT_TRUE(System::Network::IsConnected());
  System::Network::SetIsConnectedOverride(std::nullopt);
}

}  // namespace
}  // namespace fw

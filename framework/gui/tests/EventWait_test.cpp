// A request that waits for its reply lets the event loop run: on the event
// thread itself (a menu command's request) as well as inside a cooperative
// thread, and a program that quits ends the wait.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Ref.h"
#include "framework/gui/Application.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Thread.h"
#include "framework/gui/Window.h"
#include "framework/net/HTTPSocket.h"

namespace fw {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A loopback port that takes connections and never answers: a request to it
// waits until something ends it or its time-out expires.
class SilentServer {
 public:
  SilentServer() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 16);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/wait";
  }
  ~SilentServer() { ::close(fd_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  const std::string& URL() const { return url_; }

 private:
  int fd_;
  std::string url_;
};

// Counts the event loop's turns with a timer that fires every 10 ms, and
// notes whether any of its turns ran on a cooperative thread's stack.
class LoopTurns {
 public:
  LoopTurns() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      ++count;
      onThreadStack = onThreadStack || detail::InsideThreadRun();
    });
    timer_.start(10);
  }
  int count = 0;
  bool onThreadStack = false;

 private:
  QTimer timer_;
};

double SecondsSince(SteadyClock::time_point start) { return std::chrono::duration<double>(SteadyClock::now() - start).count(); }

// On the event thread: the events that come while the request waits are
// handled, one of them ends the request, and a request made after Quit ends
// at once. The time-out (10 s) would end each wait that nothing else ends.
TEST(EventWait, ARequestOnTheEventThreadHandlesEventsWhileItWaits) {
  EnsureApplication();
  SilentServer server;
  struct Case {
    const char* name;
    std::function<void(HTTPSocket&)> event;
  };
  for (const Case& c : {Case{"Close", [](HTTPSocket& s) { s.Close(); }}, Case{"Quit", [](HTTPSocket&) { Quit(0); }}}) {
    const QuitRecorder quits;
    HTTPSocket socket;
    socket.Yield = true;
    const LoopTurns turns;
    const auto start = SteadyClock::now();
    QTimer::singleShot(1000, [&] { c.event(socket); });
    socket.Get(server.URL(), 10);
    const double seconds = SecondsSince(start);
    EXPECT_EQ(socket.LastErrorCode(), HTTPSocket::kClosed) << c.name;
    EXPECT_GE(seconds, 0.9) << c.name;
    EXPECT_LT(seconds, 5.0) << c.name;
    // At least every 100 ms on the average (a turn comes every 20 ms).
    EXPECT_GE(turns.count, static_cast<int>(seconds * 10)) << c.name;
    if (std::string(c.name) == "Quit") {
      EXPECT_EQ(quits.ExitCodes, std::vector<int32_t>{0});
      socket.Get(server.URL(), 10);
      EXPECT_EQ(socket.LastErrorCode(), HTTPSocket::kClosed);
      EXPECT_LT(SecondsSince(start), 5.0);
    }
  }
}

// Closing the last window while a handler's request waits quits the
// program as Quit does: the request ends and so does the event loop, before
// the request's time-out.
TEST(EventWait, ClosingTheLastWindowEndsAWaitingRequestAndTheLoop) {
  EnsureApplication();
  const QuitRecorder quits;
  SilentServer server;
  Window window;
  window.Show();
  HTTPSocket socket;
  socket.Yield = true;
  int32_t ended = -1;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(500, [&] { window.Close(); });
    socket.Get(server.URL(), 10);
    ended = socket.LastErrorCode();
  });
  const auto start = SteadyClock::now();
  RunEventLoop();
  EXPECT_EQ(ended, HTTPSocket::kClosed);
  EXPECT_LT(SecondsSince(start), 5.0);
  EXPECT_EQ(quits.ExitCodes, std::vector<int32_t>{0});
}

// Inside a cooperative thread the wait gives way to the event loop at once,
// however long the thread's slice, and the loop goes on on its own stack,
// not the waiting thread's.
TEST(EventWait, ARequestInsideAThreadGivesWayToTheLoop) {
  EnsureApplication();
  Thread::SetTimeSlice(5000);
  SilentServer server;
  HTTPSocket socket;
  socket.Yield = true;
  int32_t ended = -1;
  auto thread = New<Thread>();
  thread->RunEvent = [&] {
    socket.Get(server.URL(), 10);
    ended = socket.LastErrorCode();
  };
  const LoopTurns turns;
  thread->Run();
  QTimer::singleShot(1000, [&] { socket.Close(); });
  ASSERT_TRUE(test::RunUntil([&] { return !thread->IsRunning(); }, 8000));
  EXPECT_EQ(ended, HTTPSocket::kClosed);
  EXPECT_GE(turns.count, 10);
  EXPECT_FALSE(turns.onThreadStack);
  Thread::SetTimeSlice(8);
}

}  // namespace
}  // namespace fw

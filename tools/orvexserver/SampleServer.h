#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/orvexserver/FixtureRoutes.h"
#include "tools/orvexserver/ScriptedReply.h"

namespace orvexserver {

// An HTTP server on 127.0.0.1 that plays the Orvex data system: it logs every
// request target and answers from scripted replies, then from fixture routes.
//
// 1. Construct (binds 127.0.0.1 at the given port, 0 for an ephemeral one, and
//    starts serving at once).
// 2. Optionally SetFixtures and Enqueue replies; read Address() for the client.
// 3. Stop() or destroy: closes every connection and joins every thread.
class SampleServer {
 public:
  explicit SampleServer(std::uint16_t port = 0);
  ~SampleServer();
  SampleServer(const SampleServer&) = delete;
  SampleServer& operator=(const SampleServer&) = delete;

  std::uint16_t Port() const { return port_; }
  // "127.0.0.1:<port>", the form the client's Server takes.
  std::string Address() const;

  void SetFixtures(FixtureRoutes routes);
  // How every answer from the fixtures goes out: after `delay`, and with
  // `trickleBytes` > 0 its body that many bytes at a time, `trickleInterval`
  // apart: a slow or trickling data system.
  struct Pace {
    std::chrono::milliseconds delay{0};
    std::size_t trickleBytes = 0;
    std::chrono::milliseconds trickleInterval{0};
  };
  void SetFixturePace(Pace pace);
  // Queues the answer to the next request that has none yet.
  void Enqueue(ScriptedReply reply);
  // Every request target received so far, in order of arrival.
  std::vector<std::string> RequestTargets() const;
  // Called with each request target as it arrives (from a server thread).
  void SetRequestObserver(std::function<void(const std::string&)> observer);
  // From now on a request whose target begins with `prefix` and that a
  // fixture answers with 200 gets that reply repeated to `bytes` (whole
  // replies, at least one), made while sending: a flood of valid records
  // when the prefix is kRawDataPrefix. The longest prefix set wins; 0 bytes
  // ends its flood. Unannounced, the flood goes out without Content-Length
  // and ends where the connection closes.
  void SetFlood(const std::string& prefix, std::uint64_t bytes, bool announced = true);
  static constexpr const char* kRawDataPrefix = "/servlet/GetOriginalDataServlet?";

  void Stop();

 private:
  struct Connection;

  void AcceptLoop();
  void Serve(Connection& connection);
  ScriptedReply NextReply(const std::string& target);
  struct Flood {
    std::uint64_t bytes = 0;  // 0: none
    bool announced = true;
  };
  // The flood of the longest prefix of the target. Under mutex_.
  Flood FloodFor(const std::string& target) const;
  bool SendAll(int fd, const char* data, std::size_t size);
  bool SendFlood(int fd, const std::string& unit, std::uint64_t bytes);
  bool Pause(std::chrono::milliseconds duration);

  std::uint16_t port_ = 0;
  int listenFd_ = -1;
  int wakePipe_[2] = {-1, -1};
  std::atomic<bool> stopping_{false};
  std::thread acceptThread_;

  mutable std::mutex mutex_;
  std::deque<ScriptedReply> queue_;
  FixtureRoutes routes_;
  Pace pace_;
  std::vector<std::string> targets_;
  std::function<void(const std::string&)> observer_;
  std::map<std::string, Flood> floods_;  // by target prefix
  std::vector<std::unique_ptr<Connection>> connections_;
};

}  // namespace orvexserver

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace fw {

// A synchronous HTTP client: Get blocks its caller until the reply is complete,
// the connection fails, the idle time-out expires or the socket is closed.
//
// While a Get waits and Yield is true, the framework's wait point
// (YieldWhileWaiting) runs every few hundredths of a second, so the event
// loop (when a GUI installed one) keeps working, on the event thread too, and
// its handlers may call Abort, Disconnect or Close on this socket; the waiting
// Get then returns what it received so far. When the program quits, a waiting
// Get ends the same way. Each Get opens a new connection.
class HTTPSocket {
 public:
  // LastErrorCode values.
  static constexpr int32_t kNoError = 0;
  static constexpr int32_t kLostConnection = 102;  // refused, closed early, reset
  static constexpr int32_t kInvalidURL = 103;
  static constexpr int32_t kTimedOut = 104;
  static constexpr int32_t kClosed = 105;  // ended by Abort, Disconnect, Close or the program's quitting
  static constexpr int32_t kReplyTooLarge = 106;  // more than MaxReplyBytes, or than the system has room for

  HTTPSocket();
  ~HTTPSocket();
  HTTPSocket(const HTTPSocket&) = delete;
  HTTPSocket& operator=(const HTTPSocket&) = delete;

  // Let the event loop run while a Get waits.
  bool Yield = false;
  // A reply whose body would grow beyond this many bytes (or announces a
  // Content-Length beyond it) ends the Get with kReplyTooLarge and an empty
  // result; 0 sets no bound.
  int64_t MaxReplyBytes = 0;
  // With a time-out of 1 second or more, a reply must also be complete within
  // the time-out plus one second for every MinimumBytesPerSecond received, or
  // the Get ends with kTimedOut: a server that drips a byte now and then
  // keeps the idle time-out from expiring, a reply that really flows is
  // granted the time it needs. 0 leaves the idle time-out alone in charge.
  int64_t MinimumBytesPerSecond = 0;
  // For a reply that announces its length: called while the Get runs, each
  // time more of the body has come, with the body so far and the announced
  // length, so that the caller can read a long reply while the rest is still
  // on its way. Each call sees the bytes of the one before and more. What it
  // raises ends the Get and leaves it; it may Close the socket. Not called
  // for a reply that outgrows MaxReplyBytes.
  std::function<void(std::string_view body, size_t announcedBytes)> WhileReceiving;

  // GETs the URL, sent byte for byte as given (nothing is percent-encoded).
  // timeoutSeconds is an idle time-out: it restarts when the connection is
  // made and whenever bytes arrive; below 1 it never expires. Returns the
  // body received, complete or not (nothing for kReplyTooLarge). A reply
  // whose header block is cut off counts as a lost connection.
  std::string Get(const std::string& url, int32_t timeoutSeconds);

  // Status of the last Get's reply; 0 when no status line arrived.
  int32_t HTTPStatusCode() const { return statusCode_; }
  // Why the last Get ended early, or kNoError when its reply came in full.
  int32_t LastErrorCode() const { return lastError_; }

  // Hands back the body of an earlier Get that its caller is done with. The
  // next Get whose announced length fits in it, and fills at least half of
  // it, receives into it: fresh memory for a reply of hundreds of megabytes
  // costs a page fault every 4 KB. One body is kept, the latest of 256 kB or
  // more.
  static void Recycle(std::string&& body);

  bool IsConnected() const { return connected_; }
  // The three end a waiting Get; outside a Get they do nothing.
  void Abort();
  void Disconnect();
  void Close();

 private:
  struct Transfer;

  bool busy_ = false;
  bool connected_ = false;
  bool closeRequested_ = false;
  int32_t statusCode_ = 0;
  int32_t lastError_ = kNoError;
};

}  // namespace fw

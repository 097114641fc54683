#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/datasystem/ReplyBounds.h"
#include "framework/core/Ref.h"
#include "framework/net/HTTPSocket.h"

namespace marvist {

// The base of the data-system readers: one HTTP client, the server, the idle
// time-out, and the request sequence every query runs (network check, GET,
// status, servlet-fault and null-page checks, and for line-delimited replies
// the first-field check). Faults leave as fw::RuntimeException with the
// numbers of DataSystemFault. Each query bounds its reply (ReplyBounds).
class SocketReader {
 public:
  // The data system's server: the host fixed in the workbench, unless the
  // environment variable MARVIST_ORVEX_SERVER gives host:port.
  static std::string DefaultServer();

  // A reply must be complete within the time-out plus one second for every
  // this many bytes received: a reply that flows at 64 KB/s or faster on
  // average over its time-out is never cut, a drip is (see HTTPSocket).
  static constexpr int64_t kMinimumBytesPerSecond = 64 * 1024;

  SocketReader();
  virtual ~SocketReader();
  SocketReader(const SocketReader&) = delete;
  SocketReader& operator=(const SocketReader&) = delete;

  // Ends a waiting request of this reader, which then fails with -1; outside
  // a request it only closes the connection. Safe to call from the event loop
  // while the request waits.
  virtual void Abort();

  int32_t GetTimeout() const { return Timeout; }

  // Declared for the last request; the readers never write them.
  int32_t LastErrorCode = 0;
  int32_t LastHTTPStatusCode = 0;
  std::string LastUrl;
  // 0 from the start of a request; each parser sets its own value once read.
  int32_t NResults = 0;
  // Host (and port) of every request URL: "http://" + Server + path.
  std::string Server;

 protected:
  struct RequestOptions {
    // The largest reply the query takes in (see ReplyBounds).
    int64_t maxReplyBytes = ReplyBounds::kMetadataBytes;
    // The first-field check, for the "|"-delimited replies.
    bool lineDelimited = true;
    // NResults and Yield are set before the network check (hex records).
    bool resetBeforeNetworkCheck = false;
    // Runs right before the GET (the raw-data progress text).
    std::function<void()> beforeGet;
    // Reads the reply while it arrives (see HTTPSocket::WhileReceiving); the
    // checks still run on the whole reply once it is complete.
    std::function<void(std::string_view body, size_t announcedBytes)> whileReceiving;
  };

  // Runs the request sequence and returns the checked reply text.
  std::string Request(const std::string& url, const RequestOptions& options);

  fw::Ref<fw::HTTPSocket> Socket;
  int32_t Timeout = 60;
};

}  // namespace marvist

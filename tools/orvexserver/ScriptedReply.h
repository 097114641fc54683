#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orvexserver {

// One answer the sample server gives to one request, as a test scripts it.
struct ScriptedReply {
  enum class Kind {
    Reply,              // status line, headers and body
    CloseWithoutReply,  // read the request, then close the connection
    Silence,            // read the request, then send nothing until the client leaves
    Raw,                // send body as the whole answer, status line and headers included, then close
    Flood,              // a 200 reply of floodBytes: body repeated, made while sending
  };

  Kind kind = Kind::Reply;
  int status = 200;
  std::string body;
  // A body shared with its keeper (a fixture file), sent in place of body.
  std::shared_ptr<const std::string> sharedBody;
  // Wait this long before answering at all.
  std::chrono::milliseconds delay{0};
  // When trickleBytes > 0 the body goes out that many bytes at a time, with
  // trickleInterval between the pieces (the status line and headers at once).
  std::size_t trickleBytes = 0;
  std::chrono::milliseconds trickleInterval{0};
  // Without Content-Length the body ends where the connection closes.
  bool contentLength = true;
  // Kind::Flood: the size of the body, which is never held whole in memory.
  std::uint64_t floodBytes = 0;

  const std::string& Body() const { return sharedBody != nullptr ? *sharedBody : body; }

  static ScriptedReply Ok(std::string body) {
    ScriptedReply r;
    r.body = std::move(body);
    return r;
  }
  static ScriptedReply Status(int status, std::string body = {}) {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
  }
  static ScriptedReply Close() {
    ScriptedReply r;
    r.kind = Kind::CloseWithoutReply;
    return r;
  }
  static ScriptedReply Silent() {
    ScriptedReply r;
    r.kind = Kind::Silence;
    return r;
  }
  static ScriptedReply Trickle(std::string body, std::size_t bytes, std::chrono::milliseconds interval) {
    ScriptedReply r;
    r.body = std::move(body);
    r.trickleBytes = bytes;
    r.trickleInterval = interval;
    return r;
  }
  static ScriptedReply Unframed(std::string body) {
    ScriptedReply r;
    r.body = std::move(body);
    r.contentLength = false;
    return r;
  }
  static ScriptedReply Raw(std::string bytes) {
    ScriptedReply r;
    r.kind = Kind::Raw;
    r.body = std::move(bytes);
    return r;
  }
  static ScriptedReply Flood(std::string unit, std::uint64_t bytes) {
    ScriptedReply r;
    r.kind = Kind::Flood;
    r.body = std::move(unit);
    r.floodBytes = bytes;
    return r;
  }
};

}  // namespace orvexserver

#include "app/datasystem/SocketReader.h"

#include <cstdlib>

#include "app/datasystem/DataSystemFault.h"
#include "app/datasystem/ReplyBounds.h"
#include "app/datasystem/ReplyChecks.h"
#include "framework/net/Network.h"

namespace marvist {

namespace {

// The data system's host. It is not reachable from here: tests set Server and
// the demo sets MARVIST_ORVEX_SERVER.
constexpr const char* kOrvexServer = "orvex.invalid";

}  // namespace

std::string SocketReader::DefaultServer() {
  const char* fromEnvironment = std::getenv("MARVIST_ORVEX_SERVER");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return kOrvexServer;
}

SocketReader::SocketReader() : Server(DefaultServer()), Socket(fw::New<fw::HTTPSocket>()) {}

SocketReader::~SocketReader() {
  if (Socket) Socket->Close();
}

void SocketReader::Abort() {
  if (!Socket) return;
  if (Socket->IsConnected()) Socket->Disconnect();
  Socket->Close();
}

std::string SocketReader::Request(const std::string& url, const RequestOptions& options) {
  if (options.resetBeforeNetworkCheck) {
    NResults = 0;
    Socket->Yield = true;
  }
  if (!fw::System::Network::IsConnected()) {
    DataSystemFault::Raise(DataSystemFault::SERVLETNULLPAGE, "No valid internet connection");
  }
  NResults = 0;
  Socket->Yield = true;
  if (options.beforeGet) options.beforeGet();
  Socket->MaxReplyBytes = options.maxReplyBytes;
  Socket->MinimumBytesPerSecond = kMinimumBytesPerSecond;
  // The reader's socket serves later requests too: the reading goes with this one.
  struct Reading {
    fw::HTTPSocket& socket;
    ~Reading() { socket.WhileReceiving = nullptr; }
  } reading{*Socket};
  Socket->WhileReceiving = options.whileReceiving;
  std::string reply = Socket->Get(url, Timeout);
  int32_t status = Socket->HTTPStatusCode();
  if (Socket->LastErrorCode() == fw::HTTPSocket::kReplyTooLarge) ReplyBounds::RaiseTooLarge(options.maxReplyBytes);
  // A reply cut short (idle time-out, lost connection, Abort) counts as no
  // reply even when its status line came: its records would be silently lost.
  if (status == 0 || Socket->LastErrorCode() != fw::HTTPSocket::kNoError) {
    DataSystemFault::Raise(DataSystemFault::TIMEOUTFAULT, "Servlet timeout.");
  }
  if (status != 200) {
    DataSystemFault::Raise(DataSystemFault::HTPFAULT, "Unexpected HTTP Status Code:" + std::to_string(status));
  }
  ReplyChecks::CheckServletReply(reply);
  if (options.lineDelimited) ReplyChecks::FirstField(reply);
  return reply;
}

}  // namespace marvist

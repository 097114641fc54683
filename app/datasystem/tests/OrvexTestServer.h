#pragma once

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/RuntimeException.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/SampleServer.h"
#include "tools/orvexserver/TestDeadline.h"

namespace marvist::testing {

// A sample data-system server for one test, with the network check pinned to
// "connected" while it lives, and a deadline: a server kept longer than the
// limit means a request that hangs, and the test program ends as failed. The
// default leaves room for the large-reply tests on a loaded machine; tests of
// time-outs give a limit of a few seconds.
class OrvexTestServer {
 public:
  explicit OrvexTestServer(std::chrono::milliseconds limit = std::chrono::seconds(180))
      : deadline(limit, CurrentTestName()) {
    fw::System::Network::SetIsConnectedOverride(true);
  }
  ~OrvexTestServer() {
    server.Stop();
    fw::System::Network::SetIsConnectedOverride(std::nullopt);
  }
  // Points a reader at this server.
  template <class Reader>
  Reader& Serve(Reader& reader) {
    reader.Server = server.Address();
    return reader;
  }
  std::string LastTarget() const {
    auto targets = server.RequestTargets();
    return targets.empty() ? std::string() : targets.back();
  }

  orvexserver::TestDeadline deadline;
  orvexserver::SampleServer server;

 private:
  static std::string CurrentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : "network test";
  }
};

// Runs f and expects a fault with this number and message (any message when
// the expected one is empty).
template <class F>
void ExpectFault(F f, int32_t number, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no fault; expected " << number << " " << message;
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(number, e.ErrorNumber) << e.Message;
    if (!message.empty()) {
      EXPECT_EQ(message, e.Message);
    }
  }
}

}  // namespace marvist::testing

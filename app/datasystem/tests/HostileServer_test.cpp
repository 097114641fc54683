// A data-system server that misbehaves on purpose: a drip, a flood, replies
// cut inside a number or inside the headers, lying lengths, broken chunks,
// huge header lines, redirects, NUL bytes, invalid UTF-8 and absurdly wide
// lines. Each must end quickly and in bounded memory, in a numbered fault or
// in series that hold only complete values.
#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/datasystem/DataReader.h"
#include "app/datasystem/tests/OrvexTestServer.h"
#include "app/services/AppServices.h"

namespace marvist {
namespace {

using namespace std::chrono_literals;
using orvexserver::ScriptedReply;
using testing::OrvexTestServer;
using Clock = std::chrono::steady_clock;

// A raw-data reader whose time-out a test may shorten.
struct Reader : DataReader {
  using SocketReader::Timeout;
};

// The log, kept in memory.
struct RecordingApp : AppServices {
  void WriteLog(const std::string& message) override { lines.push_back(message); }
  std::vector<std::string> lines;
};

// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
int64_t StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key + ":") {
      int64_t kb = 0;
      status >> kb;
      return kb * 1024;
    }
  }
  return -1;
}

// Makes the peak resident size start again from the present one.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

fw::Ref<RecordDescription> CtdDescription() {
  auto d = fw::New<RecordDescription>();
  d->SetBufferStyle("ascii");
  d->SetRecordParseRegExp(
      "([0-9]+\\.[0-9]+)[, \\t]+([0-9]+\\.[0-9]+)[, \\t]+([0-9]+\\.[0-9]+)[, \\t]+([0-9]+\\.[0-9]+)");
  for (int i = 0; i < 4; ++i) d->AddRecordVariable(fw::New<RecordVariable>());
  return d;
}

const std::string kGood =
    "1642|1 Nov 2010 00:00:00 GMT|1|  3.88659,  12.4019,  18.200,  33.4191\n"
    "1642|1 Nov 2010 00:00:30 GMT|2|  3.88645,  12.4087,  18.203,  33.4168\n";
const std::string kThird = "1642|1 Nov 2010 00:01:00 GMT|3|  3.88755,  12.4162,  18.205,  33.4214\n";
// Every value the replies hold, complete; a stored value must be one of them.
const std::set<std::string> kCompleteValues = {"3.88659", "12.4019", "18.200", "33.4191", "3.88645", "12.4087",
                                               "18.203",  "33.4168", "3.88755", "12.4162", "18.205", "33.4214"};

std::string Head(const std::string& headers) { return "HTTP/1.1 200 OK\r\n" + headers + "\r\n"; }

TEST(HostileServer, EveryModeEndsQuicklyInBoundedMemoryWithNoPartialValue) {
  constexpr int64_t kMB = 1 << 20;
  constexpr int64_t kFloodBound = 64 * kMB;  // the bound lowered, so that a 1 GB flood passes it
  struct Case {
    const char* name;
    ScriptedReply reply;
    int32_t number;  // 0: the query succeeds
    std::string message;
    int samples;
    bool logsDrop;
    double maxSeconds;
    int64_t maxPeakBytes;
  };
  ScriptedReply floodUnannounced = ScriptedReply::Flood(kThird, int64_t{1} << 30);
  floodUnannounced.contentLength = false;
  const std::string wide = "1642|" + [] {
    std::string fields;
    for (int i = 0; i < 1000000; ++i) fields += "1|";
    return fields;
  }() + "\n";
  const std::string bigHeader = "X-Filler: " + std::string(1 << 20, 'h') + "\r\n";
  const Case cases[] = {
      {"trickle: a byte a second", ScriptedReply::Trickle(kGood, 1, 1000ms), -1, "Servlet timeout.", 0, false, 5,
       16 * kMB},
      {"1 GB flood with its length", ScriptedReply::Flood(kThird, int64_t{1} << 30), -5,
       "Servlet reply larger than 67108864 bytes.", 0, false, 10, 16 * kMB},
      {"1 GB flood without a length", floodUnannounced, -5, "Servlet reply larger than 67108864 bytes.", 0, false, 20,
       3 * kFloodBound},
      {"close inside a number", ScriptedReply::Unframed(kGood + kThird.substr(0, kThird.size() - 3)), 0, "", 2, true,
       5, 16 * kMB},
      {"close mid-header", ScriptedReply::Raw("HTTP/1.1 200 OK\r\nContent-Ty"), -1, "Servlet timeout.", 0, false, 5,
       16 * kMB},
      {"Content-Length beyond the body", ScriptedReply::Raw(Head("Content-Length: 1000\r\n") + kGood), -1,
       "Servlet timeout.", 0, false, 5, 16 * kMB},
      {"Content-Length inside the last record",
       ScriptedReply::Raw(Head("Content-Length: " + std::to_string(kGood.size() + 60) + "\r\n") + kGood + kThird), 0,
       "", 2, true, 5, 16 * kMB},
      {"chunk size not a number",
       ScriptedReply::Raw(Head("Transfer-Encoding: chunked\r\n") + "zz\r\n" + kGood + "\r\n0\r\n\r\n"), -1,
       "Servlet timeout.", 0, false, 5, 16 * kMB},
      {"chunk size beyond its data", ScriptedReply::Raw(Head("Transfer-Encoding: chunked\r\n") + "FFFFFF\r\n" + kGood),
       -1, "Servlet timeout.", 0, false, 5, 16 * kMB},
      {"1 MB header line", ScriptedReply::Raw(Head(bigHeader + "Content-Length: " + std::to_string(kGood.size()) +
                                                   "\r\n") + kGood),
       -1, "Servlet timeout.", 0, false, 5, 16 * kMB},
      {"status 500", ScriptedReply::Status(500, kGood), -6, "Unexpected HTTP Status Code:500", 0, false, 5, 16 * kMB},
      {"status 404", ScriptedReply::Status(404), -6, "Unexpected HTTP Status Code:404", 0, false, 5, 16 * kMB},
      {"redirect elsewhere",
       ScriptedReply::Raw("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/x\r\nContent-Length: 0\r\n\r\n"), -6,
       "Unexpected HTTP Status Code:302", 0, false, 5, 16 * kMB},
      {"NUL inside a number",
       ScriptedReply::Ok(kGood + "1642|1 Nov 2010 00:01:00 GMT|3|  3.88" + '\0' + "755,  12.4162,  18.205,  33.4214\n"),
       0, "", 2, false, 5, 16 * kMB},
      {"invalid UTF-8 before the values",
       ScriptedReply::Ok(kGood + "1642|1 Nov 2010 00:01:00 GMT|3|\xff\xfe\xc3(  3.88755,  12.4162,  18.205,  33.4214\n"),
       0, "", 3, false, 5, 16 * kMB},
      {"one line of 1,000,000 fields", ScriptedReply::Ok(kGood + wide), 0, "", 2, false, 10, 32 * kMB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvexTestServer orvex(30s);
    auto app = std::make_shared<RecordingApp>();
    SetApp(app);
    Reader reader;
    orvex.Serve(reader);
    reader.Timeout = 2;
    reader.MaxReplyBytes = kFloodBound;
    orvex.server.Enqueue(c.reply);
    ResetPeak();
    const int64_t before = StatusBytes("VmRSS");
    const auto start = Clock::now();
    try {
      auto series = reader.GetDataByDeviceId(1642, CtdDescription(), fw::New<fw::Date>(2010, 11, 1),
                                             fw::New<fw::Date>(2010, 11, 2));
      EXPECT_EQ(0, c.number) << "no fault";
      ASSERT_EQ(4, series.Count());
      for (const fw::Ref<Data>& s : series) {
        ASSERT_EQ(c.samples, s->GetNumSamples());
        for (int32_t i = 0; i < s->GetNumSamples(); ++i) EXPECT_EQ(1u, kCompleteValues.count(s->GetValue(i)));
      }
      EXPECT_EQ(c.samples == 3 ? "33.4214" : "33.4168", series[3]->GetValue(c.samples - 1));
    } catch (const fw::RuntimeException& e) {
      EXPECT_EQ(c.number, e.ErrorNumber) << e.Message;
      EXPECT_EQ(c.message, e.Message);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const int64_t peak = StatusBytes("VmHWM") - before;
    EXPECT_LT(seconds, c.maxSeconds);
    EXPECT_LT(peak, c.maxPeakBytes) << peak / kMB << " MB above the start";
    EXPECT_EQ(c.logsDrop ? 1u : 0u, app->lines.size());
    if (c.logsDrop && !app->lines.empty()) {
      EXPECT_EQ("Raw data of device 1642: the reply ends inside a line; that last line was dropped", app->lines[0]);
    }
    std::printf("  %-40s %6.2f s  peak %5lld MB\n", c.name, seconds, static_cast<long long>(peak / kMB));
    SetApp(nullptr);
  }
}

}  // namespace
}  // namespace marvist

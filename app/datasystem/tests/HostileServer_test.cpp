// A data-system server that misbehaves on purpose: a drip, floods, replies
// cut inside a number or inside the headers, lying lengths, broken chunks,
// huge header lines, redirects, NUL bytes, invalid UTF-8, absurdly wide lines
// and replies that cost many times their bytes once read. Each must end
// quickly and in bounded memory, in a numbered fault or in series that hold
// only complete values. The size bounds are the real ones: the floods run in
// a child process, whose memory is measured on its own.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "app/datasystem/DataReader.h"
#include "app/datasystem/MetadataReader.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/dataset/pHDataset.h"
#include "app/datasystem/ReplyBounds.h"
#include "app/datasystem/tests/OrvexImportRun.h"
#include "app/datasystem/tests/OrvexTestServer.h"
#include "app/services/AppServices.h"
#include "framework/core/SystemMemory.h"
#include "framework/net/Network.h"

namespace marvist {
namespace {

using namespace std::chrono_literals;
using orvexserver::ScriptedReply;
using testing::OrvexTestServer;
using Clock = std::chrono::steady_clock;

// A raw-data reader whose time-out a test may shorten.
struct ShortDataReader : DataReader {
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
  struct Case {
    const char* name;
    ScriptedReply reply;
    int32_t number;  // 0: the query succeeds
    std::string message;
    int samples;
    bool logsDrop;
    double maxSeconds;
    int64_t maxPeakBytes;
    int unmatched = 0;  // records the expression cannot take, counted in the log
  };
  const std::string wide = "1642|" + [] {
    std::string fields;
    for (int i = 0; i < 1000000; ++i) fields += "1|";
    return fields;
  }() + "\n";
  const std::string bigHeader = "X-Filler: " + std::string(1 << 20, 'h') + "\r\n";
  const Case cases[] = {
      {"trickle: a byte a second", ScriptedReply::Trickle(kGood, 1, 1000ms), -1, "Servlet timeout.", 0, false, 5,
       16 * kMB},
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
       0, "", 2, false, 5, 16 * kMB, 1},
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
    ShortDataReader reader;
    orvex.Serve(reader);
    reader.Timeout = 2;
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
    std::vector<std::string> log;
    if (c.logsDrop) log.push_back("Raw data of device 1642: the reply ends inside a line; that last line was dropped");
    if (c.unmatched > 0) log.push_back("Raw data of device 1642: 1 record matches no record expression; left out");
    EXPECT_EQ(log, app->lines);
    std::printf("  %-40s %6.2f s  peak %5lld MB\n", c.name, seconds, static_cast<long long>(peak / kMB));
    SetApp(nullptr);
  }
}

// --- Floods with the real bounds, each query in a child process -----------
// The child runs one query against the parent's server and reports the fault
// or what it read, its resident size before the query and its peak after.

constexpr const char* kChildQuery = "MARVIST_HOSTILE_QUERY";

// The raw-data bound a flooded child is left with: small enough that a CI
// machine streams past it in seconds.
constexpr int64_t kRawRoom = int64_t{96} << 20;

// Makes the child hold all but `room` raw-reply bytes' worth of its share of
// memory, as a workbench full of data would, so that the real raw-data bound
// comes out near `room`. One shared block mapped many times is resident in
// every mapping but costs the machine only its own pages.
void HoldAllBut(int64_t room) {
  constexpr size_t kBlock = size_t{64} << 20;
  const int fd = memfd_create("held", 0);
  if (fd < 0 || ftruncate(fd, kBlock) != 0) return;
  const int64_t target = fw::System::PhysicalMemoryBytes() / 2 - room * ReplyBounds::kRawMemoryPerReplyByte;
  while (fw::System::ResidentMemoryBytes() + static_cast<int64_t>(kBlock) < target) {
    if (mmap(nullptr, kBlock, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0) == MAP_FAILED) break;
  }
  close(fd);
}

struct ChildReport {
  int32_t number = 0;  // the fault; 0 when the query succeeded
  std::string message;
  int64_t results = 0;  // dictionaries, records or samples read
  int64_t before = 0;   // resident bytes before the query
  int64_t peak = 0;     // peak resident bytes when it ended
  int64_t rawBound = 0;  // the raw-data bound as the query began
  std::vector<std::string> lines;  // what an import made and logged ("series", "probes", "log" lines)
};

// The import of the demo range, as the child runs it: what it made and the
// lines it logged about a failure.
int64_t ImportIntoReport(ChildReport& report) {
  auto app = std::make_shared<RecordingApp>();
  SetApp(app);
  pHOrvexReader reader;
  reader.Constructor();
  auto dataset = fw::New<pHDataset>();
  auto end = fw::New<fw::Date>(2010, 11, 1);
  end->SetTotalSeconds(end->TotalSeconds() + 5000);
  reader.ReadData(dataset, fw::New<fw::Date>(2010, 11, 1), end);
  for (int32_t i = 0; i < dataset->GetNumRecordAdapters(); ++i) {
    const auto series = dataset->GetRecordAdapter(i);
    report.lines.push_back("series " + std::to_string(static_cast<int>(series->GetType())) + " " +
                           std::to_string(series->GetLength()));
  }
  report.lines.push_back("probes " + std::to_string(dataset->GetNumProbes()));
  for (const std::string& line : app->lines) {
    if (line.starts_with("Error")) report.lines.push_back("log " + line);
  }
  SetApp(nullptr);
  return dataset->GetNumRecordAdapters();
}

// Runs in the child: the query named by the environment ("held-raw": the
// raw-data query with all but kRawRoom of the child's share held).
TEST(HostileServerChild, DISABLED_RunQuery) {
  const char* query = std::getenv(kChildQuery);
  ASSERT_NE(query, nullptr);
  fw::System::Network::SetIsConnectedOverride(true);
  ChildReport report;
  const std::string kind = query;
  if (kind == "held-raw") HoldAllBut(kRawRoom);
  report.before = StatusBytes("VmRSS");
  report.rawBound = ReplyBounds::RawReplyBytes();
  try {
    if (kind == "metadata") {
      MetadataReader reader;
      report.results = reader.FindDataProducersByDeviceId(1642).Count();
    } else if (kind == "service") {
      MetadataReader reader;
      report.results =
          reader.GetMetaData("http://" + reader.Server + "/orvex/veskRawDataStep2.jsp?deviceID=1722", 1722, nullptr)
              ->Count();
    } else if (kind == "import") {
      report.results = ImportIntoReport(report);
    } else {
      DataReader reader;
      auto series = reader.GetDataByDeviceId(1642, CtdDescription(), fw::New<fw::Date>(2010, 11, 1),
                                             fw::New<fw::Date>(2010, 11, 2));
      report.results = series.Count() > 0 ? series[0]->GetNumSamples() : 0;
    }
  } catch (const fw::RuntimeException& e) {
    report.number = e.ErrorNumber;
    report.message = e.Message;
  }
  report.peak = StatusBytes("VmHWM");
  std::printf("fault %d\nmessage %s\nresults %lld\nbefore %lld\npeak %lld\nrawBound %lld\n", report.number,
              report.message.c_str(), static_cast<long long>(report.results), static_cast<long long>(report.before),
              static_cast<long long>(report.peak), static_cast<long long>(report.rawBound));
  for (const std::string& line : report.lines) std::printf("line %s\n", line.c_str());
}

// Runs the query in a child process against the server at `address`.
ChildReport RunChild(const std::string& query, const std::string& address) {
  // A sanitizer build keeps freed memory in quarantine for a while: that is
  // the sanitizer's memory, not the query's, so the child keeps none.
  const std::string command = std::string("ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0 ") + kChildQuery + "=" +
                              query + " MARVIST_ORVEX_SERVER=" + address +
                              " /proc/" + std::to_string(getpid()) +
                              "/exe --gtest_also_run_disabled_tests --gtest_filter=HostileServerChild.*";
  ChildReport report;
  std::FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return report;
  char line[4096];
  while (std::fgets(line, sizeof line, child) != nullptr) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    auto field = [&](const char* name, auto& into) {
      const std::string prefix = std::string(name) + " ";
      if (text.rfind(prefix, 0) != 0) return;
      if constexpr (std::is_same_v<std::decay_t<decltype(into)>, std::string>) {
        into = text.substr(prefix.size());
      } else {
        into = static_cast<std::decay_t<decltype(into)>>(std::stoll(text.substr(prefix.size())));
      }
    };
    field("fault", report.number);
    field("message", report.message);
    field("results", report.results);
    field("before", report.before);
    field("peak", report.peak);
    field("rawBound", report.rawBound);
    if (text.starts_with("line ")) report.lines.push_back(text.substr(5));
  }
  EXPECT_EQ(pclose(child), 0) << "the child failed";
  return report;
}

// The bound a size-fault message names; -1 when the message is another.
int64_t BoundIn(const std::string& message) {
  const std::string prefix = "Servlet reply larger than ";
  if (!message.starts_with(prefix)) return -1;
  size_t end = prefix.size();
  while (end < message.size() && message[end] >= '0' && message[end] <= '9') ++end;
  const std::string rest = message.substr(end);
  if (end == prefix.size() || (rest != " bytes." && rest != " bytes once read.")) return -1;
  return std::stoll(message.substr(prefix.size(), end - prefix.size()));
}

TEST(HostileServer, FloodsEndWithTheSizeFaultInBoundedMemory) {
  constexpr int64_t kMiB = 1 << 20;
  constexpr int64_t kMetadataBound = ReplyBounds::kMetadataBytes;
  const int64_t halfOfMemory = fw::System::PhysicalMemoryBytes() / 2;
  ASSERT_GT(halfOfMemory, 0);
  auto unannounced = [](ScriptedReply r) {
    r.contentLength = false;
    return r;
  };
  // A line or a record of one-letter fields: the costliest to read.
  std::string letters = "DataProducer", entries = "2010-11-01 00:00:00 1 <SRVC_MD>\n";
  for (char c = 'a'; c <= 'z'; ++c) {
    letters += std::string("|") + c + "=1";
    entries += std::string(1, c) + "=\n";
  }
  letters += "\n";
  entries += "</SRVC_MD>\n";
  // One record whose 100,000 keys fall: stored one by one they cost n squared.
  std::string falling = "2010-11-01 00:00:00 1 <SRVC_MD>\n";
  for (int k = 100000; k > 0; --k) falling.append("k").append(std::to_string(k)).append("=1\n");
  falling += "</SRVC_MD>\n";

  struct Case {
    const char* name;
    const char* query;
    ScriptedReply reply;
    bool onceRead;      // the size fault comes from reading, not receiving
    int64_t received;   // bytes the client takes in before the fault; 0: only headers, -1: the raw bound
    int64_t results;    // for a query that succeeds (no fault expected)
  };
  const Case cases[] = {
      {"metadata, 1 GiB announced", "metadata", ScriptedReply::Flood(letters, int64_t{1} << 30), false, 0, 0},
      {"metadata, 1 GiB unannounced", "metadata", unannounced(ScriptedReply::Flood(letters, int64_t{1} << 30)), false,
       kMetadataBound, 0},
      {"metadata, 40 MiB of one-letter fields", "metadata", ScriptedReply::Flood(letters, 40 * kMiB), true,
       40 * kMiB, 0},
      {"service metadata, 1 GiB unannounced", "service", unannounced(ScriptedReply::Flood("x=1\n", int64_t{1} << 30)),
       false, kMetadataBound, 0},
      {"service metadata, 40 MiB of one-letter entries", "service", ScriptedReply::Flood(entries, 40 * kMiB), true,
       40 * kMiB, 0},
      {"service metadata, 100,000 falling keys", "service", ScriptedReply::Ok(falling), false, 0, 1},
      {"raw data, 1 TiB announced", "raw", ScriptedReply::Flood(kThird, int64_t{1} << 40), false, 0, 0},
      {"raw data, records unannounced", "held-raw",
       unannounced(ScriptedReply::Flood(kThird, int64_t{1} << 40)), false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvexTestServer orvex(180s);
    orvex.server.Enqueue(c.reply);
    const auto start = Clock::now();
    const ChildReport r = RunChild(c.query, orvex.server.Address());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const int64_t growth = r.peak - r.before;
    if (c.results > 0) {
      EXPECT_EQ(0, r.number) << r.message;
      EXPECT_EQ(c.results, r.results);
    } else {
      EXPECT_EQ(-5, r.number) << r.message;
      const int64_t bound = BoundIn(r.message);
      EXPECT_EQ(c.onceRead, r.message.ends_with("once read.")) << r.message;
      if (std::string(c.query).ends_with("raw")) {
        // The bound of the query itself, close to the one the child saw first,
        // which holding memory brings down to a flood of seconds.
        if (c.received < 0) {
          EXPECT_LE(r.rawBound, kRawRoom + 64 * kMiB);
        }
        EXPECT_GT(bound, r.rawBound / 2);
        EXPECT_LE(bound, r.rawBound);
        EXPECT_LE(bound, (halfOfMemory - r.before) / ReplyBounds::kRawMemoryPerReplyByte + kMiB);
      } else {
        EXPECT_EQ(kMetadataBound, bound) << r.message;
      }
    }
    // Within three times what came, or the metadata bound for a small reply
    // that is dear to read; and never past half of the machine's memory.
    const int64_t received = c.received < 0 ? r.rawBound : c.received;
    const int64_t allowed = std::max<int64_t>(3 * received, kMetadataBound) + 32 * kMiB;
    EXPECT_LT(growth, allowed) << growth / kMiB << " MiB above the start";
    EXPECT_LT(r.peak, halfOfMemory);
    EXPECT_LT(seconds, 120);
    std::printf("  %-48s %6.2f s  grew %6lld MiB  (received %lld MiB)\n", c.name, seconds,
                static_cast<long long>(growth / kMiB), static_cast<long long>(received / kMiB));
  }
}

// A flood of valid records to the import: each raw-data request gets its
// demo reply repeated. Replies within the raw-data bound are read and the
// import completes within twice the bytes of all its replies; replies that
// do not announce their length cost no more than the same replies that do,
// give or take one flood. A reply past the bound ends that instrument's query
// with the size fault, and nothing of that instrument is stored.
TEST(HostileServer, AFloodedImportCompletesWithinTwiceItsRepliesOrEndsWithTheSizeFault) {
  constexpr uint64_t kFlood = 8 << 20;
  constexpr uint64_t kPastTheBound = 2 * static_cast<uint64_t>(ReplyBounds::kRawContentBytes);
  const std::string fixtures = std::string(PV_SOURCE_DIR) + "/tools/demodata/fixtures";
  auto raw = [](int32_t device) {
    return std::string(orvexserver::SampleServer::kRawDataPrefix) + "deviceID=" + std::to_string(device) + "&";
  };
  // The bytes and records of a device's flooded reply.
  auto flooded = [&](int32_t device) {
    const std::string reply = importtest::ReadFile(fixtures + "/raw-" + std::to_string(device) + ".txt");
    const uint64_t repeats = kFlood / reply.size();
    return std::pair<uint64_t, int64_t>(repeats * reply.size(),
                                        static_cast<int64_t>(repeats) * std::count(reply.begin(), reply.end(), '\n'));
  };
  uint64_t metadataBytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("raw-") && name != "routes.txt") metadataBytes += entry.file_size();
  }
  const int32_t kSensors[] = {1724, 1735, 1722, 1749, 1734, 1751};
  struct Case {
    const char* name;
    std::vector<int32_t> refused;  // devices whose reply is past the bound
    bool announced;                // the floods come with their Content-Length
  };
  int64_t announcedGrowth = -1;  // of every flood read, each announced
  const Case cases[] = {{"every flood read", {}, true},
                        {"every flood read, none announced", {}, false},
                        {"a sensor's and the ADCP's past the bound", {1724, 1645}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvexTestServer orvex(180s);
    orvex.server.SetFixtures(orvexserver::FixtureRoutes(fixtures));
    orvex.server.SetFlood(orvexserver::SampleServer::kRawDataPrefix, kFlood, c.announced);
    auto refused = [&](int32_t device) { return std::count(c.refused.begin(), c.refused.end(), device) > 0; };
    uint64_t replyBytes = metadataBytes;
    for (int32_t device : {1642, 1733, 1724, 1735, 1722, 1749, 1734, 1751, 1645}) {
      if (refused(device)) {
        orvex.server.SetFlood(raw(device), kPastTheBound);
      } else {
        replyBytes += flooded(device).first;
      }
    }
    const ChildReport r = RunChild("import", orvex.server.Address());
    const auto lines = [&](const std::string& prefix) {
      std::vector<std::string> found;
      for (const std::string& line : r.lines) {
        if (line.starts_with(prefix)) found.push_back(line);
      }
      return found;
    };
    // The CTDs, the sensors but the refused one, the ADCP unless refused.
    std::vector<std::string> series;
    auto add = [&series](std::initializer_list<int> types, const std::string& length) {
      for (int type : types) series.push_back("series " + std::to_string(type) + " " + length);
    };
    add({9, 8, 10, 11}, std::to_string(flooded(1642).second));
    add({9, 8, 10, 11}, std::to_string(flooded(1733).second));
    std::vector<std::string> logged;
    int probes = 0;
    for (int32_t sensor : kSensors) {
      if (refused(sensor)) {
        logged.push_back("log Error getting data for Probe " + std::to_string(sensor) + "Servlet reply larger than");
        continue;
      }
      ++probes;
      const std::vector<std::string> all = lines("series ");
      ASSERT_GE(all.size(), series.size() + 4);
      // A sensor's four series are averaged onto the grid: one length, its own.
      const std::string& first = all[series.size()];
      add({1, 2, 6, 7}, first.substr(first.rfind(' ') + 1));
    }
    if (refused(1645)) {
      logged.push_back("log Error getting data for Probe 1645Servlet reply larger than");
    } else {
      add({12, 13, 14}, std::to_string(flooded(1645).second));
    }
    EXPECT_EQ(series, lines("series "));
    EXPECT_EQ(lines("probes "), std::vector<std::string>{"probes " + std::to_string(probes)});
    const std::vector<std::string> faults = lines("log ");
    ASSERT_EQ(logged.size(), faults.size());
    for (size_t i = 0; i < faults.size(); ++i) EXPECT_TRUE(faults[i].starts_with(logged[i])) << faults[i];
    const int64_t growth = r.peak - r.before;
    EXPECT_LT(growth, 2 * static_cast<int64_t>(replyBytes)) << growth / (1 << 20) << " MiB for "
                                                            << replyBytes / (1 << 20) << " MiB of replies";
    if (c.refused.empty() && c.announced) announcedGrowth = growth;
    if (!c.announced) {
      ASSERT_GE(announcedGrowth, 0);
      EXPECT_LT(growth, announcedGrowth + static_cast<int64_t>(kFlood))
          << growth / (1 << 20) << " MiB, announced " << announcedGrowth / (1 << 20) << " MiB";
    }
    std::printf("  %-48s grew %6lld MiB  (replies %llu MiB)\n", c.name, static_cast<long long>(growth >> 20),
                static_cast<unsigned long long>(replyBytes >> 20));
  }
}

}  // namespace
}  // namespace marvist

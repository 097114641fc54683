// The whole instrument import (pHOrvexReader.ReadData) against the sample
// data-system server over real sockets, side by side with the raw-data
// client's own work on the same replies:
//   import   the import of the range, from the first request to the filled
//            dataset, and the rise of the process's resident size meanwhile
//   client   the raw-data client's nine queries of the same replies
//            (DataReader.GetDataByDeviceId with the record descriptions the
//            import hands it), each from its request to its series dropped
//   parse    the client's parse alone of the same nine replies, read from
//            the fixture files into memory beforehand
// on fixtures that tools/demodata/generate.py makes once per run (or once for
// good in the folder MARVIST_BENCH_FIXTURES names): a day and a week at the
// instruments' own rates (a pH record every 10 s, a CTD record every 30 s, an
// ADCP ensemble every 60 s) and at 1 Hz for every instrument.
//
// Every run is a fresh process; the three sides take turns in a rotating
// order for 5 rounds (or more). For each dataset the table gives the medians,
// the min and median of the rounds' ratios import / client and import /
// parse, and the import's peak rise in resident size over the bytes of all
// the replies it reads.
//
//   bench_instrument_import [rounds [name ...]]
//     names: day, week (the instruments' rates), day1hz, week1hz; default all
//   bench_instrument_import --child SIDE HOST:PORT FIXTURES SECONDS
//     one run of one side, its figures on one line
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "app/datasystem/RawDataParser.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "bench/GeneratedFixtures.h"
#include "bench/PeerSupport.h"
#include "framework/core/Date.h"
#include "framework/core/Text.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/SampleServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int32_t kFirstCtd = 1642;
constexpr const char* kSides[] = {"import", "client", "parse"};

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The import as the client side runs it: every raw-data query of the import
// is timed, its series are dropped at once, and only the first CTD's come
// back (the pH sensors' queries wait for a CTD grid). The import's own work
// on the series, and its metadata queries, are not timed. With `fixtures`,
// the query is the parse alone of the device's reply file, read beforehand.
class RawQueriesOnly : public marvist::pHOrvexReader {
 public:
  explicit RawQueriesOnly(fs::path fixtures = {}) : fixtures_(std::move(fixtures)) {}
  double seconds = 0;

  fw::Array<fw::Ref<marvist::Data>> GetDataByDeviceId(int32_t deviceId,
                                                      const fw::Ref<marvist::RecordDescription>& description,
                                                      const fw::Ref<fw::Date>& start,
                                                      const fw::Ref<fw::Date>& end) override {
    fw::Array<fw::Ref<marvist::Data>> kept;
    std::string reply;
    if (!fixtures_.empty()) reply = ReadFile(fixtures_ / ("raw-" + std::to_string(deviceId) + ".txt"));
    const auto begin = Clock::now();
    {
      fw::Array<fw::Ref<marvist::Data>> series;
      if (fixtures_.empty()) {
        series = pHOrvexReader::GetDataByDeviceId(deviceId, description, start, end);
      } else {
        series = marvist::RawDataParser::NewSeries(*description);
        if (fw::TextEquals(description->GetBufferStyle(), "ascii")) {
          marvist::RawDataParser::ReadAsciiRecords(reply, deviceId, *description, series);
        } else {
          marvist::RawDataParser::ReadHexRecords(std::move(reply), deviceId, series);
        }
      }
      if (deviceId == kFirstCtd) kept = series;
    }
    seconds += Seconds(begin);
    return kept;
  }

 private:
  fs::path fixtures_;
};

// One run of one side in this process: "seconds peak_rise_kib".
int Child(const std::string& side, const std::string& address, const fs::path& fixtures, int seconds) {
  ::setenv("MARVIST_ORVEX_SERVER", address.c_str(), 1);
  fw::System::Network::SetIsConnectedOverride(true);  // the server is on loopback
  marvist::App().logFile = (fs::temp_directory_path() / ("marvist_import_bench_" + std::to_string(::getpid()))).string();
  const auto start = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  const auto end = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  end->SetTotalSeconds(start->TotalSeconds() + seconds);
  auto dataset = fw::New<marvist::pHDataset>();
  bench::restartPeakResident();
  const long before = bench::statusKiB("VmRSS");
  double time = 0;
  bool ok = false;
  if (side == "import") {
    marvist::pHOrvexReader reader;
    reader.Constructor();
    const auto begin = Clock::now();
    ok = reader.ReadData(dataset, start, end);
    time = Seconds(begin);
  } else {
    RawQueriesOnly reader(side == "parse" ? fixtures : fs::path());
    reader.Constructor();
    ok = reader.ReadData(dataset, start, end);
    time = reader.seconds;
  }
  const long rise = bench::statusKiB("VmHWM") - before;
  fs::remove(marvist::App().logFile);
  std::printf("%.6f %ld\n", time, rise);
  return ok ? 0 : 1;
}

struct Dataset {
  const char* name;
  int seconds;
  int period;  // 0: the instruments' own rates
  fs::path fixtures;
  double replyBytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--child") return Child(argv[2], argv[3], argv[4], std::atoi(argv[5]));
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
  std::vector<Dataset> datasets = {{"day", 86400, 0, {}}, {"week", 604800, 0, {}},
                                   {"day1hz", 86400, 1, {}}, {"week1hz", 604800, 1, {}}};
  if (argc > 2) {
    std::vector<Dataset> chosen;
    for (int i = 2; i < argc; ++i) {
      for (const Dataset& d : datasets) {
        if (d.name == std::string(argv[i])) chosen.push_back(d);
      }
    }
    datasets = chosen;
  }

  bench::GeneratedFixtures generated;
  for (Dataset& d : datasets) {
    d.fixtures = generated.folder(d.seconds, d.period);
    d.replyBytes = bench::GeneratedFixtures::replyBytes(d.fixtures);
  }

  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::printf("instrument import against the raw-data client on the same replies: %d rounds, each side a fresh "
              "process, sides in rotating order\n",
              rounds);
  std::printf("%-8s %9s %9s %9s %9s | %-13s %-13s | %9s %9s\n", "dataset", "replies", "import s", "client s",
              "parse s", "import/client", "import/parse", "peak MiB", "peak/rep");
  bool ok = true;
  for (const Dataset& d : datasets) {
    orvexserver::SampleServer server;
    server.SetFixtures(orvexserver::FixtureRoutes(d.fixtures));
    std::map<std::string, std::vector<double>> seconds, rise;
    for (int r = 0; r < rounds; ++r) {
      for (int k = 0; k < 3; ++k) {
        const std::string side = kSides[(r + k) % 3];
        const std::string command = "'" + self + "' --child " + side + " " + server.Address() + " '" +
                                    d.fixtures.string() + "' " + std::to_string(d.seconds);
        std::FILE* child = popen(command.c_str(), "r");
        double time = 0, kib = 0;
        const bool read = child != nullptr && std::fscanf(child, "%lf %lf", &time, &kib) == 2;
        if (child == nullptr || pclose(child) != 0 || !read) {
          std::fprintf(stderr, "a run of %s on %s failed\n", side.c_str(), d.name);
          ok = false;
          continue;
        }
        seconds[side].push_back(time);
        rise[side].push_back(kib);
      }
    }
    const bench::Spread toClient = bench::spreadOf(bench::ratios(seconds["import"], seconds["client"]));
    const bench::Spread toParse = bench::spreadOf(bench::ratios(seconds["import"], seconds["parse"]));
    const double peakMiB = bench::median(rise["import"]) / 1024;
    const double replyMiB = d.replyBytes / (1 << 20);
    std::printf("%-8s %5.0f MiB %9.3f %9.3f %9.3f | %5.2f / %5.2f %5.2f / %5.2f | %9.1f %9.2f\n", d.name, replyMiB,
                bench::median(seconds["import"]), bench::median(seconds["client"]), bench::median(seconds["parse"]),
                toClient.min, toClient.median, toParse.min, toParse.median, peakMiB, peakMiB / replyMiB);
    std::fflush(stdout);
  }
  std::printf("(seconds: medians; ratios: min / median of the rounds; peak: the import's median rise in resident "
              "size, and over the replies' bytes)\n");
  return ok ? 0 : 1;
}

// The whole instrument import against the sample data-system server over real
// sockets, with the instruments' real rates (a pH record every 10 s for six
// sensors, a CTD record every 30 s for two CTDs, an ADCP ensemble every 60 s),
// for 1 and 7 days of data.
//
// The data-system client's own time (requests and reply parsing) is measured
// in the same import by timing the reader's client calls, so that the
// import's own work (resampling, PD0 decoding, building the series) can be
// set beside it; both sides come from one import, so neither goes first.
// Every round runs in a fresh process with a server of its own: one import
// to warm up, then one timed, and the process's peak resident size over
// both. Prints for each span the median client and own seconds, the min and
// median of the rounds' ratios own / client, the values in the series and
// the median peak resident size.
//
//   bench_instrument_import [rounds [days ...]]        (default: 5 rounds of 1 and 7 days; at least 5)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "bench/PeerSupport.h"
#include "framework/core/Date.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/SampleServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using marvist::pHDataset;

// This run's own scratch folder (a unique name), removed when the run ends.
const bench::ScratchDir& Scratch() {
  static const bench::ScratchDir scratch;
  return scratch;
}

// The fixture folder of n days, generated once per run.
const fs::path& DaysOfData(int days) {
  static std::map<int, fs::path> folders;
  auto found = folders.find(days);
  if (found != folders.end()) return found->second;
  const fs::path folder = Scratch().file(std::to_string(days) + "d");
  const std::string command = "/usr/bin/python3 '" + std::string(PV_SOURCE_DIR) +
                              "/tools/demodata/generate.py' --out '" + folder.string() +
                              "' --seconds " + std::to_string(days * 86400);
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "cannot generate %s\n", folder.string().c_str());
    std::exit(1);
  }
  return folders.emplace(days, folder).first->second;
}

// The import with its data-system client calls timed.
class TimedReader : public marvist::pHOrvexReader {
 public:
  double clientSeconds = 0;

  // Runs one client call and adds its time.
  template <class F>
  auto Timed(F&& call) {
    const auto begin = Clock::now();
    auto result = call();
    clientSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
    return result;
  }

  fw::Array<fw::Ref<marvist::DataProducer>> GetDataProducers(int32_t deviceId) override {
    return Timed([&] { return pHOrvexReader::GetDataProducers(deviceId); });
  }
  fw::Array<fw::Ref<marvist::DataContainer>> GetDataContainersByProducerId(int32_t id) override {
    return Timed([&] { return pHOrvexReader::GetDataContainersByProducerId(id); });
  }
  fw::Array<fw::Ref<marvist::RecordDescription>> GetRecordDescriptionByContainerId(int32_t id) override {
    return Timed([&] { return pHOrvexReader::GetRecordDescriptionByContainerId(id); });
  }
  void GetRecordVariablesByContainer(const fw::Ref<marvist::DataContainer>& container) override {
    Timed([&] {
      pHOrvexReader::GetRecordVariablesByContainer(container);
      return 0;
    });
  }
  fw::Array<fw::Ref<marvist::Data>> GetDataByDeviceId(int32_t deviceId,
                                                      const fw::Ref<marvist::RecordDescription>& description,
                                                      const fw::Ref<fw::Date>& start,
                                                      const fw::Ref<fw::Date>& end) override {
    return Timed([&] { return pHOrvexReader::GetDataByDeviceId(deviceId, description, start, end); });
  }
  fw::Ref<fw::Dictionary> GetMetaDataByDeviceId(int32_t deviceId, const fw::Ref<marvist::DataContainer>& container,
                                                const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end) override {
    return Timed([&] { return pHOrvexReader::GetMetaDataByDeviceId(deviceId, container, start, end); });
  }
};

// One round's figures; a negative client time when the import failed.
struct Round {
  double clientSeconds = -1;
  double ownSeconds = -1;
  int64_t values = 0;
  double peakMiB = 0;
};

// One import of the days from the start date; false when it brought nothing.
bool ImportOnce(int days, Round& round) {
  const auto start = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  const auto end = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  end->SetTotalSeconds(start->TotalSeconds() + days * 86400.0);
  TimedReader reader;
  reader.Constructor();
  fw::Ref<pHDataset> dataset = fw::New<pHDataset>();
  bool ok = false;
  const double total = bench::wallSecondsOf([&] { ok = reader.ReadData(dataset, start, end); });
  round.clientSeconds = reader.clientSeconds;
  round.ownSeconds = total - reader.clientSeconds;
  round.values = 0;
  for (int32_t i = 0; i < dataset->GetNumRecordAdapters(); ++i)
    round.values += dataset->GetRecordAdapter(i)->GetLength();
  return ok;
}

// A round in a fresh process, which starts its own server on the fixtures.
Round ImportRound(int days) {
  const fs::path& folder = DaysOfData(days);
  return bench::inChildProcess<Round>([&] {
    bench::restartPeakResident();
    orvexserver::SampleServer server;
    server.SetFixtures(orvexserver::FixtureRoutes(folder));
    ::setenv("MARVIST_ORVEX_SERVER", server.Address().c_str(), 1);
    fw::System::Network::SetIsConnectedOverride(true);  // the server is on loopback
    marvist::App().logFile = Scratch().file("marvist_bench.log");
    Round round;
    const bool ok = ImportOnce(days, round) && ImportOnce(days, round);
    server.Stop();
    if (!ok) return Round{};
    round.peakMiB = static_cast<double>(bench::statusKiB("VmHWM")) / 1024.0;
    return round;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
  std::vector<int> spans;
  for (int i = 2; i < argc; ++i) spans.push_back(std::clamp(std::atoi(argv[i]), 1, 366));
  if (spans.empty()) spans = {1, 7};

  std::printf("instrument import from the sample server, %d rounds, each in a fresh process after one import to "
              "warm up; times and memory are medians\n",
              rounds);
  std::printf("%-5s %10s %10s %14s %14s %10s %10s\n", "days", "client s", "own s", "own/client min",
              "own/client med", "values", "peak MiB");
  bool ok = true;
  for (int days : spans) {
    std::vector<double> client, own, peak;
    int64_t values = 0;
    for (int r = 0; r < rounds; ++r) {
      const Round round = ImportRound(days);
      if (round.clientSeconds < 0) {
        ok = false;
        continue;
      }
      client.push_back(round.clientSeconds);
      own.push_back(round.ownSeconds);
      peak.push_back(round.peakMiB);
      values = round.values;
    }
    const bench::Spread ratio = bench::spreadOf(bench::ratios(own, client));
    std::printf("%-5d %10.4f %10.4f %14.3f %14.3f %10lld %10.1f\n", days, bench::median(client), bench::median(own),
                ratio.min, ratio.median, static_cast<long long>(values), bench::median(peak));
    std::fflush(stdout);
  }
  if (!ok) std::printf("(an import failed or brought nothing)\n");
  return ok ? 0 : 1;
}

// The whole instrument import against the sample data-system server over real
// sockets, with the instruments' real rates (a pH record every 10 s for six
// sensors, a CTD record every 30 s for two CTDs, an ADCP ensemble every 60 s),
// for 1 and 7 days of data.
//
// The data-system client's own time (requests and reply parsing) is measured
// in the same run by timing the reader's client calls, so that the import's
// own work (resampling, PD0 decoding, building the series) can be set beside
// it. Counters: client_s, import_own_s, own_per_client, values, peak_rss_mb.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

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
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot generate " + folder.string());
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

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void BM_InstrumentImport(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  const fs::path& folder = DaysOfData(days);
  orvexserver::SampleServer server;
  server.SetFixtures(orvexserver::FixtureRoutes(folder));
  ::setenv("MARVIST_ORVEX_SERVER", server.Address().c_str(), 1);
  fw::System::Network::SetIsConnectedOverride(true);  // the server is on loopback
  marvist::App().logFile = Scratch().file("marvist_bench.log");

  const auto start = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  const auto end = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  end->SetTotalSeconds(start->TotalSeconds() + days * 86400.0);
  double client = 0, total = 0;
  int64_t values = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    TimedReader reader;
    reader.Constructor();
    fw::Ref<pHDataset> dataset = fw::New<pHDataset>();
    if (!reader.ReadData(dataset, start, end)) state.SkipWithError("import brought nothing");
    total += std::chrono::duration<double>(Clock::now() - begin).count();
    client += reader.clientSeconds;
    values = 0;
    for (int32_t i = 0; i < dataset->GetNumRecordAdapters(); ++i) values += dataset->GetRecordAdapter(i)->GetLength();
  }
  server.Stop();
  const double n = static_cast<double>(state.iterations());
  state.counters["client_s"] = client / n;
  state.counters["import_own_s"] = (total - client) / n;
  state.counters["own_per_client"] = (total - client) / client;
  state.counters["series_values"] = static_cast<double>(values);
  state.counters["peak_rss_mb"] = PeakRssMb();
}

BENCHMARK(BM_InstrumentImport)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

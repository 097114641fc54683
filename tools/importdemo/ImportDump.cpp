// marvist_import_dump: imports a range from a fixture folder and writes all
// that the import made, sample by sample, so that two builds can be compared
// byte for byte (cmp, or sha256sum of the output).
//
//   marvist_import_dump [--import-only] FIXTURES|--server HOST:PORT SECONDS [START]
//
// Serves FIXTURES with the sample server on 127.0.0.1 (or asks the server
// given, a sample server of its own process, say), imports SECONDS from
// START (SQL date-time, GMT; default 2010-11-01 00:00:00) and writes to
// standard output: the dataset's flags and start, every probe with its
// calibrations, every series with its kind, long name and length, and each
// sample as its date (SQL date-time and seconds), its value text, the number
// the series gives for it, and its chart time and number in the plot's
// arrays. The log lines follow without their clock
// stamps. With --import-only it writes the import's wall time and the
// process's CPU time (its own server's included), each series' heading and
// the log, for a profiler to look at the import alone.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/dataset/pHDataset.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/datasystem/Utility.h"
#include "app/services/AppServices.h"
#include "app/services/HeadlessMainWindow.h"
#include "framework/core/Array.h"
#include "framework/core/Date.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/SampleServer.h"

namespace {

namespace fs = std::filesystem;

void DumpProbes(marvist::pHDataset& dataset) {
  std::printf("probes %d\n", dataset.GetNumProbes());
  for (int32_t i = 0; i < dataset.GetNumProbes(); ++i) {
    const auto probe = dataset.GetProbe(i);
    std::printf("probe %s|%d\n", probe->Name.c_str(), probe->Calibrations.Count());
    for (int32_t k = 0; k < probe->Calibrations.Count(); ++k) {
      const auto c = probe->GetCalibration(k);
      std::printf("  %.17g %s %.17g %.17g %.17g\n", c->CalibrationDate->TotalSeconds(),
                  c->CalibrationDate->SQLDateTime().c_str(), c->Slope, c->Offset, c->Correction);
    }
  }
}

// Each series' heading, and with `samples` each of its samples.
void DumpSeries(marvist::pHDataset& dataset, bool samples) {
  std::printf("series %d\n", dataset.GetNumRecordAdapters());
  for (int32_t i = 0; i < dataset.GetNumRecordAdapters(); ++i) {
    const auto series = dataset.GetRecordAdapter(i);
    const int32_t n = series->GetLength();
    std::printf("series %d|type %d|%s|%d\n", i, static_cast<int>(series->GetType()), series->GetLongName().c_str(), n);
    if (!samples) continue;
    // The plot's arrays first, while no date has been asked for as an object.
    fw::Array<double> chartTimes, numbers;
    series->GetDoubleDate(chartTimes);
    series->GetDoubleValue(numbers);
    for (int32_t j = 0; j < n; ++j) {
      const auto date = series->GetDate(j);
      std::printf("%s %.17g|%s|%.17g|%.17g %.17g\n", date->SQLDateTime().c_str(), date->TotalSeconds(),
                  series->GetValue(j).c_str(), series->GetNumber(j), j < chartTimes.Count() ? chartTimes[j] : -1.0,
                  j < numbers.Count() ? numbers[j] : -1.0);
    }
  }
}

// The log without the clock stamp each line begins with (date, seconds).
void DumpLog(const fs::path& log) {
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find(',');
    const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
    std::printf("log %s\n", second == std::string::npos ? line.c_str() : line.c_str() + second + 1);
  }
}

int Dump(int argc, char** argv) {
  const bool importOnly = argc > 1 && std::string(argv[1]) == "--import-only";
  if (importOnly) {
    --argc;
    ++argv;
  }
  std::string address;
  if (argc > 2 && std::string(argv[1]) == "--server") {
    address = argv[2];
    --argc;
    ++argv;
  }
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: marvist_import_dump [--import-only] FIXTURES|--server HOST:PORT SECONDS [START]\n");
    return 2;
  }
  orvexserver::SampleServer server;
  if (address.empty()) {
    server.SetFixtures(orvexserver::FixtureRoutes(argv[1]));
    address = server.Address();
  }
  ::setenv("MARVIST_ORVEX_SERVER", address.c_str(), 1);
  fw::System::Network::SetIsConnectedOverride(true);
  const fs::path log = fs::temp_directory_path() / ("marvist_import_dump_" + std::to_string(::getpid()) + ".log");
  fs::remove(log);
  marvist::App().logFile = log.string();
  marvist::SetMainWindowFactory([] { return std::make_shared<marvist::HeadlessMainWindow>(); });

  const double span = fw::IsNumeric(argv[2]) ? fw::Val(argv[2]) : std::nan("");
  if (!std::isfinite(span)) {
    std::fprintf(stderr, "marvist_import_dump: SECONDS is not a number: %s\n", argv[2]);
    return 2;
  }
  const auto start = marvist::Utility::CreateDateFromSQLDateTime(argc == 4 ? argv[3] : "2010-11-01 00:00:00");
  auto end = fw::New<fw::Date>(*start);
  end->SetTotalSeconds(start->TotalSeconds() + span);
  auto dataset = fw::New<marvist::pHDataset>();
  marvist::pHOrvexReader reader;
  reader.Constructor();
  bool found = false;
  const auto begin = std::chrono::steady_clock::now();
  const std::clock_t cpuBegin = std::clock();
  try {
    found = reader.ReadData(dataset, start, end);
  } catch (const fw::RuntimeException& e) {
    std::printf("import failed: %s (%d)\n", e.Message.c_str(), e.ErrorNumber);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const double cpuSeconds = static_cast<double>(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
  server.Stop();
  if (importOnly) {
    std::printf("import %.3f s, CPU %.3f s\n", seconds, cpuSeconds);
    DumpSeries(*dataset, false);
    DumpLog(log);
    fs::remove(log);
    return 0;
  }
  std::printf("found %d|initialized %d %d %d|start %s\n", found ? 1 : 0, dataset->DatasetInitialized ? 1 : 0,
              dataset->DateInitialized ? 1 : 0, dataset->HeaderInitialized ? 1 : 0,
              dataset->StartDate != nullptr ? dataset->StartDate->SQLDateTime().c_str() : "nil");
  DumpProbes(*dataset);
  DumpSeries(*dataset, true);
  DumpLog(log);
  fs::remove(log);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A fixture folder without its routes, say, ends the run with its message.
  try {
    return Dump(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "marvist_import_dump: %s\n", e.what());
  }
  return 2;
}

// Logger-file import: the full import (every line classified, the dataset
// filled) of generated logger files of 250,000 to 1,000,000 data lines with
// 11 columns. Cost should grow linearly with the file.
//
//   bench_logger_import                          run the benchmarks
//   bench_logger_import --write FILE LINES       only write a logger file
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dataset/pHFileReader.h"
#include "framework/core/MsgBox.h"

namespace {

// A logger file: the usual preamble, one header of the time and ten value
// columns, then one data line per second (rolling over midnight), each ending
// with a comma so that all ten values are stored.
void WriteLoggerFile(const std::string& path, int64_t lines) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::fputs("\"pH logger\"\nVersion: 2.1\nStart Date: #2010-11-01#\nProbe 1 Slope: 0.98\nProbe 2 Slope: 1.01\n"
             "Time,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2,Col8,Col9,Col10\n",
             out);
  uint32_t state = 12345;
  auto next = [&state](int range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(range));
  };
  for (int64_t i = 0; i < lines; ++i) {
    const int64_t s = i % 86400;
    std::fprintf(out, "%02d:%02d:%02d,%d.%03d,%d.%03d,%d.%03d,-%d.%02d,-%d.%02d,7.%04d,8.%04d,%d,%d,%d,\n",
                 static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60), 10 + next(5),
                 next(1000), 10 + next(5), next(1000), 10 + next(5), next(1000), 40 + next(20), next(100),
                 40 + next(20), next(100), next(10000), next(10000), next(100), next(1000), next(10000));
  }
  std::fclose(out);
}

std::string LoggerFile(int64_t lines) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("marvist_logger_" + std::to_string(lines) + ".txt")).string();
  if (!std::filesystem::exists(path)) WriteLoggerFile(path, lines);
  return path;
}

double PeakRssMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LoggerImport(benchmark::State& state) {
  fw::SetMsgBoxHandler([](const std::string&) {});
  const std::string path = LoggerFile(state.range(0));
  const double fileMB = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
  for (auto _ : state) {
    fw::Ref<pHDataset> ds = fw::New<pHDataset>();
    pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
    benchmark::DoNotOptimize(ds->GetRecordAdapter(9)->GetLength());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["file_MB"] = fileMB;
  state.counters["peak_rss_MB"] = PeakRssMB();
}
BENCHMARK(BM_LoggerImport)->Arg(250'000)->Arg(500'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--write") {
    WriteLoggerFile(argv[2], std::atoll(argv[3]));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Logger-file import: the full import (every line classified, the dataset
// filled) of generated logger files of 250,000 to 4,000,000 data lines with
// 11 columns. Cost should grow linearly with the file, and the dataset should
// take at most twice the file's size in memory.
//
// Counters: mem_per_file is the import's peak resident growth over the file
// size (the peak is reset before each import); sys_s the kernel time of one
// import. The peer, logger_import_peer.py under /usr/bin/python3, reads the
// same file into columns of value texts and times once per size up to 1M:
// python_s is its time, vs_python our time over its time, and
// python_rss_MB its peak resident size (interpreter included).
//
//   bench_logger_import                          run the benchmarks
//   bench_logger_import --write FILE LINES       only write a logger file
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
double StatusKB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1);
  }
  return 0;
}

// Starts a new peak of the resident size.
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

double SystemSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) / 1e6;
}

// Runs the Python peer on the file: false when it did not run.
bool RunPeer(const std::string& path, double& seconds, double& peakKB) {
  const std::string command =
      "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/logger_import_peer.py '" + path + "'";
  std::FILE* peer = popen(command.c_str(), "r");
  if (peer == nullptr) return false;
  const int read = std::fscanf(peer, "%lf %lf", &seconds, &peakKB);
  return pclose(peer) == 0 && read == 2;
}

void BM_LoggerImport(benchmark::State& state) {
  fw::SetMsgBoxHandler([](const std::string&) {});
  const std::string path = LoggerFile(state.range(0));
  const double fileKB = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
  double growthKB = 0;
  double wallSeconds = 0;
  const double sysStart = SystemSeconds();
  for (auto _ : state) {
    const double before = StatusKB("VmRSS");
    ResetPeakRss();
    const auto start = std::chrono::steady_clock::now();
    fw::Ref<marvist::pHDataset> ds = fw::New<marvist::pHDataset>();
    marvist::pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
    benchmark::DoNotOptimize(ds->GetRecordAdapter(9)->GetLength());
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    growthKB = std::max(growthKB, StatusKB("VmHWM") - before);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["file_MB"] = fileKB / 1024.0;
  state.counters["peak_growth_MB"] = growthKB / 1024.0;
  state.counters["mem_per_file"] = growthKB / fileKB;
  state.counters["sys_s"] = (SystemSeconds() - sysStart) / iterations;
  double pythonSeconds = 0, pythonPeakKB = 0;
  // The peer takes minutes at 4M lines: it runs up to 1M.
  if (state.range(0) <= 1'000'000 && RunPeer(path, pythonSeconds, pythonPeakKB)) {
    state.counters["python_s"] = pythonSeconds;
    state.counters["vs_python"] = wallSeconds / iterations / pythonSeconds;
    state.counters["python_rss_MB"] = pythonPeakKB / 1024.0;
  }
}
BENCHMARK(BM_LoggerImport)
    ->Arg(250'000)
    ->Arg(1'000'000)
    ->Arg(4'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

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

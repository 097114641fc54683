// Logger-file import: the full import (every line classified, the dataset
// filled) of generated logger files of 250,000 to 4,000,000 data lines with
// 11 columns. Cost should grow linearly with the file, and the dataset should
// take at most twice the file's size in memory.
//
// Each size runs one untimed import first (code, libraries and the file's
// pages warm, as they are for a user's second file), then three timed ones,
// so that every size is measured alike; by default the sizes take turns,
// three rounds in random order, so that a machine whose load changes over
// the run weighs on every size alike. Per import: wall time, the thread's
// user and system CPU (a loaded machine moves wall time much more than CPU
// time), minor page faults, the peak resident growth over the file size
// (mem_per_file, the peak reset before each import) and the time to free the
// dataset again. The peer, logger_import_peer.py under /usr/bin/python3, reads
// the same file into columns of value texts, once per size up to 1M (it takes
// minutes at 4M); ratio is our wall time over its. A table at the end gives
// the medians per line of each size, the cost of each further line between
// two sizes, and how the per-line cost grows from the smallest file to the
// largest.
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
#include <iterator>
#include <map>
#include <vector>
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

// CPU seconds of the calling thread (the import runs on it), and the
// process's minor page faults.
struct Usage {
  double user = 0;
  double system = 0;
  double faults = 0;
};
Usage Now() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return {seconds(usage.ru_utime), seconds(usage.ru_stime), static_cast<double>(usage.ru_minflt)};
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

// One timed import, for the table at the end.
struct Figures {
  double wall = 0, user = 0, system = 0, faults = 0, memPerFile = 0, freeSeconds = 0;
};
std::map<int64_t, std::vector<Figures>> samples;  // per size
std::map<int64_t, double> pythonSeconds;          // per size

// Imports the file; the dataset's series 10 must hold every line.
fw::Ref<marvist::pHDataset> Import(const std::string& path, int64_t lines, benchmark::State& state) {
  fw::Ref<marvist::pHDataset> ds = fw::New<marvist::pHDataset>();
  marvist::pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
  if (ds->GetNumRecordAdapters() != 10 || ds->GetRecordAdapter(9)->GetLength() != lines) {
    state.SkipWithError("samples lost");
  }
  return ds;
}

void BM_LoggerImport(benchmark::State& state) {
  fw::SetMsgBoxHandler([](const std::string&) {});
  const int64_t lines = state.range(0);
  const std::string path = LoggerFile(lines);
  const double fileKB = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
  Import(path, lines, state);  // the warm run
  Figures sum;
  double growthKB = 0;
  for (auto _ : state) {
    Figures one;
    const double before = StatusKB("VmRSS");
    ResetPeakRss();
    const Usage start = Now();
    const auto wallStart = std::chrono::steady_clock::now();
    fw::Ref<marvist::pHDataset> ds = Import(path, lines, state);
    const auto wallEnd = std::chrono::steady_clock::now();
    const Usage end = Now();
    const double peakKB = StatusKB("VmHWM") - before;
    ds = nullptr;
    one.freeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallEnd).count();
    one.wall = std::chrono::duration<double>(wallEnd - wallStart).count();
    one.user = end.user - start.user;
    one.system = end.system - start.system;
    one.faults = end.faults - start.faults;
    one.memPerFile = peakKB / fileKB;
    samples[lines].push_back(one);
    growthKB = std::max(growthKB, peakKB);
    sum.wall += one.wall;
    sum.user += one.user;
    sum.system += one.system;
    sum.faults += one.faults;
    sum.freeSeconds += one.freeSeconds;
  }
  const double perLine = 1e6 / static_cast<double>(lines) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["file_MB"] = fileKB / 1024.0;
  state.counters["peak_growth_MB"] = growthKB / 1024.0;
  state.counters["mem_per_file"] = growthKB / fileKB;
  state.counters["wall_us/line"] = sum.wall * perLine;
  state.counters["user_us/line"] = sum.user * perLine;
  state.counters["sys_us/line"] = sum.system * perLine;
  state.counters["faults/1k_lines"] = sum.faults * perLine / 1000;
  state.counters["free_s"] = sum.freeSeconds / static_cast<double>(state.iterations());
}

void BM_PythonPeer(benchmark::State& state) {
  const std::string path = LoggerFile(state.range(0));
  for (auto _ : state) {
    double seconds = 0, peakKB = 0;
    if (!RunPeer(path, seconds, peakKB)) {
      state.SkipWithError("the Python peer did not run");
      break;
    }
    state.SetIterationTime(seconds);
    state.counters["python_rss_MB"] = peakKB / 1024.0;
    pythonSeconds[state.range(0)] = seconds;
  }
}

BENCHMARK(BM_LoggerImport)
    ->Arg(250'000)
    ->Arg(1'000'000)
    ->Arg(4'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PythonPeer)
    ->Arg(250'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0.0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// The median of a figure over the size's timed imports.
template <class Field>
double MedianOf(const std::vector<Figures>& runs, Field field) {
  std::vector<double> values;
  for (const Figures& f : runs) values.push_back(field(f));
  return Median(values);
}

// The per-line costs of each size (medians of its timed imports), and their
// growth from the smallest to the largest file: the target is at most 1.20,
// and mem/file at most 2.
void PrintTable() {
  if (samples.empty()) return;
  struct Row {
    double wall, user, system, cpu;
  };
  std::map<int64_t, Row> rows;
  std::printf("\n%9s %5s %8s %8s %8s %8s %10s %8s %7s %9s %6s\n", "lines", "runs", "wall s", "us/line", "user",
              "sys", "faults/1k", "mem/file", "free s", "python s", "ratio");
  for (const auto& [lines, runs] : samples) {
    const double perLine = 1e6 / static_cast<double>(lines);
    const double wall = MedianOf(runs, [](const Figures& f) { return f.wall; });
    Row& row = rows[lines];
    row = {wall * perLine, MedianOf(runs, [](const Figures& f) { return f.user; }) * perLine,
           MedianOf(runs, [](const Figures& f) { return f.system; }) * perLine,
           MedianOf(runs, [](const Figures& f) { return f.user + f.system; }) * perLine};
    const double python = pythonSeconds.count(lines) ? pythonSeconds[lines] : 0.0;
    std::printf("%9lld %5zu %8.3f %8.3f %8.3f %8.3f %10.1f %8.2f %7.3f %9.3f %6.2f\n", static_cast<long long>(lines),
                runs.size(), wall, row.wall, row.user, row.system,
                MedianOf(runs, [](const Figures& f) { return f.faults; }) * perLine / 1000,
                MedianOf(runs, [](const Figures& f) { return f.memPerFile; }),
                MedianOf(runs, [](const Figures& f) { return f.freeSeconds; }), python,
                python > 0 ? wall / python : 0.0);
  }
  if (rows.size() < 2) return;
  // The cost of each further line between two sizes: a fixed cost (memory the
  // allocator kept from the warm run, buffers) weighs on the per-line figures
  // of a small file; these show whether the cost of a line grows with the file.
  for (auto next = std::next(rows.begin()); next != rows.end(); ++next) {
    const auto& [a, ra] = *std::prev(next);
    const auto& [b, rb] = *next;
    const double na = static_cast<double>(a), nb = static_cast<double>(b);
    auto marginal = [na, nb](double perLineA, double perLineB) { return (perLineB * nb - perLineA * na) / (nb - na); };
    std::printf("further lines %lld -> %lld: %.3f us wall, %.3f us user, %.3f us sys each\n",
                static_cast<long long>(a), static_cast<long long>(b), marginal(ra.wall, rb.wall),
                marginal(ra.user, rb.user), marginal(ra.system, rb.system));
  }
  const auto& [firstLines, first] = *rows.begin();
  const auto& [lastLines, last] = *rows.rbegin();
  auto growth = [](double a, double b) { return a > 0 ? b / a : 0.0; };
  std::printf("per-line cost %lld -> %lld lines: x%.2f wall, x%.2f cpu, x%.2f user, x%.2f sys (target <= 1.20)\n",
              static_cast<long long>(firstLines), static_cast<long long>(lastLines), growth(first.wall, last.wall),
              growth(first.cpu, last.cpu), growth(first.user, last.user), growth(first.system, last.system));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--write") {
    WriteLoggerFile(argv[2], std::atoll(argv[3]));
    return 0;
  }
  // Unless told otherwise, the sizes take turns: three rounds, in random order.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=3", interleave = "--benchmark_enable_random_interleaving=true";
  const bool told = std::any_of(args.begin() + 1, args.end(), [](const char* a) {
    return std::string(a).rfind("--benchmark_repetitions", 0) == 0 ||
           std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
  });
  if (!told) {
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data()});
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable();
  return 0;
}

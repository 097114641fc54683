// Logger-file import: the full import (every line classified, the dataset
// filled) of generated logger files of 250,000 to 4,000,000 data lines with
// 11 columns, side by side with two peers on the same file:
// logger_import_peer.py under /usr/bin/python3, which reads the file into
// columns of value texts, and awk (/usr/bin/awk, which is mawk here) that
// splits every line on commas and counts the fields. Cost should grow
// linearly with the file, and the dataset should take at most twice the
// file's size in memory.
//
// Every import, ours and the peer's, runs in a fresh process, so that its
// memory figure is its own: the peak resident growth over the import
// (mem_per_file: that growth over the file size). For each size one run of
// each side reads the file into the page cache first; then the sides take
// turns for 5 rounds (ours, then the peers; the peers, then ours). Per
// import of ours: wall time, the thread's user and system CPU (a loaded
// machine moves wall time much more than CPU time), minor page faults, the
// memory and the time to free the dataset again. awk is timed from outside
// (its process start included), wall and CPU. The table gives the medians
// per line of each size, the min and median of the rounds' ratios ours /
// peer, the cost of each further line between two sizes, and how the
// per-line cost grows from the smallest file to the largest. The program
// fails when the CPU cost per line grows by more than 1.20 or the dataset
// takes more than twice the file.
//
//   bench_logger_import [lines ...]              (default: 250000 1000000 4000000)
//   bench_logger_import --write FILE LINES       only write a logger file
//   bench_logger_import --import FILE LINES      one import, figures on one line
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/dataset/pHFileReader.h"
#include "bench/PeerSupport.h"
#include "framework/core/MsgBox.h"

namespace {

constexpr int kRounds = 5;
constexpr double kMaxGrowth = 1.20;
constexpr double kMaxMemPerFile = 2.0;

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

// One import's figures.
struct Figures {
  double wall = 0, user = 0, system = 0, faults = 0, peakKB = 0, freeSeconds = 0;
};

// CPU seconds of the calling thread (the import runs on it), and the
// process's minor page faults.
Figures Usage() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  Figures f;
  f.user = seconds(usage.ru_utime);
  f.system = seconds(usage.ru_stime);
  f.faults = static_cast<double>(usage.ru_minflt);
  return f;
}

// The child: one import in this fresh process; the dataset's series 10 must
// hold every line. Prints "wall user sys faults peak_kB free_s".
int ImportOnce(const std::string& path, int64_t lines) {
  fw::SetMsgBoxHandler([](const std::string&) {});
  const double before = static_cast<double>(bench::statusKiB("VmRSS"));
  const Figures start = Usage();
  const auto wallStart = std::chrono::steady_clock::now();
  fw::Ref<marvist::pHDataset> ds = fw::New<marvist::pHDataset>();
  marvist::pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
  const auto wallEnd = std::chrono::steady_clock::now();
  const Figures end = Usage();
  const double peakKB = static_cast<double>(bench::statusKiB("VmHWM")) - before;
  const bool complete = ds->GetNumRecordAdapters() == 10 && ds->GetRecordAdapter(9)->GetLength() == lines;
  ds = nullptr;
  const double freeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallEnd).count();
  if (!complete) {
    std::fprintf(stderr, "samples lost\n");
    return 1;
  }
  std::printf("%.6f %.6f %.6f %.0f %.0f %.6f\n", std::chrono::duration<double>(wallEnd - wallStart).count(),
              end.user - start.user, end.system - start.system, end.faults - start.faults, peakKB, freeSeconds);
  return 0;
}

// Runs a command and reads numbers from its first line; false when it failed.
bool RunForNumbers(const std::string& command, std::vector<double>& numbers, size_t count) {
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return false;
  numbers.assign(count, 0);
  size_t read = 0;
  while (read < count && std::fscanf(p, "%lf", &numbers[read]) == 1) ++read;
  return pclose(p) == 0 && read == count;
}

std::string Self() {
  std::vector<char> path(4096);
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return n > 0 ? std::string(path.data(), static_cast<size_t>(n)) : std::string("bench_logger_import");
}

bool OurImport(const std::string& path, int64_t lines, Figures& f) {
  std::vector<double> v;
  std::string command = "'";
  command.append(Self()).append("' --import '").append(path).append("' ").append(std::to_string(lines));
  if (!RunForNumbers(command, v, 6)) return false;
  f = {v[0], v[1], v[2], v[3], v[4], v[5]};
  return true;
}

// The peer prints "seconds peak_kB".
bool PeerImport(const std::string& path, double& seconds) {
  std::vector<double> v;
  if (!RunForNumbers("/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/logger_import_peer.py '" + path + "'",
                     v, 2)) {
    return false;
  }
  seconds = v[0];
  return true;
}

// awk splitting every line of the file on commas: wall and CPU seconds.
bool AwkSplit(const std::string& path, double& wall, double& cpu) {
  rusage before{}, after{};
  getrusage(RUSAGE_CHILDREN, &before);
  const auto start = std::chrono::steady_clock::now();
  std::vector<double> fields;
  std::string command = "/usr/bin/awk -F, '{ n += NF } END { print n }' '";
  command.append(path).append("'");
  const bool ran = RunForNumbers(command, fields, 1);
  wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  getrusage(RUSAGE_CHILDREN, &after);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  cpu = seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime);
  return ran && fields[0] > 0;
}

template <class Field>
double MedianOf(const std::vector<Figures>& runs, Field field) {
  std::vector<double> values;
  for (const Figures& f : runs) values.push_back(field(f));
  return bench::spreadOf(values).median;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--write") {
    WriteLoggerFile(argv[2], std::atoll(argv[3]));
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "--import") return ImportOnce(argv[2], std::atoll(argv[3]));
  std::vector<int64_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoll(argv[i]));
  if (sizes.empty()) sizes = {250'000, 1'000'000, 4'000'000};

  const bench::ScratchDir scratch;
  std::map<int64_t, std::vector<Figures>> ours;
  std::map<int64_t, std::vector<double>> python, awk, awkCpu;
  std::map<int64_t, double> fileKB;
  bool ok = true;
  for (int64_t lines : sizes) {
    const std::string path = scratch.file("logger_" + std::to_string(lines) + ".txt");
    WriteLoggerFile(path, lines);
    fileKB[lines] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
    Figures warm;
    double warmPeer = 0;
    ok = OurImport(path, lines, warm) && ok;  // the file's pages into the cache, for both sides
    const bool peerRuns = PeerImport(path, warmPeer);
    double warmAwk = 0, warmAwkCpu = 0;
    const bool awkRuns = AwkSplit(path, warmAwk, warmAwkCpu);
    std::vector<double> oursWall, oursCpu;
    bench::alternate(
        kRounds,
        [&](int) {
          Figures f;
          if (!OurImport(path, lines, f)) {
            ok = false;
            return;
          }
          ours[lines].push_back(f);
          oursWall.push_back(f.wall);
          oursCpu.push_back(f.user + f.system);
        },
        [&](int) {
          double seconds = 0, wall = 0, cpu = 0;
          if (peerRuns && PeerImport(path, seconds)) python[lines].push_back(seconds);
          if (awkRuns && AwkSplit(path, wall, cpu)) {
            awk[lines].push_back(wall);
            awkCpu[lines].push_back(cpu);
          }
        });
    std::filesystem::remove(path);
    const bench::Spread ratio = bench::spreadOf(bench::ratios(oursWall, python[lines]));
    const bench::Spread awkRatio = bench::spreadOf(bench::ratios(oursWall, awk[lines]));
    const bench::Spread awkCpuRatio = bench::spreadOf(bench::ratios(oursCpu, awkCpu[lines]));
    std::printf("%lld lines: %zu imports of ours, %zu of Python, %zu of awk; ratio ours / Python min %.3f, median "
                "%.3f; ours / awk min %.3f, median %.3f (CPU: min %.3f, median %.3f); awk median %.3f s\n",
                static_cast<long long>(lines), ours[lines].size(), python[lines].size(), awk[lines].size(), ratio.min,
                ratio.median, awkRatio.min, awkRatio.median, awkCpuRatio.min, awkCpuRatio.median,
                bench::median(awk[lines]));
    std::fflush(stdout);
  }
  if (!ok || ours.empty()) {
    std::printf("FAIL: an import of ours failed\n");
    return 1;
  }

  // The per-line costs of each size (medians of its imports).
  struct Row {
    double wall, user, system, cpu, memPerFile;
  };
  std::map<int64_t, Row> rows;
  std::printf("\n%9s %5s %8s %8s %8s %8s %10s %8s %7s %9s %6s %6s\n", "lines", "runs", "wall s", "us/line", "user",
              "sys", "faults/1k", "mem/file", "free s", "python s", "min", "median");
  for (const auto& [lines, runs] : ours) {
    const double perLine = 1e6 / static_cast<double>(lines);
    const double wall = MedianOf(runs, [](const Figures& f) { return f.wall; });
    std::vector<double> walls;
    for (const Figures& f : runs) walls.push_back(f.wall);
    const bench::Spread ratio = bench::spreadOf(bench::ratios(walls, python[lines]));
    Row& row = rows[lines];
    row = {wall * perLine, MedianOf(runs, [](const Figures& f) { return f.user; }) * perLine,
           MedianOf(runs, [](const Figures& f) { return f.system; }) * perLine,
           MedianOf(runs, [](const Figures& f) { return f.user + f.system; }) * perLine,
           MedianOf(runs, [](const Figures& f) { return f.peakKB; }) / fileKB[lines]};
    std::printf("%9lld %5zu %8.3f %8.3f %8.3f %8.3f %10.1f %8.2f %7.3f %9.3f %6.2f %6.2f\n",
                static_cast<long long>(lines), runs.size(), wall, row.wall, row.user, row.system,
                MedianOf(runs, [](const Figures& f) { return f.faults; }) * perLine / 1000, row.memPerFile,
                MedianOf(runs, [](const Figures& f) { return f.freeSeconds; }), bench::spreadOf(python[lines]).median,
                ratio.min, ratio.median);
  }
  // The cost of each further line between two sizes: a fixed cost (start-up,
  // buffers) weighs on the per-line figures of a small file; these show
  // whether the cost of a line grows with the file.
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
  const double cpuGrowth = growth(first.cpu, last.cpu);
  std::printf("per-line cost %lld -> %lld lines: x%.2f wall, x%.2f cpu, x%.2f user, x%.2f sys\n",
              static_cast<long long>(firstLines), static_cast<long long>(lastLines), growth(first.wall, last.wall),
              cpuGrowth, growth(first.user, last.user), growth(first.system, last.system));
  double worstMem = 0;
  for (const auto& [lines, row] : rows) worstMem = std::max(worstMem, row.memPerFile);
  const bool growthOk = rows.size() < 2 || cpuGrowth <= kMaxGrowth;
  const bool memOk = worstMem <= kMaxMemPerFile;
  std::printf("%s: cpu per line x%.2f (at most %.2f), memory %.2f x the file (at most %.2f)\n",
              growthOk && memOk ? "PASS" : "FAIL", cpuGrowth, kMaxGrowth, worstMem, kMaxMemPerFile);
  return growthOk && memOk ? 0 : 1;
}

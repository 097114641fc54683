// The record split of the raw-data text query: one RegEx Search per record
// field and all four SubExpressionStrings, over N fields like the query
// benchmark's reply ("%.4f,%.4f,%.4f,%.2f"), side by side with Python's re
// (bench/regex_search_peer.py under /usr/bin/python3: compiled pattern,
// search, group(1..4)) on the same fields in the same run. Each side makes
// five passes (or the given number) and keeps its best; the figures are CPU time per field (the
// thread's here, the process's for Python: steadier than wall time on a busy
// machine) with wall time beside them, and the ratio ours / Python's.
//
//   bench_regex_search [fields [passes]]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/PeerSupport.h"
#include "framework/regex/RegEx.h"

namespace {

constexpr const char* kPattern = "^([^,]+),([^,]+),([^,]+),([^,]+)";

// The record fields of the query benchmark's reply, one after the other,
// each followed by a line feed (which the views leave out).
std::string Fields(long count, std::vector<std::string_view>& views) {
  std::string text;
  text.reserve(static_cast<size_t>(count) * 32);
  std::vector<size_t> starts;
  char field[96];
  for (long i = 0; i < count; ++i) {
    const int n = std::snprintf(field, sizeof field, "%.4f,%.4f,%.4f,%.2f", 7.0 + static_cast<double>(i % 1000) * 1e-4,
                                10.0 + static_cast<double>(i % 97) * 0.01, 35.0 + static_cast<double>(i % 13) * 0.001,
                                1500.0 + static_cast<double>(i % 7));
    starts.push_back(text.size());
    text.append(field, static_cast<size_t>(n));
    text += '\n';
  }
  for (size_t i = 0; i < starts.size(); ++i) {
    const size_t end = (i + 1 < starts.size() ? starts[i + 1] : text.size()) - 1;
    views.emplace_back(text.data() + starts[i], end - starts[i]);
  }
  return text;
}

struct Timing {
  double cpu = 1e30;
  double wall = 1e30;
};

// As the query does it: one expression for all fields, a match let go
// before the next search, each value taken as a string.
Timing Ours(const std::vector<std::string_view>& fields, int passes, size_t& total) {
  const std::string pattern = kPattern;  // the record description's text
  Timing best;
  for (int pass = 0; pass < passes; ++pass) {
    fw::RegEx re;
    const double cpu = bench::threadCpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    total = 0;
    for (std::string_view field : fields) {
      if (re.SearchPattern != pattern) re.SearchPattern = pattern;
      fw::Ref<fw::RegExMatch> m = re.Search(field);
      if (!m || m->SubExpressionCount() != 5) {
        std::fprintf(stderr, "no match in %.*s\n", static_cast<int>(field.size()), field.data());
        std::exit(1);
      }
      for (int32_t k = 1; k <= 4; ++k) total += m->SubExpressionString(k).size();
    }
    best.cpu = std::min(best.cpu, bench::threadCpuSeconds() - cpu);
    best.wall = std::min(best.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
  const int passes = argc > 2 ? std::atoi(argv[2]) : 5;
  // The query runs beside other threads of the workbench; once a process has
  // started one, reference counts are counted atomically, as they are there.
  std::thread([] {}).join();
  std::vector<std::string_view> fields;
  const std::string text = Fields(count, fields);
  const auto path = std::filesystem::temp_directory_path() / ("pv_bench_regex_fields_" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary) << text;

  size_t total = 0;
  const Timing ours = Ours(fields, passes, total);

  Timing peer;
  size_t peerTotal = 0;
  const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/regex_search_peer.py '" +
                              path.string() + "' '" + kPattern + "' " + std::to_string(passes);
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    if (std::fscanf(pipe, "%lf %lf %zu", &peer.cpu, &peer.wall, &peerTotal) != 3) peer = Timing();
    pclose(pipe);
  }
  std::filesystem::remove(path);

  const double n = static_cast<double>(count);
  std::printf("%ld fields, pattern %s, best of %d passes\n", count, kPattern, passes);
  std::printf("%-8s %14s %14s\n", "", "cpu ns/field", "wall ns/field");
  std::printf("%-8s %14.1f %14.1f\n", "RegEx", ours.cpu / n * 1e9, ours.wall / n * 1e9);
  if (peerTotal != total) {
    std::printf("python   peer run failed or took other values (%zu bytes of values, ours %zu)\n", peerTotal, total);
    return 1;
  }
  std::printf("%-8s %14.1f %14.1f\n", "python", peer.cpu / n * 1e9, peer.wall / n * 1e9);
  std::printf("%-8s %14.3f %14.3f\n", "ratio", ours.cpu / peer.cpu, ours.wall / peer.wall);
  return 0;
}

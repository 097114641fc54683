// The record split of the raw-data text query: one RegEx Search per record
// field and all four SubExpressionStrings, over N fields like the query
// benchmark's reply ("%.4f,%.4f,%.4f,%.2f"), side by side with Python's re
// (bench/regex_search_peer.py under /usr/bin/python3: compiled pattern,
// search, group(1..4)) on the same fields. The peer stays running, so that
// its start-up is not timed; in each round each side makes one pass over
// the fields, the sides taking turns. The figures are the median CPU time
// per field (the thread's here, the process's for Python: steadier than
// wall time on a busy machine) with wall time beside them, and the min and
// median of the rounds' ratios ours / Python's.
//
//   bench_regex_search [fields [rounds]]        (default: 1000000 5; at least 5 rounds)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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

// The CPU and wall seconds of each round.
struct Timings {
  std::vector<double> cpu, wall;
};

// As the query does it: one expression for all fields, a match let go
// before the next search, each value taken as a string. Gives the bytes of
// the values taken.
size_t Ours(const std::vector<std::string_view>& fields, Timings& into) {
  const std::string pattern = kPattern;  // the record description's text
  fw::RegEx re;
  size_t total = 0;
  const double cpu = bench::threadCpuSeconds();
  into.wall.push_back(bench::wallSecondsOf([&] {
    for (std::string_view field : fields) {
      if (re.SearchPattern != pattern) re.SearchPattern = pattern;
      fw::Ref<fw::RegExMatch> m = re.Search(field);
      if (!m || m->SubExpressionCount() != 5) {
        std::fprintf(stderr, "no match in %.*s\n", static_cast<int>(field.size()), field.data());
        std::exit(1);
      }
      for (int32_t k = 1; k <= 4; ++k) total += m->SubExpressionString(k).size();
    }
  }));
  into.cpu.push_back(bench::threadCpuSeconds() - cpu);
  return total;
}

void PrintRow(const char* name, double cpu, double wall, double count) {
  std::printf("%-9s %14.1f %14.1f\n", name, cpu / count * 1e9, wall / count * 1e9);
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1000000;
  const int rounds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 5;
  // The query runs beside other threads of the workbench; once a process has
  // started one, reference counts are counted atomically, as they are there.
  std::thread([] {}).join();
  std::vector<std::string_view> fields;
  const std::string text = Fields(count, fields);
  const bench::ScratchDir scratch;
  const std::string path = scratch.file("fields.txt");
  std::ofstream(path, std::ios::binary) << text;
  bench::PeerProcess peer(
      {"/usr/bin/python3", std::string(PV_SOURCE_DIR) + "/bench/regex_search_peer.py", path, kPattern});

  Timings ours, python;
  size_t total = 0, peerTotal = 0;
  bool peerOk = true;
  bench::alternate(
      rounds, [&](int) { total = Ours(fields, ours); },
      [&](int) {
        std::istringstream answer(peer.ask("round"));
        double cpu = 0, wall = 0;
        if (answer >> cpu >> wall >> peerTotal) {
          python.cpu.push_back(cpu);
          python.wall.push_back(wall);
        } else {
          peerOk = false;
        }
      });

  const double n = static_cast<double>(count);
  std::printf("%ld fields, pattern %s, %d rounds, sides taking turns, median times\n", count, kPattern, rounds);
  std::printf("%-9s %14s %14s\n", "", "cpu ns/field", "wall ns/field");
  PrintRow("RegEx", bench::median(ours.cpu), bench::median(ours.wall), n);
  if (!peerOk || peerTotal != total) {
    std::printf("python    peer run failed or took other values (%zu bytes of values, ours %zu)\n", peerTotal, total);
    return 1;
  }
  PrintRow("python", bench::median(python.cpu), bench::median(python.wall), n);
  const bench::Spread cpu = bench::spreadOf(bench::ratios(ours.cpu, python.cpu));
  const bench::Spread wall = bench::spreadOf(bench::ratios(ours.wall, python.wall));
  std::printf("%-9s %14.3f %14.3f\n", "ratio min", cpu.min, wall.min);
  std::printf("%-9s %14.3f %14.3f\n", "ratio med", cpu.median, wall.median);
  return 0;
}

// Raw-data query of N text records (4 values each) served by the sample
// server: time from the request to the last Data filled and peak memory, side
// by side with `curl -s -o /dev/null` fetching the same reply and with curl
// plus Python's str.split('|') over every line of the saved reply (Debian's
// /usr/bin/python3, so that no shim on PATH is timed). The query is timed
// from the request to the result freed again.
//
// Run: build/release/bench/bench_datasystem_rawdata
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/datasystem/DataReader.h"
#include "bench/PeerSupport.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/SampleServer.h"

namespace {

using orvexserver::SampleServer;
using orvexserver::ScriptedReply;
using Clock = std::chrono::steady_clock;

constexpr int32_t kDevice = 1051;
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// N record lines one second apart from 1 Nov 2010 on.
const std::string& Reply(int64_t lines) {
  static std::map<int64_t, std::string> replies;
  std::string& reply = replies[lines];
  if (!reply.empty()) return reply;
  reply.reserve(static_cast<size_t>(lines) * 72);
  char line[160];
  for (int64_t i = 0; i < lines; ++i) {
    int64_t t = i;
    int day = 1 + static_cast<int>(t / 86400), hour = static_cast<int>(t / 3600 % 24);
    int minute = static_cast<int>(t / 60 % 60), second = static_cast<int>(t % 60);
    int month = 10 + (day - 1) / 30;  // stays within the year for a million seconds
    day = (day - 1) % 30 + 1;
    std::snprintf(line, sizeof line, "%d|%d %s 2010 %02d:%02d:%02d GMT|%lld|%.4f,%.4f,%.4f,%.2f\n", kDevice, day,
                  kMonths[month], hour, minute, second, static_cast<long long>(i), 7.0 + (i % 1000) * 1e-4,
                  10.0 + (i % 97) * 0.01, 35.0 + (i % 13) * 0.001, 1500.0 + (i % 7));
    reply += line;
  }
  return reply;
}

fw::Ref<marvist::RecordDescription> Description() {
  auto d = fw::New<marvist::RecordDescription>();
  d->SetBufferStyle("ascii");
  d->SetRecordParseRegExp("^([^,]+),([^,]+),([^,]+),([^,]+)");
  for (int i = 0; i < 4; ++i) d->AddRecordVariable(fw::New<marvist::RecordVariable>());
  return d;
}

// Peak resident memory of the process, in MB; ResetPeak starts a new peak.
double PeakMB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kb = 0;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> kb;
      break;
    }
  }
  return kb / 1024.0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The process's minor page faults; like CPU time, a loaded machine moves them
// much less than wall-clock figures.
long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// CPU seconds (user and system) of the child processes waited for so far.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::map<std::string, std::map<int64_t, double>> seconds;     // kind -> lines -> wall seconds per query
std::map<std::string, std::map<int64_t, double>> cpuSeconds;  // kind -> lines -> CPU seconds per query

void Record(benchmark::State& state, const char* kind, double total, double cpu) {
  seconds[kind][state.range(0)] = total / static_cast<double>(state.iterations());
  cpuSeconds[kind][state.range(0)] = cpu / static_cast<double>(state.iterations());
}

void BM_DataReaderQuery(benchmark::State& state) {
  fw::System::Network::SetIsConnectedOverride(true);
  SampleServer server;
  const std::string& reply = Reply(state.range(0));
  // One untimed query first, so that each size is timed with the program's
  // code and libraries warm, as the import runs it after its metadata queries,
  // and with the memory that an earlier query of the session freed.
  auto query = [&] {
    marvist::DataReader reader;
    reader.Server = server.Address();
    return reader.GetDataByDeviceId(kDevice, Description(), fw::New<fw::Date>(2010, 11, 1),
                                    fw::New<fw::Date>(2010, 11, 1, 1))[3]->GetNumSamples();
  };
  // The warm-up query finds no freed memory of its size (only what the
  // smaller sizes before it left), as the first large query of a session;
  // its wall and thread CPU time are reported, not counted.
  server.Enqueue(ScriptedReply::Ok(reply));
  const auto firstStart = Clock::now();
  const double firstCpuStart = bench::threadCpuSeconds();
  if (query() != state.range(0)) state.SkipWithError("samples lost");
  state.counters["first_query_s"] = std::chrono::duration<double>(Clock::now() - firstStart).count();
  state.counters["first_query_cpu_s"] = bench::threadCpuSeconds() - firstCpuStart;
  double total = 0, peak = 0, cpu = 0;
  long faults = 0;
  for (auto _ : state) {
    server.Enqueue(ScriptedReply::Ok(reply));
    marvist::DataReader reader;
    reader.Server = server.Address();
    ResetPeak();
    double before = PeakMB();
    const double cpuStart = bench::threadCpuSeconds();
    const long faultsStart = MinorFaults();
    auto start = Clock::now();
    {
      auto series = reader.GetDataByDeviceId(kDevice, Description(), fw::New<fw::Date>(2010, 11, 1),
                                             fw::New<fw::Date>(2010, 11, 1, 1));
      if (series[3]->GetNumSamples() != state.range(0)) state.SkipWithError("samples lost");
    }
    total += std::chrono::duration<double>(Clock::now() - start).count();
    cpu += bench::threadCpuSeconds() - cpuStart;
    faults += MinorFaults() - faultsStart;
    peak = std::max(peak, PeakMB() - before);
  }
  const double lines = static_cast<double>(state.range(0)) * static_cast<double>(state.iterations());
  state.counters["cpu_us/line"] = cpu / lines * 1e6;
  state.counters["faults/1k_lines"] = static_cast<double>(faults) / lines * 1000;
  state.counters["peak_MB_above_start"] = peak;
  state.counters["reply_MB"] = static_cast<double>(reply.size()) / (1 << 20);
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.range(0)) * state.iterations(),
                                                 benchmark::Counter::kIsRate);
  Record(state, "DataReader query", total, cpu);
}

// Runs a shell command and returns its wall-clock seconds.
double Timed(const std::string& command) {
  auto start = Clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_CurlFetch(benchmark::State& state) {
  SampleServer server;
  const std::string& reply = Reply(state.range(0));
  double total = 0;
  const double cpuStart = ChildrenCpuSeconds();
  for (auto _ : state) {
    server.Enqueue(ScriptedReply::Ok(reply));
    double s = Timed("curl -s -o /dev/null 'http://" + server.Address() + "/servlet/GetOriginalDataServlet?x'");
    if (s < 0) state.SkipWithError("curl failed");
    total += s;
    state.SetIterationTime(s);
  }
  Record(state, "curl", total, ChildrenCpuSeconds() - cpuStart);
}

void BM_CurlPlusPythonSplit(benchmark::State& state) {
  SampleServer server;
  const std::string& reply = Reply(state.range(0));
  const bench::ScratchDir scratch;
  const std::filesystem::path file = scratch.file("rawdata.txt");
  double total = 0;
  const double cpuStart = ChildrenCpuSeconds();
  for (auto _ : state) {
    server.Enqueue(ScriptedReply::Ok(reply));
    double s = Timed("curl -s -o '" + file.string() + "' 'http://" + server.Address() +
                     "/servlet/GetOriginalDataServlet?x' && /usr/bin/python3 -c \"import sys\n"
                     "for line in open(sys.argv[1]): line.split('|')\" '" + file.string() + "'");
    if (s < 0) state.SkipWithError("curl or python failed");
    total += s;
    state.SetIterationTime(s);
  }
  Record(state, "curl + python split", total, ChildrenCpuSeconds() - cpuStart);
}

// Line counts a factor of four apart, from 62,500 to 4,000,000.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t lines = 62500; lines <= 4000000; lines *= 4) b->Arg(lines);
}

BENCHMARK(BM_DataReaderQuery)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CurlFetch)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_CurlPlusPythonSplit)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The targets: a per-line cost that does not grow with the reply (within
  // 20 % from the smallest to the largest), and at most 1.5 times curl plus
  // Python's split at a million lines. CPU time beside wall time: on a
  // loaded machine it moves much less. The query's CPU is that of its own
  // thread, the peer's that of curl and Python; neither counts the server.
  auto& query = seconds["DataReader query"];
  auto& baseline = seconds["curl + python split"];
  auto& queryCpu = cpuSeconds["DataReader query"];
  auto& baselineCpu = cpuSeconds["curl + python split"];
  std::printf("\n%10s %9s %9s %12s %7s | %9s %9s %12s %7s\n", "lines", "query s", "us/line", "curl+split s",
              "ratio", "cpu s", "us/line", "cpu peer s", "ratio");
  for (auto [lines, s] : query) {
    double base = baseline.count(lines) ? baseline[lines] : 0;
    double cpu = queryCpu[lines], baseCpu = baselineCpu.count(lines) ? baselineCpu[lines] : 0;
    double n = static_cast<double>(lines);
    std::printf("%10lld %9.3f %9.3f %12.3f %7.2f | %9.3f %9.3f %12.3f %7.2f\n", static_cast<long long>(lines), s,
                s / n * 1e6, base, base > 0 ? s / base : 0.0, cpu, cpu / n * 1e6, baseCpu,
                baseCpu > 0 ? cpu / baseCpu : 0.0);
  }
  if (query.size() >= 2) {
    auto first = *query.begin(), last = *query.rbegin();
    double growth = (last.second / static_cast<double>(last.first)) / (first.second / static_cast<double>(first.first));
    double cpuGrowth = (queryCpu[last.first] / static_cast<double>(last.first)) /
                       (queryCpu[first.first] / static_cast<double>(first.first));
    std::printf("per-line cost %lld -> %lld lines: x%.2f wall, x%.2f cpu (target <= 1.20)\n",
                static_cast<long long>(first.first), static_cast<long long>(last.first), growth, cpuGrowth);
  }
  return 0;
}

// Raw-data query of N text records (4 values each) served by the sample
// server, side by side with `curl -s -o FILE` fetching the same reply plus
// Python's str.split('|') over every line of the saved file (Debian's
// /usr/bin/python3, so that no shim on PATH is timed).
//
// Each run of ours is a fresh process that makes two queries in a row: the
// first as the first large query of a session (its peak resident growth over
// the process's start, against the reply's bytes, is the memory figure), the
// second as the import's later queries run, warm and with the memory the
// first one freed. Times are from the request to the result freed again.
// The peer is curl and Python, fresh processes too, timed from outside. For
// each size one run of each side warms the machine's caches; then the sides
// take turns for 5 rounds. The table gives medians per size, the min and
// median of the rounds' ratios ours / peer, and how the time grows from the
// smallest size to the largest.
//
//   bench_datasystem_rawdata [lines ...]           (default: 1000000 4000000)
//   bench_datasystem_rawdata --query HOST:PORT LINES   one run of ours, figures on one line
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/datasystem/DataReader.h"
#include "bench/PeerSupport.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/SampleServer.h"

namespace {

using orvexserver::SampleServer;
using orvexserver::ScriptedReply;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;
constexpr int32_t kDevice = 1051;
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// N record lines one second apart from 1 Oct 2010 on.
std::string Reply(int64_t lines) {
  std::string reply;
  reply.reserve(static_cast<size_t>(lines) * 72);
  char line[160];
  for (int64_t i = 0; i < lines; ++i) {
    int64_t t = i;
    int day = 1 + static_cast<int>(t / 86400), hour = static_cast<int>(t / 3600 % 24);
    int minute = static_cast<int>(t / 60 % 60), second = static_cast<int>(t % 60);
    int month = 9 + (day - 1) / 30;  // 30-day months from October on: a year for 4M lines
    day = (day - 1) % 30 + 1;
    std::snprintf(line, sizeof line, "%d|%d %s 2010 %02d:%02d:%02d GMT|%lld|%.4f,%.4f,%.4f,%.2f\n", kDevice, day,
                  kMonths[month % 12], hour, minute, second, static_cast<long long>(i), 7.0 + (i % 1000) * 1e-4,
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

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The child: two queries in this fresh process. Prints "first_wall first_cpu
// peak_kB second_wall second_cpu".
int QueryTwice(const std::string& server, int64_t lines) {
  fw::System::Network::SetIsConnectedOverride(true);
  double wall[2], cpu[2], peakKB = 0;
  // The peak counts from here: start-up's own high mark is not the query's.
  bench::restartPeakResident();
  const double before = static_cast<double>(bench::statusKiB("VmRSS"));
  for (int q = 0; q < 2; ++q) {
    const auto start = Clock::now();
    bool complete = false;
    cpu[q] = bench::threadCpuSecondsOf([&] {
      marvist::DataReader reader;
      reader.Server = server;
      auto series = reader.GetDataByDeviceId(kDevice, Description(), fw::New<fw::Date>(2010, 10, 1),
                                             fw::New<fw::Date>(2010, 10, 1, 1));
      complete = series[3]->GetNumSamples() == lines;
      // the reply and the series both held
      if (q == 0) peakKB = static_cast<double>(bench::statusKiB("VmHWM")) - before;
    });
    wall[q] = Seconds(start);
    if (!complete) {
      std::fprintf(stderr, "samples lost\n");
      return 1;
    }
  }
  std::printf("%.6f %.6f %.0f %.6f %.6f\n", wall[0], cpu[0], peakKB, wall[1], cpu[1]);
  return 0;
}

struct Ours {
  double firstWall = 0, firstCpu = 0, peakKB = 0, wall = 0, cpu = 0;
};

std::string Self() {
  std::vector<char> path(4096);
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return n > 0 ? std::string(path.data(), static_cast<size_t>(n)) : std::string("bench_datasystem_rawdata");
}

bool OurRun(SampleServer& server, const std::string& reply, int64_t lines, Ours& o) {
  server.Enqueue(ScriptedReply::Ok(reply));
  server.Enqueue(ScriptedReply::Ok(reply));
  std::string command = "'";
  command.append(Self()).append("' --query ").append(server.Address()).append(" ").append(std::to_string(lines));
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return false;
  const int read = std::fscanf(p, "%lf %lf %lf %lf %lf", &o.firstWall, &o.firstCpu, &o.peakKB, &o.wall, &o.cpu);
  return pclose(p) == 0 && read == 5;
}

// curl and Python, timed from outside: wall seconds, and their CPU seconds.
bool PeerRun(SampleServer& server, const std::string& reply, const std::string& file, double& wall, double& cpu) {
  server.Enqueue(ScriptedReply::Ok(reply));
  std::string command = "curl -s -o '";
  command.append(file).append("' 'http://").append(server.Address());
  command.append("/servlet/GetOriginalDataServlet?x' && /usr/bin/python3 -c \"import sys\n"
                 "for line in open(sys.argv[1]): line.split('|')\" '");
  command.append(file).append("'");
  rusage before{}, after{};
  getrusage(RUSAGE_CHILDREN, &before);
  const auto start = Clock::now();
  const int status = std::system(command.c_str());
  wall = Seconds(start);
  getrusage(RUSAGE_CHILDREN, &after);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  cpu = seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime);
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--query") return QueryTwice(argv[2], std::atoll(argv[3]));
  std::vector<int64_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoll(argv[i]));
  if (sizes.empty()) sizes = {1'000'000, 4'000'000};

  const bench::ScratchDir scratch;
  struct Size {
    std::vector<Ours> ours;
    std::vector<double> peer, peerCpu;
    double replyKB = 0;
  };
  std::map<int64_t, Size> results;
  bool ok = true;
  for (int64_t lines : sizes) {
    SampleServer server;
    const std::string reply = Reply(lines);
    const std::string file = scratch.file("rawdata_" + std::to_string(lines) + ".txt");
    Size& size = results[lines];
    size.replyKB = static_cast<double>(reply.size()) / 1024;
    Ours warmOurs;
    double warmWall = 0, warmCpu = 0;
    ok = OurRun(server, reply, lines, warmOurs) && PeerRun(server, reply, file, warmWall, warmCpu) && ok;
    bench::alternate(
        kRounds,
        [&](int) {
          Ours o;
          if (OurRun(server, reply, lines, o)) size.ours.push_back(o);
          else ok = false;
        },
        [&](int) {
          double wall = 0, cpu = 0;
          if (PeerRun(server, reply, file, wall, cpu)) {
            size.peer.push_back(wall);
            size.peerCpu.push_back(cpu);
          } else {
            ok = false;
          }
        });
  }
  if (!ok) std::printf("FAIL: a run of ours or of the peer failed\n");

  auto column = [](const std::vector<Ours>& runs, double Ours::*field) {
    std::vector<double> v;
    for (const Ours& o : runs) v.push_back(o.*field);
    return v;
  };
  std::printf("%9s %8s %8s %8s %9s %8s | %-13s %-13s %-13s | %8s\n", "lines", "first s", "query s", "us/line",
              "curl+py s", "cpu s", "first/peer", "query/peer", "cpu/peer cpu", "mem/reply");
  for (const auto& [lines, size] : results) {
    const std::vector<double> first = column(size.ours, &Ours::firstWall), wall = column(size.ours, &Ours::wall);
    const std::vector<double> cpu = column(size.ours, &Ours::cpu), peak = column(size.ours, &Ours::peakKB);
    const bench::Spread firstRatio = bench::spreadOf(bench::ratios(first, size.peer));
    const bench::Spread ratio = bench::spreadOf(bench::ratios(wall, size.peer));
    const bench::Spread cpuRatio = bench::spreadOf(bench::ratios(cpu, size.peerCpu));
    std::printf("%9lld %8.3f %8.3f %8.3f %9.3f %8.3f | %5.2f / %5.2f %5.2f / %5.2f %5.2f / %5.2f | %8.2f\n",
                static_cast<long long>(lines), bench::median(first), bench::median(wall),
                bench::median(wall) / static_cast<double>(lines) * 1e6, bench::median(size.peer), bench::median(cpu),
                firstRatio.min, firstRatio.median, ratio.min, ratio.median, cpuRatio.min, cpuRatio.median,
                bench::median(peak) / size.replyKB);
  }
  std::printf("(ratios: min / median of the rounds; mem/reply: peak resident growth of the first query over "
              "the reply's bytes)\n");
  if (results.size() >= 2) {
    const auto& [a, small] = *results.begin();
    const auto& [b, large] = *results.rbegin();
    std::printf("%lld -> %lld lines (x%.1f): query time x%.2f, first query x%.2f, cpu x%.2f\n",
                static_cast<long long>(a), static_cast<long long>(b), static_cast<double>(b) / static_cast<double>(a),
                bench::median(column(large.ours, &Ours::wall)) / bench::median(column(small.ours, &Ours::wall)),
                bench::median(column(large.ours, &Ours::firstWall)) /
                    bench::median(column(small.ours, &Ours::firstWall)),
                bench::median(column(large.ours, &Ours::cpu)) / bench::median(column(small.ours, &Ours::cpu)));
  }
  return ok ? 0 : 1;
}

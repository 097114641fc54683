// Start-up of the workbench to its first painted tab, against the sample
// data-system server: the demo's 83 minutes of data (tools/demodata), and a
// synthetic day and week of 1 Hz data for all nine instruments (generated
// once per run by tools/demodata/generate.py, or once for good in the folder
// MARVIST_BENCH_FIXTURES names). Each start-up runs in a fresh
// process (program start to the picture of the main window with its tabs),
// the datasets taking turns in a rotating order for 5 rounds; min and median
// per phase:
//   toolkit    the toolkit, the chart plug-in's registration and the
//              application object (_Startup)
//   window     the main window with its stored layout and the "+" tab
//   import     the data-system import of the range (pHOrvexReader.ReadData)
//   handover   setData and addDefaultTabs (plot arrays, tabs, side panel)
//   draw       the first paint of the window with its tabs
//   startup    all of the above
//   recompute  a Compute afterwards (not part of start-up), for scale
// and the peak resident size of the process, also over the bytes of all the
// replies the import reads; last, how the week's start-up compares with the
// day's.
//
//   bench_shell_startup [rounds]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/datasystem/pHOrvexReader.h"
#include "bench/GeneratedFixtures.h"
#include "bench/PeerSupport.h"
#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/Startup.h"
#include "framework/core/MsgBox.h"
#include "framework/gui/Application.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/SampleServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kPhases[] = {"toolkit", "window", "import", "handover", "draw", "startup", "recompute"};

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

double PeakRssMB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

// One start-up, in this process; prints "phase seconds" lines.
int Child(const std::string& address, int seconds) {
  const auto begin = Clock::now();
  ::setenv("MARVIST_ORVEX_SERVER", address.c_str(), 1);
  fw::System::Network::SetIsConnectedOverride(true);
  fw::EnsureApplication();
  marvist::shell::_Startup();
  fw::SetMsgBoxHandler([](const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });
  marvist::shell::App& app = marvist::shell::App::Instance();
  app.logFile = (fs::temp_directory_path() / ("marvist_startup_" + std::to_string(::getpid()) + ".log")).string();
  std::map<std::string, double> t;
  t["toolkit"] = Since(begin);

  auto mark = Clock::now();
  marvist::shell::MainWindow& window = marvist::shell::MainWindow::Instance();
  window.resetProgress(true);
  t["window"] = Since(mark);

  mark = Clock::now();
  auto ds = fw::New<marvist::pHDataset>();
  auto reader = fw::New<marvist::pHOrvexReader>();
  reader->Constructor();
  app.orvexReader = reader;
  const auto start = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0, 0.0);
  auto end = fw::New<fw::Date>();
  end->SetTotalSeconds(start->TotalSeconds() + seconds);
  const bool found = reader->ReadData(ds, start, end);
  t["import"] = Since(mark);

  mark = Clock::now();
  window.setData(ds);
  window.addDefaultTabs();
  window.resetProgress(false);
  t["handover"] = Since(mark);

  mark = Clock::now();
  fw::test::ShowAndActivate(window);
  const bool drawn = fw::test::Grab(window)->Width() == 958;
  t["draw"] = Since(mark);
  t["startup"] = Since(begin);

  mark = Clock::now();
  window.cmdCompute_Action();
  t["recompute"] = Since(mark);

  for (const char* phase : kPhases) std::printf("%s %.6f\n", phase, t[phase]);
  std::printf("rss %.1f\n", PeakRssMB());
  const fw::Ref<marvist::pHRecordAdapter> pH = ds->GetRecordAdapterByType(0, marvist::pHRecordAdapter::Type::PH);
  std::printf("samples %d\n", pH != nullptr ? pH->GetLength() : 0);
  fs::remove(app.logFile);
  marvist::shell::_Shutdown();
  return found && drawn ? 0 : 1;
}

struct Dataset {
  std::string name;
  int seconds;
  fs::path fixtures;
};


}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--child") return Child(argv[2], std::atoi(argv[3]));
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;

  bench::GeneratedFixtures generated;
  std::vector<Dataset> datasets = {{"demo 83 min", 5000, fs::path(PV_SOURCE_DIR) / "tools/demodata/fixtures"},
                                   {"day at 1 Hz", 86400, generated.folder(86400, 1)},
                                   {"week at 1 Hz", 604800, generated.folder(604800, 1)}};
  std::vector<std::unique_ptr<orvexserver::SampleServer>> servers;
  for (const Dataset& d : datasets) {
    servers.push_back(std::make_unique<orvexserver::SampleServer>());
    servers.back()->SetFixtures(orvexserver::FixtureRoutes(d.fixtures));
  }

  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::map<std::string, std::map<std::string, std::vector<double>>> results;  // dataset -> phase -> values
  std::map<std::string, int> samples;
  for (int r = 0; r < rounds; ++r) {
    for (size_t k = 0; k < datasets.size(); ++k) {
      const size_t i = (r + k) % datasets.size();  // the order turns each round
      std::string command = self;
      command.append(" --child ").append(servers[i]->Address()).append(" ").append(std::to_string(datasets[i].seconds));
      std::FILE* child = popen(command.c_str(), "r");
      char key[32];
      double value = 0;
      while (child != nullptr && std::fscanf(child, "%31s %lf", key, &value) == 2) {
        if (std::string(key) == "samples") {
          samples[datasets[i].name] = static_cast<int>(value);
        } else {
          results[datasets[i].name][key].push_back(value);
        }
      }
      if (child == nullptr || pclose(child) != 0) {
        std::fprintf(stderr, "the start-up for %s failed\n", datasets[i].name.c_str());
        return 1;
      }
    }
  }

  for (const Dataset& d : datasets) {
    auto& phases = results[d.name];
    const double startup = bench::median(phases["startup"]);
    std::printf("\n%s (%d samples per pH series), %d fresh processes:\n", d.name.c_str(), samples[d.name],
                static_cast<int>(phases["startup"].size()));
    std::printf("  %-10s %10s %10s %14s\n", "phase", "min s", "median s", "share of start");
    for (const char* phase : kPhases) {
      auto& v = phases[phase];
      std::printf("  %-10s %10.3f %10.3f %13.1f%%\n", phase, *std::min_element(v.begin(), v.end()), bench::median(v),
                  100 * bench::median(v) / startup);
    }
    auto& rss = phases["rss"];
    const double replies = bench::GeneratedFixtures::replyBytes(d.fixtures) / (1 << 20);
    std::printf("  peak resident size: min %.0f MB, median %.0f MB; replies %.0f MB, median peak / replies %.2f\n",
                *std::min_element(rss.begin(), rss.end()), bench::median(rss), replies, bench::median(rss) / replies);
  }
  const auto& day = results[datasets[1].name]["startup"];
  const auto& week = results[datasets[2].name]["startup"];
  const bench::Spread growth = bench::spreadOf(bench::ratios(week, day));
  std::printf("\nweek / day start-up, rounds' ratios: min %.2f, median %.2f (medians %.3f s / %.3f s = %.2f)\n",
              growth.min, growth.median, bench::median(week), bench::median(day), bench::median(week) / bench::median(day));
  return 0;
}

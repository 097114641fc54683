// One redraw of a workbench plot tab (the whole Draw: a new chart through
// the chart plug-in's members, its layout, its picture and the blit into the
// canvas) with 8 series of 86,400 points (a day at 1 Hz: six pH series with
// circle symbols and two CTD temperatures with square symbols, with the
// demo data's sensor noise), shown at the
// full range and zoomed to 1 % of it; side by side with matplotlib (Agg,
// /usr/bin/python3, bench/plottab_redraw_peer.py) redrawing the same figure
// after set_xlim. The tab runs off-screen over the real library; the peer
// stays running between rounds. The sides take turns for the rounds (at
// least 5); reported are the median wall and CPU seconds of a redraw per
// side and the min and median of the rounds' CPU ratios tab / peer.
//
//   bench_plottab_redraw [rounds] [points]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/dataset/pHFileRecord.h"
#include "app/shell/PluginEntrypoints.h"
#include "app/ui/plot/containerPlot.h"
#include "bench/PeerSupport.h"
#include "framework/core/Date.h"
#include "framework/gui/Application.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

namespace {

using marvist::pHRecordAdapter;
using Type = pHRecordAdapter::Type;
constexpr int kSeries = 8;
constexpr double kNov1 = 3371414400.0;  // 2010-11-01 00:00:00 in framework seconds

// Sensor noise as the demo data's generator gives it (tools/demodata):
// Gaussian, sigma 0.002 pH and 0.004 degrees C, on a slow drift.
double Noise(std::mt19937_64& rng, double sigma) { return std::normal_distribution<double>(0, sigma)(rng); }
double PHValue(std::mt19937_64& rng, int s, int i) {
  return 8.02 - 0.015 * s + 0.02 * std::sin(2 * M_PI * i / 3600.0) + Noise(rng, 0.002);
}
double CTDValue(std::mt19937_64& rng, int s, int i) {
  return 12.4 + 0.05 * s + 0.35 * std::sin(2 * M_PI * i / 44712.0) + 0.06 * std::sin(2 * M_PI * i / 1500.0) +
         Noise(rng, 0.004);
}

// Six probes' pH series and two CTD temperatures, one sample a second.
fw::Ref<marvist::pHDataset> Day(int points) {
  auto ds = fw::New<marvist::pHDataset>();
  auto series = [&](Type type, const std::string& name, auto value) {
    auto column = fw::New<marvist::pHFileRecord>(name);
    auto date = fw::New<fw::Date>();
    char text[32];
    for (int i = 0; i < points; ++i) {
      date->SetTotalSeconds(kNov1 + i);
      std::snprintf(text, sizeof text, "%.4f", value(i));
      column->Add(text, date);
    }
    ds->AddRecordAdapter(fw::New<pHRecordAdapter>(column, type));
  };
  for (int s = 0; s < 6; ++s) ds->AddProbe(fw::New<marvist::pHProbe>("pH" + std::to_string(s + 1)));
  std::mt19937_64 rng(20101101);
  for (int s = 0; s < 6; ++s) {
    series(Type::PH, "pH" + std::to_string(s + 1), [&, s](int i) { return PHValue(rng, s, i); });
  }
  for (int s = 0; s < 2; ++s) {
    series(Type::CtdTemperature, "CTD" + std::to_string(s + 1), [&, s](int i) { return CTDValue(rng, s, i); });
  }
  return ds;
}

struct Sample {
  double seconds, cpu;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
  const int points = argc > 2 ? std::atoi(argv[2]) : 86400;
  setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
  fw::EnsureApplication();
  marvist::shell::RegisterPluginClasses();
  marvist::shell::_InitPluginEntrypoints();

  // The tab, as the main window shows a tab of every series.
  const fw::Ref<marvist::pHDataset> ds = Day(points);
  auto dsdbl = fw::New<marvist::phDataSetDouble>();
  dsdbl->initialize(ds);
  const std::vector<int32_t> colours = {0xFF0000, 0x00FF00, 0x0000FF, 0x8000FF, 0x000000, 0x800000,
                                        0x800000, 0x4C4C4C, 0xFF0080, 0x66CCFF, 0xFF6666, 0x00FF00};
  struct TabWindow : fw::Window {
    TabWindow() {
      SetSize(960, 860);
      FinishCreation();
    }
  } window;
  {
    auto tab = std::make_unique<marvist::containerPlot>(dsdbl, ds, colours);
    for (int i = 0; i < 2; ++i) tab->chkCTD(i)->SetValue(true);
    tab->EmbedWithin(window, 0, 0);
    fw::test::ShowAndActivate(window);
    // The lists' fill of the opening runs to its end first.
    fw::test::RunUntil([&] { return tab->lbDataX1->ListCount() == points; }, 600000);
    fw::test::ProcessEvents(50);

    // The same values for the peer.
    const bench::ScratchDir scratch;
    bench::writeValues(scratch.file("x.f64"), dsdbl->datespHandCTD->Items());
    std::vector<double> ys;
    for (int s = 0; s < 6; ++s) {
      const auto& v = marvist::phDataSetDouble::ArrayAt(dsdbl->datapHcorrected, s)->Items();
      ys.insert(ys.end(), v.begin(), v.end());
    }
    for (int s = 0; s < 2; ++s) {
      const auto& v = marvist::phDataSetDouble::ArrayAt(dsdbl->dataCTDTemp, s)->Items();
      ys.insert(ys.end(), v.begin(), v.end());
    }
    bench::writeValues(scratch.file("y.f64"), ys);
    bench::PeerProcess peer({"/usr/bin/python3", PV_SOURCE_DIR "/bench/plottab_redraw_peer.py", scratch.file("x.f64"),
                             scratch.file("y.f64"), std::to_string(kSeries)});

    const marvist::ChartMembers& m = marvist::ChartMembers::Bound();
    std::printf("%d series x %d points, %d rounds, sides taking turns; seconds are medians, ratios tab / peer (CPU)\n",
                kSeries, points, rounds);
    std::printf("%-6s %9s %9s %9s %9s %7s %7s\n", "view", "tab s", "tab cpu", "peer s", "peer cpu", "min", "median");
    bool ok = true;
    for (const char* view : {"full", "zoom"}) {
      const bool zoom = std::string(view) == "zoom";
      m.setViewPortLeft(tab->Viewport, zoom ? 0.5 : 0.0);
      m.setViewPortWidth(tab->Viewport, zoom ? 0.01 : 1.0);
      tab->redrawPlot();  // warm: the fields take this view's range
      peer.ask(view);
      std::vector<Sample> ours, theirs;
      bench::alternate(
          rounds,
          [&](int) {
            const double start = bench::clockSeconds(CLOCK_MONOTONIC);
            const double cpu = bench::threadCpuSecondsOf([&] { tab->redrawPlot(); });
            ours.push_back({bench::clockSeconds(CLOCK_MONOTONIC) - start, cpu});
          },
          [&](int) {
            Sample s{0, 0};
            if (std::sscanf(peer.ask(view).c_str(), "%lf %lf", &s.seconds, &s.cpu) != 2) ok = false;
            theirs.push_back(s);
          });
      std::vector<double> ourCpu, peerCpu, ourWall, peerWall;
      for (const Sample& s : ours) ourCpu.push_back(s.cpu), ourWall.push_back(s.seconds);
      for (const Sample& s : theirs) peerCpu.push_back(s.cpu), peerWall.push_back(s.seconds);
      const bench::Spread r = bench::spreadOf(bench::ratios(ourCpu, peerCpu));
      std::printf("%-6s %9.4f %9.4f %9.4f %9.4f %7.3f %7.3f\n", view, bench::median(ourWall), bench::median(ourCpu),
                  bench::median(peerWall), bench::median(peerCpu), r.min, r.median);
    }
    if (!ok) std::fprintf(stderr, "the peer gave no answer\n");
  }
  marvist::shell::ReleasePluginEntrypoints();
  return 0;
}

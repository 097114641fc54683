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
#include <string>
#include <vector>

#include "app/ui/plot/containerPlot.h"
#include "bench/PeerSupport.h"
#include "bench/PlotTabDay.h"

namespace {

struct Sample {
  double seconds, cpu;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
  const int points = argc > 2 ? std::atoi(argv[2]) : 86400;
  {
    plottabbench::ShownTab shown(points);
    const auto& tab = shown.tab;
    const auto& dsdbl = shown.dsdbl;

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
                             scratch.file("y.f64"), std::to_string(plottabbench::kSeries)});

    const marvist::ChartMembers& m = marvist::ChartMembers::Bound();
    std::printf("%d series x %d points, %d rounds, sides taking turns; seconds are medians, ratios tab / peer (CPU)\n",
                plottabbench::kSeries, points, rounds);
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
    if (!ok) {
      std::fprintf(stderr, "the peer gave no answer\n");
      return 1;
    }
  }
  return 0;
}

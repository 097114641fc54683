// Two 700 x 325 PNG charts, each drawn by the engine and by matplotlib (Agg,
// /usr/bin/python3, bench/bar_contour_charts_peer.py) from the same values in
// the same run:
//   bars     10,000 bars of one data set on linear axes, with a title;
//   contour  a filled contour chart of a 500 x 500 grid of
//            z = sin(x) + cos(y) in 20 levels, with a colour bar.
// The two sides take turns, round after round, each drawing both charts once
// per round (the peer stays running, warm as the engine is). Each side's
// time is the CPU time of its own process for building the chart and writing
// the PNG, so that other work on a loaded machine counts as little as it
// can; wall times are given too. The table gives the median times and the
// min and median of the rounds' ratios engine / peer. The load average at
// the start is printed too.
//
//   bench_bar_contour_charts [rounds]        (default: 7, at least 5)
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "bench/PeerSupport.h"
#include "chartlib/chart/BaseChart.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/PlotAreaImpl.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/chart/XYChartImpl.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/ContourLayer.h"

namespace {

constexpr int kBars = 10000;
constexpr int kGrid = 500;
constexpr double kGridSpan = 10.0;

bool drawBars(const std::vector<double>& values, const std::string& out)
{
    pv::XYChart* c = pv::createXYChart(700, 325);
    c->addTitle("10,000 bars", nullptr, 10);
    c->setPlotArea(65, 25, 600, 260, 0xFFFFFF, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xE0E0E0, 0xFF000000u);
    c->addBarLayer(values.data(), static_cast<int>(values.size()), 0x3366CC);
    const bool ok = c->makeChart(out.c_str());
    c->destroy();
    return ok;
}

// The chart's own contour factory is still to come; these are the steps it
// takes.
pv::ContourLayer* addContourLayer(pv::XYChart* c, const std::vector<double>& x, const std::vector<double>& y,
                                  const std::vector<double>& z)
{
    static_cast<pv::XYChartImpl*>(c)->plotAreaImpl()->setLayerKindHint(pv::kHintContour);
    pv::ContourLayer* layer = pv::createContourLayer();
    c->addLayer(layer);
    layer->setDataCombineMethod(0);
    layer->set3D(0, 0);
    layer->addDataSet(y.data(), static_cast<int>(y.size()));
    layer->setXData(x.data(), static_cast<int>(x.size()));
    layer->setZData(z.data(), static_cast<int>(z.size()));
    return layer;
}

// Filled bands only, as matplotlib's contourf draws them: discrete colours,
// no contour lines.
bool drawContour(const std::vector<double>& axis, const std::vector<double>& z, const std::string& out)
{
    pv::XYChart* c = pv::createXYChart(700, 325);
    c->addTitle("z = sin(x) + cos(y)", nullptr, 10);
    c->setPlotArea(50, 25, 520, 260, 0xFFFFFF, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF000000u);
    pv::ContourLayer* layer = addContourLayer(c, axis, axis, z);
    layer->setContourColor(pv::kTransparent);
    pv::ColorAxis* bar = layer->setColorAxis(590, 25, 7, 260, 6);
    bar->setColorGradient(false, {});
    bar->setLinearScale(-2, 2, 0.2);
    const bool ok = c->makeChart(out.c_str());
    c->destroy();
    return ok;
}

// Each chart's CPU and wall times, one entry per round.
struct Rounds {
    std::vector<double> cpu, wall;
};

// One timed draw into `into`; false when the PNG was not made.
bool timedDraw(Rounds& into, const std::function<bool()>& draw)
{
    const double cpu0 = bench::processCpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    if (!draw()) return false;
    into.cpu.push_back(bench::processCpuSeconds() - cpu0);
    into.wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count());
    return true;
}

void row(const char* name, const Rounds& engine, const Rounds& peer)
{
    const bench::Spread cpu = bench::spreadOf(bench::ratios(engine.cpu, peer.cpu));
    const bench::Spread wall = bench::spreadOf(bench::ratios(engine.wall, peer.wall));
    std::printf("%-8s %10.4f %10.4f %8.3f %8.3f   %10.4f %10.4f %8.3f %8.3f\n", name,
                bench::spreadOf(engine.cpu).median, bench::spreadOf(peer.cpu).median, cpu.min, cpu.median,
                bench::spreadOf(engine.wall).median, bench::spreadOf(peer.wall).median, wall.min, wall.median);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    const bench::ScratchDir scratch;

    std::mt19937_64 rng(20101101);
    std::uniform_real_distribution<double> value(1, 100);
    std::vector<double> values(kBars);
    for (double& v : values) v = value(rng);

    std::vector<double> axis(kGrid), z(static_cast<size_t>(kGrid) * kGrid);
    for (int i = 0; i < kGrid; ++i) axis[static_cast<size_t>(i)] = kGridSpan * i / (kGrid - 1);
    for (int row = 0; row < kGrid; ++row)
        for (int col = 0; col < kGrid; ++col)
            z[static_cast<size_t>(row) * kGrid + static_cast<size_t>(col)] =
                std::sin(axis[static_cast<size_t>(col)]) + std::cos(axis[static_cast<size_t>(row)]);

    bench::writeValues(scratch.file("bars.f64"), values);
    bench::writeValues(scratch.file("axis.f64"), axis);
    bench::writeValues(scratch.file("z.f64"), z);
    bench::PeerProcess peer({"/usr/bin/python3", std::string(PV_SOURCE_DIR) + "/bench/bar_contour_charts_peer.py",
                             scratch.file("bars.f64"), scratch.file("axis.f64"), scratch.file("z.f64"),
                             scratch.file("bars_peer.png"), scratch.file("contour_peer.png")});

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("load average %.2f %.2f %.2f, %d rounds, sides taking turns\n", load[0], load[1], load[2], rounds);

    Rounds engineBars, engineContour, peerBars, peerContour;
    bool ok = true;
    bench::alternate(
        rounds,
        [&](int) {
            ok = timedDraw(engineBars, [&] { return drawBars(values, scratch.file("bars_engine.png")); }) && ok;
            ok = timedDraw(engineContour, [&] { return drawContour(axis, z, scratch.file("contour_engine.png")); }) &&
                 ok;
        },
        [&](int) {
            double bc = 0, bw = 0, cc = 0, cw = 0;
            if (std::sscanf(peer.ask("round").c_str(), "%lf %lf %lf %lf", &bc, &bw, &cc, &cw) != 4) {
                ok = false;
                return;
            }
            peerBars.cpu.push_back(bc);
            peerBars.wall.push_back(bw);
            peerContour.cpu.push_back(cc);
            peerContour.wall.push_back(cw);
        });

    std::printf("%-8s %10s %10s %8s %8s   %10s %10s %8s %8s\n", "chart", "engine cpu", "peer cpu", "min", "median",
                "engine wall", "peer wall", "min", "median");
    row("bars", engineBars, peerBars);
    row("contour", engineContour, peerContour);
    if (!ok) std::printf("a side failed to draw (the peer needs matplotlib)\n");
    return ok ? 0 : 1;
}

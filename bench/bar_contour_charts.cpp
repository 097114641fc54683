// Two 700 x 325 PNG charts, each drawn by the engine and by matplotlib (Agg,
// /usr/bin/python3, bench/bar_contour_charts_peer.py) from the same values in
// the same run:
//   bars     10,000 bars of one data set on linear axes, with a title;
//   contour  a filled contour chart of a 500 x 500 grid of
//            z = sin(x) + cos(y) in 20 levels, with a colour bar.
// Each side's time is the CPU time of its own process for building the chart
// and writing the PNG, best of the rounds, so that other work on a loaded
// machine counts as little as it can; wall times are printed beside them.
// The load average at the start is printed too.
//
//   bench_bar_contour_charts [rounds]        (default: 7)
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

struct Times {
    double cpu = -1;
    double wall = -1;
};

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

Times best(int rounds, const std::function<bool()>& draw)
{
    Times t{1e30, 1e30};
    for (int r = 0; r < rounds; ++r) {
        const double cpu0 = bench::processCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        if (!draw()) return {};
        t.cpu = std::min(t.cpu, bench::processCpuSeconds() - cpu0);
        t.wall = std::min(t.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count());
    }
    return t;
}

// The peer prints "bars_cpu bars_wall contour_cpu contour_wall".
bool peer(const std::string& args, Times& bars, Times& contour)
{
    const std::string command =
        "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/bar_contour_charts_peer.py " + args;
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    const bool ok = std::fscanf(p, "%lf %lf %lf %lf", &bars.cpu, &bars.wall, &contour.cpu, &contour.wall) == 4;
    return pclose(p) == 0 && ok;
}

void row(const char* name, const Times& engine, const Times& peer)
{
    std::printf("%-8s %10.4f %10.4f %8.3f   %10.4f %10.4f %8.3f\n", name, engine.cpu, peer.cpu,
                peer.cpu > 0 ? engine.cpu / peer.cpu : 0.0, engine.wall, peer.wall,
                peer.wall > 0 ? engine.wall / peer.wall : 0.0);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    const auto dir = std::filesystem::temp_directory_path();
    auto path = [&](const char* name) { return (dir / name).string(); };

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

    bench::writeValues(path("pv_bench_bc_bars.f64"), values);
    bench::writeValues(path("pv_bench_bc_axis.f64"), axis);
    bench::writeValues(path("pv_bench_bc_z.f64"), z);

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("load average %.2f %.2f %.2f, %d rounds\n", load[0], load[1], load[2], rounds);

    const Times engineBars = best(rounds, [&] { return drawBars(values, path("pv_bench_bars_engine.png")); });
    const Times engineContour =
        best(rounds, [&] { return drawContour(axis, z, path("pv_bench_contour_engine.png")); });
    Times peerBars, peerContour;
    const std::string args = path("pv_bench_bc_bars.f64") + " " + path("pv_bench_bc_axis.f64") + " " +
                             path("pv_bench_bc_z.f64") + " " + path("pv_bench_bars_peer.png") + " " +
                             path("pv_bench_contour_peer.png") + " " + std::to_string(rounds);
    const bool peerOk = peer(args, peerBars, peerContour);

    std::printf("%-8s %10s %10s %8s   %10s %10s %8s\n", "chart", "engine cpu", "peer cpu", "ratio", "engine wall",
                "peer wall", "ratio");
    row("bars", engineBars, peerBars);
    row("contour", engineContour, peerContour);
    for (const char* f : {"pv_bench_bc_bars.f64", "pv_bench_bc_axis.f64", "pv_bench_bc_z.f64"})
        std::filesystem::remove(path(f));
    return engineBars.cpu > 0 && engineContour.cpu > 0 && peerOk ? 0 : 1;
}

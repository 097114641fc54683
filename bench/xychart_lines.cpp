// An XY chart of six line series with N points each against a date x axis,
// with a legend and a title, rendered to a 700 x 325 PNG; side by side with
// matplotlib (Agg, /usr/bin/python3, bench/xychart_lines_peer.py) drawing the
// same chart from the same values. Every measured draw runs in a fresh
// process of its side, after one draw to warm up: its wall and CPU time
// (building the chart and writing the PNG; CPU time is steadier on a busy
// machine), and how far the process's resident size rose over both draws
// above its level with the input loaded. The sides take turns for 5 rounds per N; the table gives
// the median times and memory of each side and the min and median of the
// rounds' ratios engine / peer, beside the size of the input arrays
// (7 x N doubles).
//
//   bench_xychart_lines [N ...]        (default: 10000 100000 1000000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "bench/PeerSupport.h"
#include "chartlib/chart/BaseChart.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/engine/ChartTime.h"
#include "chartlib/layers/LineLayer.h"

namespace {

constexpr int kSeries = 6;
const uint32_t kColours[kSeries] = {0xFF3333, 0x33FF33, 0x6666FF, 0xFFFF00, 0xFF66FF, 0x99FFFF};

constexpr int kRounds = 5;

// One chart: build, render, encode. Returns false when the PNG is not made.
bool drawChart(const std::vector<double>& x, const std::vector<std::vector<double>>& ys, const std::string& out)
{
    const int n = static_cast<int>(x.size());
    pv::XYChart* c = pv::createXYChart(700, 325);
    c->addTitle("Six series", nullptr, 10);
    c->setPlotArea(65, 25, 600, 175, 0xFFFFFF, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xE0E0E0, 0xFF000000u);
    c->setClipping(0);
    c->addLegend(65, 262, false, nullptr, 8)->setBackground(0xFF000000u, 0xFFFFFFFFu, 0);
    pv::LineLayer* layer = c->addLineLayer2();
    layer->setXData(x.data(), n);
    for (int s = 0; s < kSeries; ++s) {
        std::string name = "Series " + std::to_string(s + 1);
        layer->addDataSet(ys[static_cast<size_t>(s)].data(), n, kColours[s], name.c_str());
    }
    c->xAxis()->setDateScale(x.front(), x.back());
    const bool ok = c->makeChart(out.c_str());
    c->destroy();
    return ok;
}

struct Measure {
    double seconds = -1;
    double cpuSeconds = -1;
    long peakGrowthKiB = -1;
};

// The engine's side: a fresh process that draws once to warm up, then once
// more, timed, as the peer's script does; the memory is the rise over both.
Measure engineSide(const std::vector<double>& x, const std::vector<std::vector<double>>& ys, const std::string& out)
{
    return bench::inChildProcess<Measure>([&] {
        bench::restartPeakResident();
        const long base = bench::statusKiB("VmRSS");
        if (!drawChart(x, ys, out)) return Measure{};
        Measure m;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::processCpuSeconds();
        if (!drawChart(x, ys, out)) return Measure{};
        m.cpuSeconds = bench::processCpuSeconds() - cpuStart;
        m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m.peakGrowthKiB = bench::statusKiB("VmHWM") - base;
        return m;
    });
}

Measure peerSide(const std::string& xPath, const std::string& yPath, const std::string& out)
{
    Measure m;
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/xychart_lines_peer.py " +
                                xPath + " " + yPath + " " + out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        if (std::fscanf(p, "%lf %lf %ld", &m.seconds, &m.cpuSeconds, &m.peakGrowthKiB) != 3) m = {};
        pclose(p);
    }
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
    if (sizes.empty()) sizes = {10000, 100000, 1000000};
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);

    const bench::ScratchDir scratch;
    const std::string xPath = scratch.file("x.f64"), yPath = scratch.file("y.f64");
    const std::string enginePng = scratch.file("engine.png"), peerPng = scratch.file("peer.png");

    std::printf("%d rounds per size, sides taking turns; times and memory are medians, ratios engine / peer\n",
                kRounds);
    std::printf("%-9s %9s %9s %7s %7s %9s %9s %7s %7s %10s %10s %9s\n", "points", "engine s", "peer s", "min",
                "median", "eng cpu", "peer cpu", "min", "median", "engine MiB", "peer MiB", "input MiB");
    bool ok = true;
    for (long n : sizes) {
        std::mt19937_64 rng(20101101);
        std::normal_distribution<double> step(0, 1);
        const double start = pv::chartTime(2010, 11, 1, 0, 0, 0);
        std::vector<double> x(static_cast<size_t>(n));
        for (long i = 0; i < n; ++i) x[static_cast<size_t>(i)] = start + static_cast<double>(i);
        std::vector<std::vector<double>> ys(kSeries, std::vector<double>(static_cast<size_t>(n)));
        std::vector<double> flat;
        flat.reserve(static_cast<size_t>(n) * kSeries);
        for (int s = 0; s < kSeries; ++s) {
            double level = 10.0 * s;
            for (double& v : ys[static_cast<size_t>(s)]) v = level += step(rng);
            flat.insert(flat.end(), ys[static_cast<size_t>(s)].begin(), ys[static_cast<size_t>(s)].end());
        }
        bench::writeValues(xPath, x.data(), x.size());
        bench::writeValues(yPath, flat.data(), flat.size());
        flat = {};

        std::vector<double> engineWall, engineCpu, engineMiB, peerWall, peerCpu, peerMiB;
        auto keep = [&ok](const Measure& m, std::vector<double>& wall, std::vector<double>& cpu,
                          std::vector<double>& mib) {
            ok = ok && m.seconds > 0;
            wall.push_back(m.seconds);
            cpu.push_back(m.cpuSeconds);
            mib.push_back(static_cast<double>(m.peakGrowthKiB) / 1024.0);
        };
        bench::alternate(
            kRounds, [&](int) { keep(engineSide(x, ys, enginePng), engineWall, engineCpu, engineMiB); },
            [&](int) { keep(peerSide(xPath, yPath, peerPng), peerWall, peerCpu, peerMiB); });
        const bench::Spread wall = bench::spreadOf(bench::ratios(engineWall, peerWall));
        const bench::Spread cpu = bench::spreadOf(bench::ratios(engineCpu, peerCpu));
        const double inputMiB = 7.0 * 8.0 * static_cast<double>(n) / (1024.0 * 1024.0);
        std::printf("%-9ld %9.4f %9.4f %7.3f %7.3f %9.4f %9.4f %7.3f %7.3f %10.1f %10.1f %9.1f\n", n,
                    bench::spreadOf(engineWall).median, bench::spreadOf(peerWall).median, wall.min, wall.median,
                    bench::spreadOf(engineCpu).median, bench::spreadOf(peerCpu).median, cpu.min, cpu.median,
                    bench::spreadOf(engineMiB).median, bench::spreadOf(peerMiB).median, inputMiB);
        std::fflush(stdout);
    }
    if (!ok) std::printf("a side failed to draw (the peer needs matplotlib)\n");
    return ok ? 0 : 1;
}

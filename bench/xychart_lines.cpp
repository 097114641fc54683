// An XY chart of six line series with N points each against a date x axis,
// with a legend and a title, rendered to a 700 x 325 PNG; side by side with
// matplotlib (Agg, /usr/bin/python3, bench/xychart_lines_peer.py) drawing the
// same chart from the same values in the same run. For each N, prints both
// times (best of the repeats, building the chart and writing the PNG), the
// ratio engine / peer, the same for the CPU time of each side's process
// (steadier than wall time on a busy machine), and the growth of each
// side's peak resident size while drawing, beside the size of the input
// arrays (7 x N doubles).
//
//   bench_xychart_lines [N ...]        (default: 10000 100000 1000000)
#include <sys/resource.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// Runs the engine's side in a child process so that each N starts from a
// fresh peak resident size.
Measure engineSide(const std::vector<double>& x, const std::vector<std::vector<double>>& ys, int repeats,
                   const std::string& out)
{
    return bench::inChildProcess<Measure>([&] {
        const long base = bench::peakResidentKiB();
        Measure m;
        m.seconds = m.cpuSeconds = 1e30;
        for (int r = 0; r < repeats; ++r) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = bench::processCpuSeconds();
            if (!drawChart(x, ys, out)) return Measure{};
            m.cpuSeconds = std::min(m.cpuSeconds, bench::processCpuSeconds() - cpuStart);
            m.seconds = std::min(m.seconds,
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        m.peakGrowthKiB = bench::peakResidentKiB() - base;
        return m;
    });
}

Measure peerSide(const std::string& xPath, const std::string& yPath, const std::string& out, int repeats)
{
    Measure m;
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/xychart_lines_peer.py " +
                                xPath + " " + yPath + " " + out + " " + std::to_string(repeats);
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

    const auto dir = std::filesystem::temp_directory_path();
    const std::string xPath = (dir / "pv_bench_xy_x.f64").string(), yPath = (dir / "pv_bench_xy_y.f64").string();
    const std::string enginePng = (dir / "pv_bench_xy_engine.png").string();
    const std::string peerPng = (dir / "pv_bench_xy_peer.png").string();

    std::printf("%-9s %10s %10s %8s %10s %10s %8s %12s %12s %10s\n", "points", "engine s", "peer s", "ratio",
                "eng cpu s", "peer cpu s", "cpu ratio", "engine MiB", "peer MiB", "input MiB");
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

        const int repeats = n >= 1000000 ? 2 : 5;
        const Measure engine = engineSide(x, ys, repeats, enginePng);
        const Measure peer = peerSide(xPath, yPath, peerPng, repeats);
        const double inputMiB = 7.0 * 8.0 * static_cast<double>(n) / (1024.0 * 1024.0);
        std::printf("%-9ld %10.4f %10.4f %8.3f %10.4f %10.4f %8.3f %12.1f %12.1f %10.1f\n", n, engine.seconds,
                    peer.seconds, peer.seconds > 0 ? engine.seconds / peer.seconds : 0.0, engine.cpuSeconds,
                    peer.cpuSeconds, peer.cpuSeconds > 0 ? engine.cpuSeconds / peer.cpuSeconds : 0.0,
                    engine.peakGrowthKiB / 1024.0, peer.peakGrowthKiB / 1024.0, inputMiB);
        std::fflush(stdout);
    }
    std::filesystem::remove(xPath);
    std::filesystem::remove(yPath);
    return 0;
}

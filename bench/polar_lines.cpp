// A polar line chart of six series with N points each (radii wandering
// about their own levels, angles once round the circle), with angular
// labels every 30 degrees and the default rings, rendered to a 600 x 600
// PNG; side by side with matplotlib's polar axes (Agg, /usr/bin/python3,
// bench/polar_lines_peer.py) drawing the same series from the same values.
// Every measured draw runs in a fresh process of its side, after one draw
// to warm up: its CPU and wall time (building the chart and writing the
// PNG; CPU time is steadier on a busy machine), and how far the process's
// resident size rose over both draws above its level with the input loaded.
// The sides take turns for the rounds; every round is printed, then the
// min and median of the rounds' ratios engine / peer.
//
//   bench_polar_lines [N [rounds]]        (default: 100000 7; at least 5 rounds)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/BaseChart.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayer.h"

namespace {

constexpr int kSeries = 6;
const uint32_t kColours[kSeries] = {0xFF3333, 0x33AA33, 0x6666FF, 0xCCAA00, 0xFF66FF, 0x33AAAA};

struct Measure {
    double cpu = -1;
    double wall = -1;
    long peakGrowthKiB = -1;
};

bool drawChart(const std::vector<double>& angles, const std::vector<std::vector<double>>& radii,
               const std::string& out)
{
    const int n = static_cast<int>(angles.size());
    pv::PolarChart* c = pv::createPolarChart(600, 600, 0xFFFFFF);
    c->setPlotArea(300, 300, 260);
    c->angularAxis()->setLinearScale(0, 360, 30);
    for (int s = 0; s < kSeries; ++s) {
        pv::PolarLineLayer* layer = c->addLineLayer(radii[static_cast<size_t>(s)].data(), n, kColours[s]);
        layer->setAngles(angles.data(), n);
        layer->setCloseLoop(false);
    }
    const bool ok = c->makeChart(out.c_str());
    c->destroy();
    return ok;
}

// The engine's side: a fresh process that draws once to warm up, then once
// more, timed, as the peer's script does; the memory is the rise over both.
Measure engineSide(const std::vector<double>& angles, const std::vector<std::vector<double>>& radii,
                   const std::string& out)
{
    return bench::inChildProcess<Measure>([&] {
        bench::restartPeakResident();
        const long base = bench::statusKiB("VmRSS");
        if (!drawChart(angles, radii, out)) return Measure{};
        Measure m;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::processCpuSeconds();
        if (!drawChart(angles, radii, out)) return Measure{};
        m.cpu = bench::processCpuSeconds() - cpuStart;
        m.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m.peakGrowthKiB = bench::statusKiB("VmHWM") - base;
        return m;
    });
}

Measure peerSide(const std::string& anglePath, const std::string& radiusPath, const std::string& out)
{
    Measure m;
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/polar_lines_peer.py " +
                                anglePath + " " + radiusPath + " " + out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        if (std::fscanf(p, "%lf %lf %ld", &m.wall, &m.cpu, &m.peakGrowthKiB) != 3) m = {};
        pclose(p);
    }
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    const long n = argc > 1 ? std::max(1L, std::atol(argv[1])) : 100000;
    const int rounds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 7;
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);

    std::vector<double> angles(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) angles[static_cast<size_t>(i)] = 360.0 * static_cast<double>(i) / n;
    std::mt19937_64 rng(20101101);
    std::normal_distribution<double> step(0, 0.2);
    std::vector<std::vector<double>> radii(kSeries, std::vector<double>(static_cast<size_t>(n)));
    std::vector<double> flat;
    flat.reserve(static_cast<size_t>(n) * kSeries);
    for (int s = 0; s < kSeries; ++s) {
        const double level = 10.0 + 4 * s;
        double r = level;
        for (double& v : radii[static_cast<size_t>(s)]) v = r += 0.002 * (level - r) + step(rng);
        flat.insert(flat.end(), radii[static_cast<size_t>(s)].begin(), radii[static_cast<size_t>(s)].end());
    }
    const bench::ScratchDir scratch;
    const std::string anglePath = scratch.file("a.f64"), radiusPath = scratch.file("r.f64");
    const std::string enginePng = scratch.file("engine.png"), peerPng = scratch.file("peer.png");
    bench::writeValues(anglePath, angles);
    bench::writeValues(radiusPath, flat);
    flat = {};

    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) != 3) load[0] = load[1] = load[2] = -1;
    std::printf("%ld points x %d series, 600 x 600 PNG, %d rounds, sides taking turns, load average %.2f %.2f %.2f\n",
                n, kSeries, rounds, load[0], load[1], load[2]);
    std::printf("%-6s %10s %10s %8s %10s %10s %8s %10s %10s\n", "round", "eng cpu s", "peer cpu s", "ratio",
                "eng wall s", "peer wall", "ratio", "eng MiB", "peer MiB");
    std::vector<Measure> engine, peer;
    bool ok = true;
    auto report = [&](int r) {
        const Measure& e = engine[static_cast<size_t>(r)];
        const Measure& p = peer[static_cast<size_t>(r)];
        ok = ok && e.cpu >= 0 && p.cpu > 0;
        std::printf("%-6d %10.4f %10.4f %8.3f %10.4f %10.4f %8.3f %10.1f %10.1f\n", r, e.cpu, p.cpu, e.cpu / p.cpu,
                    e.wall, p.wall, e.wall / p.wall, e.peakGrowthKiB / 1024.0, p.peakGrowthKiB / 1024.0);
        std::fflush(stdout);
    };
    bench::alternate(
        rounds,
        [&](int r) {
            engine.push_back(engineSide(angles, radii, enginePng));
            if (peer.size() > static_cast<size_t>(r)) report(r);
        },
        [&](int r) {
            peer.push_back(peerSide(anglePath, radiusPath, peerPng));
            if (engine.size() > static_cast<size_t>(r)) report(r);
        });
    auto column = [](const std::vector<Measure>& side, auto field) {
        std::vector<double> values;
        for (const Measure& m : side) values.push_back(field(m));
        return values;
    };
    auto cpu = [](const Measure& m) { return m.cpu; };
    auto wall = [](const Measure& m) { return m.wall; };
    auto mib = [](const Measure& m) { return m.peakGrowthKiB / 1024.0; };
    const bench::Spread cpuRatio = bench::spreadOf(bench::ratios(column(engine, cpu), column(peer, cpu)));
    const bench::Spread wallRatio = bench::spreadOf(bench::ratios(column(engine, wall), column(peer, wall)));
    std::printf("cpu ratio  min %.3f median %.3f\nwall ratio min %.3f median %.3f\n", cpuRatio.min, cpuRatio.median,
                wallRatio.min, wallRatio.median);
    std::printf("memory growth MiB: engine median %.1f, peer median %.1f\n", bench::median(column(engine, mib)),
                bench::median(column(peer, mib)));
    if (!ok) std::printf("a side failed to draw (the peer needs matplotlib)\n");
    return ok ? 0 : 1;
}

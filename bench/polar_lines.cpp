// A polar line chart of six series with N points each (radii wandering
// about their own levels, angles once round the circle), with angular
// labels every 30 degrees and the default rings, rendered to a 600 x 600
// PNG; side by side with matplotlib's polar axes (Agg, /usr/bin/python3,
// bench/polar_lines_peer.py) drawing the same series from the same values.
//
// The two sides alternate, one round after another (the engine first in
// even rounds, the peer first in odd ones), each round in fresh processes:
// a forked child for the engine, a new interpreter for the peer, so that
// each side's peak resident size is its own. A side's time is the CPU time
// of its process for building the chart and writing the PNG (steadier than
// wall time on a busy machine), its memory the growth of its peak resident
// size while doing so (the input already loaded). Prints every round, then
// the minimum and median of the ratios engine / peer.
//
//   bench_polar_lines [N [rounds]]        (default: 100000 7)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

Measure engineSide(const std::vector<double>& angles, const std::vector<std::vector<double>>& radii,
                   const std::string& out)
{
    return bench::inChildProcess<Measure>([&] {
        const long base = bench::peakResidentKiB();
        Measure m;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::processCpuSeconds();
        if (!drawChart(angles, radii, out)) return Measure{};
        m.cpu = bench::processCpuSeconds() - cpuStart;
        m.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m.peakGrowthKiB = bench::peakResidentKiB() - base;
        return m;
    });
}

Measure peerSide(const std::string& anglePath, const std::string& radiusPath, const std::string& out)
{
    Measure m;
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/polar_lines_peer.py " +
                                anglePath + " " + radiusPath + " " + out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        if (std::fscanf(p, "%lf %lf %ld", &m.cpu, &m.wall, &m.peakGrowthKiB) != 3) m = {};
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
    const auto dir = std::filesystem::temp_directory_path();
    const std::string anglePath = (dir / "pv_bench_polar_a.f64").string();
    const std::string radiusPath = (dir / "pv_bench_polar_r.f64").string();
    const std::string enginePng = (dir / "pv_bench_polar_engine.png").string();
    const std::string peerPng = (dir / "pv_bench_polar_peer.png").string();
    bench::writeValues(anglePath, angles);
    bench::writeValues(radiusPath, flat);
    flat = {};

    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) != 3) load[0] = load[1] = load[2] = -1;
    std::printf("%ld points x %d series, 600 x 600 PNG, load average %.2f %.2f %.2f\n", n, kSeries, load[0],
                load[1], load[2]);
    std::printf("%-6s %10s %10s %8s %10s %10s %8s %10s %10s\n", "round", "eng cpu s", "peer cpu s", "ratio",
                "eng wall s", "peer wall", "ratio", "eng MiB", "peer MiB");
    std::vector<double> cpuRatios, wallRatios, engineMiB, peerMiB;
    for (int r = 0; r < rounds; ++r) {
        Measure engine, peer;
        if (r % 2 == 0) {
            engine = engineSide(angles, radii, enginePng);
            peer = peerSide(anglePath, radiusPath, peerPng);
        } else {
            peer = peerSide(anglePath, radiusPath, peerPng);
            engine = engineSide(angles, radii, enginePng);
        }
        if (engine.cpu < 0 || peer.cpu <= 0) {
            std::fprintf(stderr, "round %d: a side failed\n", r);
            return 1;
        }
        cpuRatios.push_back(engine.cpu / peer.cpu);
        wallRatios.push_back(engine.wall / peer.wall);
        engineMiB.push_back(engine.peakGrowthKiB / 1024.0);
        peerMiB.push_back(peer.peakGrowthKiB / 1024.0);
        std::printf("%-6d %10.4f %10.4f %8.3f %10.4f %10.4f %8.3f %10.1f %10.1f\n", r, engine.cpu, peer.cpu,
                    cpuRatios.back(), engine.wall, peer.wall, wallRatios.back(), engineMiB.back(), peerMiB.back());
        std::fflush(stdout);
    }
    std::printf("cpu ratio  min %.3f median %.3f\nwall ratio min %.3f median %.3f\n",
                *std::min_element(cpuRatios.begin(), cpuRatios.end()), bench::median(cpuRatios),
                *std::min_element(wallRatios.begin(), wallRatios.end()), bench::median(wallRatios));
    std::printf("memory growth MiB: engine median %.1f, peer median %.1f\n", bench::median(engineMiB), bench::median(peerMiB));
    std::filesystem::remove(anglePath);
    std::filesystem::remove(radiusPath);
    return 0;
}

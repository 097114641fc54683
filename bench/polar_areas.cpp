// The polar area, spline area and spline line layers beside the polar line
// layer on the same series: N points once round a 600 x 600 chart (radius
// 260), one layer per chart in a half-transparent colour, rendered to its
// surface. The radii wander about a level as in bench_polar_lines ("walk"),
// or are white noise over the whole scale ("noise"), each point anywhere
// from the centre to the rim. Every measured draw is the first chart of a
// fresh process: its CPU and wall time, and how far the process's resident
// size rose above its level with the input loaded. The input is the radii
// and the angles (16 bytes a point). Given "plain", the charts draw without
// anti-aliasing; given "opaque" as well, in an opaque colour. The kinds take
// turns at going first; every round is printed, then the min and median of
// the rounds' ratios of each kind to the line.
//
//   bench_polar_areas [N [rounds [walk|noise [plain [opaque]]]]]   (default: 1000000 5 walk; at least 5 rounds)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/chart/AngularAxis.h"
#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayer.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace {

enum Kind { kLine, kArea, kSplineArea, kSplineLine, kKinds };
const char* const kNames[kKinds] = {"line", "area", "spline area", "spline line"};

struct Measure {
    double cpu = -1;
    double wall = -1;
    long peakGrowthKiB = -1;
};

struct Style {
    bool plain = false;
    bool opaque = false;
};

bool drawChart(Kind kind, const std::vector<double>& angles, const std::vector<double>& radii, Style style)
{
    const int n = static_cast<int>(std::min(angles.size(), radii.size()));
    pv::PolarChart* c = pv::createPolarChart(600, 600, 0xFFFFFF);
    c->setPlotArea(300, 300, 260);
    if (style.plain) c->setAntiAlias(false, 2);
    c->angularAxis()->setLinearScale(0, 360, 30);
    const uint32_t colour = style.opaque ? 0x6666FF : 0x806666FF;
    pv::PolarLayer* layer = nullptr;
    if (kind == kLine)
        layer = c->addLineLayer(radii.data(), n, colour);
    else if (kind == kArea)
        layer = c->addAreaLayer(radii.data(), n, colour);
    else if (kind == kSplineArea)
        layer = c->addSplineAreaLayer(radii.data(), n, colour);
    else
        layer = c->addSplineLineLayer(radii.data(), n, colour);
    layer->setAngles(angles.data(), n);
    pv::DrawArea* d = c->makeChart3();
    const bool ok = d != nullptr;
    if (d) d->resolvePixels();
    c->destroy();
    return ok;
}

Measure measureKind(Kind kind, const std::vector<double>& angles, const std::vector<double>& radii, Style style)
{
    return bench::inChildProcess<Measure>([&] {
        bench::restartPeakResident();
        const long base = bench::statusKiB("VmRSS");
        Measure m;
        bool drawn = false;
        m.wall = bench::wallSecondsOf(
            [&] { m.cpu = bench::threadCpuSecondsOf([&] { drawn = drawChart(kind, angles, radii, style); }); });
        m.peakGrowthKiB = bench::statusKiB("VmHWM") - base;
        return drawn ? m : Measure{};
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const long n = argc > 1 ? std::max(3L, std::atol(argv[1])) : 1000000;
    const int rounds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 5;
    const bool noise = argc > 3 && std::string(argv[3]) == "noise";
    Style style;
    style.plain = argc > 4 && std::string(argv[4]) == "plain";
    style.opaque = argc > 5 && std::string(argv[5]) == "opaque";
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);

    std::vector<double> angles(static_cast<size_t>(n)), radii(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) angles[static_cast<size_t>(i)] = 360.0 * static_cast<double>(i) / n;
    std::mt19937_64 rng(20101101);
    std::normal_distribution<double> step(0, 0.2);
    std::uniform_real_distribution<double> anywhere(0, 30);
    const double level = 20;
    double r = level;
    for (double& v : radii) v = noise ? anywhere(rng) : r += 0.002 * (level - r) + step(rng);
    const double inputMiB = 2.0 * sizeof(double) * static_cast<double>(n) / (1024 * 1024);

    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) != 3) load[0] = load[1] = load[2] = -1;
    std::printf("%ld points (%s%s%s), one layer, 600 x 600, %d rounds, kinds taking turns, input %.1f MiB, "
                "load average %.2f %.2f %.2f\n",
                n, noise ? "noise" : "walk", style.plain ? ", no anti-aliasing" : "", style.opaque ? ", opaque" : "",
                rounds, inputMiB, load[0], load[1], load[2]);
    std::printf("%-6s %-12s %10s %10s %10s %8s %8s\n", "round", "kind", "cpu s", "wall s", "MiB", "cpu/line",
                "wall/line");
    std::vector<Measure> runs[kKinds];
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < kKinds; ++k) {
            const Kind kind = static_cast<Kind>((k + round) % kKinds);
            runs[kind].push_back(measureKind(kind, angles, radii, style));
        }
        const Measure& line = runs[kLine].back();
        for (int k = 0; k < kKinds; ++k) {
            const Measure& m = runs[k].back();
            ok = ok && m.cpu >= 0;
            std::printf("%-6d %-12s %10.4f %10.4f %10.1f %8.3f %8.3f\n", round, kNames[k], m.cpu, m.wall,
                        m.peakGrowthKiB / 1024.0, m.cpu / line.cpu, m.wall / line.wall);
        }
        std::fflush(stdout);
    }
    auto column = [&](int kind, auto field) {
        std::vector<double> values;
        for (const Measure& m : runs[kind]) values.push_back(field(m));
        return values;
    };
    auto cpu = [](const Measure& m) { return m.cpu; };
    auto wall = [](const Measure& m) { return m.wall; };
    auto mib = [](const Measure& m) { return m.peakGrowthKiB / 1024.0; };
    for (int k = kLine + 1; k < kKinds; ++k) {
        const bench::Spread c = bench::spreadOf(bench::ratios(column(k, cpu), column(kLine, cpu)));
        const bench::Spread w = bench::spreadOf(bench::ratios(column(k, wall), column(kLine, wall)));
        std::printf("%s / line: cpu ratio min %.3f median %.3f, wall ratio min %.3f median %.3f\n", kNames[k],
                    c.min, c.median, w.min, w.median);
    }
    for (int k = 0; k < kKinds; ++k) {
        const double growth = bench::median(column(k, mib));
        std::printf("memory growth %s: median %.1f MiB, %.2f x the input\n", kNames[k], growth, growth / inputMiB);
    }
    if (!ok) std::printf("a draw failed\n");
    return ok ? 0 : 1;
}

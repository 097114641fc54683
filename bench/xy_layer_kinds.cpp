// Every XY layer kind drawing N points into a 700 x 325 PNG, beside the flat
// line layer drawing the same N points: the yardstick is the engine's own
// line layer, the kind that reduces crowded pixel columns. Every measured
// draw runs in a fresh process: its CPU seconds (building the chart,
// rendering and encoding) and how far its resident size rose above its
// level with the input made, against the bytes of the arrays the kind is
// handed. A kind and the flat line take turns for the rounds; the table
// gives each kind's median time and memory and the min and median of the
// rounds' time ratios kind / flat line. The input arrays lie in memory
// advised for huge pages, as a caller's arrays of this size from numpy are:
// read from 4 kB pages, ten million points cost far more in address
// translation on some machines than the drawing does, for every kind alike.
//
//   bench_xy_layer_kinds [points] [rounds] [kind name ...]
//        (default 10000000 points, 5 rounds, every kind)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/chart/BaseChart.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/AreaLayer.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/layers/InterLineLayer.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"
#include "chartlib/layers/TrendLayer.h"
#include "chartlib/layers/VectorLayer.h"
#include "chartlib/utility/LargeArrayAllocator.h"

namespace {

constexpr int kDepth = 5;
constexpr int kCylinderShape = 7;

// The series every kind draws: x = 0 .. N - 1, a random walk y, a second walk
// for stacks and inter-lines, and the columns derived from them.
struct Data {
    pv::ItemVector x, y, y2, high, low, open, close, top, bottom, mid, lengths, directions;
    explicit Data(long n)
    {
        std::mt19937_64 rng(20101101);
        std::normal_distribution<double> step(0, 1);
        const auto size = static_cast<std::size_t>(n);
        for (auto* v : {&x, &y, &y2}) v->resize(size);
        double a = 100, b = 50;
        for (std::size_t i = 0; i < size; ++i) {
            x[i] = static_cast<double>(i);
            y[i] = a += step(rng);
            y2[i] = b += step(rng);
        }
    }
    void makeColumns()
    {
        const std::size_t n = y.size();
        for (auto* v : {&high, &low, &open, &close, &top, &bottom, &mid, &lengths, &directions}) v->resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double spread = std::fabs(y2[i] - 50) * 0.1 + 1;
            open[i] = y[i];
            close[i] = i + 1 < n ? y[i + 1] : y[i];
            high[i] = std::max(open[i], close[i]) + spread;
            low[i] = std::min(open[i], close[i]) - spread;
            top[i] = y[i] + spread / 2;
            bottom[i] = y[i] - spread / 2;
            mid[i] = y[i];
            lengths[i] = spread * 4;
            directions[i] = static_cast<double>(i % 360);
        }
    }
};

struct Kind {
    const char* name;
    double inputValuesPerPoint;  // doubles handed to the chart per point
    std::function<void(pv::XYChart*, const Data&)> build;
};

int count(const pv::ItemVector& v) { return static_cast<int>(v.size()); }

// Two area data sets combined by the method, against the x values.
void twoAreas(pv::XYChart* c, const Data& d, int method)
{
    pv::AreaLayer* a = c->addAreaLayer2(method);
    a->addDataSet(d.y.data(), count(d.y));
    a->addDataSet(d.y2.data(), count(d.y2));
    a->setXData(d.x.data(), count(d.x));
}

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = {
        {"line", 2,
         [](pv::XYChart* c, const Data& d) { c->addLineLayer(d.y.data(), count(d.y))->setXData(d.x.data(), count(d.x)); }},
        {"line-3d", 2,
         [](pv::XYChart* c, const Data& d) {
             c->addLineLayer(d.y.data(), count(d.y), 0xFFFFFFFFu, nullptr, kDepth)->setXData(d.x.data(), count(d.x));
         }},
        {"spline", 2,
         [](pv::XYChart* c, const Data& d) { c->addSplineLayer(d.y.data(), count(d.y))->setXData(d.x.data(), count(d.x)); }},
        {"step-line", 2,
         [](pv::XYChart* c, const Data& d) {
             c->addStepLineLayer(d.y.data(), count(d.y))->setXData(d.x.data(), count(d.x));
         }},
        {"scatter", 2,
         [](pv::XYChart* c, const Data& d) { c->addScatterLayer(d.x.data(), count(d.x), d.y.data(), count(d.y)); }},
        {"area", 2,
         [](pv::XYChart* c, const Data& d) { c->addAreaLayer(d.y.data(), count(d.y))->setXData(d.x.data(), count(d.x)); }},
        {"stacked-area", 3, [](pv::XYChart* c, const Data& d) { twoAreas(c, d, pv::kStack); }},
        {"percentage-area", 3, [](pv::XYChart* c, const Data& d) { twoAreas(c, d, pv::kPercentage); }},
        {"stacked-bars", 2,
         [](pv::XYChart* c, const Data& d) {
             pv::BarLayer* b = c->addBarLayer2(pv::kStack);
             b->addDataSet(d.y.data(), count(d.y));
             b->addDataSet(d.y2.data(), count(d.y2));
         }},
        {"percentage-bars-3d", 2,
         [](pv::XYChart* c, const Data& d) {
             pv::BarLayer* b = c->addBarLayer2(pv::kPercentage, kDepth);
             b->addDataSet(d.y.data(), count(d.y));
             b->addDataSet(d.y2.data(), count(d.y2));
         }},
        {"bars-3d", 1,
         [](pv::XYChart* c, const Data& d) { c->addBarLayer(d.y.data(), count(d.y), 0xFFFFFFFFu, nullptr, kDepth); }},
        {"cylinder-bars", 1,
         [](pv::XYChart* c, const Data& d) {
             c->addBarLayer(d.y.data(), count(d.y), 0xFFFFFFFFu, nullptr, kDepth)->setBarShape(kCylinderShape);
         }},
        {"hloc", 4,
         [](pv::XYChart* c, const Data& d) {
             c->addHLOCLayer(d.high.data(), count(d.high), d.low.data(), count(d.low), d.open.data(), count(d.open),
                             d.close.data(), count(d.close));
         }},
        {"box-whisker", 5,
         [](pv::XYChart* c, const Data& d) {
             c->addBoxWhiskerLayer(d.top.data(), count(d.top), d.bottom.data(), count(d.bottom), d.high.data(),
                                   count(d.high), d.low.data(), count(d.low), d.mid.data(), count(d.mid));
         }},
        {"vector", 4,
         [](pv::XYChart* c, const Data& d) {
             c->addVectorLayer(d.x.data(), count(d.x), d.y.data(), count(d.y), d.lengths.data(), count(d.lengths),
                               d.directions.data(), count(d.directions));
         }},
        {"inter-line", 3,
         [](pv::XYChart* c, const Data& d) {
             pv::LineLayer* a = c->addLineLayer(d.y.data(), count(d.y));
             pv::LineLayer* b = c->addLineLayer(d.y2.data(), count(d.y2));
             a->setXData(d.x.data(), count(d.x));
             b->setXData(d.x.data(), count(d.x));
             c->addInterLineLayer(a->getLine(), b->getLine(), 0x8080FF80u, 0x80FF8080u);
         }},
        {"trend", 2,
         [](pv::XYChart* c, const Data& d) { c->addTrendLayer2(d.x.data(), count(d.x), d.y.data(), count(d.y)); }},
    };
    return all;
}

struct Measure {
    double cpuSeconds = -1;
    long peakGrowthKiB = -1;
};

// One draw of the kind in a fresh process.
Measure drawOnce(const Kind& kind, const Data& data, const std::string& out)
{
    return bench::inChildProcess<Measure>([&] {
        bench::restartPeakResident();
        const long base = bench::statusKiB("VmRSS");
        Measure m;
        const double start = bench::processCpuSeconds();
        pv::XYChart* c = pv::createXYChart(700, 325);
        c->setPlotArea(55, 20, 620, 270);
        kind.build(c, data);
        const bool ok = c->makeChart(out.c_str());
        c->destroy();
        if (!ok) return Measure{};
        m.cpuSeconds = bench::processCpuSeconds() - start;
        m.peakGrowthKiB = bench::statusKiB("VmHWM") - base;
        return m;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const long n = argc > 1 ? std::atol(argv[1]) : 10000000;
    const int rounds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 5;
    std::vector<std::string> wanted(argv + std::min(argc, 3), argv + argc);
    if (n < 2) {
        std::fprintf(stderr, "usage: bench_xy_layer_kinds [points >= 2] [rounds] [kind ...]\n");
        return 2;
    }
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    Data data(n);
    data.makeColumns();
    const bench::ScratchDir scratch;
    const Kind& line = kinds().front();

    std::printf("%ld points, %d rounds, each kind taking turns with the flat line; medians, ratios kind / line\n", n,
                rounds);
    std::printf("%-20s %10s %10s %7s %7s %11s %11s %9s\n", "kind", "CPU s", "line s", "min", "median", "peak MiB",
                "input MiB", "peak/in");
    bool ok = true;
    for (const Kind& kind : kinds()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), kind.name) == wanted.end()) continue;
        std::vector<double> ours, theirs, peaks;
        const std::string out = scratch.file(std::string(kind.name) + ".png");
        bench::alternate(
            rounds,
            [&](int) {
                const Measure m = drawOnce(kind, data, out);
                ok = ok && m.cpuSeconds >= 0;
                ours.push_back(m.cpuSeconds);
                peaks.push_back(static_cast<double>(m.peakGrowthKiB) / 1024);
            },
            [&](int) { theirs.push_back(drawOnce(line, data, scratch.file("line.png")).cpuSeconds); });
        const bench::Spread ratio = bench::spreadOf(bench::ratios(ours, theirs));
        const double inputMiB = kind.inputValuesPerPoint * 8.0 * static_cast<double>(n) / (1024.0 * 1024.0);
        const double peak = bench::median(peaks);
        std::printf("%-20s %10.3f %10.3f %7.2f %7.2f %11.1f %11.1f %9.2f\n", kind.name, bench::median(ours),
                    bench::median(theirs), ratio.min, ratio.median, peak, inputMiB, peak / inputMiB);
        std::fflush(stdout);
    }
    if (!ok) std::printf("a kind failed to draw\n");
    return ok ? 0 : 1;
}

// Pie and meter charts drawn by the engine and by matplotlib (Agg,
// /usr/bin/python3, bench/pie_meter_charts_peer.py) on the same work in the
// same run, the two sides taking turns round by round:
//   pie12      a 3-D pie of 12 sectors with side labels and two exploded
//              sectors, 600 x 400 PNG (matplotlib: pie with labels,
//              percentages, exploded sectors and a shadow, same size);
//   pie1000    a pie of 1,000 sectors with their labels, 600 x 400 PNG;
//   meter      an angular meter with 3 zones, ticks, labels and a pointer,
//              drawn and written as a 300 x 200 PNG once per frame with the
//              pointer at a new value (matplotlib: wedges, ticks, labels and
//              an arrow, redrawn and saved per frame).
// A side's time is the CPU time of its own process (the engine's thread)
// for the round; the peer stays running between its rounds, so its start-up
// is left out. Prints per workload the minimum and median of each side and
// of the per-round ratios engine / peer; for the meter, per frame.
//
//   bench_pie_meter_charts [rounds] [meter frames]     (default: 7 and 1000)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/charttypes/AngularMeter.h"
#include "chartlib/charttypes/PieChart.h"

namespace {

std::vector<std::string> numbered(const char* prefix, size_t n) {
    std::vector<std::string> names;
    for (size_t i = 0; i < n; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

bool writePie(pv::PieChart* c, const std::string& path) {
    const bool ok = c->makeChart(path.c_str());
    c->destroy();
    return ok;
}

bool pie12(const std::vector<double>& values, const std::vector<const char*>& labels, const std::string& path) {
    pv::PieChart* c = pv::createPieChart(600, 400, 0xFFFFFF);
    c->addTitle("Twelve sectors", "bold", 11);
    c->setPieSize(300, 210, 120);
    c->set3D(20);
    c->setData(values.data(), static_cast<int>(values.size()), labels.data(), static_cast<int>(labels.size()));
    c->setLabelLayout(pv::kSideLayout);
    c->setExplode(2, 12);
    c->setExplode(7, 12);
    return writePie(c, path);
}

bool pie1000(const std::vector<double>& values, const std::vector<const char*>& labels, const std::string& path) {
    pv::PieChart* c = pv::createPieChart(600, 400, 0xFFFFFF);
    c->setPieSize(300, 200, 150);
    c->setData(values.data(), static_cast<int>(values.size()), labels.data(), static_cast<int>(labels.size()));
    c->setLabelFormat("{label}");
    c->setLabelStyle("", 6);
    return writePie(c, path);
}

bool meterFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        pv::AngularMeter* m = pv::createAngularMeter(300, 200, 0xFFFFFF);
        m->setMeter(150, 170, 140, -90, 90);
        m->setScale(0, 100, 10);
        m->addZone(0, 60, 126, 140, 0xFF8080);
        m->addZone(60, 80, 126, 140, 0x80FF80);
        m->addZone(80, 100, 126, 140, 0x8080FF);
        m->addPointer((i * 37) % 101, 0xFF0000)->setShape(pv::kArrowPointer, 0.85);
        const unsigned char* bytes = nullptr;
        int length = 0;
        const bool ok = m->makeChart2(pv::kPNG, bytes, length);
        m->destroy();
        if (!ok) return false;
    }
    return true;
}

void report(const char* name, const std::vector<double>& engine, const std::vector<double>& peer, double per) {
    const bench::Spread e = bench::spreadOf(engine), p = bench::spreadOf(peer);
    const bench::Spread r = bench::spreadOf(bench::ratios(engine, peer));
    const double scale = 1000.0 / per;
    std::printf("%-8s %10.3f %10.3f %10.3f %10.3f %8.3f %8.3f\n", name, e.min * scale, e.median * scale,
                p.min * scale, p.median * scale, r.min, r.median);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    const bench::ScratchDir scratch;
    auto path = [&](const char* name) { return scratch.file(name); };

    std::mt19937_64 rng(20101101);
    std::uniform_real_distribution<double> share(1, 40);
    std::vector<double> values12(12), values1000(1000);
    for (double& v : values12) v = share(rng);
    for (double& v : values1000) v = share(rng);
    const auto names12 = numbered("Region ", 12), names1000 = numbered("s", 1000);
    std::vector<const char*> labels12, labels1000;
    for (const auto& s : names12) labels12.push_back(s.c_str());
    for (const auto& s : names1000) labels1000.push_back(s.c_str());
    bench::writeValues(path("pv_bench_pie12.f64"), values12);
    bench::writeValues(path("pv_bench_pie1000.f64"), values1000);

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("load average %.2f %.2f %.2f, %d rounds, %d meter frames, CPU milliseconds\n", load[0], load[1],
                load[2], rounds, frames);
    bench::PeerProcess peer({"/usr/bin/python3", PV_SOURCE_DIR "/bench/pie_meter_charts_peer.py",
                             path("pv_bench_pie12.f64"), path("pv_bench_pie1000.f64"), path("pv_bench_peer")});
    // The peer's CPU seconds for one command; a failure when it gives none.
    bool ok = true;
    auto ask = [&](const std::string& command) {
        const double seconds = std::atof(peer.ask(command).c_str());
        ok &= seconds > 0;
        return seconds;
    };
    std::vector<double> e12, p12, e1000, p1000, eMeter, pMeter;
    bench::alternate(
        rounds,
        [&](int) {
            e12.push_back(
                bench::threadCpuSecondsOf([&] { ok &= pie12(values12, labels12, path("pv_bench_pie12.png")); }));
            e1000.push_back(bench::threadCpuSecondsOf(
                [&] { ok &= pie1000(values1000, labels1000, path("pv_bench_pie1000.png")); }));
            eMeter.push_back(bench::threadCpuSecondsOf([&] { ok &= meterFrames(frames); }));
        },
        [&](int) {
            p12.push_back(ask("pie12"));
            p1000.push_back(ask("pie1000"));
            pMeter.push_back(ask("meter " + std::to_string(frames)));
        });
    std::printf("%-8s %10s %10s %10s %10s %8s %8s\n", "chart", "engine min", "median", "peer min", "median",
                "ratio min", "median");
    if (ok) {
        report("pie12", e12, p12, 1);
        report("pie1000", e1000, p1000, 1);
        report("meter/fr", eMeter, pMeter, frames);
    }
    for (const char* f : {"pv_bench_pie12.f64", "pv_bench_pie1000.f64"}) std::filesystem::remove(path(f));
    return ok ? 0 : 1;
}

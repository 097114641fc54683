// The plug-in class layer against the engine's C interface on the same
// work, both in the library the framework's plug-in host loads:
//  1. one member call: VxAxisQb.setMinTickInc bound once and called
//     10,000,000 times through the host, against CAxis_setMinTickInc called
//     as often through its exported address;
//  2. the workbench's plot-tab chart with 8 series of 86,400 points, built
//     and drawn to a picture through the host's bound members, against the
//     same chart built and drawn (BMP bytes) through the C interface, here
//     linked into the program (the same compiled engine).
// Sides alternate for the rounds, after one untimed run of each; each time is
// the calling thread's CPU time. Prints each round and the min and median
// ratios host / direct.
//
//   bench_plugin_calls [rounds]        (default 7)
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/plugin/tests/WorkbenchChart.h"
#include "framework/plugin/PluginHost.h"

namespace {

using fw::plugin::HostObject;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs both sides for the rounds, alternating which goes first, and prints
// each round's thread CPU times and the min and median ratios host / direct.
// Each side runs once untimed first: the first use of fonts and caches would
// otherwise fall on the host's first round alone.
template <class Host, class Direct> void compare(const char* what, int rounds, Host host, Direct direct)
{
    std::printf("%s:\n%6s %12s %12s\n", what, "round", "host s", "direct s");
    host();
    direct();
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        double h = 0, d = 0;
        if (r % 2 == 0) {
            h = bench::threadCpuSecondsOf(host);
            d = bench::threadCpuSecondsOf(direct);
        } else {
            d = bench::threadCpuSecondsOf(direct);
            h = bench::threadCpuSecondsOf(host);
        }
        ratios.push_back(h / d);
        std::printf("%6d %12.4f %12.4f\n", r + 1, h, d);
    }
    std::printf("%s: host / direct min %.3f median %.3f\n", what, *std::min_element(ratios.begin(), ratios.end()),
        median(ratios));
}

template <class T> T exported(const char* name)
{
    void* library = dlopen(nullptr, RTLD_NOW);
    void* symbol = nullptr;
    for (const std::string& path : fw::plugin::PluginHost::LibraryCandidates()) {
        if (void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            symbol = dlsym(loaded, name);
            dlclose(loaded);
            if (symbol) break;
        }
    }
    dlclose(library);
    if (!symbol) {
        std::fprintf(stderr, "%s not found in the loaded library\n", name);
        std::exit(1);
    }
    return reinterpret_cast<T>(symbol);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    auto host = fw::plugin::PluginHost::Load();

    // 1. One member call.
    constexpr int kCalls = 10000000;
    HostObject chart = host->New("VxXYChartQb");
    host->Call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
               "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
        chart, {});
    HostObject axis = host->Call("VxXYChartQb.yAxis as VxAxisQb", chart, {}).Object();
    auto setMinTickInc = host->Bind<void(double)>("VxAxisQb.setMinTickInc(value as double)");
    auto yAxisOf = exported<Axis* (*)(XYChart*)>("CXYChart_yAxis");
    auto directSet = exported<void (*)(Axis*, double)>("CAxis_setMinTickInc");
    auto create = exported<XYChart* (*)(int, int, int, int, int)>("CXYChart_create");
    auto toBase = exported<BaseChart* (*)(XYChart*)>("XYChart2BaseChart");
    auto destroy = exported<void (*)(BaseChart*)>("CBaseChart_destroy");
    XYChart* directChart = create(640, 480, workbench::kBackground, workbench::kTransparent, 0);
    Axis* directAxis = yAxisOf(directChart);
    compare(
        "member call, 10,000,000 calls a side", rounds,
        [&] {
            for (int i = 0; i < kCalls; ++i) setMinTickInc(axis, i * 1e-6);
        },
        [&] {
            for (int i = 0; i < kCalls; ++i) directSet(directAxis, i * 1e-6);
        });
    destroy(toBase(directChart));
    axis = nullptr;
    chart = nullptr;

    // 2. The workbench's chart.
    const workbench::Data data = workbench::sampleData(7, 86400);
    workbench::HostChart members(*host);
    compare(
        "workbench chart, 8 series of 86,400 points", rounds,
        [&] {
            HostObject drawn;
            if (fw::plugin::PictureWidth(members.draw(*host, data, drawn)) != 700) std::exit(1);
        },
        [&] {
            XYChart* c = workbench::buildWithExports(data);
            const char* bytes = nullptr;
            int length = 0;
            if (!CBaseChart_makeChart2(XYChart2BaseChart(c), 4, &bytes, &length)) std::exit(1);
            CBaseChart_destroy(XYChart2BaseChart(c));
        });
    return 0;
}

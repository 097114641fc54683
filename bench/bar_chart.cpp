// A bar chart of 10,000 bars (one data set, a bar per x position) on a 700 x
// 325 chart with a title, rendered to PNG; side by side with matplotlib (Agg,
// /usr/bin/python3, bench/bar_chart_peer.py) drawing the same bars from the
// same values in the same run. Prints both times (best of the repeats,
// building the chart and writing the PNG) and the ratio engine / peer.
//
//   bench_bar_chart [N ...]        (default: 10000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chartlib/chart/BaseChart.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/LayerCodes.h"

namespace {

bool drawChart(const std::vector<double>& values, const std::string& out)
{
    pv::XYChart* c = pv::createXYChart(700, 325);
    c->addTitle("Bars", nullptr, 10);
    c->setPlotArea(65, 25, 600, 260, 0xFFFFFF, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xE0E0E0, 0xFF000000u);
    pv::BarLayer* layer = pv::createBarLayer();
    c->addLayer(layer);
    layer->setDataCombineMethod(pv::kOverlay);
    layer->addDataSet(values.data(), static_cast<int>(values.size()), 0x3366CC);
    const bool ok = c->makeChart(out.c_str());
    c->destroy();
    return ok;
}

double engineSeconds(const std::vector<double>& values, const std::string& out, int repeats)
{
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        if (!drawChart(values, out)) return -1;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

double peerSeconds(const std::string& valuesPath, const std::string& out, int repeats)
{
    double seconds = -1;
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/bar_chart_peer.py " +
                                valuesPath + " " + out + " " + std::to_string(repeats);
    if (std::FILE* p = popen(command.c_str(), "r")) {
        if (std::fscanf(p, "%lf", &seconds) != 1) seconds = -1;
        pclose(p);
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
    if (sizes.empty()) sizes = {10000};
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    const auto dir = std::filesystem::temp_directory_path();
    const std::string valuesPath = (dir / "pv_bench_bars.f64").string();
    const std::string enginePng = (dir / "pv_bench_bars_engine.png").string();
    const std::string peerPng = (dir / "pv_bench_bars_peer.png").string();

    std::printf("%-9s %10s %10s %8s\n", "bars", "engine s", "peer s", "ratio");
    for (long n : sizes) {
        std::mt19937_64 rng(20101101);
        std::uniform_real_distribution<double> value(1, 100);
        std::vector<double> values(static_cast<size_t>(n));
        for (double& v : values) v = value(rng);
        std::FILE* f = std::fopen(valuesPath.c_str(), "wb");
        if (!f || std::fwrite(values.data(), sizeof(double), values.size(), f) != values.size()) return 1;
        std::fclose(f);
        const int repeats = 5;
        const double engine = engineSeconds(values, enginePng, repeats);
        const double peer = peerSeconds(valuesPath, peerPng, repeats);
        std::printf("%-9ld %10.4f %10.4f %8.3f\n", n, engine, peer, peer > 0 ? engine / peer : 0.0);
        std::fflush(stdout);
    }
    std::filesystem::remove(valuesPath);
    return 0;
}

// An empty 700 x 325 chart with a border, a title and a 6-entry flowing
// legend, rendered to PNG in memory N times per round (default 200), beside
// matplotlib (Agg, /usr/bin/python3) drawing the same figure to PNG the same
// number of times. Both sides draw once to warm up; the peer stays running,
// so that its start-up and imports are not timed, and the sides take turns
// for the rounds. Prints each side's median wall time per chart and the min
// and median of the rounds' ratios engine / peer.
//
//   bench_chartframe [count [rounds [folder for the last PNG of each side]]]   (default: 200 5; at least 5 rounds)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"

#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/MultiChart.h"

namespace {

constexpr const char* kTitle = "pH sensors";
constexpr const char* kNames[] = {"pH 1", "pH 2", "pH 3", "pH 4", "pH 5", "pH 6"};
constexpr uint32_t kColors[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF8000, 0x8000FF, 0x008080};
constexpr uint32_t kTransparent = 0xFF000000u;

// One chart, start to PNG bytes; returns the PNG size (0 on failure) and
// keeps the last bytes when asked.
int renderChart(std::string* keep) {
    pv::MultiChart* chart = pv::createMultiChart(700, 325, 0xFFFFFF, 0x000000);
    chart->addTitle(kTitle, nullptr, 12);
    pv::LegendBox* legend = chart->addLegend(50, 30, false);
    legend->setBackground(kTransparent, kTransparent);
    for (int i = 0; i < 6; ++i) legend->addKey(kNames[i], kColors[i]);
    const unsigned char* data = nullptr;
    int length = 0;
    if (!chart->makeChart2(pv::kPNG, data, length)) length = 0;
    if (keep && length > 0) keep->assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    chart->destroy();
    return length;
}

// The peer's command: the script with the figure's texts and colours, and
// the path for its last PNG when asked.
std::vector<std::string> peerCommand(int count, const std::string& outPath) {
    std::string names, colors;
    for (int i = 0; i < 6; ++i) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%06x", kColors[i]);
        if (i) {
            names.append(",");
            colors.append(",");
        }
        names.append(kNames[i]);
        colors.append(hex);
    }
    std::vector<std::string> command = {"/usr/bin/python3", PV_PEER_SCRIPT, std::to_string(count), kTitle, names,
                                        colors};
    if (!outPath.empty()) command.push_back(outPath);
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int rounds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 5;
    const std::string outDir = argc > 3 ? argv[3] : "";
    if (!std::getenv("FONTPATH")) setenv("FONTPATH", PV_FONT_DIR, 1);
    bench::PeerProcess peer(peerCommand(count, outDir.empty() ? "" : outDir + "/chartframe_peer.png"));

    std::string png;
    renderChart(&png);  // warm-up: fonts opened, glyphs cached
    std::vector<double> engine, python;
    long engineBytes = 0, peerBytes = 0;
    bool peerOk = true;
    bench::alternate(
        rounds,
        [&](int) {
            engine.push_back(bench::wallSecondsOf([&] {
                for (int i = 0; i < count; ++i) engineBytes = renderChart(i + 1 == count ? &png : nullptr);
            }));
        },
        [&](int) { peerOk = bench::readSecondsAndCount(peer.ask("round"), python, peerBytes) && peerOk; });
    if (engineBytes <= 0) {
        std::fprintf(stderr, "engine: no PNG\n");
        return 1;
    }
    if (!outDir.empty()) {
        std::FILE* f = std::fopen((outDir + "/chartframe_engine.png").c_str(), "wb");
        if (f) {
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
        }
    }
    if (!peerOk) {
        std::fprintf(stderr, "peer: /usr/bin/python3 with matplotlib failed\n");
        return 1;
    }
    std::printf("charts: %d per round (700 x 325, title, 6-entry legend, PNG); %d rounds, sides taking turns, "
                "median times\n",
                count, rounds);
    std::printf("engine:     %8.3f ms per chart (%ld bytes)\n", bench::median(engine) / count * 1e3, engineBytes);
    std::printf("matplotlib: %8.3f ms per chart (%ld bytes)\n", bench::median(python) / count * 1e3, peerBytes);
    bench::printRatios("ratio engine / matplotlib:", engine, python);
    return 0;
}

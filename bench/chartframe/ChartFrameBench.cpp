// An empty 700 x 325 chart with a border, a title and a 6-entry flowing
// legend, rendered to PNG in memory N times (default 1000), beside
// matplotlib (Agg, /usr/bin/python3) drawing the same figure to PNG the same
// number of times in the same run. Prints the time per chart of both and
// the ratio engine / peer.
//
//   bench_chartframe [count] [folder for the last PNG of each side]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// Runs the peer; returns its total seconds, or a negative value on failure.
double runPeer(int count, const std::string& outPath, long& bytes) {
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
    std::string command = "/usr/bin/python3 '" PV_PEER_SCRIPT "' ";
    command.append(std::to_string(count)).append(" '").append(kTitle).append("' '").append(names);
    command.append("' '").append(colors).append("'");
    if (!outPath.empty()) command.append(" '").append(outPath).append("'");
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    double seconds = -1;
    if (std::fscanf(pipe, "%lf %ld", &seconds, &bytes) != 2) seconds = -1;
    return pclose(pipe) == 0 ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const std::string outDir = argc > 2 ? argv[2] : "";
    if (!std::getenv("FONTPATH")) setenv("FONTPATH", PV_FONT_DIR, 1);

    std::string png;
    renderChart(&png);  // warm-up: fonts opened, glyphs cached
    const auto start = std::chrono::steady_clock::now();
    long engineBytes = 0;
    for (int i = 0; i < count; ++i) engineBytes = renderChart(i + 1 == count ? &png : nullptr);
    const double engineSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

    long peerBytes = 0;
    const double peerSeconds = runPeer(count, outDir.empty() ? "" : outDir + "/chartframe_peer.png", peerBytes);
    if (peerSeconds < 0) {
        std::fprintf(stderr, "peer: /usr/bin/python3 with matplotlib failed\n");
        return 1;
    }
    std::printf("charts: %d (700 x 325, title, 6-entry legend, PNG)\n", count);
    std::printf("engine:     %8.3f ms per chart (%ld bytes)\n", engineSeconds / count * 1e3, engineBytes);
    std::printf("matplotlib: %8.3f ms per chart (%ld bytes)\n", peerSeconds / count * 1e3, peerBytes);
    std::printf("ratio engine / matplotlib: %.3f\n", engineSeconds / peerSeconds);
    return 0;
}

// A 200 x 200 surface with contours and a colour axis, drawn by the engine
// and by matplotlib's plot_surface with a colour map and contour lines at
// an offset (/usr/bin/python3, bench/surface_chart_peer.py), as 720 x 600
// PNG files. The two sides alternate round by round (the peer in a fresh
// process each round, its imports not timed); the ratios engine / peer of
// CPU and wall time are reported as min and median. Then the same surface
// at 1000 x 1000 pixels, one round each side, and the engine's peak memory
// in fresh processes: drawing the chart, and only holding its data.
//
//   bench_surface_chart [rounds]            (default: 5)
//   bench_surface_chart --draw W H | --hold (child processes)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/charttypes/SurfaceChart.h"

namespace {

constexpr int kGrid = 200;

struct Data {
    std::vector<double> x, y, z;
    Data()
    {
        for (int i = 0; i < kGrid; ++i) x.push_back(-5 + 10.0 * i / (kGrid - 1));
        y = x;
        for (double b : y)
            for (double a : x) z.push_back(std::sin(std::hypot(a, b)) * 4 / (1 + 0.05 * (a * a + b * b)) + 0.1 * a);
    }
};

struct Times {
    double cpu = 0, wall = 0;
};

bool draw(const Data& d, int width, int height, const std::string& png)
{
    pv::SurfaceChart* c = pv::createSurfaceChart(width, height, 0xFFFFFF, 0x888888, 0);
    c->setPlotRegion(width * 45 / 100, height / 2, width / 2, width / 2, height * 2 / 5);
    c->setData({kGrid, d.x.data()}, {kGrid, d.y.data()}, {kGrid * kGrid, d.z.data()});
    c->setContourColor(0x000000);
    c->setColorAxis(width - 60, height / 2, 5, height / 2, 6);
    c->xAxis()->setTitle("x");
    c->yAxis()->setTitle("y");
    c->zAxis()->setTitle("z");
    c->addTitle("200 x 200 surface", "bold", 10);
    const bool ok = c->makeChart(png.c_str());
    c->destroy();
    return ok;
}

Times engineRound(const Data& d, int width, int height, const std::string& png)
{
    const double c0 = bench::threadCpuSeconds();
    const auto w0 = std::chrono::steady_clock::now();
    if (!draw(d, width, height, png)) std::fprintf(stderr, "engine: cannot write %s\n", png.c_str());
    return {bench::threadCpuSeconds() - c0, std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count()};
}

Times peerRound(const std::string& zPath, int width, int height, const std::string& png)
{
    const std::string cmd = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/surface_chart_peer.py " + zPath +
                            " " + std::to_string(kGrid) + " " + std::to_string(width) + " " + std::to_string(height) +
                            " " + png;
    Times t;
    if (std::FILE* p = popen(cmd.c_str(), "r")) {
        if (std::fscanf(p, "%lf %lf", &t.cpu, &t.wall) != 2) t = {};
        pclose(p);
    }
    return t;
}

// Peak resident kilobytes of a fresh process running this program with args.
long childPeakKb(const char* self, const char* mode, int width, int height)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string w = std::to_string(width), h = std::to_string(height);
        execl(self, self, mode, w.c_str(), h.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    if (argc == 4 && (std::strcmp(argv[1], "--draw") == 0 || std::strcmp(argv[1], "--hold") == 0)) {
        const Data d;
        if (std::strcmp(argv[1], "--hold") == 0) return d.z.size() == size_t(kGrid) * kGrid ? 0 : 1;
        const bench::ScratchDir scratch;
        return draw(d, std::atoi(argv[2]), std::atoi(argv[3]), scratch.file("mem.png")) ? 0 : 1;
    }
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
    const Data d;
    const bench::ScratchDir scratch;
    const std::string zPath = scratch.file("z.f64");
    bench::writeValues(zPath, d.z);

    std::vector<double> cpuRatio, wallRatio;
    std::printf("720 x 600, %d rounds, sides alternating\n", rounds);
    std::printf("%5s %10s %10s %10s %10s\n", "round", "engine cpu", "peer cpu", "engine wall", "peer wall");
    for (int r = 0; r < rounds; ++r) {
        // The side that goes first alternates too.
        Times e, p;
        if (r % 2 == 0) {
            e = engineRound(d, 720, 600, scratch.file("engine.png"));
            p = peerRound(zPath, 720, 600, scratch.file("peer.png"));
        } else {
            p = peerRound(zPath, 720, 600, scratch.file("peer.png"));
            e = engineRound(d, 720, 600, scratch.file("engine.png"));
        }
        std::printf("%5d %10.4f %10.4f %10.4f %10.4f\n", r + 1, e.cpu, p.cpu, e.wall, p.wall);
        if (p.cpu <= 0 || p.wall <= 0) {
            std::fprintf(stderr, "peer failed\n");
            return 1;
        }
        cpuRatio.push_back(e.cpu / p.cpu);
        wallRatio.push_back(e.wall / p.wall);
    }
    const bench::Spread cpu = bench::spreadOf(cpuRatio), wall = bench::spreadOf(wallRatio);
    std::printf("ratio engine / peer: cpu min %.3f median %.3f, wall min %.3f median %.3f\n", cpu.min, cpu.median,
                wall.min, wall.median);

    const Times e = engineRound(d, 1000, 1000, scratch.file("engine_1000.png"));
    const Times p = peerRound(zPath, 1000, 1000, scratch.file("peer_1000.png"));
    std::printf("1000 x 1000: engine cpu %.4f wall %.4f, peer cpu %.4f wall %.4f\n", e.cpu, e.wall, p.cpu, p.wall);

    const long drawing = childPeakKb(argv[0], "--draw", 1000, 1000), holding = childPeakKb(argv[0], "--hold", 0, 0);
    const double dataKb = (2.0 * kGrid + double(kGrid) * kGrid) * sizeof(double) / 1024;  // x, y and z
    std::printf("peak memory, fresh processes: drawing 1000 x 1000 %ld KB, holding the data only %ld KB; "
                "data %.0f KB; drawing adds %.1f times the data\n",
                drawing, holding, dataKb, (drawing - holding) / dataKb);
    return 0;
}

// Delaunay triangulation of scattered points and linear interpolation onto
// a raster, side by side with scipy (Delaunay and LinearNDInterpolator,
// /usr/bin/python3 bench/triangulation_peer.py) doing the same work on the
// same points in the same run. Prints each time and the ratio engine / peer.
//
//   bench_triangulation [points] [raster width]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/contour/Triangulation.h"

namespace {

constexpr int kRepeats = 3;
constexpr int kStep = 16;  // raster samples one pixel apart, positions in 1/16 pixel

template <typename T>
void writeArray(const std::string& path, const std::vector<T>& v)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(v.data(), sizeof(T), v.size(), f) != v.size()) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fclose(f);
}

template <typename Op>
double best(Op op)
{
    double bestSeconds = 1e30;
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        op();
        bestSeconds =
            std::min(bestSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return bestSeconds;
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int width = argc > 2 ? std::atoi(argv[2]) : 1000;
    std::mt19937_64 rng(7142);
    std::uniform_int_distribution<int32_t> position(0, (width - 1) * kStep);
    std::normal_distribution<double> value(0, 1);
    std::vector<int32_t> xs(count), ys(count);
    std::vector<double> zs(count);
    for (int i = 0; i < count; ++i) {
        xs[i] = position(rng);
        ys[i] = position(rng);
        zs[i] = value(rng);
    }
    const bench::ScratchDir scratch;
    const std::string xPath = scratch.file("x.i32"), yPath = scratch.file("y.i32"), zPath = scratch.file("z.f64");
    writeArray(xPath, xs);
    writeArray(yPath, ys);
    writeArray(zPath, zs);

    std::map<std::string, double> engine;
    engine["triangulate"] = best([&] { pv::createTriangulation(count, xs.data(), count, ys.data(), count, zs.data())->destroy(); });
    pv::Triangulation* t = pv::createTriangulation(count, xs.data(), count, ys.data(), count, zs.data());
    std::vector<double> raster(static_cast<size_t>(width) * width);
    engine["interpolate"] = best([&] {
        std::fill(raster.begin(), raster.end(), -1.0);
        t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), width, kStep, false);
    });
    t->destroy();

    std::map<std::string, double> peer;
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/triangulation_peer.py " +
                                xPath + " " + yPath + " " + zPath + " " + std::to_string(width) + " " +
                                std::to_string(kStep) + " " + std::to_string(kRepeats);
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char name[64];
        double seconds;
        while (std::fscanf(pipe, "%63s %lf", name, &seconds) == 2) peer[name] = seconds;
        pclose(pipe);
    }

    std::printf("%d points, raster %d x %d\n", count, width, width);
    std::printf("%-12s %12s %12s %8s\n", "operation", "engine s", "peer s", "ratio");
    for (const char* name : {"triangulate", "interpolate"}) {
        if (!peer.count(name)) {
            std::printf("%-12s %12.4f %12s %8s  (peer run failed: scipy?)\n", name, engine[name], "-", "-");
            continue;
        }
        std::printf("%-12s %12.4f %12.4f %8.3f\n", name, engine[name], peer[name], engine[name] / peer[name]);
    }
    return 0;
}

// Delaunay triangulation of scattered points and linear and smooth
// interpolation onto a raster, side by side with scipy (Delaunay,
// LinearNDInterpolator and CloughTocher2DInterpolator,
// /usr/bin/python3 bench/triangulation_peer.py) doing the same work on the
// same points. The peer stays running, so that its start-up and imports are
// not timed; the sides take turns for the rounds. The table gives each
// side's median wall time and the min and median of the rounds' ratios
// engine / peer.
//
//   bench_triangulation [points [raster width [rounds]]]     (default: 100000 1000 5; at least 5 rounds)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/contour/Triangulation.h"

namespace {

constexpr int kStep = 16;  // raster samples one pixel apart, positions in 1/16 pixel

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(3, std::atoi(argv[1])) : 100000;
    const int width = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    const int rounds = argc > 3 ? std::max(5, std::atoi(argv[3])) : 5;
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
    bench::writeValues(xPath, xs);
    bench::writeValues(yPath, ys);
    bench::writeValues(zPath, zs);
    bench::PeerProcess peer({"/usr/bin/python3", std::string(PV_SOURCE_DIR) + "/bench/triangulation_peer.py", xPath,
                             yPath, zPath, std::to_string(width), std::to_string(kStep)});

    // The interpolation runs on one triangulation made before the rounds,
    // as the peer's does.
    pv::Triangulation* t = pv::createTriangulation(count, xs.data(), count, ys.data(), count, zs.data());
    std::vector<double> raster(static_cast<size_t>(width) * width);
    std::map<std::string, std::vector<double>> engine, python;
    bool peerOk = true;
    bench::alternate(
        rounds,
        [&](int) {
            engine["triangulate"].push_back(bench::wallSecondsOf([&] {
                pv::createTriangulation(count, xs.data(), count, ys.data(), count, zs.data())->destroy();
            }));
            engine["interpolate"].push_back(bench::wallSecondsOf([&] {
                std::fill(raster.begin(), raster.end(), -1.0);
                t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), width, kStep, false);
            }));
            engine["smooth"].push_back(bench::wallSecondsOf([&] {
                std::fill(raster.begin(), raster.end(), -1.0);
                t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), width, kStep, true);
            }));
        },
        [&](int) { peerOk = bench::readTimings(peer.ask("round"), python) == 3 && peerOk; });
    t->destroy();

    std::printf("%d points, raster %d x %d; %d rounds, sides taking turns\n", count, width, width, rounds);
    bench::printComparison("operation", {"triangulate", "interpolate", "smooth"}, engine, python, peerOk,
                           "peer run failed: scipy?");
    return peerOk ? 0 : 1;
}

// Scaling and labelling 100,000 axes from random data ranges (a third
// linear, a third logarithmic, a third dates within 1800-2200), each on a
// fresh axis as a chart layout does: choose the scale, the ticks and the
// label texts. The peer (/usr/bin/python3 bench/axis_scaling_peer.py, with
// matplotlib's tick locators and formatters) does the same to the same
// ranges in the same run. Prints microseconds per axis for both and the
// ratio engine / peer.
//
//   bench_axis_scaling [axes]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/chart/AxisImpl.h"

namespace {

enum Kind { kLinear = 0, kLog = 1, kDate = 2 };

struct Range {
    double kind, lo, hi;
};

// Chart times of 1850-01-01 and 2150-01-01.
constexpr double kDate1850 = 58348108800.0;
constexpr double kDate2150 = 67815302400.0;

std::vector<Range> makeRanges(long count)
{
    std::mt19937_64 rng(20101101);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Range> ranges;
    ranges.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        const int kind = static_cast<int>(i % 3);
        double lo, hi;
        if (kind == kLinear) {
            const double scale = std::pow(10.0, unit(rng) * 12 - 6);
            lo = (unit(rng) * 2 - 1) * scale;
            hi = lo + unit(rng) * scale + scale * 1e-3;
        } else if (kind == kLog) {
            lo = std::pow(10.0, unit(rng) * 10 - 5);
            hi = lo * std::pow(10.0, 0.2 + unit(rng) * 8);
        } else {
            lo = kDate1850 + unit(rng) * (kDate2150 - kDate1850);
            hi = lo + std::pow(10.0, 2 + unit(rng) * 7.5);  // 100 s to about 10 years
        }
        ranges.push_back({static_cast<double>(kind), lo, hi});
    }
    return ranges;
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    const std::vector<Range> ranges = makeRanges(count);

    long labels = 0;
    double bestSeconds = 1e30;
    for (int repeat = 0; repeat < 3; ++repeat) {
        long made = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const Range& r : ranges) {
            pv::AxisImpl axis;
            axis.setSide(2);
            axis.setLength(500);
            if (static_cast<int>(r.kind) == kLog) axis.setLogScaleMode(true);
            axis.autoScale(r.lo, r.hi);
            made += static_cast<long>(axis.getTicks().size());
        }
        bestSeconds = std::min(bestSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        labels = made;
    }

    const bench::ScratchDir scratch;
    const std::string path = scratch.file("axis_ranges.f64");
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(ranges.data(), sizeof(Range), ranges.size(), f);
        std::fclose(f);
    }
    double peerSeconds = -1;
    long peerLabels = 0;
    const std::string command =
        "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/axis_scaling_peer.py " + path;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        if (std::fscanf(pipe, "%lf %ld", &peerSeconds, &peerLabels) != 2) peerSeconds = -1;
        pclose(pipe);
    }

    const double engineUs = bestSeconds / static_cast<double>(count) * 1e6;
    std::printf("%ld axes (linear, log, date), 500 pixels long\n", count);
    std::printf("engine: %.3f s, %.2f us per axis, %.0f axes/s, %ld ticks\n", bestSeconds, engineUs,
                static_cast<double>(count) / bestSeconds, labels);
    if (peerSeconds < 0) {
        std::printf("peer: run failed (python3-matplotlib?)\n");
        return 0;
    }
    const double peerUs = peerSeconds / static_cast<double>(count) * 1e6;
    std::printf("peer:   %.3f s, %.2f us per axis, %.0f axes/s, %ld ticks\n", peerSeconds, peerUs,
                static_cast<double>(count) / peerSeconds, peerLabels);
    std::printf("ratio engine / peer: %.3f\n", bestSeconds / peerSeconds);
    return 0;
}

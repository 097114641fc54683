// Scaling and labelling 100,000 axes from random data ranges (a third
// linear, a third logarithmic, a third dates within 1800-2200), each on a
// fresh axis as a chart layout does: choose the scale, the ticks and the
// label texts. The peer (/usr/bin/python3 bench/axis_scaling_peer.py, with
// matplotlib's tick locators and formatters) does the same to the same
// ranges; it stays running, so that its start-up and imports are not timed.
// The sides take turns for the rounds; prints each side's median wall time
// (microseconds per axis, axes per second, ticks made) and the min and
// median of the rounds' ratios engine / peer.
//
//   bench_axis_scaling [axes [rounds]]        (default: 100000 5; at least 5 rounds)
#include <algorithm>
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

// Scales an axis for each range; gives the number of ticks made.
long scaleAll(const std::vector<Range>& ranges)
{
    long made = 0;
    for (const Range& r : ranges) {
        pv::AxisImpl axis;
        axis.setSide(2);
        axis.setLength(500);
        if (static_cast<int>(r.kind) == kLog) axis.setLogScaleMode(true);
        axis.autoScale(r.lo, r.hi);
        made += static_cast<long>(axis.getTicks().size());
    }
    return made;
}

void printSide(const char* name, double seconds, long count, long ticks)
{
    std::printf("%s %.3f s, %.2f us per axis, %.0f axes/s, %ld ticks\n", name, seconds,
                seconds / static_cast<double>(count) * 1e6, static_cast<double>(count) / seconds, ticks);
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::max(1L, std::atol(argv[1])) : 100000;
    const int rounds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 5;
    const std::vector<Range> ranges = makeRanges(count);

    const bench::ScratchDir scratch;
    const std::string path = scratch.file("axis_ranges.f64");
    bench::writeValues(path, ranges.data(), ranges.size());
    bench::PeerProcess peer({"/usr/bin/python3", std::string(PV_SOURCE_DIR) + "/bench/axis_scaling_peer.py", path});

    std::vector<double> engine, python;
    long ticks = 0, peerTicks = 0;
    bool peerOk = true;
    bench::alternate(
        rounds, [&](int) { engine.push_back(bench::wallSecondsOf([&] { ticks = scaleAll(ranges); })); },
        [&](int) { peerOk = bench::readSecondsAndCount(peer.ask("round"), python, peerTicks) && peerOk; });

    std::printf("%ld axes (linear, log, date), 500 pixels long; %d rounds, sides taking turns, median times\n",
                count, rounds);
    printSide("engine:", bench::median(engine), count, ticks);
    if (!peerOk) {
        std::printf("peer: run failed (python3-matplotlib?)\n");
        return 1;
    }
    printSide("peer:  ", bench::median(python), count, peerTicks);
    bench::printRatios("ratio engine / peer:", engine, python);
    return 0;
}

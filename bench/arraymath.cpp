// Array maths on 10,000,000 values (moving average, moving median over 50
// items, 90th percentile) and LOWESS on 100,000 points, side by side with
// numpy, pandas and statsmodels (/usr/bin/python3, bench/arraymath_peer.py)
// doing the same work on the same values. The two sides take turns, round
// after round, each running every operation once per round (the peer stays
// running, warm as the engine is); the table gives each side's median time
// and the min and median of the rounds' ratios engine / peer.
//
//   bench_arraymath [values] [lowess points] [lowess smoothness] [rounds]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/utility/ArrayMath.h"

namespace {

constexpr int kWindow = 50;
const char* const kOperations[] = {"movAvg", "movMed", "percentile", "lowess"};

// One run of op on a fresh copy of the values (the copy is not timed).
double timed(const std::vector<double>& values, const std::function<void(pv::ArrayMath&)>& op)
{
    pv::ArrayMath* a = pv::createArrayMath(static_cast<int>(values.size()), values.data());
    const auto start = std::chrono::steady_clock::now();
    op(*a);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    a->destroy();
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10000000;
    const long lowessPoints = argc > 2 ? std::atol(argv[2]) : 100000;
    const double smoothness = argc > 3 ? std::atof(argv[3]) : 0.05;
    const int rounds = argc > 4 ? std::max(5, std::atoi(argv[4])) : 5;

    std::mt19937_64 rng(20101101);
    std::normal_distribution<double> step(0, 1);
    std::vector<double> values(static_cast<std::size_t>(count));
    double level = 100;
    for (double& v : values) v = level += step(rng);
    std::vector<double> noisy(static_cast<std::size_t>(lowessPoints));
    for (long i = 0; i < lowessPoints; ++i)
        noisy[static_cast<std::size_t>(i)] = std::sin(i * 1e-4) + 0.3 * step(rng);

    const bench::ScratchDir scratch;
    const std::string valuesPath = scratch.file("values.f64"), lowessPath = scratch.file("lowess.f64");
    bench::writeValues(valuesPath, values);
    bench::writeValues(lowessPath, noisy);
    bench::PeerProcess peer({"/usr/bin/python3", std::string(PV_SOURCE_DIR) + "/bench/arraymath_peer.py", valuesPath,
                             lowessPath, std::to_string(kWindow), std::to_string(smoothness)});

    std::map<std::string, std::vector<double>> engine, python;
    bool peerOk = true;
    bench::alternate(
        rounds,
        [&](int) {
            engine["movAvg"].push_back(timed(values, [](pv::ArrayMath& a) { a.movAvg(kWindow); }));
            engine["movMed"].push_back(timed(values, [](pv::ArrayMath& a) { a.movMed(kWindow); }));
            engine["percentile"].push_back(timed(values, [](pv::ArrayMath& a) { a.percentile(90); }));
            engine["lowess"].push_back(timed(noisy, [smoothness](pv::ArrayMath& a) { a.lowess(smoothness, 0); }));
        },
        [&](int) { peerOk = bench::readTimings(peer.ask("round"), python) == 4 && peerOk; });

    std::printf("%ld values, window %d; LOWESS %ld points, smoothness %g, no robust pass; %d rounds, sides "
                "taking turns\n",
                count, kWindow, lowessPoints, smoothness, rounds);
    bench::printComparison("operation", {std::begin(kOperations), std::end(kOperations)}, engine, python, peerOk,
                           "peer run failed: numpy, pandas, statsmodels?");
    return peerOk ? 0 : 1;
}

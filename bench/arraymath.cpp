// Array maths on 10,000,000 values (moving average, moving median over 50
// items, 90th percentile) and LOWESS on 100,000 points, side by side with
// numpy, pandas and statsmodels (/usr/bin/python3, bench/arraymath_peer.py)
// doing the same work on the same values in the same run. Prints each time
// and the ratio engine / peer.
//
//   bench_arraymath [values] [lowess points] [lowess smoothness]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "chartlib/utility/ArrayMath.h"
#include "bench/PeerSupport.h"

namespace {

constexpr int kWindow = 50;
constexpr int kRepeats = 3;

// Best of n runs of op on a fresh copy of the values (the copy is not timed).
double best(const std::vector<double>& values, int n, const std::function<void(pv::ArrayMath&)>& op)
{
    double bestSeconds = 1e30;
    for (int i = 0; i < n; ++i) {
        pv::ArrayMath* a = pv::createArrayMath(static_cast<int>(values.size()), values.data());
        const auto start = std::chrono::steady_clock::now();
        op(*a);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        a->destroy();
        bestSeconds = std::min(bestSeconds, seconds);
    }
    return bestSeconds;
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10000000;
    const long lowessPoints = argc > 2 ? std::atol(argv[2]) : 100000;
    const double smoothness = argc > 3 ? std::atof(argv[3]) : 0.05;

    std::mt19937_64 rng(20101101);
    std::normal_distribution<double> step(0, 1);
    std::vector<double> values(static_cast<std::size_t>(count));
    double level = 100;
    for (double& v : values) v = level += step(rng);
    std::vector<double> noisy(static_cast<std::size_t>(lowessPoints));
    for (long i = 0; i < lowessPoints; ++i)
        noisy[static_cast<std::size_t>(i)] = std::sin(i * 1e-4) + 0.3 * step(rng);

    const auto dir = std::filesystem::temp_directory_path();
    const std::string valuesPath = (dir / "pv_bench_arraymath_values.f64").string();
    const std::string lowessPath = (dir / "pv_bench_arraymath_lowess.f64").string();
    bench::writeValues(valuesPath, values);
    bench::writeValues(lowessPath, noisy);

    std::map<std::string, double> engine;
    engine["movAvg"] = best(values, kRepeats, [](pv::ArrayMath& a) { a.movAvg(kWindow); });
    engine["movMed"] = best(values, kRepeats, [](pv::ArrayMath& a) { a.movMed(kWindow); });
    engine["percentile"] = best(values, kRepeats, [](pv::ArrayMath& a) { a.percentile(90); });
    engine["lowess"] = best(noisy, 1, [smoothness](pv::ArrayMath& a) { a.lowess(smoothness, 0); });

    std::map<std::string, double> peer;
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/arraymath_peer.py " +
                                valuesPath + " " + lowessPath + " " + std::to_string(kWindow) + " " +
                                std::to_string(smoothness) + " " + std::to_string(kRepeats);
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char name[64];
        double seconds;
        while (std::fscanf(pipe, "%63s %lf", name, &seconds) == 2) peer[name] = seconds;
        pclose(pipe);
    }
    std::filesystem::remove(valuesPath);
    std::filesystem::remove(lowessPath);

    std::printf("%ld values, window %d; LOWESS %ld points, smoothness %g, no robust pass\n", count, kWindow,
                lowessPoints, smoothness);
    std::printf("%-12s %12s %12s %8s\n", "operation", "engine s", "peer s", "ratio");
    for (const char* name : {"movAvg", "movMed", "percentile", "lowess"}) {
        if (!peer.count(name)) {
            std::printf("%-12s %12.4f %12s %8s  (peer run failed: numpy, pandas, statsmodels?)\n", name,
                        engine[name], "-", "-");
            continue;
        }
        std::printf("%-12s %12.4f %12.4f %8.3f\n", name, engine[name], peer[name], engine[name] / peer[name]);
    }
    return 0;
}

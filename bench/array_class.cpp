// The array class through the framework's plug-in host against the same
// array maths through the engine's C interface, both in the one library the
// host loads, on the same 10,000,000 values in one run: a moving average
// over 20 items, then the 5th, 50th and 95th percentiles, each round on a
// fresh array (making it is not timed). The sides take turns going first;
// each time is the calling thread's CPU time. Prints each round and the min
// and median ratios host / direct.
//
//   bench_array_class [values] [rounds]        (defaults 10000000 and 7)
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "framework/plugin/PluginHost.h"

namespace {

using fw::plugin::HostObject;

constexpr int kWindow = 20;
constexpr double kPercentiles[] = {5, 50, 95};

// An export of the library the host loaded.
template <class T> T exported(const char* name)
{
    for (const std::string& path : fw::plugin::PluginHost::LibraryCandidates()) {
        if (void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            void* symbol = dlsym(loaded, name);
            dlclose(loaded);
            if (symbol) return reinterpret_cast<T>(symbol);
        }
    }
    std::fprintf(stderr, "%s not found in the loaded library\n", name);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000000;
    const int rounds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 7;

    std::mt19937_64 rng(20101101);
    std::normal_distribution<double> step(0, 1);
    std::vector<double> values(static_cast<size_t>(count));
    double level = 100;
    for (double& v : values) v = level += step(rng);

    auto host = fw::plugin::PluginHost::Load();
    const HostObject hostValues = fw::plugin::MakeDoubleArray(values);
    auto construct = host->Bind<void(HostObject)>("VxArrayQb.Constructor(data() as double)");
    auto movAvg = host->Bind<void(int32_t)>("VxArrayQb.movAvg(interval as integer)");
    auto percentile = host->Bind<double(double)>("VxArrayQb.percentile(p as double) as double");

    auto create = exported<ArrayMath* (*)(const double*, int)>("CArrayMath_create");
    auto directMovAvg = exported<ArrayMath* (*)(ArrayMath*, int)>("CArrayMath_movAvg");
    auto directPercentile = exported<double (*)(ArrayMath*, double)>("CArrayMath_percentile");
    auto destroy = exported<void (*)(ArrayMath*)>("CArrayMath_destroy");

    std::printf("moving average over %d and 3 percentiles of %d values:\n%6s %12s %12s\n", kWindow, count, "round",
        "host s", "direct s");
    const size_t n = static_cast<size_t>(rounds);
    std::vector<double> hostSeconds(n), directSeconds(n), hostSums(n), directSums(n);
    bench::alternate(
        rounds,
        [&](int r) {
            HostObject array = host->New("VxArrayQb");
            construct(array, hostValues);
            hostSeconds[r] = bench::threadCpuSecondsOf([&] {
                movAvg(array, kWindow);
                for (double p : kPercentiles) hostSums[r] += percentile(array, p);
            });
        },
        [&](int r) {
            ArrayMath* array = create(values.data(), count);
            directSeconds[r] = bench::threadCpuSecondsOf([&] {
                directMovAvg(array, kWindow);
                for (double p : kPercentiles) directSums[r] += directPercentile(array, p);
            });
            destroy(array);
        });
    if (hostSums != directSums) {
        std::fprintf(stderr, "the sides disagree\n");
        return 1;
    }
    for (int r = 0; r < rounds; ++r)
        std::printf("%6d %12.4f %12.4f\n", r + 1, hostSeconds[r], directSeconds[r]);
    const bench::Spread spread = bench::spreadOf(bench::ratios(hostSeconds, directSeconds));
    std::printf("host / direct: min %.3f median %.3f\n", spread.min, spread.median);
    return 0;
}

#pragma once
// What the benchmarks share: the input written as raw doubles for a Python
// peer to read, and the CPU clocks of the process and of the calling thread,
// which are steadier than wall time on a busy machine.

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

inline void writeValues(const std::string& path, const double* data, std::size_t count)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, sizeof(double), count, f) != count) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fclose(f);
}

inline void writeValues(const std::string& path, const std::vector<double>& v)
{
    writeValues(path, v.data(), v.size());
}

inline double clockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double processCpuSeconds() { return clockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// Other work on a busy machine weighs on neither side of a comparison.
inline double threadCpuSeconds() { return clockSeconds(CLOCK_THREAD_CPUTIME_ID); }

// The calling thread's CPU seconds that f() takes.
template <class F>
double threadCpuSecondsOf(F&& f)
{
    const double start = threadCpuSeconds();
    f();
    return threadCpuSeconds() - start;
}

// The median of the values (0 for none), as the comparisons report it.
inline double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench

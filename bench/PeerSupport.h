#pragma once
// What the chart benchmarks share with their Python peers: the input written
// as raw doubles for the peer to read, and the process's CPU clock, which is
// steadier than wall time on a busy machine.

#include <time.h>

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

inline double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench

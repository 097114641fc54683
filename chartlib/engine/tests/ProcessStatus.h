#pragma once
// A field of the test process's /proc/self/status in KiB ("VmRSS" for the
// resident memory now, "VmHWM" for its peak), for tests that watch what a
// chart holds from outside; -1 where the field is missing.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace pv::test {

inline long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    const std::size_t n = std::strlen(field);
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
    return -1;
}

}  // namespace pv::test

#pragma once
// What the benchmarks share: the input written as raw doubles for a Python
// peer to read, the CPU clocks of the process and of the calling thread,
// which are steadier than wall time on a busy machine, and runs in a fresh
// child process with its peak resident size.

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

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

// Runs measure() in a forked child and hands back the plain record it
// returns, so that each run starts from a fresh peak resident size; a
// default record when the child fails. The child ends without running the
// parent's exit handlers.
template <class Record, class F>
Record inChildProcess(F&& measure)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (pid == 0) {
        close(fds[0]);
        const Record r = measure();
        _exit(write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    Record r{};
    if (read(fds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r = {};
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return r;
}

// The peak resident size of this process so far, in KiB.
inline long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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

#pragma once
// What the benchmarks share: a scratch folder of their own, the input written
// as raw doubles for a Python peer to read, the CPU clocks of the process and
// of the calling thread (steadier than wall time on a busy machine), a peer
// that stays running between rounds, rounds in which the two sides take
// turns, the min and median of what the rounds gave, and measurements in a
// fresh child process with the rise of its resident size.

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

// A folder of its own in the system's temporary folder (a unique name, so
// that two runs never share a file), removed with its files when it goes.
class ScratchDir {
public:
    ScratchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pv_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path_ = pattern;
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The values as raw bytes in the machine's order (doubles for numpy's
// float64, int32_t for its int32).
template <class T>
void writeValues(const std::string& path, const T* data, std::size_t count)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, sizeof(T), count, f) != count) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fclose(f);
}

template <class T>
void writeValues(const std::string& path, const std::vector<T>& v)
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

// The wall seconds that f() takes, on the steady clock.
template <class F>
double wallSecondsOf(F&& f)
{
    const double start = clockSeconds(CLOCK_MONOTONIC);
    f();
    return clockSeconds(CLOCK_MONOTONIC) - start;
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when missing.
inline long statusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    long kib = 0;
    while (status >> word)
        if (word == field + ":" && status >> kib) return kib;
    return 0;
}

// The peak resident size ("VmHWM") starts again from the present size.
inline void restartPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs measure() in a forked child and hands back the plain record it
// returns, so that each measurement starts from a fresh process; a default
// record when the child fails. The child ends without running the parent's
// exit handlers.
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

// The median of the values (0 for none), as the comparisons report it.
inline double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A peer that stays running, so that it runs warm as the benchmark's own side
// does: a program that answers each line written to its standard input with
// one line on its standard output.
class PeerProcess {
public:
    explicit PeerProcess(const std::vector<std::string>& command)
    {
        signal(SIGPIPE, SIG_IGN);  // a peer that died is reported, not fatal
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
            std::vector<char*> argv;
            for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~PeerProcess()
    {
        if (to_) std::fclose(to_);  // end of input: the peer ends
        if (from_) std::fclose(from_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // The peer's answer to one line; empty when it has gone.
    std::string ask(const std::string& line)
    {
        if (!to_ || !from_) return {};
        std::fprintf(to_, "%s\n", line.c_str());
        std::fflush(to_);
        char buffer[4096];
        if (!std::fgets(buffer, sizeof buffer, from_)) return {};
        std::string answer(buffer);
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
        return answer;
    }

private:
    pid_t pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

// Runs both sides once per round; the side that goes first takes turns, so
// that a load that drifts over the run weighs on both alike.
template <class Ours, class Peer>
void alternate(int rounds, Ours&& ours, Peer&& peer)
{
    for (int r = 0; r < rounds; ++r) {
        if (r % 2 == 0) {
            ours(r);
            peer(r);
        } else {
            peer(r);
            ours(r);
        }
    }
}

// The smallest and the median of the values (of the rounds' ratios, say).
struct Spread {
    double min = 0;
    double median = 0;
};

inline Spread spreadOf(const std::vector<double>& values)
{
    if (values.empty()) return {};
    return {*std::min_element(values.begin(), values.end()), median(values)};
}

// The ratios ours / peer of rounds measured side by side.
inline std::vector<double> ratios(const std::vector<double>& ours, const std::vector<double>& peer)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < ours.size() && i < peer.size(); ++i)
        if (peer[i] > 0) r.push_back(ours[i] / peer[i]);
    return r;
}

// Prints "<label> min <m> median <m>" of the rounds' ratios ours / peer.
inline void printRatios(const char* label, const std::vector<double>& ours, const std::vector<double>& peer)
{
    const Spread r = spreadOf(ratios(ours, peer));
    std::printf("%s min %.3f median %.3f\n", label, r.min, r.median);
}

// Reads a peer's answer made of "name seconds" pairs onto each name's
// series; gives the number of pairs read.
inline int readTimings(const std::string& answer, std::map<std::string, std::vector<double>>& into)
{
    std::istringstream pairs(answer);
    std::string name;
    double seconds = 0;
    int read = 0;
    while (pairs >> name >> seconds) {
        into[name].push_back(seconds);
        ++read;
    }
    return read;
}

// Reads a peer's answer "seconds count" (the count of what it made, to set
// beside ours) onto the series and the count; false when it is not that.
inline bool readSecondsAndCount(const std::string& answer, std::vector<double>& seconds, long& count)
{
    std::istringstream in(answer);
    double s = 0;
    if (!(in >> s >> count)) return false;
    seconds.push_back(s);
    return true;
}

// One table of named rows: each side's median time and the min and median of
// the rounds' ratios engine / peer; without the peer, the engine's times
// and `missing` in its place.
inline void printComparison(const char* heading, const std::vector<std::string>& names,
                            std::map<std::string, std::vector<double>>& engine,
                            std::map<std::string, std::vector<double>>& peer, bool peerOk, const char* missing)
{
    std::printf("%-12s %12s %12s %10s %10s\n", heading, "engine s", "peer s", "ratio min", "ratio med");
    for (const std::string& name : names) {
        const Spread ours = spreadOf(engine[name]);
        if (!peerOk) {
            std::printf("%-12s %12.4f %12s  (%s)\n", name.c_str(), ours.median, "-", missing);
            continue;
        }
        const Spread theirs = spreadOf(peer[name]);
        const Spread ratio = spreadOf(ratios(engine[name], peer[name]));
        std::printf("%-12s %12.4f %12.4f %10.3f %10.3f\n", name.c_str(), ours.median, theirs.median, ratio.min,
                    ratio.median);
    }
}

}  // namespace bench

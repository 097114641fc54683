// Replays seeds through a fuzz harness without libFuzzer, so that any build
// of the tests runs them: each file named on the command line, and each file
// of a folder named there (in name order), is handed to the harness in a
// buffer of exactly its size. A seed that runs past the time-out ends the
// run with a failure that names it. One program holds every harness (linking
// the engine into a program per harness was most of their build), and runs
// the one named.
//
//   fuzz_replay --harness=NAME [--timeout=SECONDS] PATH...

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tools/fuzz/ReplayHarnesses.h"

namespace {

// The seed being run, for the alarm's message.
char gCurrent[4096];

void onAlarm(int)
{
    static const char kText[] = "seed ran past the time-out: ";
    // Only calls that are safe inside a signal handler.
    ssize_t ignored = write(2, kText, sizeof kText - 1);
    ignored = write(2, gCurrent, strlen(gCurrent));
    ignored = write(2, "\n", 1);
    (void)ignored;
    _exit(1);
}

std::vector<std::filesystem::path> seedsOf(const std::vector<std::string>& args)
{
    std::vector<std::filesystem::path> seeds;
    for (const std::string& arg : args) {
        if (!std::filesystem::is_directory(arg)) {
            seeds.emplace_back(arg);
            continue;
        }
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(arg))
            if (entry.is_regular_file()) found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        seeds.insert(seeds.end(), found.begin(), found.end());
    }
    return seeds;
}

}  // namespace

int main(int argc, char** argv)
{
    unsigned timeout = 60;
    std::string harnessName;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--timeout=", 10) == 0)
            timeout = static_cast<unsigned>(std::strtoul(argv[i] + 10, nullptr, 10));
        else if (std::strncmp(argv[i], "--harness=", 10) == 0)
            harnessName = argv[i] + 10;
        else
            args.emplace_back(argv[i]);
    }
    const ReplayHarness* harness = nullptr;
    for (std::size_t i = 0; i < kReplayHarnessCount; ++i)
        if (harnessName == kReplayHarnesses[i].name) harness = &kReplayHarnesses[i];
    if (!harness) {
        std::fprintf(stderr, "no harness named '%s'; the harnesses:", harnessName.c_str());
        for (std::size_t i = 0; i < kReplayHarnessCount; ++i) std::fprintf(stderr, " %s", kReplayHarnesses[i].name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::vector<std::filesystem::path> seeds = seedsOf(args);
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds found\n");
        return 1;
    }
    std::signal(SIGALRM, onAlarm);
    for (const auto& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", seed.c_str());
            return 1;
        }
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A copy of exactly the seed's size: a read past its end is caught.
        std::unique_ptr<uint8_t[]> data(new uint8_t[std::max<size_t>(bytes.size(), 1)]);
        std::memcpy(data.get(), bytes.data(), bytes.size());

        std::snprintf(gCurrent, sizeof gCurrent, "%s", seed.c_str());
        std::printf("%s ...", seed.filename().c_str());
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        alarm(timeout);
        harness->run(data.get(), bytes.size());
        alarm(0);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf(" %.3f s\n", took.count());
        std::fflush(stdout);
    }
    std::printf("%zu seeds replayed through %s\n", seeds.size(), harness->name);
    return 0;
}

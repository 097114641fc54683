#pragma once
// Fixture folders of the sample data-system server that
// tools/demodata/generate.py makes for a benchmark: in a scratch folder of
// the run, removed when the run ends, or, when the environment variable
// MARVIST_BENCH_FIXTURES names a folder, kept there and made only once (a
// week at 1 Hz takes the generator minutes).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/PeerSupport.h"

namespace bench {

class GeneratedFixtures {
public:
    // The folder of `seconds` from the start-up range on, every instrument
    // at its own rate (period 0) or all at one period in seconds.
    std::filesystem::path folder(int seconds, int period)
    {
        const char* kept = std::getenv("MARVIST_BENCH_FIXTURES");
        const std::string name = std::to_string(seconds) + "s_" + (period > 0 ? std::to_string(period) : "own") + "_period";
        const std::filesystem::path folder =
            kept != nullptr && *kept != '\0' ? std::filesystem::path(kept) / name : std::filesystem::path(scratch_.file(name));
        // The generator writes routes.txt last; its stamp says the folder is whole.
        const std::filesystem::path stamp = folder / "generated";
        if (std::filesystem::exists(stamp)) return folder;
        std::string command = "/usr/bin/python3 '" PV_SOURCE_DIR "/tools/demodata/generate.py' --out '";
        command.append(folder.string()).append("' --seconds ").append(std::to_string(seconds));
        if (period > 0) command.append(" --period ").append(std::to_string(period));
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "cannot generate %s\n", folder.c_str());
            std::exit(1);
        }
        std::ofstream(stamp) << "generated\n";
        return folder;
    }

    // The bytes of every reply an import of the folder reads: all its files
    // but the routes (and the stamp).
    static double replyBytes(const std::filesystem::path& folder)
    {
        double bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "routes.txt" && name != "generated") bytes += static_cast<double>(entry.file_size());
        }
        return bytes;
    }

private:
    ScratchDir scratch_;
};

}  // namespace bench

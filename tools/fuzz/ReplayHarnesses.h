#pragma once
// The fuzz harnesses that the seed replay holds, by the name of their corpus.
// Each harness's LLVMFuzzerTestOneInput is compiled under a name of its own
// for the replay; the build writes the table.

#include <cstddef>
#include <cstdint>

struct ReplayHarness {
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

extern const ReplayHarness kReplayHarnesses[];
extern const std::size_t kReplayHarnessCount;

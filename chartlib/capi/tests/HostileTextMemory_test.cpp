// Hostile texts through the C interface under an address-space limit, each
// in a child process: a short label of huge distinct glyphs (as surface
// text and as a chart title) and a plain label of 10 MB. The export returns
// (false, or an image it could make within the limit) and the process goes
// on; the glyphs' memory stays bounded whatever the label asks for.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/FailingAllocator.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

// Under the address sanitizer an allocation that the limit refuses must fail
// as it does without it: malloc returns null, and operator new (replaced)
// throws.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

const char* const kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// 4096 points, then 120 different characters: Latin, Greek and Cyrillic
// capitals and small letters, each rendered some 5500 pixels high.
std::string hugeGlyphLabel()
{
    std::string label = "<*size=4096*>";
    const auto put = [&](unsigned c) {
        if (c < 0x80) {
            label += static_cast<char>(c);
        } else {
            label += static_cast<char>(0xC0 | c >> 6);
            label += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    for (unsigned c = 'A'; c <= 'Z'; ++c) put(c);
    for (unsigned c = 'a'; c <= 'z'; ++c) put(c);
    for (unsigned c = 0x391; c <= 0x3A9; ++c)
        if (c != 0x3A2) put(c);
    for (unsigned c = 0x410; c < 0x410 + 44; ++c) put(c);
    return label;
}

// The process's address space in use now, in bytes.
rlim_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return static_cast<rlim_t>(std::atoll(line.c_str() + 7)) << 10;
    return 0;
}

struct ChildResult {
    bool exited = false;  // returned from main, not ended by a signal
    int code = -1;
};

// What an output export reported, as the child's exit code (apart from the
// codes a sanitizer's report ends with).
enum Outcome { kMade = 20, kFailedNeutrally, kPastPeak, kFailedWithData, kEscaped };

Outcome outcome(bool ok, const char* data, int length)
{
    if (ok) return kMade;
    return data == nullptr && length == 0 ? kFailedNeutrally : kFailedWithData;
}

// Runs work in a child whose address space may grow by at most limit bytes
// beyond what it starts with; the child's exit code is work's outcome, or
// kPastPeak when its peak resident memory passed peakLimit bytes.
ChildResult underLimit(rlim_t limit, long peakLimit, const std::function<Outcome()>& work)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const rlim_t cap = addressSpaceInUse() + limit;
        rlimit r{cap, cap};
        setrlimit(RLIMIT_AS, &r);
        Outcome result = kEscaped;
        try {
            result = work();
        } catch (...) {
            // An exception that crossed the interface: the child ends here.
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::_Exit(usage.ru_maxrss > peakLimit / 1024 ? kPastPeak : result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ChildResult result;
    result.exited = WIFEXITED(status);
    result.code = result.exited ? WEXITSTATUS(status) : -WTERMSIG(status);
    return result;
}

// A chart with the label as its title, rendered as PNG.
Outcome titleChart(const std::string& label)
{
    XYChart* c = CXYChart_create(200, 150, 0xFFFFFF, 0, 0);
    BaseChart* b = XYChart2BaseChart(c);
    CBaseChart_addTitle(b, label.c_str(), kFont, 10, 0, -1, -1);
    const char* data = reinterpret_cast<const char*>(1);
    int length = -1;
    const bool ok = CBaseChart_makeChart2(b, 0, &data, &length);
    const Outcome result = outcome(ok, data, length);
    CBaseChart_destroy(b);
    return result;
}

constexpr rlim_t kGiB = rlim_t{1} << 30;
// Far above the glyph cache's bound and what rendering needs beside it, far
// below the 1.5 GB those glyphs took when only time bounded them.
constexpr long kPeak = 900L << 20;

TEST(HostileTextMemory, HugeGlyphsAsSurfaceTextStayWithinBoundedMemory)
{
    const std::string label = hugeGlyphLabel();
    const ChildResult r = underLimit(3 * kGiB, kPeak, [&] {
        DrawArea* d = CDrawArea_create();
        CDrawArea_setSize(d, 200, 150, 0xFFFFFF);
        CDrawArea_text(d, label.c_str(), kFont, 10, 0, 0, 0);
        const char* data = nullptr;
        int length = 0;
        const Outcome result = outcome(CDrawArea_outPNG2(d, &data, &length), data, length);
        CDrawArea_destroy(d);
        return result;
    });
    EXPECT_TRUE(r.exited) << "ended by signal " << -r.code;
    EXPECT_EQ(r.code, kMade);
}

TEST(HostileTextMemory, HugeGlyphsAsAChartTitleEndWithAResult)
{
    const std::string label = hugeGlyphLabel();
    const ChildResult r = underLimit(3 * kGiB, kPeak, [&] { return titleChart(label); });
    EXPECT_TRUE(r.exited) << "ended by signal " << -r.code;
    EXPECT_TRUE(r.code == kMade || r.code == kFailedNeutrally) << r.code;
}

TEST(HostileTextMemory, TenMegabyteTitleUnderTwoGigabytesEndsWithAResult)
{
    const std::string label(10 << 20, 'x');
    const ChildResult r = underLimit(2 * kGiB, 4 * kGiB, [&] { return titleChart(label); });
    EXPECT_TRUE(r.exited) << "ended by signal " << -r.code;
    EXPECT_TRUE(r.code == kMade || r.code == kFailedNeutrally) << r.code;
}

}  // namespace

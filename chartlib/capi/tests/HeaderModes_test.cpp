// The C header in every C mode that gcc and clang offer, from C89 to C2x,
// strict and with GNU extensions: with -pedantic and every warning as an
// error it compiles without a word, and a function taking and giving truth
// values keeps its type.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const char* const kModes[] = {"c89",  "c90",  "iso9899:1990", "iso9899:199409", "gnu89", "gnu90", "c99",
                              "c9x",  "iso9899:1999", "iso9899:199x", "gnu99", "gnu9x", "c11", "c1x",
                              "iso9899:2011", "gnu11", "gnu1x", "c17", "c18", "iso9899:2017", "iso9899:2018",
                              "gnu17", "gnu18", "c2x", "gnu2x"};

// A mode that a compiler version does not know is skipped (the count at
// the end tells); everything a known mode says about the header fails.
bool knowsMode(const std::string& compiler, const std::string& mode)
{
    const std::string probe = compiler + " -std=" + mode + " -x c -fsyntax-only /dev/null 2>/dev/null";
    return std::system(probe.c_str()) == 0;
}

// What the compiler prints for the probe, with its exit status.
std::string compile(const std::string& compiler, const std::string& mode, const std::string& source, int& status)
{
    const std::string command = compiler + " -std=" + mode + " -pedantic -Wall -Wextra -Werror -fsyntax-only -I" +
                                PV_SOURCE_DIR + " " + source + " 2>&1";
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        status = pclose(p);
    }
    return out;
}

TEST(HeaderModes, EveryCModeOfBothCompilersReadsTheHeaderCleanly)
{
    const std::string source = "/tmp/pv_header_modes_" + std::to_string(getpid()) + ".c";
    {
        std::ofstream probe(source);
        probe << "#include \"chartlib/capi/PlotvaneApi.h\"\n"
                 "int main(void)\n"
                 "{\n"
                 "    PV_BOOL (*canZoomIn)(ViewPortManager*, int) = CViewPortManager_canZoomIn;\n"
                 "    return canZoomIn(0, 0);\n"
                 "}\n";
    }
    int compiled = 0;
    for (const std::string compiler : {"gcc", "clang"}) {
        for (const char* mode : kModes) {
            if (!knowsMode(compiler, mode)) continue;
            int status = -1;
            const std::string out = compile(compiler, mode, source, status);
            EXPECT_EQ(status, 0) << compiler << " -std=" << mode;
            EXPECT_EQ(out, "") << compiler << " -std=" << mode;
            ++compiled;
        }
    }
    std::remove(source.c_str());
    // Both compilers know every name above.
    EXPECT_EQ(compiled, 50);
}

}  // namespace

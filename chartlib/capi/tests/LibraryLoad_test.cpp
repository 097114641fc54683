// The shared library loads in this process, writes its start line, answers
// through its C interface and unloads.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

// Looks up an export and gives it the caller's function type. Nothing checks that F matches the
// real signature. An unknown name gives null.
template <typename F>
F symbol(void* library, const char* name)
{
    return reinterpret_cast<F>(dlsym(library, name));
}

TEST(LibraryLoad, LoadsLogsItsPathAndUnloads)
{
    char real[PATH_MAX];
    ASSERT_NE(realpath(PV_ENGINE_LIBRARY, real), nullptr);
    // RTLD_NOW resolves the library's functions at load, so a missing one fails here and not at a
    // later call.
    void* library = dlopen(PV_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    auto getBootLog = symbol<void (*)(char*)>(library, "CChart_getBootLog");
    auto putBootLog = symbol<void (*)(const char*)>(library, "CChart_putBootLog");
    auto getVersion = symbol<int (*)()>(library, "CChart_getVersion");
    auto chartTime = symbol<double (*)(int, int, int, int, int, int)>(library, "CChart_chartTime");
    auto glassEffect = symbol<int (*)(int, int, int)>(library, "CChart_glassEffect");
    ASSERT_TRUE(getBootLog && putBootLog && getVersion && chartTime && glassEffect);

    char log[2048];
    getBootLog(log);
    const std::string text = log;
    const std::string startLine = std::string("> Plotvane at ") + real + " started\n";
    // 21 - 2 = 19 characters come before the start line, and nothing else may be in the log.
    EXPECT_EQ(text.size(), 21 + startLine.size() - 2) << text;
    EXPECT_EQ(text.substr(19), startLine) << text;
    putBootLog("hello");
    getBootLog(log);
    // Skips the first entry and the 19 characters before the second.
    EXPECT_EQ(std::string(log).substr(text.size() + 19), "> hello\n");

    EXPECT_EQ(getVersion(), 0x05000003);
    // Seconds since the start of year 1: 695055 days x 86400.
    EXPECT_EQ(chartTime(1904, 1, 1, 0, 0, 0), 60052752000.0);
    EXPECT_EQ(glassEffect(3, 8, 5), 0x00933037);

    ASSERT_EQ(dlclose(library), 0);
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is still present.
    EXPECT_EQ(dlopen(PV_ENGINE_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded after dlclose";
}

}  // namespace

// The entry sequence as a recording resolver sees it, on the real library:
// version announced, host version read, the engine attached only in a built
// application, then the registrations in the fixed order; the flag rule for
// the picture methods; missing services.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "chartlib/plugin/ClassRegistry.h"
#include "chartlib/plugin/HostCallbacks.h"
#include "framework/plugin/PluginHost.h"

namespace {

using fw::plugin::PluginHost;

// Drives the plug-in's entry function through a host whose resolver swaps four services for
// recording doubles, then compares the recorded sequence with the expected one. The hook that
// recording() builds stores each real service in a served pointer before handing out its double,
// so a double can log the call and pass it on. The log and the pointers are shared by the tests,
// so a test that reads the log clears it before loading. Other tests check the flag rule directly
// and through a loaded library.
std::vector<std::string> entryCalls;
RegisterPluginVersionProc servedAnnounce;
getHostVersionProc servedVersion;
hostInRuntimeProc servedInRuntime;
PluginRegisterClassProc servedRegister;

void recordAnnounce(int32_t version)
{
    entryCalls.push_back("announce " + std::to_string(version));
    servedAnnounce(version);
}
double recordVersion()
{
    entryCalls.push_back("host version");
    return servedVersion();
}
PluginBoolean recordInRuntime()
{
    entryCalls.push_back("in runtime");
    return servedInRuntime();
}
// Reads the name before passing the definition on, so the log shows the order in which classes
// arrive, while the host still registers them and its class list stays usable.
void recordRegister(PluginClassDefinition* definition)
{
    entryCalls.push_back(std::string("register ") + definition->name);
    servedRegister(definition);
}

// The hidden list is captured by value because the hook is called after this function has
// returned. Hidden names are tested first: a name both hidden and recorded resolves to null and
// leaves no entry in the log.
PluginHost::Options recording(bool inRuntime, std::vector<std::string> hidden = {})
{
    PluginHost::Options options;
    options.inRuntime = inRuntime;
    options.resolverHook = [hidden](const char* name, void* served) -> void* {
        const std::string wanted = name;
        for (const std::string& h : hidden) {
            if (h == wanted) return nullptr;
        }
        if (wanted == "RegisterPluginVersion") {
            servedAnnounce = reinterpret_cast<RegisterPluginVersionProc>(served);
            return reinterpret_cast<void*>(&recordAnnounce);
        }
        if (wanted == "getHostVersion") {
            servedVersion = reinterpret_cast<getHostVersionProc>(served);
            return reinterpret_cast<void*>(&recordVersion);
        }
        if (wanted == "hostInRuntime") {
            servedInRuntime = reinterpret_cast<hostInRuntimeProc>(served);
            return reinterpret_cast<void*>(&recordInRuntime);
        }
        if (wanted == "PluginRegisterClass") {
            servedRegister = reinterpret_cast<PluginRegisterClassProc>(served);
            return reinterpret_cast<void*>(&recordRegister);
        }
        // Services without a double pass through unchanged and leave no trace in the log, so the
        // expected sequences list the four recorded services only.
        return served;
    };
    return options;
}

// Lines of the loaded library's boot log that report its start.
int startLines()
{
    // RTLD_NOLOAD yields a handle only when the library is already in the process, so counting
    // never starts a fresh copy. The handle adds a reference, which dlclose drops again; -1 means
    // the library was not loaded.
    void* library = dlopen(PV_ENGINE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (!library) return -1;
    auto getBootLog = reinterpret_cast<void (*)(char*)>(dlsym(library, "CChart_getBootLog"));
    char log[2048] = {};
    getBootLog(log);
    dlclose(library);
    int count = 0;
    // Stepping one character past each match keeps strstr from finding the same line again.
    for (const char* p = log; (p = std::strstr(p, " started\n")); ++p) ++count;
    return count;
}

std::vector<std::string> expectedRegistrations()
{
    std::vector<std::string> names;
    // Takes the expected order from the registry linked into the test program. Entries without a
    // definition are skipped, since the loaded library is expected not to register them.
    for (const auto& entry : pv::plugin::registeredClasses()) {
        if (entry.definition) names.push_back(std::string("register ") + entry.name);
    }
    return names;
}

TEST(PluginEntry, ARecordingResolverSeesTheEntrySequence)
{
    // The first host is dropped at the end of the loop body, before the second load. The start
    // counts, 2 and then 1, expect a boot log that begins afresh.
    for (bool inRuntime : {true, false}) {
        entryCalls.clear();
        auto host = PluginHost::LoadFile(PV_ENGINE_LIBRARY, recording(inRuntime));
        std::vector<std::string> expected = {"announce 9", "host version", "in runtime"};
        for (const std::string& name : expectedRegistrations()) expected.push_back(name);
        EXPECT_EQ(entryCalls, expected);
        // Loading writes one start line; attaching in a built application a second.
        EXPECT_EQ(startLines(), inRuntime ? 2 : 1);
        EXPECT_EQ(host->PluginVersion(), 9);
    }
}

TEST(PluginEntry, MissingServicesAreNoOps)
{
    entryCalls.clear();
    // The host is set up as a built application, but with hostInRuntime hidden the plug-in cannot
    // learn this: one start line is expected instead of two, and the registrations still follow in
    // full.
    auto quiet = PluginHost::LoadFile(
        PV_ENGINE_LIBRARY, recording(true, {"RegisterPluginVersion", "getHostVersion", "hostInRuntime"}));
    EXPECT_EQ(quiet->PluginVersion(), 0);
    EXPECT_EQ(startLines(), 1);
    EXPECT_EQ(entryCalls, expectedRegistrations());
    quiet.reset();

    auto unregistered = PluginHost::LoadFile(PV_ENGINE_LIBRARY, recording(true, {"PluginRegisterClass"}));
    EXPECT_TRUE(unregistered->RegisteredClasses().empty());
}

TEST(PluginEntry, PictureMethodsTakeTheFlagOfNewHostsOnly)
{
    // One plain method and two flagged ones. From version 2010.029 on, 0x40000 becomes 0x40004 and
    // 0x80000 becomes 0x80008, while the plain 4 stays. NaN and 0 count as old hosts.
    PluginMethodDefinition methods[] = {
        {nullptr, nullptr, "a", 4}, {nullptr, nullptr, "b", 0x40000}, {nullptr, nullptr, "c", 0x80000}};
    PluginPropertyDefinition properties[1] = {};
    properties[0].flags = 0x40000;
    struct Case {
        double version;
        uintptr_t picture, other, property;
    } cases[] = {
        {2010.029, 0x40004, 0x80008, 0x40004},
        {2011.0, 0x40004, 0x80008, 0x40004},
        {2010.0289, 0x40000, 0x80000, 0x40000},
        {0, 0x40000, 0x80000, 0x40000},
        {std::numeric_limits<double>::quiet_NaN(), 0x40000, 0x80000, 0x40000},
    };
    for (const Case& c : cases) {
        // The adaptation writes into these arrays, so the flags are reset for each case; otherwise
        // 0x40004 from a new host would carry over into the next one.
        methods[1].flags = 0x40000;
        methods[2].flags = 0x80000;
        properties[0].flags = 0x40000;
        PluginClassDefinition definition{};
        definition.flags = 4;
        definition.methods = methods;
        definition.methodCount = 3;
        definition.properties = properties;
        definition.propertyCount = 1;
        pv::plugin::setHostVersion(c.version);
        pv::plugin::adaptFlagsToHostVersion(definition);
        EXPECT_EQ(definition.flags, 4u) << c.version;
        EXPECT_EQ(methods[0].flags, 4u) << c.version;
        EXPECT_EQ(methods[1].flags, c.picture) << c.version;
        EXPECT_EQ(methods[2].flags, c.other) << c.version;
        EXPECT_EQ(properties[0].flags, c.property) << c.version;
    }
    // The version outlives the call that sets it, so it goes back to 0 for later tests in this
    // program.
    pv::plugin::setHostVersion(0);
}

TEST(PluginEntry, TheHostsVersionDecidesThePictureMethodsFlag)
{
    struct Case {
        bool hasVersion;
        double version;
        uintptr_t flag;
    } cases[] = {
        {true, 2010.029, 0x40004},
        {true, 2010.0289, 0x40000},
        {true, std::numeric_limits<double>::quiet_NaN(), 0x40000},
        {false, 2011, 0x40000},
    };
    // The same threshold seen from outside, through a real load. In the last case the host holds
    // 2011 but does not offer it, so the flag stays 0x40000. getWidth is the control: its flag is
    // 4 whatever the version.
    for (const Case& c : cases) {
        PluginHost::Options options;
        options.hasHostVersion = c.hasVersion;
        options.hostVersion = c.version;
        auto host = PluginHost::LoadFile(PV_ENGINE_LIBRARY, options);
        EXPECT_EQ(host->Bind("VxBaseChartQb.makeChartPicture as picture").Flags(), c.flag) << c.version;
        EXPECT_EQ(host->Bind("VxBaseChartQb.getWidth as integer").Flags(), 4u);
    }
}

TEST(PluginEntry, TheHostFindsTheLibraryWhereTheBuildPutIt)
{
    const auto candidates = PluginHost::LibraryCandidates();
    ASSERT_GE(candidates.size(), 3u);
    EXPECT_NE(candidates.front().find("/libQbPlotvane5.so"), std::string::npos);
    auto host = PluginHost::Load();
    EXPECT_FALSE(host->RegisteredClasses().empty());
}

TEST(PluginEntry, ANullResolverIsNotCalled)
{
    pluginEntry(nullptr); // nothing to call: returns without touching anything
    SUCCEED();
}

} // namespace

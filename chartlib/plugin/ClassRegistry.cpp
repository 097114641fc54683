/*
 * Connects the plug-in to its host and hands over the class definitions. pluginEntry stores the
 * resolver and the host version, then initPlugin attaches the engine if needed, adapts flags and
 * registers the table's classes in order. The order matters, since callback look-ups rely on the
 * stored resolver and flag adaptation reads the stored version.
 */
#include "chartlib/plugin/ClassRegistry.h"

#include <cstring>

#include "chartlib/capi/ExportGuards.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/plugin/HostCallbacks.h"
#include "chartlib/plugin/InstanceData.h"

namespace pv::plugin {

#define PV_CLASS(name) extern PluginClassDefinition name##Definition;
// Expands to nothing, so a pending class needs no definition to link against; the table below
// still lists its name, with a null definition.
#define PV_PENDING(name)
#include "chartlib/plugin/RegisteredClasses.inc"
#undef PV_CLASS
#undef PV_PENDING

namespace {

const RegisteredClass kRegisteredClasses[] = {
#define PV_CLASS(name) {#name, &name##Definition},
#define PV_PENDING(name) {#name, nullptr},
#include "chartlib/plugin/RegisteredClasses.inc"
#undef PV_CLASS
#undef PV_PENDING
};

// Hosts from this version on take the picture methods' flags with 4 (8) added.
constexpr double kFlagRuleVersion = 2010.029;

// On a new host, 0x40000 becomes 0x40004, 0x80000 becomes 0x80008, and 0xC0000 becomes 0xC000C.
// The values are added, not or-ed, so an entry must be adapted once only: a second pass would turn
// 0x40004 into 0x40008.
void adaptFlag(uintptr_t& flags, bool newHost)
{
    if (!(flags & 0x40000) && !(flags & 0x80000)) return;
    if (!newHost) return;
    if (flags & 0x40000) flags += 4;
    if (flags & 0x80000) flags += 8;
}

} // namespace

std::span<const RegisteredClass> registeredClasses() { return kRegisteredClasses; }

PluginClassDefinition* registeredDefinition(const char* name)
{
    for (const RegisteredClass& entry : kRegisteredClasses) {
        if (std::strcmp(entry.name, name) == 0) return entry.definition;
    }
    return nullptr;
}

void adaptFlagsToHostVersion(PluginClassDefinition& definition)
{
    // An unordered comparison (a NaN version) counts as an older host.
    const bool newHost = hostVersion() >= kFlagRuleVersion;
    adaptFlag(definition.flags, newHost);
    for (uintptr_t i = 0; definition.methods && i < definition.methodCount; ++i)
        adaptFlag(definition.methods[i].flags, newHost);
    for (uintptr_t i = 0; definition.sharedMethods && i < definition.sharedMethodCount; ++i)
        adaptFlag(definition.sharedMethods[i].flags, newHost);
    for (uintptr_t i = 0; definition.properties && i < definition.propertyCount; ++i)
        adaptFlag(definition.properties[i].flags, newHost);
    for (uintptr_t i = 0; definition.sharedProperties && i < definition.sharedPropertyCount; ++i)
        adaptFlag(definition.sharedProperties[i].flags, newHost);
}

void attachEngine() { DllMain(reinterpret_cast<const void*>(&attachEngine), kProcessAttach, nullptr); }

void initPlugin()
{
    auto inRuntime = hostCallback<hostInRuntimeProc>(HostService::hostInRuntime);
    if (inRuntime && inRuntime()) attachEngine();
    // These tables must be adapted before the loop below passes them to the host. A pending class
    // yields null and is skipped.
    for (const char* name : {"VxBaseChartQb", "VxDrawAreaQb"}) {
        if (PluginClassDefinition* definition = registeredDefinition(name)) adaptFlagsToHostVersion(*definition);
    }
    forgetFamilyRoots();
    auto registerClass = hostCallback<PluginRegisterClassProc>(HostService::PluginRegisterClass);
    if (!registerClass) return;
    for (const RegisteredClass& entry : kRegisteredClasses) {
        if (!entry.definition) continue;
        registerClass(entry.definition);
        noteFamilyRoot(entry.definition);
    }
}

} // namespace pv::plugin

// Like every export, the entry ends a failure quietly instead of letting it
// into the host.
extern "C" void pluginEntry(PluginResolver resolver)
try {
    using namespace pv::plugin;
    if (!resolver) return;
    setHostResolver(resolver);
    if (auto announce = hostCallback<RegisterPluginVersionProc>(HostService::RegisterPluginVersion)) {
        announce(kPluginInterfaceVersion);
    }
    auto version = hostCallback<getHostVersionProc>(HostService::getHostVersion);
    // A host without the version service counts as version 0, which is below kFlagRuleVersion, so
    // its flags stay as declared.
    setHostVersion(version ? version() : 0);
    initPlugin();
}
PV_FAILS_WITH()

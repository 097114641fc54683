/*
 * Keeps a table of host callbacks that fills on demand: hostService indexes it by the enum, and
 * for an empty entry asks the current resolver by name and stores a non-null answer. The resolver
 * has to be set first; until then lookups yield null. hostOffersNow asks the same resolver but
 * bypasses the table, and the host version is a separate value that a resolver change leaves
 * alone.
 */
#include "chartlib/plugin/HostCallbacks.h"

#include <iterator>
#include <atomic>

namespace pv::plugin {

namespace {

// Names in the order of HostService.
constexpr const char* kServiceNames[] = {
    "RegisterPluginVersion",
    "getHostVersion",
    "hostInRuntime",
    "PluginRegisterClass",
    "PluginNewInstance",
    "lockHostObject",
    "unlockHostObject",
    "RuntimeRaiseException",
    "setHostStringProperty",
    "getHostIntegerProperty",
    "buildHostString",
    "setHostStringEncoding",
    "convertHostString",
    "unlockHostString",
    "getHostStringData",
    "getFolderItemPath",
    "RuntimeUBound",
    "RuntimeArrayDirectGetGetProc",
    "RuntimeArrayDirectGetSetProc",
    "RuntimeArrayDirectGetInsertProc",
    "RuntimeDirectReadIntArray",
    "RuntimeDirectReadStringArray",
    "RuntimeArrayCreateSingleDimBoundedArray",
    "newPicture",
    "lockPictureDescription",
    "unlockPictureDescription",
    "clearHostPictureCache",
    "newMemoryBlock",
    "memoryBlockGetPtr",
};
// Catches a name added on one side only; two names in swapped order would still compile and hand
// out each other's callbacks.
static_assert(std::size(kServiceNames) == static_cast<size_t>(HostService::Count));

// Written on first use with the one value the resolver gives; relaxed atomics
// keep concurrent first uses well defined without a lock.
std::atomic<PluginResolver> resolver{nullptr};
std::atomic<void*> callbacks[static_cast<size_t>(HostService::Count)];
std::atomic<double> version{0};

} // namespace

void setHostResolver(PluginResolver newResolver)
{
    // hostService prefers a stored pointer to asking, so an entry left from the old resolver would
    // hide the new one's.
    for (auto& callback : callbacks) callback.store(nullptr, std::memory_order_relaxed);
    resolver.store(newResolver, std::memory_order_relaxed);
}

void* hostService(HostService service)
{
    const auto index = static_cast<size_t>(service);
    // Count fails this test, and so does a negative value, which the cast turns into a huge index.
    if (index >= std::size(callbacks)) return nullptr;
    void* callback = callbacks[index].load(std::memory_order_relaxed);
    if (callback) return callback;
    PluginResolver resolve = resolver.load(std::memory_order_relaxed);
    if (!resolve) return nullptr;
    callback = resolve(kServiceNames[index]);
    if (callback) callbacks[index].store(callback, std::memory_order_relaxed);
    return callback;
}

bool hostOffersNow(const char* name)
{
    PluginResolver resolve = resolver.load(std::memory_order_relaxed);
    return resolve && resolve(name) != nullptr;
}

double hostVersion() { return version.load(std::memory_order_relaxed); }
void setHostVersion(double value) { version.store(value, std::memory_order_relaxed); }

} // namespace pv::plugin

#pragma once
// The host's services as the plug-in reaches them: one table of callback
// pointers, each asked of the host's resolver on its first use and kept. A
// service the host does not offer is asked for again next time and acts as a
// no-op that yields 0, false or null meanwhile. The functions below wrap each
// service so that callers never test for a missing one.

#include <cstdint>

#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

enum class HostService : int {
    RegisterPluginVersion,
    getHostVersion,
    hostInRuntime,
    PluginRegisterClass,
    PluginNewInstance,
    lockHostObject,
    unlockHostObject,
    RuntimeRaiseException,
    setHostStringProperty,
    getHostIntegerProperty,
    buildHostString,
    setHostStringEncoding,
    convertHostString,
    unlockHostString,
    getHostStringData,
    getFolderItemPath,
    RuntimeUBound,
    RuntimeArrayDirectGetGetProc,
    RuntimeArrayDirectGetSetProc,
    RuntimeArrayDirectGetInsertProc,
    RuntimeDirectReadIntArray,
    RuntimeDirectReadStringArray,
    RuntimeArrayCreateSingleDimBoundedArray,
    newPicture,
    lockPictureDescription,
    unlockPictureDescription,
    clearHostPictureCache,
    newMemoryBlock,
    memoryBlockGetPtr,
    Count
};

// Records the resolver and forgets every callback an earlier one gave.
void setHostResolver(PluginResolver resolver);
// The callback, or null when the host has none of that name.
void* hostService(HostService service);
// Asks the resolver anew, without the table: whether the host offers it now.
bool hostOffersNow(const char* name);

// The host's version as read by the entry point (0 until then, or without the service).
double hostVersion();
void setHostVersion(double version);

template <class Proc> Proc hostCallback(HostService service) { return reinterpret_cast<Proc>(hostService(service)); }

inline PluginObject newHostInstance(const char* className)
{
    auto f = hostCallback<PluginNewInstanceProc>(HostService::PluginNewInstance);
    return f ? f(className) : nullptr;
}
inline void lockHostObject(PluginObject object)
{
    auto f = hostCallback<lockHostObjectProc>(HostService::lockHostObject);
    if (f && object) f(object);
}
inline void unlockHostObject(PluginObject object)
{
    auto f = hostCallback<unlockHostObjectProc>(HostService::unlockHostObject);
    if (f && object) f(object);
}
inline void unlockHostString(PluginString string)
{
    auto f = hostCallback<unlockHostStringProc>(HostService::unlockHostString);
    if (f && string) f(string);
}
inline PluginString buildHostString(const char* bytes, int32_t length)
{
    auto f = hostCallback<buildHostStringProc>(HostService::buildHostString);
    return f ? f(bytes, length) : nullptr;
}
inline void setHostStringEncoding(PluginString string, uint32_t encoding)
{
    auto f = hostCallback<setHostStringEncodingProc>(HostService::setHostStringEncoding);
    if (f && string) f(string, encoding);
}
inline PluginString convertHostString(PluginString string, uint32_t encoding)
{
    auto f = hostCallback<convertHostStringProc>(HostService::convertHostString);
    return f && string ? f(string, encoding) : nullptr;
}
// The string's bytes and their count; null and 0 without them.
inline const char* hostStringData(PluginString string, int32_t* length)
{
    auto f = hostCallback<getHostStringDataProc>(HostService::getHostStringData);
    *length = 0;
    const char* data = f && string ? f(string, length) : nullptr;
    if (!data || *length < 0) *length = 0;
    return data;
}
inline void setHostStringProperty(PluginObject object, const char* name, PluginString value)
{
    auto f = hostCallback<setHostStringPropertyProc>(HostService::setHostStringProperty);
    if (f && object) f(object, name, value);
}
// The raise takes over the reference; without the service it is dropped.
inline void raiseOnHost(PluginObject exception)
{
    auto f = hostCallback<RuntimeRaiseExceptionProc>(HostService::RuntimeRaiseException);
    if (f) {
        f(exception);
    } else {
        unlockHostObject(exception);
    }
}
inline int32_t hostUBound(PluginArray array)
{
    auto f = hostCallback<RuntimeUBoundProc>(HostService::RuntimeUBound);
    return f && array ? f(array) : -1;
}

} // namespace pv::plugin

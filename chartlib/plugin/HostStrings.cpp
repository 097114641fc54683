/*
 * Builds host strings, memory blocks and exceptions by chaining the host services, each of which
 * may be missing. A string is built from raw bytes, then marked with its encoding, and converted
 * only if it is UTF-16 or UTF-32. References needed only on the way are released here, and
 * finished strings and blocks pass to the caller.
 */
#include "chartlib/plugin/HostStrings.h"

#include <climits>
#include <cstring>

#include "chartlib/plugin/HostCallbacks.h"

namespace pv::plugin {

PluginString makeHostString(const char* bytes, int32_t length, uint32_t encoding)
{
    if (!bytes || length <= 0) return nullptr;
    PluginString string = buildHostString(bytes, length);
    if (!string) return nullptr;
    if (encoding == kPluginEncodingUTF16 || encoding == kPluginEncodingUTF32) {
        // The conversion is told only the target encoding, so the source must be marked first. Its
        // result is a separate reference: the source is released even when the conversion yields
        // null.
        setHostStringEncoding(string, encoding);
        PluginString converted = convertHostString(string, kPluginEncodingUTF8);
        unlockHostString(string);
        return converted;
    }
    setHostStringEncoding(string, encoding);
    return string;
}

PluginString cStringToHostString(const char* text, uint32_t encoding)
{
    if (!text) return nullptr;
    const size_t length = std::strlen(text);
    // A longer text would wrap in the cast: 2147483648 bytes would become a negative length.
    if (length > INT32_MAX) return nullptr;
    return makeHostString(text, static_cast<int32_t>(length), encoding);
}

PluginObject makeMemoryBlock(const void* bytes, int32_t count)
{
    if (!bytes || count <= 0) return nullptr;
    auto create = hostCallback<newMemoryBlockProc>(HostService::newMemoryBlock);
    PluginObject block = create ? create(count) : nullptr;
    if (!block) return nullptr;
    auto data = hostCallback<memoryBlockGetPtrProc>(HostService::memoryBlockGetPtr);
    void* target = data ? data(block) : nullptr;
    // Without a pointer the block cannot be filled, so it is released rather than returned with
    // unset contents.
    if (!target) {
        unlockHostObject(block);
        return nullptr;
    }
    std::memcpy(target, bytes, static_cast<size_t>(count));
    return block;
}

void raiseHostException(const char* className, const char* text)
{
    PluginObject exception = newHostInstance(className);
    PluginString message = nullptr;
    if (text && *text) {
        message = buildHostString(text, static_cast<int32_t>(std::strlen(text)));
        setHostStringEncoding(message, kPluginEncodingASCII);
    }
    if (exception) {
        raiseOnHost(exception);
        setHostStringProperty(exception, "Message", message);
    }
    unlockHostString(message);
}

void raiseNilObjectException(const char* text) { raiseHostException("NilObjectException", text); }

void raiseNotInitialized() noexcept
{
    try {
        PluginObject exception = newHostInstance("VxNotInitialzedExceptionQb");
        if (!exception) return;
        static constexpr char kMessage[] = "Object not initialzed correctly.";
        // sizeof counts the terminating zero: 33 bytes in the array, 32 passed on.
        PluginString message = makeHostString(kMessage, sizeof kMessage - 1, kPluginEncodingUTF8);
        setHostStringProperty(exception, "Message", message);
        unlockHostString(message);
        // Comes last because the raise takes over the reference; the message must be set before
        // that.
        raiseOnHost(exception);
    } catch (...) {
        // A host service that failed by throwing: the call still returns its zero value.
    }
}

} // namespace pv::plugin

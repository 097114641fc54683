#pragma once
// Texts, bytes and exceptions handed to the host: host strings with a text
// encoding, memory blocks, and raised host exceptions. Every result is a new
// host reference that the caller hands on to the host (or releases).

#include <cstdint>

#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

// A host string of exactly these bytes with the encoding code set; UTF-16
// and UTF-32 bytes come back converted to UTF-8. Nil for no bytes, a length
// of 0 (an empty text is nil) or a host that makes no string.
PluginString makeHostString(const char* bytes, int32_t length, uint32_t encoding);
// A zero-terminated text as makeHostString; nil for null or empty.
PluginString cStringToHostString(const char* text, uint32_t encoding = kPluginEncodingUTF8);
// A text result of the engine as a UTF-8 host string; nil for null or empty.
inline PluginString textResult(const char* text) { return cStringToHostString(text, kPluginEncodingUTF8); }
// A host memory block holding a copy of count bytes; nil for none.
PluginObject makeMemoryBlock(const void* bytes, int32_t count);

// Raises a new exception of the host class with the ASCII message (none when
// text is null or empty). The exception reaches the program when the method
// that raised it returns to the host.
void raiseHostException(const char* className, const char* text);
void raiseNilObjectException(const char* text);
// A method called on an object without its engine object: raises
// "VxNotInitialzedExceptionQb" with "Object not initialzed correctly." when
// the host knows that class. Never throws, so that methods without a guard
// of their own may call it.
void raiseNotInitialized() noexcept;

} // namespace pv::plugin

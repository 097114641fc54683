#pragma once

#include <cstring>
#include <strings.h>

namespace pv {

// True when name ends with extension, ignoring case; false when the name is
// shorter than the extension.
inline bool hasExtension(const char* name, const char* extension) {
    size_t n = std::strlen(name), e = std::strlen(extension);
    return n >= e && strcasecmp(name + n - e, extension) == 0;
}

}  // namespace pv

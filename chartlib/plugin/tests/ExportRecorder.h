#pragma once
// What the recording doubles of C exports share: a test program defines
// some exports itself and exports them, so the library loaded through the
// host calls these instead of its own; each double notes its call here, as
// the export's name and its arguments as text.

#include <charconv>
#include <string>
#include <vector>

namespace plugintest {

// The calls noted so far, oldest first.
inline std::vector<std::string> calls;

template <class... Parts> void record(const char* name, const Parts&... parts)
{
    std::string call = name;
    ((call += " " + parts), ...);
    calls.push_back(call);
}

// A text argument quoted, or null.
inline std::string text(const char* s)
{
    if (!s) return "null";
    std::string quoted(1, '"');
    quoted += s;
    quoted += '"';
    return quoted;
}

// Whether a pointer argument was given.
inline std::string handle(const void* p) { return p ? "handle" : "null"; }

// The shortest text that reads back as the same number.
inline std::string num(double v)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

} // namespace plugintest

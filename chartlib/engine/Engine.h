#pragma once
// The engine's process-wide state: boot log, output cache, font folders and
// search path, the font and SVG-identifier locks, the font driver holder and
// the date bounds. Built when the library loads, in this order, and torn
// down in reverse at unload; then the process-attach routine runs.

#include <cstdint>
#include <string>

#include "chartlib/engine/BootLog.h"
#include "chartlib/engine/CriticalLock.h"
#include "chartlib/engine/OutputCache.h"

namespace pv {

inline constexpr int32_t kEngineVersion = 0x05000003;
inline constexpr unsigned kProcessAttach = 1;

// The lazily made font driver, deleted at unload through its own deleter.
struct FontDriverHolder {
    void* driver = nullptr;
    void (*destroy)(void*) = nullptr;
    ~FontDriverHolder()
    {
        if (driver && destroy) destroy(driver);
    }
};

// Writes the start line ("Plotvane at %s started") for the module holding the
// address module and records the "fonts" folder beside it. Reports success
// (1) for every reason and outcome; works only for kProcessAttach.
int DllMain(const void* module, unsigned reason, void* reserved);

void putBootLog(const char* text);
void getBootLog(char* buffer);
int32_t getVersion();
// Null stores the empty text; no lock: meant for set-up before drawing.
void setFontSearchPath(const char* path);
void setLibraryFontFolder(const char* path);
const std::string& fontSearchPath();
const std::string& libraryFontFolder();

OutputCache& outputCache();
CriticalLock& fontLock();
FontDriverHolder& fontDriverHolder();
CriticalLock& svgIdLock();

// Chart times of 1800-01-01 and 2200-01-01: inside them a value counts as a date.
double dateLowerBound();
double dateUpperBound();
double log10Of2();
double log10Of5();

}  // namespace pv

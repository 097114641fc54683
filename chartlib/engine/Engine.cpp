#include "chartlib/engine/Engine.h"

#include <dlfcn.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "chartlib/engine/ChartTime.h"

namespace pv {

namespace {

// Members are built in declaration order and destroyed in reverse: the order
// of the engine's static initialisers and finalisers.
struct EngineState {
    BootLog bootLog;
    OutputCache outputCache;
    std::string libraryFontFolder;
    std::string fontSearchPath;
    CriticalLock fontLock;
    FontDriverHolder fontDriver;
    CriticalLock svgIdLock;
    double dateLowerBound = chartTime(1800, 1, 1, 0, 0, 0);
    double dateUpperBound = chartTime(2200, 1, 1, 0, 0, 0);
    double log10Of2 = std::log10(2.0);
    double log10Of5 = std::log10(5.0);
};

// Priorities: the state is built before the process-attach routine runs.
EngineState state __attribute__((init_priority(200)));

std::string fullPath(const char* path)
{
    char resolved[PATH_MAX];
    if (realpath(path, resolved)) return resolved;
    return path;
}

__attribute__((constructor(201))) void attachLibrary()
{
    DllMain(reinterpret_cast<const void*>(&attachLibrary), kProcessAttach, nullptr);
}

}  // namespace

int DllMain(const void* module, unsigned reason, void*)
{
    if (reason != kProcessAttach) return 1;
    Dl_info info{};
    dlerror();  // forget an older message
    if (!dladdr(module, &info) || !info.dli_fname || !*info.dli_fname) {
        // dladdr sets no errno; the loader's own text, when it has one, says why.
        const char* reason = dlerror();
        std::string line = "Error determining Plotvane DLL's own path name [";
        line += reason ? reason : "no loaded module contains the address";
        line += "]";
        putBootLog(line.c_str());
        return 1;
    }
    std::string path = fullPath(info.dli_fname);
    std::string line = "Plotvane at " + path + " started";
    putBootLog(line.c_str());
    // The folder keeps its trailing separator: "<folder>/fonts".
    std::string::size_type slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    setLibraryFontFolder((folder + "fonts").c_str());
    return 1;
}

void putBootLog(const char* text) { state.bootLog.put(text); }
void getBootLog(char* buffer) { state.bootLog.get(buffer); }
int32_t getVersion() { return kEngineVersion; }
void setFontSearchPath(const char* path) { state.fontSearchPath = path ? path : ""; }
void setLibraryFontFolder(const char* path) { state.libraryFontFolder = path ? path : ""; }
const std::string& fontSearchPath() { return state.fontSearchPath; }
const std::string& libraryFontFolder() { return state.libraryFontFolder; }
OutputCache& outputCache() { return state.outputCache; }
CriticalLock& fontLock() { return state.fontLock; }
FontDriverHolder& fontDriverHolder() { return state.fontDriver; }
CriticalLock& svgIdLock() { return state.svgIdLock; }
double dateLowerBound() { return state.dateLowerBound; }
double dateUpperBound() { return state.dateUpperBound; }
double log10Of2() { return state.log10Of2; }
double log10Of5() { return state.log10Of5; }

}  // namespace pv

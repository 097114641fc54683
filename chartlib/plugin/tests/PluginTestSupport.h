#pragma once
// What the plug-in's tests share: the real library behind the framework's
// plug-in host, pictures as RGB bytes, and an independent decoder (Pillow)
// for the image bytes the engine writes.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/plugin/PluginHost.h"

namespace plugintest {

using Bytes = std::vector<unsigned char>;

// The library the tests load. Tests with recording doubles of exports load
// the build whose own calls of its exports stay open to the program's
// definitions.
#ifdef PV_OPEN_ENGINE_LIBRARY
inline constexpr const char* kLoadedLibrary = PV_OPEN_ENGINE_LIBRARY;
#else
inline constexpr const char* kLoadedLibrary = PV_ENGINE_LIBRARY;
#endif

// The built library loaded by the host, its fonts found beside it.
inline std::unique_ptr<fw::plugin::PluginHost> libraryHost(fw::plugin::PluginHost::Options options = {})
{
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 1);
    return fw::plugin::PluginHost::LoadFile(kLoadedLibrary, std::move(options));
}

// A 32-bit host picture as R, G, B bytes, top row first.
inline Bytes pictureRgb(const fw::plugin::HostObject& picture)
{
    Bytes rgb;
    for (int32_t y = 0; y < fw::plugin::PictureHeight(picture); ++y) {
        const uint32_t* row = fw::plugin::PictureRow(picture, y);
        for (int32_t x = 0; x < fw::plugin::PictureWidth(picture); ++x)
            rgb.insert(rgb.end(),
                {static_cast<unsigned char>(row[x] >> 16), static_cast<unsigned char>(row[x] >> 8),
                    static_cast<unsigned char>(row[x])});
    }
    return rgb;
}

// The output of a command that reads a file holding the bytes (its path
// replaces {}); empty when it fails.
inline Bytes runOnFile(const Bytes& bytes, const std::string& command)
{
    char path[] = "/tmp/pluginXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return {};
    bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);
    std::string line = command;
    line.replace(line.find("{}"), 2, path);
    Bytes out;
    if (FILE* p = written ? popen(line.c_str(), "r") : nullptr) {
        unsigned char buffer[65536];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.insert(out.end(), buffer, buffer + n);
        if (pclose(p) != 0) out.clear();
    }
    unlink(path);
    return out;
}

// Pillow's reading of image bytes as R, G, B bytes (empty when it cannot).
inline Bytes pillowRgb(const Bytes& image)
{
    return runOnFile(image,
        "/usr/bin/python3 -c \"import sys; from PIL import Image; "
        "sys.stdout.buffer.write(Image.open(sys.argv[1]).convert('RGB').tobytes())\" {}");
}

// Netpbm's reading of image bytes through a converter to PNM ("bmptopnm",
// "wbmptopbm" ...), as R, G, B bytes (empty when it cannot).
inline Bytes netpbmRgb(const Bytes& image, const std::string& converter)
{
    Bytes ppm = runOnFile(image, converter + " {} 2>/dev/null | ppmtoppm 2>/dev/null");
    // "P6", width, height, maximum, each followed by one white-space byte.
    size_t at = 0;
    for (int field = 0; field < 4 && at < ppm.size(); ++at)
        if (ppm[at] == '\n' || ppm[at] == ' ') ++field;
    return Bytes(ppm.begin() + static_cast<long>(at), ppm.end());
}

} // namespace plugintest

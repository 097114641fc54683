// Feeds arbitrary bytes to the BMP-to-picture conversion of the plug-in,
// through the framework's plug-in host: it must give nil or a picture of the
// header's size, never read outside the bytes.
#include "chartlib/plugin/ClassRegistry.h"
#include "chartlib/plugin/HostPictures.h"
#include "framework/plugin/PluginHost.h"

#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<fw::plugin::PluginHost> host = fw::plugin::PluginHost::FromEntry(&pluginEntry);
    if (size > (1u << 20))
        return 0;
    // A copy of exactly size bytes: a read past them leaves the heap block.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);
    std::memcpy(bytes.get(), data, size);
    auto picture = fw::plugin::HostObject::Adopt(pv::plugin::bitmapToPicture(bytes.get(), static_cast<int32_t>(size)));
    if (!picture.IsNil()) {
        int32_t width, height;
        std::memcpy(&width, data + 18, 4);
        std::memcpy(&height, data + 22, 4);
        if (fw::plugin::PictureWidth(picture) != width || fw::plugin::PictureHeight(picture) != height)
            __builtin_trap();
    }
    return 0;
}

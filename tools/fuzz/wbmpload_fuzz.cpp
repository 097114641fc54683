// Feeds arbitrary bytes to the WBMP loader: it must fail cleanly or
// produce a complete image, never read out of bounds or hang.
#include "chartlib/draw/surface/DrawAreaImpl.h"

#include "tools/fuzz/FuzzInput.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return withFuzzFile(data, size, [](std::FILE* file) {
        // Through the surface: a failed load must leave it as it was.
        pv::DrawAreaImpl* surface = pv::createDrawArea();
        surface->setSize(3, 2, 0x00ABCDEF);
        if (!surface->decodeWbmp(file) && (surface->getWidth() != 3 || surface->getPixel(2, 1) != 0x00ABCDEFu))
            __builtin_trap();
        surface->destroy();
    });
}

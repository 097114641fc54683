// Feeds arbitrary bytes to the JPEG loader: it must fail cleanly or
// produce a complete image, never read out of bounds or hang.
#include "chartlib/draw/image/JpegCodec.h"

#include "tools/fuzz/FuzzInput.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return withFuzzFile(data, size, [](std::FILE* file) {
        int w = 0, h = 0;
        bool progressive = false;
        std::vector<uint32_t> pixels;
        if (pv::decodeJpeg(file, w, h, progressive, pixels) && pixels.size() != size_t(w) * size_t(h))
            __builtin_trap();
    });
}

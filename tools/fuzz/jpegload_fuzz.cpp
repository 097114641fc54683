// Feeds arbitrary bytes to the JPEG loader: it must fail cleanly or
// produce a complete image, never read out of bounds or hang.
#include "chartlib/draw/JpegCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file)
        return 0;
    int w = 0, h = 0;
    bool progressive = false;
    std::vector<uint32_t> pixels;
    if (pv::decodeJpeg(file, w, h, progressive, pixels) && pixels.size() != size_t(w) * size_t(h))
        __builtin_trap();
    std::fclose(file);
    return 0;
}

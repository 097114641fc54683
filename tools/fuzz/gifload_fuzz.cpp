// Feeds arbitrary bytes to the GIF loader: it must fail cleanly or
// produce a complete image, never read out of bounds or hang.
#include "chartlib/draw/GifReader.h"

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
    std::vector<uint32_t> pixels;
    if (pv::decodeGifFile(file, 1, w, h, pixels) && pixels.size() != size_t(w) * size_t(h))
        __builtin_trap();
    std::fclose(file);
    return 0;
}

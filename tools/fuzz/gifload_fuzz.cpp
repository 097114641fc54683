// Feeds arbitrary bytes to the GIF loader: it must fail cleanly or
// produce a complete image, never read out of bounds or hang.
#include "chartlib/draw/image/GifReader.h"

#include "tools/fuzz/FuzzInput.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first image, as the surface loads it, and the second, reached
    // by stepping over the first one's data.
    for (int image : {1, 2})
        withFuzzFile(data, size, [image](std::FILE* file) {
            int w = 0, h = 0;
            std::vector<uint32_t> pixels;
            if (pv::decodeGifFile(file, image, w, h, pixels) && pixels.size() != size_t(w) * size_t(h))
                __builtin_trap();
        });
    return 0;
}

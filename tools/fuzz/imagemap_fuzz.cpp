// libFuzzer harness for the image-map parser and hit tests: any text, any
// pixels and any key must end in an answer, never in a stray read or a crash.
// The first 16 bytes choose two pixels and a pair index; the rest is the
// image-map text (its last line doubles as a query key).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "chartlib/capi/PlotvaneApi.h"

namespace {
int32_t word(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return static_cast<int32_t>(v);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 16) return 0;
    const int32_t x1 = word(data), y1 = word(data + 4), x2 = word(data + 8), pair = word(data + 12);
    const std::string text(reinterpret_cast<const char*>(data + 16), size - 16);
    const std::string key = text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);

    ImageMapHandler* h = CImageMapHandler_create(text.c_str());
    for (int32_t x : {x1, x2, x1 % 64, 5}) {
        for (int32_t y : {y1, y1 % 64, 5}) {
            if (CImageMapHandler_getHotSpot(h, x, y) == 0) continue;
            for (int32_t i : {pair, pair % 8, 0, 1, 2, 3}) {
                const char* k = CImageMapHandler_getKey(h, i);
                const char* v = CImageMapHandler_getValue2(h, i);
                if (k && v && std::strlen(k) + std::strlen(v) == SIZE_MAX) return 1;
            }
            CImageMapHandler_getValue(h, key.c_str());
            CImageMapHandler_getValue(h, "title");
        }
    }
    CImageMapHandler_destroy(h);
    return 0;
}

#pragma once
// Helpers of the pixel-identity tests: a fixed random generator (so that a
// scene does not depend on the library's distributions), the grounds a
// scene is painted on, and a checksum of every cell.

#include <cstdint>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv::test {

struct Lcg {
    uint64_t state;
    uint32_t next() {  // 31 bits
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    double real(double lo, double hi) { return lo + (hi - lo) * (next() / 2147483648.0); }
};

// White cells; white with a half-clear and a nearly clear block; clear
// cells; white with shaded triangles, whose edges hold coverage records.
enum class Ground { Opaque, HalfClear, Clear, Triangles };

inline void paintGround(DrawAreaImpl& s, Ground ground, int width, int height) {
    s.setSize(width, height, ground == Ground::Clear ? kTransparent : 0x00FFFFFF);
    if (ground == Ground::HalfClear) {
        s.rect(0, 0, width / 2, height - 1, 0x80336699, 0x80336699, 0);
        s.rect(width / 2, height / 2, width - 1, height - 1, 0xF0000000, 0xF0000000, 0);
    }
    if (ground == Ground::Triangles)
        for (int i = 0; i < 12; ++i)
            s.triangle(20 + 25 * i, 10, 1, 5 + 25 * i, 220, 1, 40 + 25 * i, 200, 1, 0x00208020 + 0x1000 * i);
}

// FNV-1a over the resolved cells, row by row.
inline uint64_t pixelChecksum(DrawAreaImpl& s) {
    s.resolvePixels();
    uint64_t h = 1469598103934665603ULL;
    for (int y = 0; y < s.getHeight(); ++y)
        for (int x = 0; x < s.getWidth(); ++x) {
            const uint32_t v = s.getPixel(x, y);
            for (int b = 0; b < 4; ++b) h = (h ^ (v >> (8 * b) & 0xFF)) * 1099511628211ULL;
        }
    return h;
}

}  // namespace pv::test

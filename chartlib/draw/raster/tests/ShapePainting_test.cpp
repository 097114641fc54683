// Pixel identity of anti-aliased shape filling over a broad random sample:
// random and regular polygons (self-crossing ones too), circles, sectors,
// rings and rounded boxes, partly off the surface or outside the clip, in
// opaque (black included), translucent, palette and gradient colours, with
// and without outlines, on opaque, half-transparent and clear cells and over
// coverage-record cells of shaded triangles. The expected checksums were
// taken from the straightforward per-pixel painter; speed work on the span
// painter must leave every cell as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {
namespace {

// A small fixed generator, so the scene does not depend on the library's
// distributions.
struct Lcg {
    uint64_t state;
    uint32_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    // next() has 31 bits.
    double real(double lo, double hi) { return lo + (hi - lo) * (next() / 2147483648.0); }
};

uint64_t checksum(DrawAreaImpl& s) {
    s.resolvePixels();
    uint64_t h = 1469598103934665603ULL;
    for (int y = 0; y < s.getHeight(); ++y)
        for (int x = 0; x < s.getWidth(); ++x) {
            uint32_t v = s.getPixel(x, y);
            for (int b = 0; b < 4; ++b) h = (h ^ (v >> (8 * b) & 0xFF)) * 1099511628211ULL;
        }
    return h;
}

enum class Ground { Opaque, HalfClear, Clear, Triangles };

struct Scene {
    const char* name;
    Ground ground;
    bool antiAlias;
    uint32_t seed;
    uint64_t expected;
};

void paintScene(DrawAreaImpl& s, const Scene& scene) {
    constexpr int kW = 320, kH = 240;
    constexpr double kPi = 3.14159265358979323846;
    s.setSize(kW, kH, scene.ground == Ground::Clear ? kTransparent : 0x00FFFFFF);
    s.setAntiAlias(scene.antiAlias, kAutoAntiAlias);
    if (scene.ground == Ground::HalfClear) {
        s.rect(0, 0, kW / 2, kH - 1, 0x80336699, 0x80336699, 0);
        s.rect(kW / 2, kH / 2, kW - 1, kH - 1, 0xF0000000, 0xF0000000, 0);
    }
    if (scene.ground == Ground::Triangles)
        for (int i = 0; i < 12; ++i)
            s.triangle(20 + 25 * i, 10, 1, 5 + 25 * i, 220, 1, 40 + 25 * i, 200, 1, 0x00208020 + 0x1000 * i);
    Lcg r{scene.seed};
    // Black opaque, translucent, nearly clear, a palette entry and a gradient.
    const uint32_t kColours[] = {0x00000000, 0x00FF0000, 0x80000080, 0x40208000, 0xF0102030, 0x00FFFFFF,
                                 kLineColor, s.linearGradientColor(0, 0, kW, kH, 0x00FF0000, 0x600000FF)};
    auto colour = [&] { return kColours[r.below(sizeof kColours / sizeof *kColours)]; };
    auto edge = [&] { return r.below(3) == 0 ? colour() : kTransparent; };
    for (int i = 0; i < 220; ++i) {
        if (r.below(25) == 0) s.setClipRect(r.below(kW / 2), r.below(kH / 2), kW / 2 + r.below(kW), kH / 2 + r.below(kH));
        if (r.below(25) == 0) s.setClipRect(0, 0, kW - 1, kH - 1);
        const double cx = r.real(-30, kW + 30), cy = r.real(-30, kH + 30);
        switch (r.below(6)) {
            case 0: case 1: {  // regular polygon with a fractional centre and radius
                const int n = 3 + r.below(20);
                const double radius = r.real(0.3, 50), turn = r.real(0, 2 * kPi);
                double xs[24], ys[24];
                for (int k = 0; k < n; ++k) {
                    xs[k] = cx + radius * std::cos(turn + 2 * kPi * k / n);
                    ys[k] = cy + radius * std::sin(turn + 2 * kPi * k / n);
                }
                s.polygon(n, xs, n, ys, edge(), colour());
                break;
            }
            case 2: {  // random, usually self-crossing
                const int n = 3 + r.below(9);
                double xs[12], ys[12];
                for (int k = 0; k < n; ++k) {
                    xs[k] = cx + r.real(-60, 60);
                    ys[k] = cy + r.real(-60, 60);
                }
                s.polygon(n, xs, n, ys, edge(), colour());
                break;
            }
            case 3:
                s.circle(static_cast<int>(cx), static_cast<int>(cy), 1 + r.below(50), 1 + r.below(50), edge(), colour());
                break;
            case 4:
                s.sector(static_cast<int>(cx), static_cast<int>(cy), 1 + r.below(60), 1 + r.below(60), r.real(-90, 360),
                         r.real(0, 400), edge(), colour());
                break;
            default: {
                const int rx = 5 + r.below(50), ry = 5 + r.below(50);
                s.ring(static_cast<int>(cx), static_cast<int>(cy), rx, ry, r.below(rx), r.below(ry), edge(), colour());
                break;
            }
        }
    }
}

TEST(ShapePaintingTest, RandomShapesPaintTheRecordedPixels) {
    const Scene scenes[] = {
        {"on white", Ground::Opaque, true, 1, 6187194030140224736ULL},
        {"on half-clear cells", Ground::HalfClear, true, 2, 5161466810666155473ULL},
        {"on a clear surface", Ground::Clear, true, 3, 11602378714516800572ULL},
        {"over triangle edges", Ground::Triangles, true, 4, 6699865490271190554ULL},
        {"without anti-aliasing", Ground::Opaque, false, 5, 7110545485883423938ULL},
    };
    for (const Scene& scene : scenes) {
        DrawAreaImpl s;
        paintScene(s, scene);
        EXPECT_EQ(checksum(s), scene.expected) << scene.name;
    }
}

}  // namespace
}  // namespace pv

// Pixel identity of anti-aliased shape filling over a broad random sample:
// random and regular polygons (self-crossing ones too), circles, sectors,
// and rings, partly off the surface or outside the clip, in
// opaque (black included), translucent, palette and gradient colours, with
// and without outlines, on opaque, half-transparent and clear cells and over
// coverage-record cells of shaded triangles. The expected checksums were
// taken from the straightforward per-pixel painter (and taken again once an
// outline in a gradient took the colour at each of its pixels); speed work on
// the span painter must leave every cell as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/testsupport/PixelChecksum.h"

namespace pv {
namespace {

using test::Ground;
using test::Lcg;

struct ShapeScene {
    const char* name;
    Ground ground;
    bool antiAlias;
    uint32_t seed;
    uint64_t expected;
};

void paintShapes(DrawAreaImpl& s, const ShapeScene& scene) {
    constexpr int kW = 320, kH = 240;
    constexpr double kPi = 3.14159265358979323846;
    test::paintGround(s, scene.ground, kW, kH);
    s.setAntiAlias(scene.antiAlias, kAutoAntiAlias);
    Lcg r{scene.seed};
    // Black opaque, translucent, nearly clear, a palette entry and a gradient.
    const uint32_t kColours[] = {0x00000000, 0x00FF0000, 0x80000080, 0x40208000, 0xF0102030, 0x00FFFFFF,
                                 kLineColor, s.linearGradientColor(0, 0, kW, kH, 0x00FF0000, 0x600000FF)};
    auto colour = [&] { return kColours[r.below(sizeof kColours / sizeof *kColours)]; };
    auto edge = [&] { return r.below(3) == 0 ? colour() : kTransparent; };
    // Every random number is drawn into a named value first, in a fixed
    // order (the one the recorded checksums were made with): the order in
    // which a call's arguments are evaluated is the compiler's choice.
    for (int i = 0; i < 220; ++i) {
        if (r.below(25) == 0) {
            const int bottom = kH / 2 + r.below(kH), right = kW / 2 + r.below(kW);
            const int top = r.below(kH / 2), left = r.below(kW / 2);
            s.setClipRect(left, top, right, bottom);
        }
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
                const uint32_t fill = colour(), line = edge();
                s.polygon(n, xs, n, ys, line, fill);
                break;
            }
            case 2: {  // random, usually self-crossing
                const int n = 3 + r.below(9);
                double xs[12], ys[12];
                for (int k = 0; k < n; ++k) {
                    xs[k] = cx + r.real(-60, 60);
                    ys[k] = cy + r.real(-60, 60);
                }
                const uint32_t fill = colour(), line = edge();
                s.polygon(n, xs, n, ys, line, fill);
                break;
            }
            case 3: {
                const uint32_t fill = colour(), line = edge();
                const int ry = 1 + r.below(50), rx = 1 + r.below(50);
                s.circle(static_cast<int>(cx), static_cast<int>(cy), rx, ry, line, fill);
                break;
            }
            case 4: {
                const uint32_t fill = colour(), line = edge();
                const double span = r.real(0, 400), start = r.real(-90, 360);
                const int ry = 1 + r.below(60), rx = 1 + r.below(60);
                s.sector(static_cast<int>(cx), static_cast<int>(cy), rx, ry, start, span, line, fill);
                break;
            }
            default: {
                const int rx = 5 + r.below(50), ry = 5 + r.below(50);
                const uint32_t fill = colour(), line = edge();
                const int innerY = r.below(ry), innerX = r.below(rx);
                s.ring(static_cast<int>(cx), static_cast<int>(cy), rx, ry, innerX, innerY, line, fill);
                break;
            }
        }
    }
}

TEST(ShapePaintingTest, RandomShapesPaintTheRecordedPixels) {
    const ShapeScene scenes[] = {
        {"on white", Ground::Opaque, true, 1, 17890669107303844313ULL},
        {"on half-clear cells", Ground::HalfClear, true, 2, 822652129589247043ULL},
        {"on a clear surface", Ground::Clear, true, 3, 2985529049167890614ULL},
        {"over triangle edges", Ground::Triangles, true, 4, 10892531611155139637ULL},
        {"without anti-aliasing", Ground::Opaque, false, 5, 7110545485883423938ULL},
    };
    for (const ShapeScene& scene : scenes) {
        DrawAreaImpl s;
        paintShapes(s, scene);
        EXPECT_EQ(test::pixelChecksum(s), scene.expected) << scene.name;
    }
}

}  // namespace
}  // namespace pv

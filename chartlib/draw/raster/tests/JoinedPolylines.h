#pragma once
// Seeded thick polylines drawn through joinedLine, each on a canvas of its
// own: the steps a corner's wedge must handle (the same point again, steps
// along an axis, at 45 degrees, under a pixel, whole and fractional), at
// widths 1 to 8, anti-aliased or not, opaque or translucent. Only the
// surface's public drawing calls are used, so that an older build of the
// engine can draw the same cases (golden/joined_polylines_golden.cpp).
#include <cstdint>
#include <random>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv::test {

constexpr int kPolylineCanvas = 48;

// Draws case `index` of the sequence seeded by `seed` on s (a new surface).
class JoinedPolylines {
public:
    explicit JoinedPolylines(uint32_t seed) : rng_(seed) {}

    // Draws the next case on s and returns the FNV-1a hash of its pixels.
    uint64_t drawNext(DrawAreaImpl& s)
    {
        s.setSize(kPolylineCanvas, kPolylineCanvas, 0xFFFFFF);
        s.setAntiAlias(pick(4) != 0, 1);
        const int width = 1 + pick(8);
        const uint32_t colour = pick(3) == 0 ? 0x80204080u : 0x00CC2020u;
        double x = 10 + pick(28) + (pick(2) ? 0.5 : 0), y = 10 + pick(28) + (pick(2) ? 0.5 : 0);
        const int points = 3 + pick(4);
        s.clearLineJoinState();
        for (int i = 1; i < points; ++i) {
            double nx = x, ny = y;
            switch (pick(6)) {
            case 0: break;  // the same point again
            case 1: {
                const int d = 1 + pick(14);
                (pick(2) ? nx : ny) += pick(2) ? d : -d;
                break;
            }
            case 2: {  // 45 degrees
                const int d = 1 + pick(12);
                nx += pick(2) ? d : -d;
                ny += pick(2) ? d : -d;
                break;
            }
            case 3:  // under a pixel
                nx += fraction(-0.9, 0.9);
                ny += fraction(-0.9, 0.9);
                break;
            case 4:
                nx += pick(25) - 12;
                ny += pick(25) - 12;
                break;
            default:
                nx += fraction(-14, 14);
                ny += fraction(-14, 14);
                break;
            }
            s.joinedLine(x, y, nx, ny, colour, width);
            x = nx;
            y = ny;
        }
        uint64_t hash = 14695981039346656037u;
        for (int row = 0; row < kPolylineCanvas; ++row)
            for (int col = 0; col < kPolylineCanvas; ++col)
                for (int byte = 0; byte < 4; ++byte) {
                    hash ^= s.row(row)[col] >> (8 * byte) & 0xFF;
                    hash *= 1099511628211u;
                }
        return hash;
    }

private:
    // The engine's own draws only; the standard library's distributions
    // differ between libraries, mt19937 does not.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    double fraction(double from, double to) { return from + (to - from) * (rng_() / 4294967296.0); }

    std::mt19937 rng_;
};

}  // namespace pv::test

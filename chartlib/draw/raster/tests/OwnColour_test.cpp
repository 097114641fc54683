// Anti-aliased lines and shapes drawn over cells that already hold their
// colour, as in a crowded layer: those cells must stay as they are, and every
// other cell must come out exactly as it would with no such cell around, even
// where it sits right beside the line or on a shape's fringe.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::Canvas;
using testing::kWhite;

constexpr int kW = 40, kH = 30;

// Draws with draw on a canvas of the colour's own cells with scattered other
// cells (holes), and on a canvas of holes only; checks every cell against
// those two and returns how many holes the drawing changed.
int checkOverOwnColour(uint32_t colour, uint32_t hole, std::mt19937& rng,
                       const std::function<void(DrawAreaImpl&)>& draw)
{
    const uint32_t own = colour & 0xFFFFFF;
    Canvas crowded(kW, kH, true, own), alone(kW, kH, true, hole);
    std::uniform_int_distribution<int> pick(0, 4);
    std::vector<bool> isHole(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (pick(rng) == 0) {
                isHole[y * kW + x] = true;
                crowded.s.pixel(x, y, hole);
            }
    draw(crowded.s);
    draw(alone.s);
    int changed = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool h = isHole[y * kW + x];
            const uint32_t want = h ? alone.at(x, y) : own;
            EXPECT_EQ(crowded.at(x, y), want) << "cell " << x << "," << y << (h ? " (hole)" : "");
            changed += h && want != hole ? 1 : 0;
        }
    return changed;
}

// Opaque and translucent colours; holes far from the colour, off in one
// channel only, and one level off.
const uint32_t kColours[] = {0x00C03010, 0x60C03010};
const uint32_t kHoles[] = {kWhite, 0x00C030F0, 0x00C02F10};

TEST(OwnColour, LinesChangeOnlyTheOtherCells)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> along(1, kW - 1), across(1, kH - 1);
    int changed = 0;
    for (int i = 0; i < 120; ++i) {
        const double x1 = along(rng), y1 = across(rng), x2 = along(rng), y2 = across(rng);
        // Whole end points too, and some wide lines.
        const bool whole = i % 3 == 0;
        const int width = i % 5 == 0 ? 3 : 1;
        changed += checkOverOwnColour(kColours[i % 2], kHoles[i / 2 % 3], rng, [&](DrawAreaImpl& s) {
            if (whole)
                s.line(int(x1), int(y1), int(x2), int(y2), kColours[i % 2], width);
            else
                s.line(x1, y1, x2, y2, kColours[i % 2], width);
        });
    }
    EXPECT_GT(changed, 400);
}

TEST(OwnColour, ShapesChangeOnlyTheOtherCells)
{
    std::mt19937 rng(12);
    std::uniform_real_distribution<double> along(-2, kW + 1), across(-2, kH + 1);
    int changed = 0;
    for (int i = 0; i < 120; ++i) {
        // Triangles to pentagons, with and without an outline.
        const int corners = 3 + i % 3;
        double xs[5], ys[5];
        for (int k = 0; k < corners; ++k) xs[k] = along(rng), ys[k] = across(rng);
        const uint32_t colour = kColours[i % 2], edge = i % 4 < 2 ? colour : kTransparent;
        changed += checkOverOwnColour(colour, kHoles[i / 2 % 3], rng, [&](DrawAreaImpl& s) {
            s.polygon(corners, xs, corners, ys, edge, colour);
        });
    }
    EXPECT_GT(changed, 2500);
}

TEST(OwnColour, FringeCellsOffTheColourBlendAmongOwnCells)
{
    // A triangle's fringe cells off the colour in one channel, amid cells of
    // the colour: each blends as it would on its own (blue levels worked out
    // on a surface of the off colour alone).
    struct Cell {
        int x, y;
        uint32_t want;
    };
    const Cell cells[] = {{2, 2, 0x00C030D4}, {3, 2, 0x00C03048}, {4, 2, 0x00C030AA},
                          {3, 3, 0x00C0301E}, {5, 3, 0x00C0303A}, {6, 3, 0x00C0309C}};
    Canvas c(20, 20, true, 0x00C03010);
    for (const Cell& cell : cells) c.s.pixel(cell.x, cell.y, 0x00C030F0);
    const double xs[] = {2.3, 17.6, 5.2}, ys[] = {1.4, 8.7, 17.9};
    c.s.polygon(3, xs, 3, ys, kTransparent, 0x00C03010);
    for (const Cell& cell : cells) EXPECT_EQ(c.at(cell.x, cell.y), cell.want) << cell.x << "," << cell.y;
    EXPECT_EQ(c.countNot(0x00C03010), 6);
}

}  // namespace
}  // namespace pv

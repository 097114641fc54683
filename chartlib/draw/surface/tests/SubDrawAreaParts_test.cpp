// The visible part of a turned layer: only the cells that can reach the
// parent's clip rectangle are kept, however large the layer, and the part
// paints the parent exactly as the whole layer does (a sub-surface of the
// layer's size, filled alike, is the reference).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/SubDrawArea.h"

namespace pv {
namespace {

constexpr int kLayerW = 400, kLayerH = 150;
constexpr int kParentW = 60, kParentH = 45;

// Stripes of clear, opaque and translucent cells, and a band of a brush
// (code 1 below) that each cell resolves where it lies in the layer.
uint32_t layerCell(int i, int j, uint32_t brush) {
    if ((i / 7 + j / 5) % 3 == 0) return kTransparent;
    if (j % 40 < 6) return brush;
    const uint32_t shade = static_cast<uint32_t>((i * 5 + j * 3) & 0xFF);
    return (i / 11) % 2 ? 0x00102030 + (shade << 16) : 0x80000080 + (shade << 8);
}

struct PartCase {
    double angle;
    int x, y;
    bool clipped;  // to (10, 5) - (50, 30)
};

const PartCase kParts[] = {
    {0, -170, -60, false},   {0, -380, 20, true},      {90, -60, -200, false},  {180, -150, -80, true},
    {270, -100, -360, false}, {30, -200, -150, false}, {30, -10, -230, true},   {135, -200, -200, false},
    {200, -150, -200, false}, {359.872, -390, -70, false}, {300, -120, -10, true}, {45, -40, -250, false},
};

struct Parent {
    std::unique_ptr<DrawAreaImpl> s{createDrawArea()};
    uint32_t brush = 0;
    explicit Parent(bool clipped) {
        s->setSize(kParentW, kParentH, 0x00FFFFFF);
        s->rect(0, 30, kParentW - 1, kParentH - 1, 0x80336699, 0x80336699, 0);
        if (clipped) s->setClipRect(10, 5, 50, 30);
        const uint32_t tile[] = {0x00FF0000, 0x0000FF00, 0x400000FF, 0x00FFFF00, 0x00FF00FF, 0x80000000};
        brush = s->patternColor(tile, 6, 2, 0, 0);
    }
};

// Where the parents first differ, "" when they do not.
std::string firstDifferenceOf(const DrawAreaImpl& a, const DrawAreaImpl& b) {
    for (int y = 0; y < kParentH; ++y)
        for (int x = 0; x < kParentW; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                return "at " + std::to_string(x) + ", " + std::to_string(y);
    return "";
}

TEST(SubDrawAreaParts, APartPaintsAsTheWholeLayerAndKeepsWhatCanShow) {
    for (const PartCase& t : kParts) {
        const std::string name = "angle " + std::to_string(t.angle) + " at " + std::to_string(t.x) + ", " +
                                 std::to_string(t.y) + (t.clipped ? ", clipped" : "");
        Parent whole(t.clipped), shown(t.clipped), ground(t.clipped);
        std::unique_ptr<DrawArea, void (*)(DrawArea*)> layer(whole.s->createSubArea(kLayerW, kLayerH),
                                                             [](DrawArea* d) { d->destroy(); });
        for (int j = 0; j < kLayerH; ++j)
            for (int i = 0; i < kLayerW; ++i) layer->pixel(i, j, layerCell(i, j, whole.brush));
        layer->drawOnParent(t.x, t.y, t.angle);

        std::vector<uint32_t> room;
        SubDrawArea* part = SubDrawArea::createVisiblePart(shown.s.get(), kLayerW, kLayerH, t.x, t.y, t.angle, room);
        ASSERT_NE(part, nullptr) << name;
        for (int j = 0; j < part->getHeight(); ++j)
            for (int i = 0; i < part->getWidth(); ++i)
                part->pixel(i, j, layerCell(i + part->originX(), j + part->originY(), shown.brush));
        // However large the layer, the part holds about what the clip
        // rectangle shows, turned: each side at most both of its sides.
        const ClipRect clip = shown.s->getClipRect();
        const int reach = clip.right - clip.left + clip.bottom - clip.top + 2 + 5;
        EXPECT_LE(part->getWidth(), reach) << name;
        EXPECT_LE(part->getHeight(), reach) << name;
        part->drawOnParent(t.x, t.y, t.angle);
        part->destroy();

        EXPECT_NE(firstDifferenceOf(*whole.s, *ground.s), "") << name << ": the layer must show";
        EXPECT_EQ(firstDifferenceOf(*shown.s, *whole.s), "") << name;
        EXPECT_GT(room.capacity(), 0u) << name << ": the cells' room comes back";
    }
}

TEST(SubDrawAreaParts, NoPartWhereNothingCanShow) {
    struct Away {
        double angle;
        int x, y;
    };
    const Away away[] = {{0, 61, 0}, {0, -400, 0}, {90, 0, 46}, {30, 61, -10}, {30, -480, -10}, {200, 0, -400}};
    for (const Away& a : away) {
        Parent p(false);
        std::vector<uint32_t> room;
        EXPECT_EQ(SubDrawArea::createVisiblePart(p.s.get(), kLayerW, kLayerH, a.x, a.y, a.angle, room), nullptr)
            << "angle " << a.angle << " at " << a.x << ", " << a.y;
    }
}

}  // namespace
}  // namespace pv

// The visible part of a turned layer: only the cells that can reach the
// parent's clip rectangle are kept, however large the layer, and the part
// paints the parent exactly as the whole layer does (a sub-surface of the
// layer's size, filled alike, is the reference).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/SubDrawArea.h"
#include "chartlib/draw/testsupport/PixelChecksum.h"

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
        // The part draws in the layer's coordinates; what falls outside its
        // window is dropped.
        for (int j = 0; j < kLayerH; ++j)
            for (int i = 0; i < kLayerW; ++i) part->pixel(i, j, layerCell(i, j, shown.brush));
        // However large the layer, the part holds about what the clip
        // rectangle shows, turned: each side at most both of its sides.
        const ClipRect clip = shown.s->getClipRect();
        const int reach = clip.right - clip.left + clip.bottom - clip.top + 2 + 5;
        const LayerWindow kept = part->window();
        EXPECT_LE(kept.right - kept.left + 1, reach) << name;
        EXPECT_LE(kept.bottom - kept.top + 1, reach) << name;
        // It reads as the whole layer where it keeps cells, and clear in
        // the ring of cells around them.
        std::string misread;
        for (int j = std::max(kept.top - 1, 0); j <= std::min(kept.bottom + 1, kLayerH - 1) && misread.empty(); ++j)
            for (int i = std::max(kept.left - 1, 0); i <= std::min(kept.right + 1, kLayerW - 1); ++i) {
                const bool keeps = i >= kept.left && i <= kept.right && j >= kept.top && j <= kept.bottom;
                if (part->getPixel(i, j) != (keeps ? layer->getPixel(i, j) : kTransparent)) {
                    misread = "cell " + std::to_string(i) + ", " + std::to_string(j);
                    break;
                }
            }
        EXPECT_EQ(misread, "") << name;
        part->drawOnParent(t.x, t.y, t.angle);
        part->destroy();

        EXPECT_NE(firstDifferenceOf(*whole.s, *ground.s), "") << name << ": the layer must show";
        EXPECT_EQ(firstDifferenceOf(*shown.s, *whole.s), "") << name;
        EXPECT_GT(room.capacity(), 0u) << name << ": the cells' room comes back";
    }
}

// Isolated dots, lines one cell wide and a translucent band on clear cells:
// a sample that read a wrong neighbour would show.
uint32_t dottedCell(int i, int j) {
    if (i % 5 == 2 && j % 4 == 1) return 0x00C02040;
    if (i % 11 == 0) return 0x60208020;
    if (j % 9 == 0) return 0x002040C0;
    if (j / 20 == 2) return 0xA0FFFF00;
    return kTransparent;
}

// A dotted layer of 120 x 80, whole and as its visible part, paints the
// parent as the bilinear samples of every pixel did before parts (the
// checksums were taken then).
TEST(SubDrawAreaParts, ADottedLayerPaintsAsBefore) {
    struct Dotted {
        double angle;
        int x, y;
        bool clipped;
        uint64_t expected;
    };
    const Dotted kDotted[] = {
        {30, -20, -60, false, 2820105221652723640ULL},       {135, -70, -60, false, 17262135355435405606ULL},
        {200, -90, -50, true, 12426355934667211233ULL},      {300.7, -40, -20, false, 9594960529408649516ULL},
        {359.872, -30, -20, false, 1961731075391145564ULL},  {45, -60, -70, true, 7881553555161451886ULL},
        {0, -30, -20, false, 11030751191747453414ULL},       {90, -20, -50, false, 631528487314378987ULL}};
    for (const Dotted& t : kDotted)
        for (const bool asPart : {false, true}) {
            const std::string name = "angle " + std::to_string(t.angle) + (asPart ? ", as a part" : ", whole");
            Parent p(t.clipped);
            std::vector<uint32_t> room;
            SubDrawArea* layer = asPart
                ? SubDrawArea::createVisiblePart(p.s.get(), 120, 80, t.x, t.y, t.angle, room)
                : static_cast<SubDrawArea*>(p.s->createSubArea(120, 80));
            ASSERT_NE(layer, nullptr) << name;
            for (int j = 0; j < 80; ++j)
                for (int i = 0; i < 120; ++i) layer->pixel(i, j, dottedCell(i, j));
            layer->drawOnParent(t.x, t.y, t.angle);
            layer->destroy();
            EXPECT_EQ(test::pixelChecksum(*p.s), t.expected) << name;
        }
}

// At a right angle (or within a tenth of a degree of one) cells land whole
// on pixels and no sample reads a neighbour: the part is exactly the cells
// under the clip rectangle, its sides swapped on end.
TEST(SubDrawAreaParts, ARightAngleKeepsExactlyTheCellsUnderTheClip) {
    struct Right {
        double angle;
        int x, y;
    };
    const Right kRight[] = {{0, -170, -60},  {0.05, -170, -60},  {359.95, -170, -60}, {90, -60, -200},
                            {89.95, -60, -200}, {180, -150, -80}, {270, -80, -300},    {270.05, -80, -300}};
    for (const bool clipped : {false, true})
        for (const Right& r : kRight) {
            const std::string name = "angle " + std::to_string(r.angle) + (clipped ? ", clipped" : "");
            Parent p(clipped);
            std::vector<uint32_t> room;
            SubDrawArea* part = SubDrawArea::createVisiblePart(p.s.get(), kLayerW, kLayerH, r.x, r.y, r.angle, room);
            ASSERT_NE(part, nullptr) << name;
            const int across = clipped ? 41 : kParentW, down = clipped ? 26 : kParentH;
            const bool onEnd = std::fabs(r.angle - 90) < 1 || std::fabs(r.angle - 270) < 1;
            const LayerWindow kept = part->window();
            EXPECT_EQ(kept.right - kept.left + 1, onEnd ? down : across) << name;
            EXPECT_EQ(kept.bottom - kept.top + 1, onEnd ? across : down) << name;
            part->destroy();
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

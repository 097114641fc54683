// A symbol stamp paints exactly what cloning the symbol's image at its own
// size paints: centred alike for odd and even sizes, cut alike at the clip
// rectangle and the canvas, blended alike over clear, translucent and
// coverage cells; and it leaves to clone what only clone can paint.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/draw/image/ResampleFilter.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/layers/SymbolStamp.h"

namespace pv {
namespace {

constexpr int kCentre = 5;
constexpr int kStampWidth = 12, kStampHeight = 10;

// A 12 x 10 target with opaque, translucent and clear cells, a coverage
// cell, and the clip rectangle given.
DrawAreaImpl* target(const ClipRect& clip)
{
    auto* s = new DrawAreaImpl();
    s->setSize(kStampWidth, kStampHeight, 0x00FFFFFF);
    for (int y = 0; y < kStampHeight; ++y)
        for (int x = 0; x < kStampWidth; ++x) {
            if ((x + y) % 3 == 0) s->row(y)[x] = 0x4000C0FF;
            if ((x * y) % 5 == 4) s->row(y)[x] = kTransparent;
        }
    s->paintCoverage(s->row(4)[6], 0x000000FF, 0x00FF);
    s->setClipRect(clip.left, clip.top, clip.right, clip.bottom);
    return s;
}

// An image of the size with opaque, translucent, clear and odd clear cells.
DrawAreaImpl* image(int w, int h)
{
    const uint32_t kinds[] = {0x00FF0000, 0x8000FF00, kTransparent, 0xFF123456, 0x200000FF, 0x00000000};
    std::vector<uint32_t> cells;
    for (int i = 0; i < w * h; ++i) cells.push_back(kinds[(i * 7) % 6]);
    auto* s = new DrawAreaImpl();
    s->setPixels(w * h, cells.data(), w);
    return s;
}

std::vector<uint32_t> stampCells(DrawAreaImpl* s)
{
    s->resolvePixels();
    std::vector<uint32_t> cells;
    for (int y = 0; y < kStampHeight; ++y) cells.insert(cells.end(), s->row(y), s->row(y) + kStampWidth);
    return cells;
}

TEST(SymbolStamp, PaintsWhatCloneAtTheImageSizePaints)
{
    const struct {
        int w, h;
    } sizes[] = {{5, 5}, {4, 6}, {1, 1}, {7, 3}};
    const ClipRect clips[] = {{0, 0, kStampWidth - 1, kStampHeight - 1}, {2, 1, 9, 7}, {5, 5, 4, 4}};
    const struct {
        int x, y;
    } points[] = {{6, 4}, {0, 0}, {-2, 5}, {11, 9}, {13, -1}, {6, 11}, {1 << 28, 3}, {-(1 << 28), -(1 << 28)}};
    for (const auto& size : sizes) {
        DrawAreaImpl* symbol = image(size.w, size.h);
        const SymbolStamp stamp(symbol);
        for (const ClipRect& clip : clips) {
            for (const auto& p : points) {
                DrawAreaImpl* stamped = target(clip);
                DrawAreaImpl* cloned = target(clip);
                EXPECT_TRUE(stamp.put(stamped, p.x, p.y));
                symbol->clone(cloned, p.x, p.y, kCentre, -1, -1, kLinearFilter, 1);
                EXPECT_EQ(stampCells(stamped), stampCells(cloned))
                    << size.w << "x" << size.h << " at " << p.x << "," << p.y << " clip " << clip.left;
                stamped->destroy();
                cloned->destroy();
            }
        }
        symbol->destroy();
    }
}

TEST(SymbolStamp, LeavesToCloneWhatOnlyCloneCanPaint)
{
    DrawAreaImpl* symbol = image(3, 3);
    const SymbolStamp stamp(symbol), none(nullptr);
    DrawAreaImpl* recorded = target({0, 0, kStampWidth - 1, kStampHeight - 1});
    recorded->enableVectorOutput();
    DrawArea* turned = recorded->createSubArea(kStampWidth, kStampHeight);
    DrawAreaImpl* plain = target({0, 0, kStampWidth - 1, kStampHeight - 1});
    const std::vector<uint32_t> before = stampCells(plain);
    EXPECT_FALSE(stamp.put(recorded, 5, 5));
    EXPECT_FALSE(stamp.put(turned, 5, 5));
    EXPECT_FALSE(stamp.put(nullptr, 5, 5));
    EXPECT_FALSE(none.put(plain, 5, 5));
    EXPECT_EQ(stampCells(plain), before);
    turned->destroy();
    recorded->destroy();
    plain->destroy();
    symbol->destroy();
}

}  // namespace
}  // namespace pv

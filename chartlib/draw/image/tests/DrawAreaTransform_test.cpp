#include "chartlib/draw/image/ResampleFilter.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <climits>

#include <gtest/gtest.h>

namespace pv {
namespace {

using test::newSurface;
using test::SurfacePtr;

constexpr uint32_t kBg = 0x00102030;

// Cell (x, y) holds a colour made of its coordinates.
SurfacePtr numbered(int w, int h) {
    SurfacePtr s = newSurface(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s->pixel(x, y, uint32_t(x) << 16 | uint32_t(y) << 8 | 0x80);
    return s;
}

std::vector<uint32_t> cellsOf(DrawAreaImpl& s) {
    std::vector<uint32_t> cells;
    for (int y = 0; y < s.getHeight(); ++y)
        for (int x = 0; x < s.getWidth(); ++x)
            cells.push_back(s.getPixel(x, y));
    return cells;
}

TEST(DrawAreaTransform, ResizeToTheSameSizeCopiesEveryFilter) {
    for (int filter = 0; filter < 14; ++filter) {
        SurfacePtr s = numbered(9, 7);
        std::vector<uint32_t> before = cellsOf(*s);
        s->resize(9, 7, filter, 1);
        EXPECT_EQ(cellsOf(*s), before) << filter;
    }
}

TEST(DrawAreaTransform, BoxFilterHalvingAndDoubling) {
    SurfacePtr board = newSurface(4, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            board->pixel(x, y, (x + y) % 2 ? 0x00FFFFFF : 0x00000000);
    board->resize(2, 2, kBoxFilter, 1);
    for (uint32_t c : cellsOf(*board))
        EXPECT_TRUE(c != 0 && c != 0x00FFFFFF && (c & 0xFF) == ((c >> 8) & 0xFF)) << std::hex << c;

    SurfacePtr row = numbered(5, 1);
    row->resize(10, 1, kBoxFilter, 1);
    for (int X = 0; X < 10; ++X)
        EXPECT_EQ(row->getPixel(X, 0) >> 16, uint32_t(std::min((X + 1) / 2, 4))) << X;
    EXPECT_EQ(row->getWidth(), 10);
    EXPECT_EQ(row->getClipRect().right, 9);
}

TEST(DrawAreaTransform, MoveByWholeAndFractionalPixels) {
    SurfacePtr s = numbered(6, 5);
    s->move(1, 0, kBg, kBoxFilter, 1);  // one pixel left
    EXPECT_EQ(s->getPixel(0, 2), numbered(6, 5)->getPixel(1, 2));
    EXPECT_EQ(s->getPixel(5, 2), kBg);

    s = numbered(6, 5);
    s->move(0, 1, kBg, kBoxFilter, 1);  // one pixel down
    EXPECT_EQ(s->getPixel(3, 0), kBg);
    EXPECT_EQ(s->getPixel(3, 1), numbered(6, 5)->getPixel(3, 0));

    // Half a pixel goes through the warp: a linear sample between columns.
    s = newSurface(4, 1, 0x00000000);
    s->pixel(1, 0, 0x00C8C8C8);
    s->move(0.5, 0, kBg, kLinearFilter, 1);
    EXPECT_EQ(s->getPixel(0, 0), 0x00646464u);
    EXPECT_EQ(s->getPixel(1, 0), 0x00646464u);
}

// Shifts far past the int range move every cell off the surface.
TEST(DrawAreaTransform, FarWholeShiftsLeaveTheBackground) {
    const std::vector<uint32_t> background(6 * 5, kBg);
    for (double far : {1e20, -1e20, 1e300, -1e300}) {
        SurfacePtr s = numbered(6, 5);
        s->move(far, 0, kBg, kBoxFilter, 1);
        EXPECT_EQ(cellsOf(*s), background) << far;
        s = numbered(6, 5);
        s->move(0, far, kBg, kBoxFilter, 1);
        EXPECT_EQ(cellsOf(*s), background) << far;
        s = numbered(6, 5);
        s->rotate(90, kBg, far, 0, kBoxFilter, 1);
        EXPECT_EQ(cellsOf(*s), background) << far;
    }
}

TEST(DrawAreaTransform, RotationsAgree) {
    SurfacePtr zero = numbered(7, 7), full = numbered(7, 7);
    zero->rotate(0, kBg, -1, -1, kBoxFilter, 1);
    full->rotate(360, kBg, -1, -1, kBoxFilter, 1);
    EXPECT_EQ(cellsOf(*zero), cellsOf(*numbered(7, 7)));
    EXPECT_EQ(cellsOf(*full), cellsOf(*zero));

    SurfacePtr minus = numbered(7, 7), plus = numbered(7, 7);
    minus->rotate(-90, kBg, -1, -1, kBoxFilter, 1);
    plus->rotate(270, kBg, -1, -1, kBoxFilter, 1);
    EXPECT_EQ(cellsOf(*minus), cellsOf(*plus));

    // 90 degrees turns counter-clockwise on screen: the top-right corner
    // goes to the top-left. The filtered path gives the same cells.
    SurfacePtr fast = numbered(7, 7), filtered = numbered(7, 7);
    fast->rotate(90, kBg, -1, -1, kBoxFilter, 1);
    EXPECT_EQ(fast->getPixel(0, 0), numbered(7, 7)->getPixel(6, 0));
    filtered->rotate(90, kBg, -1, -1, kBoxFilter, 1.5);
    EXPECT_EQ(cellsOf(*filtered), cellsOf(*fast));
}

TEST(DrawAreaTransform, AffineIsTheInverseMap) {
    SurfacePtr forward = numbered(40, 30), reverse = numbered(40, 30);
    forward->affineTransform(2, 0, 10, 0, 2, 20, kBg, kLinearFilter, 1);
    reverse->rAffineTransform(0.5, 0, -5, 0, 0.5, -10, kBg, kLinearFilter, 1);
    EXPECT_EQ(cellsOf(*forward), cellsOf(*reverse));
    SurfacePtr singular = numbered(4, 4);
    singular->affineTransform(1, 2, 0, 2, 4, 0, kBg, kLinearFilter, 1);
    EXPECT_EQ(cellsOf(*singular), cellsOf(*numbered(4, 4)));
}

TEST(DrawAreaTransform, CloneMergeAndTilePlacement) {
    SurfacePtr target = newSurface(400, 200, kBg);
    SurfacePtr image = newSurface(100, 50, 0x00FF0000);
    image->clone(target.get(), 200, 100, 5, -1, -1, kBoxFilter, 1);
    EXPECT_EQ(target->getPixel(150, 75), 0x00FF0000u);
    EXPECT_EQ(target->getPixel(149, 75), kBg);
    EXPECT_EQ(target->getPixel(249, 124), 0x00FF0000u);
    EXPECT_EQ(target->getPixel(250, 124), kBg);

    SurfacePtr tiled = newSurface(100, 70, kBg);
    SurfacePtr tileImage = newSurface(30, 30, 0x00000000);
    tileImage->pixel(0, 0, 0x000000FF);
    tiled->tile(tileImage.get(), 0);
    for (int y : {0, 30, 60})
        for (int x : {0, 30, 60, 90})
            EXPECT_EQ(tiled->getPixel(x, y), 0x000000FFu) << x << "," << y;
    EXPECT_EQ(tiled->getPixel(99, 69), 0u);

    SurfacePtr merged = newSurface(10, 10, 0x00FFFFFF);
    SurfacePtr dot = newSurface(1, 1, 0x00000000);
    merged->merge(dot.get(), 5, 5, 7, 255);  // transparency above 254: nothing
    EXPECT_EQ(merged->getPixel(5, 5), 0x00FFFFFFu);
    merged->merge(dot.get(), 5, 5, 7, 128);  // half transparent black over white
    EXPECT_EQ(merged->getPixel(5, 5), 0x00808080u);

    // Corners at the ends of the int range, with alignments that move them
    // further: nothing lands, nothing overflows.
    for (int at : {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1})
        for (int align : {1, 5, 7, 9}) {
            merged->merge(dot.get(), at, 5, align, 0);
            merged->merge(dot.get(), 5, at, align, 0);
            merged->merge(dot.get(), at, at, align, 0);
        }
    EXPECT_EQ(merged->getPixel(5, 5), 0x00808080u);
    merged->merge(tileImage.get(), -29, -29, 7, 0);  // only its bottom-right corner shows
    EXPECT_EQ(merged->getPixel(0, 0), 0u);
}

// Every transform that takes a position, size, period or transparency, with
// a real source and target, at the ends of the int range: a picture placed
// that far off lands nowhere; sizes that far out are refused, held or
// treated as the picture's own; warps keep the canvas.
TEST(DrawAreaTransform, TheIntRangesEndsEverywhere) {
    enum Expect { kAllBackground, kSourceAtCorner, kOnePixel, kSameSize };
    struct Case {
        const char* name;
        void (*apply)(DrawAreaImpl& target, DrawAreaImpl& source, int v);
        Expect (*expect)(int v);
    };
    const auto untouched = [](int) { return kAllBackground; };
    const auto covered = [](int) { return kSourceAtCorner; };
    const auto sameSize = [](int) { return kSameSize; };
    const Case cases[] = {
        {"clone at x", [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { s.clone(&t, v, 0, 7, -1, -1, kBoxFilter, 1); },
         untouched},
        {"clone at y", [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { s.clone(&t, 0, v, 7, -1, -1, kBoxFilter, 1); },
         untouched},
        {"clone at x, right-aligned",
         [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { s.clone(&t, v, 0, 9, -1, -1, kBoxFilter, 1); }, untouched},
        {"clone at y, bottom-aligned",
         [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { s.clone(&t, 0, v, 1, -1, -1, kBoxFilter, 1); }, untouched},
        {"clone stretched that far, centred at x",
         [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { s.clone(&t, v, 0, 5, INT_MAX, 4, kBoxFilter, 1); },
         untouched},
        // Negative sizes are the picture's own; huge ones stretch it.
        {"clone of that size at 0",
         [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { s.clone(&t, 0, 0, 7, v, v, kBoxFilter, 1); }, covered},
        {"merge at x", [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { t.merge(&s, v, 0, 9, 0); }, untouched},
        {"merge at y", [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { t.merge(&s, 0, v, 1, 0); }, untouched},
        // Above 254 nothing shows; below 0 the tiles are opaque.
        {"tile with that transparency", [](DrawAreaImpl& t, DrawAreaImpl& s, int v) { t.tile(&s, v); },
         [](int v) { return v > 254 ? kAllBackground : kSourceAtCorner; }},
        // Larger than any canvas: refused; below 1: one pixel.
        {"resize", [](DrawAreaImpl& t, DrawAreaImpl&, int v) { t.resize(v, v, kBoxFilter, 1); },
         [](int v) { return v > 0 ? kAllBackground : kOnePixel; }},
        {"sphere", [](DrawAreaImpl& t, DrawAreaImpl&, int v) { t.sphereTransform(v, v, kBg, kBoxFilter, 1); },
         sameSize},
        {"cylinders",
         [](DrawAreaImpl& t, DrawAreaImpl&, int v) {
             t.hCylinderTransform(v, kBg, kBoxFilter, 1);
             t.vCylinderTransform(v, kBg, kBoxFilter, 1);
         },
         sameSize},
        {"triangles",
         [](DrawAreaImpl& t, DrawAreaImpl&, int v) {
             t.vTriangleTransform(v, kBg, kBoxFilter, 1);
             t.hTriangleTransform(v, kBg, kBoxFilter, 1);
         },
         sameSize},
        {"wave period",
         [](DrawAreaImpl& t, DrawAreaImpl&, int v) {
             t.waveTransform(v, 2, 30, 0, false, kBg, kBoxFilter, 1);
             t.waveTransform(v, 2, 30, 0, true, kBg, kBoxFilter, 1);
         },
         sameSize},
        {"filter code",
         [](DrawAreaImpl& t, DrawAreaImpl& s, int v) {
             s.clone(&t, 0, 0, 7, 12, 9, v, 1);
             t.move(0.5, 0.5, kBg, v, 1);
             t.rotate(30, kBg, -1, -1, v, 1);
         },
         sameSize},
    };
    constexpr uint32_t kSource = 0x00336699;
    for (const Case& c : cases)
        for (int v : {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX}) {
            SurfacePtr target = newSurface(12, 9, kBg);
            SurfacePtr source = newSurface(5, 4, kSource);
            c.apply(*target, *source, v);
            const Expect e = c.expect(v);
            if (e == kOnePixel) {
                EXPECT_EQ(target->getWidth() * target->getHeight(), 1) << c.name << " " << v;
                continue;
            }
            ASSERT_EQ(target->getWidth(), 12) << c.name << " " << v;
            ASSERT_EQ(target->getHeight(), 9) << c.name << " " << v;
            const std::vector<uint32_t> cells = cellsOf(*target);
            if (e == kAllBackground) {
                EXPECT_EQ(cells, std::vector<uint32_t>(cells.size(), kBg)) << c.name << " " << v;
            } else if (e == kSourceAtCorner) {
                EXPECT_EQ(cells[0], kSource) << c.name << " " << v;
            }
        }
}

TEST(DrawAreaTransform, WarpsLeaveBackgroundWhereNothingMaps) {
    SurfacePtr cylinder = newSurface(20, 40, 0x00FF0000);
    cylinder->hCylinderTransform(20, kBg, kLinearFilter, 1);
    EXPECT_EQ(cylinder->getPixel(10, 0), kBg);
    EXPECT_EQ(cylinder->getPixel(10, 39), kBg);
    EXPECT_EQ(cylinder->getPixel(10, 20), 0x00FF0000u);

    SurfacePtr triangle = numbered(100, 100);
    triangle->vTriangleTransform(-1, kBg, kBoxFilter, 1);
    // Top row: one colour, a sample at column 50 stretched over the width;
    // bottom row nearly full width.
    EXPECT_EQ((triangle->getPixel(0, 0) >> 16) & 0xFF, 50u);
    EXPECT_EQ(triangle->getPixel(99, 0), triangle->getPixel(0, 0));
    EXPECT_NE(triangle->getPixel(1, 99), kBg);

    for (auto warp : {+[](DrawAreaImpl& s) { s.sphereTransform(30, 30, kBg, kLinearFilter, 1); },
                      +[](DrawAreaImpl& s) { s.vCylinderTransform(30, kBg, kLinearFilter, 1); },
                      +[](DrawAreaImpl& s) { s.shearTransform(0.2, 0.1, kBg, kLinearFilter, 1); },
                      +[](DrawAreaImpl& s) { s.waveTransform(10, 3, 30, 0, false, kBg, kLinearFilter, 1); },
                      +[](DrawAreaImpl& s) { s.waveTransform(10, 3, 30, 0, true, kBg, kLinearFilter, 1); },
                      +[](DrawAreaImpl& s) { s.waveTransform(0, 3, 30, 0, true, kBg, kLinearFilter, 1); },
                      +[](DrawAreaImpl& s) { s.hTriangleTransform(-40, kBg, kLinearFilter, 1); }}) {
        SurfacePtr s = newSurface(40, 40, 0x0000FF00);
        warp(*s);
        EXPECT_EQ(s->getPixel(20, 20), 0x0000FF00u);
    }
}

// Box filter, whole-pixel displacements: each destination cell shows one
// source cell. Period 4 at direction 0 gives the displacements 0, 1, 0, -1 for
// both profiles (sine at 0, 90, 180, 270 degrees; triangle 0, 1, 0, -1).
// Rows 1-4 only: the sine's tiny rest at 180 degrees may push row 0 out.
TEST(DrawAreaTransform, WaveShiftsColumns) {
    struct Case {
        int period;
        bool along;
        int filter;
        int (*sourceX)(int x);
        int (*sourceY)(int x, int y);
    };
    const Case cases[] = {
        // Across: column x moves down by the sine of x.
        {4, false, kBoxFilter, [](int x) { return x; },
         [](int x, int y) { return y - (x % 4 == 1) + (x % 4 == 3); }},
        // Along: column x moves right by the triangle of x.
        {4, true, kBoxFilter, [](int x) { return x - (x % 4 == 1) + (x % 4 == 3); },
         [](int, int y) { return y; }},
        // No period: no wave, and no filtering either.
        {0, false, kGaussianFilter, [](int x) { return x; }, [](int, int y) { return y; }},
    };
    for (const Case& c : cases) {
        SurfacePtr s = numbered(9, 6);
        s->waveTransform(c.period, 1, 0, 0, c.along, kBg, c.filter, 1);
        SurfacePtr source = numbered(9, 6);
        for (int y = 1; y <= 4; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(s->getPixel(x, y), source->getPixel(c.sourceX(x), c.sourceY(x, y)))
                    << "period " << c.period << " along " << c.along << " at " << x << "," << y;
    }
}

TEST(DrawAreaTransform, FlipsReverseRowsAndColumns) {
    SurfacePtr s = numbered(5, 3);
    s->hFlip();
    EXPECT_EQ(s->getPixel(0, 1), numbered(5, 3)->getPixel(4, 1));
    s->vFlip();
    EXPECT_EQ(s->getPixel(0, 0), numbered(5, 3)->getPixel(4, 2));
}

TEST(DrawAreaTransform, DropShadowGrowsTheCanvas) {
    SurfacePtr s = newSurface(20, 10, 0x00FFFFFF);
    s->setClipRect(0, 0, 19, 9);
    s->dropShadow(0x00000000, 5, 5, 0, kTransparent);
    EXPECT_EQ(s->getWidth(), 25);
    EXPECT_EQ(s->getHeight(), 15);
    EXPECT_EQ(s->getPixel(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(s->getPixel(24, 14), 0x00000000u);  // hard shadow
    EXPECT_EQ(s->getPixel(24, 0), kTransparent);

    SurfacePtr soft = newSurface(20, 10, 0x00FFFFFF);
    soft->dropShadow(0x00000000, 0, 0, 4, 0x00FFFFFF);
    EXPECT_EQ(soft->getWidth(), 28);
    EXPECT_EQ(soft->getHeight(), 18);
    uint32_t edge = soft->getPixel(1, 9);
    EXPECT_TRUE(edge != 0x00FFFFFF && edge != 0) << std::hex << edge;  // blurred
}

// Growths past any canvas, offsets at the ends of int included, leave the
// surface as it was; a far offset with no blur still fits and grows it.
TEST(DrawAreaTransform, DropShadowBeyondAnyCanvasIsLeftOut) {
    const struct {
        int dx, dy, radius;
    } far[] = {{INT_MIN, 0, 0}, {0, INT_MIN, 3}, {INT_MAX, 0, 0}, {0, INT_MAX, 0},
               {0, 0, INT_MAX}, {-20000, 0, 20000}, {INT_MIN, INT_MIN, INT_MAX}};
    for (const auto& c : far) {
        SurfacePtr s = numbered(6, 5);
        s->dropShadow(0x000000, c.dx, c.dy, c.radius, kTransparent);
        EXPECT_EQ(s->getWidth(), 6) << c.dx << "," << c.dy << "," << c.radius;
        EXPECT_EQ(s->getHeight(), 5) << c.dx << "," << c.dy << "," << c.radius;
        EXPECT_EQ(cellsOf(*s), cellsOf(*numbered(6, 5))) << c.dx << "," << c.dy << "," << c.radius;
    }
    SurfacePtr wide = numbered(6, 5);
    wide->dropShadow(0x000000, -1000, 0, 0, kTransparent);
    EXPECT_EQ(wide->getWidth(), 1006);
    EXPECT_EQ(wide->getHeight(), 5);
}

// A soft shadow's opacity, cell by cell, against a reference blur computed
// apart (numpy, same integer weights, edges repeated, rows then columns):
// a 5x3 opaque picture with one clear hole, blur radius 3, shadow black on a
// clear exterior so that each cell's transparency byte is the blurred value.
TEST(DrawAreaTransform, SoftShadowMatchesAReferenceBlur) {
    const uint8_t expected[9][11] = {
        {254, 253, 251, 249, 247, 246, 247, 249, 251, 253, 254},
        {253, 249, 242, 232, 225, 221, 223, 231, 241, 249, 253},
        {251, 242, 224, 201, 183, 174, 178, 196, 221, 241, 251},
        {249, 234, 205, 169, 139, 125, 130, 159, 199, 232, 249},
        {247, 230, 197, 155, 120, 102, 109, 142, 189, 228, 247},
        {249, 234, 205, 169, 139, 125, 130, 159, 199, 232, 249},
        {251, 242, 224, 201, 183, 174, 178, 196, 221, 241, 251},
        {253, 249, 242, 232, 225, 221, 223, 231, 241, 249, 253},
        {254, 253, 251, 249, 247, 246, 247, 249, 251, 253, 254},
    };
    // Offsets move the picture on the grown canvas; the blur stays put.
    for (auto [dx, dy] : {std::pair{0, 0}, std::pair{2, -1}}) {
        std::vector<uint32_t> picture(15, 0x00FFFFFF);
        picture[6] = kTransparent;
        SurfacePtr s = newSurface(1, 1, 0);
        s->setPixels(15, picture.data(), 5);
        s->dropShadow(0x000000, dx, dy, 3, kTransparent);
        ASSERT_EQ(s->getWidth(), 11);
        ASSERT_EQ(s->getHeight(), 9);
        const int left = 3 - dx, top = 3 - dy;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 11; ++x) {
                const int px = x - left, py = y - top;
                const bool opaque = px >= 0 && px < 5 && py >= 0 && py < 3 && !(px == 1 && py == 1);
                const uint32_t want = opaque ? 0x00FFFFFFu : uint32_t(expected[y][x]) << 24;
                EXPECT_EQ(s->getPixel(x, y), want) << dx << "," << dy << " at " << x << "," << y;
            }
    }
}

// A blur as wide as the picture, against the same reference: the transparency
// bytes of all clear cells add up as they should and sampled cells match. The
// picture has a clear block and a clear cell, so its lines have a few runs.
TEST(DrawAreaTransform, WideShadowMatchesAReferenceBlur) {
    constexpr int kW = 400, kH = 300, kRadius = 400;
    std::vector<uint32_t> picture(size_t(kW) * kH, 0x00FFFFFF);
    auto clear = [&](int x, int y) { picture[size_t(y) * kW + size_t(x)] = kTransparent; };
    for (int y = 60; y < 100; ++y)
        for (int x = 100; x < 150; ++x) clear(x, y);
    clear(300, 200);
    SurfacePtr s = newSurface(1, 1, 0);
    s->setPixels(kW * kH, picture.data(), kW);
    s->dropShadow(0x000000, 0, 0, kRadius, kTransparent);
    ASSERT_EQ(s->getWidth(), kW + 2 * kRadius);
    ASSERT_EQ(s->getHeight(), kH + 2 * kRadius);
    int64_t sum = 0, clearCells = 0;
    for (int y = 0; y < s->getHeight(); ++y)
        for (int x = 0; x < s->getWidth(); ++x)
            if (s->getPixel(x, y) != 0x00FFFFFFu) {
                sum += s->getPixel(x, y) >> 24;
                ++clearCells;
            }
    EXPECT_EQ(clearCells, 1202001);
    EXPECT_EQ(sum, 285643614);
    const int cells[][3] = {{0, 0, 254},     {399, 550, 183},  {525, 480, 162},  {700, 600, 163},
                            {1199, 1099, 254}, {800, 700, 197}, {450, 300, 211}};
    for (const auto& [x, y, b] : cells) EXPECT_EQ(s->getPixel(x, y), uint32_t(b) << 24) << x << "," << y;
}

}  // namespace
}  // namespace pv

// The vector painter against the same arrows drawn one by one: a crowded
// layer leaves out most arrows yet every cell stays within a level of the
// full drawing, and whatever it cannot track it draws exactly.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/draw/testsupport/PixelChecksum.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/layers/ArrowStyle.h"
#include "chartlib/layers/VectorPainter.h"

namespace pv {
namespace {

using testing::Canvas;

struct Arrow {
    int x, y;
    double direction, length;
};

// Arrows crowded around the canvas's middle, some far longer than the canvas:
// the middle fills up while the edges stay open.
std::vector<Arrow> crowd(int width, int height, int count)
{
    std::mt19937 rng(7);
    std::normal_distribution<double> across(width / 2.0, width / 8.0), down(height / 2.0, height / 8.0);
    std::uniform_real_distribution<double> turn(0, 360);
    std::exponential_distribution<double> reach(1 / 15.0);
    std::vector<Arrow> arrows;
    for (int i = 0; i < count; ++i) {
        const double length = i % 97 == 0 ? 5000 : 1 + reach(rng);
        arrows.push_back({static_cast<int>(across(rng)), static_cast<int>(down(rng)), turn(rng), length});
    }
    return arrows;
}

struct Style {
    const char* name;
    int stemWidth;
    bool antiAlias;
    uint32_t colour;
    bool customShapes;
    bool clipped;
};

// The largest difference of any channel between the two canvases, and the
// number of cells that differ at all.
struct Difference {
    int largest = 0;
    int cells = 0;
};

Difference compare(const Canvas& a, const Canvas& b)
{
    Difference d;
    for (int y = 0; y < a.s.getHeight(); ++y)
        for (int x = 0; x < a.s.getWidth(); ++x) {
            const uint32_t p = a.at(x, y), q = b.at(x, y);
            if (p == q) continue;
            ++d.cells;
            for (int shift : {0, 8, 16, 24})
                d.largest = std::max(d.largest, std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF)));
        }
    return d;
}

struct PaintedArrows {
    Canvas reference, painted;
    long skipped = 0;
    bool saturated = false;
};

// A triangular head over a stem wider than the default.
void useCustomShapes(ArrowStyle& style)
{
    const int head[] = {-10, -10, 0, 10, 10, -10};
    const int stem[] = {-15, -5, -15, 100, 15, 100, 15, -5};
    style.setHeadPolygon(6, head);
    style.setHeadSize(6, 6);
    style.setStemPolygon(8, stem);
}

void draw(const Style& s, const std::vector<Arrow>& arrows, PaintedArrows& out)
{
    ArrowStyle style;
    if (s.customShapes) useCustomShapes(style);
    for (Canvas* c : {&out.reference, &out.painted})
        if (s.clipped) c->s.setClipRect(20, 10, 99, 69);
    for (const Arrow& a : arrows)
        style.drawArrow(&out.reference.s, a.x, a.y, a.direction, a.length, s.stemWidth, s.colour, s.colour,
                        s.colour, s.colour);
    VectorPainter painter(&out.painted.s, style, s.stemWidth, s.colour, s.colour, s.colour, s.colour,
                          static_cast<long>(arrows.size()));
    for (const Arrow& a : arrows) painter.draw(a.x, a.y, a.direction, a.length);
    out.skipped = painter.skipped();
    out.saturated = painter.saturated();
}

TEST(VectorPainter, CrowdedArrowsLeftOutStayWithinALevelOfDrawingEveryArrow)
{
    const Style styles[] = {
        {"thin anti-aliased", 1, true, 0x00C03020, false, false},
        {"thin aliased", 1, false, 0x00000080, false, false},
        {"wide stem", 3, true, 0x00208040, false, false},
        {"custom head and stem", 1, true, 0x00404040, true, false},
        {"clipped", 1, true, 0x00C03020, false, true},
    };
    const std::vector<Arrow> arrows = crowd(120, 80, 6000);
    for (const Style& s : styles) {
        SCOPED_TRACE(s.name);
        PaintedArrows d{Canvas(120, 80, s.antiAlias), Canvas(120, 80, s.antiAlias)};
        draw(s, arrows, d);
        const Difference diff = compare(d.reference, d.painted);
        EXPECT_LE(diff.largest, 1) << diff.cells << " cells differ";
        // The crowd must make the painter leave most arrows out, or this
        // test shows nothing; the edges stay open, so it never saturates.
        EXPECT_GT(d.skipped, static_cast<long>(arrows.size()) / 2);
        EXPECT_FALSE(d.saturated);
    }
}

TEST(VectorPainter, ASaturatedClipTakesNoMoreArrows)
{
    // Long arrows across a small canvas cover it all.
    std::vector<Arrow> arrows;
    for (int i = 0; i < 4000; ++i) arrows.push_back({i % 40, (i * 7) % 30, double(i % 360), 80});
    const Style s{"", 1, true, 0x00102030, false, false};
    PaintedArrows d{Canvas(40, 30), Canvas(40, 30)};
    draw(s, arrows, d);
    EXPECT_TRUE(d.saturated);
    EXPECT_EQ(d.reference.countNot(0x00102030), 0);
    EXPECT_LE(compare(d.reference, d.painted).largest, 1);
}

TEST(VectorPainter, HugeArrowsAndHeadsNeitherOverflowNorDiffer)
{
    std::vector<Arrow> arrows;
    for (int i = 0; i < 600; ++i) arrows.push_back({i % 40 - 5, (i * 7) % 30, i * 37.0, i % 3 ? 1e300 : 30.0});
    ArrowStyle style;
    style.setHeadSize(1 << 30, 1 << 30);
    for (int stemWidth : {1, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(stemWidth);
        Canvas reference(40, 30), painted(40, 30);
        for (const Arrow& a : arrows)
            style.drawArrow(&reference.s, a.x, a.y, a.direction, a.length, stemWidth, 0x00102030, 0x00102030,
                            0x00102030, 0x00102030);
        VectorPainter painter(&painted.s, style, stemWidth, 0x00102030, 0x00102030, 0x00102030, 0x00102030,
                              static_cast<long>(arrows.size()));
        for (const Arrow& a : arrows) painter.draw(a.x, a.y, a.direction, a.length);
        EXPECT_LE(compare(reference, painted).largest, 1);
    }
}

TEST(VectorPainter, TipsPastThePixelRangeAreDrawnWhereTheyLand)
{
    // A tip beyond the pixel range is held at its end, off the arrow's own
    // direction: such an arrow is drawn as it lands, not along its direction.
    std::vector<Arrow> arrows;
    for (int i = 0; i < 60; ++i) arrows.push_back({i % 40, (i * 7) % 30, 1.0 + i * 6, i % 2 ? 1e12 : 4e9});
    ArrowStyle style;
    Canvas reference(40, 30), painted(40, 30);
    for (const Arrow& a : arrows)
        style.drawArrow(&reference.s, a.x, a.y, a.direction, a.length, 1, 0x00102030, 0x00102030, 0x00102030,
                        0x00102030);
    VectorPainter painter(&painted.s, style, 1, 0x00102030, 0x00102030, 0x00102030, 0x00102030, 1000000);
    for (const Arrow& a : arrows) painter.draw(a.x, a.y, a.direction, a.length);
    EXPECT_LE(compare(reference, painted).largest, 1);
    EXPECT_GT(reference.countNot(0xFFFFFF), 100);
}

TEST(VectorPainter, WhatCannotBeTrackedIsDrawnExactly)
{
    // Translucent colours darken with each arrow, a head unlike its stem
    // can cover the stem's colour, and a few arrows do not pay for tiles:
    // each is drawn arrow by arrow.
    const std::vector<Arrow> arrows = crowd(120, 80, 6000);
    const std::vector<Arrow> few(arrows.begin(), arrows.begin() + 200);
    struct Case {
        const char* name;
        uint32_t head, stem;
        const std::vector<Arrow>* arrows;
    };
    const Case cases[] = {
        {"translucent", 0x80C03020, 0x80C03020, &arrows},
        {"two colours", 0x00C03020, 0x00203040, &arrows},
        {"few arrows", 0x00C03020, 0x00C03020, &few},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowStyle style;
        Canvas reference(120, 80), painted(120, 80);
        for (const Arrow& a : *c.arrows)
            style.drawArrow(&reference.s, a.x, a.y, a.direction, a.length, 1, c.head, c.head, c.stem, c.stem);
        VectorPainter painter(&painted.s, style, 1, c.head, c.head, c.stem, c.stem,
                              static_cast<long>(c.arrows->size()));
        for (const Arrow& a : *c.arrows) painter.draw(a.x, a.y, a.direction, a.length);
        EXPECT_EQ(painter.skipped(), 0);
        EXPECT_EQ(compare(reference, painted).cells, 0);
    }
}

TEST(VectorPainter, CrowdedPicturesStayAsTheyWere)
{
    // What the painter leaves out or clips decides every cell within a
    // level of drawing each arrow: cheaper ways to decide must keep the
    // picture to the bit. Long arrows from a narrow band fill the canvas as
    // a crowded layer's do, with heads at the open frontier. The checksums
    // are the pictures of the painter that worked out every arrow's exact
    // frame and drew every kept head.
    struct Case {
        const char* name;
        int stemWidth, headSize;
        bool customShapes, clipped;
        int arrows;
        uint64_t expected;
    };
    const Case cases[] = {
        {"thin", 1, 0, false, false, 8000, 6306218206908899564ull},
        {"wide stem", 3, 0, false, false, 8000, 17352496368775691393ull},
        {"large heads", 1, 14, false, false, 8000, 14398084543682328790ull},
        {"custom head and stem", 1, 0, true, false, 8000, 11545785489067618129ull},
        {"thin, crowded longer", 1, 0, false, false, 20000, 13715820088587675236ull},
        {"clipped", 1, 0, false, true, 8000, 764839841316083776ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowStyle style;
        if (c.customShapes) useCustomShapes(style);
        if (c.headSize > 0) style.setHeadSize(c.headSize, c.headSize);
        Canvas canvas(160, 100);
        if (c.clipped) canvas.s.setClipRect(15, 10, 139, 84);
        constexpr uint32_t kColour = 0x00E03030;
        VectorPainter painter(&canvas.s, style, c.stemWidth, kColour, kColour, kColour, kColour, c.arrows);
        test::Lcg r{1};
        for (int i = 0; i < c.arrows && !painter.saturated(); ++i) {
            const int x = 5 + r.below(32), y = 20 + r.below(60);
            const double direction = r.real(-400, 400), length = r.real(3, 20 + i / 100.0);
            painter.draw(x, y, direction, length);
        }
        EXPECT_GT(painter.skipped(), c.arrows / 4);
        EXPECT_EQ(test::pixelChecksum(canvas.s), c.expected);
    }
}

// The raw cells, coverage records' handles as they are.
std::vector<uint32_t> canvasCells(Canvas& c)
{
    std::vector<uint32_t> cells;
    for (int y = 0; y < c.s.getHeight(); ++y) cells.insert(cells.end(), c.s.row(y), c.s.row(y) + c.s.getWidth());
    return cells;
}

TEST(VectorPainter, ASpreadSampleCoversTheClipOrLeavesNoTrace)
{
    // Items run along the canvas in order, as a layer's run along x: the
    // first thousands crowd one edge, so only a sample spread over them all
    // covers the canvas early. A sample that cannot cover it must leave the
    // cells and the tiles as they were: the arrows drawn in order afterwards
    // then give the very picture of a painter that never sampled.
    const auto along = [](int width, int height, int count, double length) {
        std::vector<Arrow> arrows;
        for (int i = 0; i < count; ++i)
            arrows.push_back({int(long(i) * width / count), (i * 7) % height, double(i % 360), length});
        return arrows;
    };
    struct Case {
        const char* name;
        std::vector<Arrow> arrows;
        bool withRecord;
        bool covers;
    };
    const Case cases[] = {
        {"long arrows", along(80, 40, 40000, 120), false, true},
        {"short arrows", along(80, 40, 20000, 2), false, false},
        {"too few to sample", along(80, 40, 4000, 120), false, false},
        {"a coverage record in the clip", along(80, 40, 40000, 120), true, false},
    };
    constexpr uint32_t kColour = 0x00306090;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowStyle style;
        Canvas reference(80, 40), sampled(80, 40), inOrder(80, 40);
        for (Canvas* canvas : {&reference, &sampled, &inOrder}) {
            // Something to put back: a few arrows of another colour.
            for (int i = 0; i < 40; ++i)
                style.drawArrow(&canvas->s, i * 2, 20, i * 9.0, 15, 1, 0x00C02020, 0x00C02020, 0x00C02020,
                                0x00C02020);
            if (c.withRecord) canvas->s.paintCoverage(canvas->s.row(5)[7], 0x00FFFFFF, 0x00FF);
        }
        for (const Arrow& a : c.arrows)
            style.drawArrow(&reference.s, a.x, a.y, a.direction, a.length, 1, kColour, kColour, kColour, kColour);
        const auto count = static_cast<long>(c.arrows.size());
        const std::vector<uint32_t> before = canvasCells(sampled);
        VectorPainter painter(&sampled.s, style, 1, kColour, kColour, kColour, kColour, count);
        long asked = 0;
        const bool covered = painter.saturateFromSample(count, [&](long item, VectorPainter::Arrow& a) {
            EXPECT_TRUE(item >= 0 && item < count);
            ++asked;
            a = {c.arrows[item].x, c.arrows[item].y, c.arrows[item].direction, c.arrows[item].length};
            return true;
        });
        EXPECT_EQ(covered, c.covers);
        EXPECT_LE(asked, count / 16 + 1);
        if (covered) {
            EXPECT_TRUE(painter.saturated());
            EXPECT_LE(compare(reference, sampled).largest, 1);
            continue;
        }
        EXPECT_TRUE(canvasCells(sampled) == before);
        VectorPainter plain(&inOrder.s, style, 1, kColour, kColour, kColour, kColour, count);
        for (const Arrow& a : c.arrows) {
            painter.draw(a.x, a.y, a.direction, a.length);
            plain.draw(a.x, a.y, a.direction, a.length);
        }
        EXPECT_TRUE(canvasCells(sampled) == canvasCells(inOrder));
        EXPECT_EQ(painter.skipped(), plain.skipped());
    }
}

TEST(VectorPainter, ALongLayersSampleIsASixteenthSpreadOverAllItems)
{
    // Items without arrows never cover anything: the sample is read whole.
    for (long count : {5000L, 1000000L, 9999991L}) {
        SCOPED_TRACE(count);
        Canvas canvas(100, 60);
        ArrowStyle style;
        VectorPainter painter(&canvas.s, style, 1, 0x00306090, 0x00306090, 0x00306090, 0x00306090, count);
        std::vector<bool> asked(static_cast<std::size_t>(count));
        long times = 0, lowest = count, highest = -1;
        EXPECT_FALSE(painter.saturateFromSample(count, [&](long item, VectorPainter::Arrow&) {
            EXPECT_TRUE(item >= 0 && item < count);
            if (item < 0 || item >= count) return false;
            EXPECT_FALSE(asked[static_cast<std::size_t>(item)]) << item;
            asked[static_cast<std::size_t>(item)] = true;
            ++times;
            lowest = std::min(lowest, item);
            highest = std::max(highest, item);
            return false;
        }));
        EXPECT_NEAR(double(times), count / 16.0, count / 16.0 * 0.01 + 32);
        EXPECT_LT(lowest, count / 64);
        EXPECT_GT(highest, count - count / 64);
    }
}

TEST(VectorPainter, AClipTooLargeToCopyIsNotSampled)
{
    // Putting back a failed sample needs a copy of the clip's cells.
    for (int side : {2048, 2049}) {
        SCOPED_TRACE(side);
        Canvas canvas(side, side);
        ArrowStyle style;
        const long count = 1L << 22;
        VectorPainter painter(&canvas.s, style, 1, 0x00306090, 0x00306090, 0x00306090, 0x00306090, count);
        long asked = 0;
        painter.saturateFromSample(count, [&](long, VectorPainter::Arrow&) { return ++asked < 0; });
        EXPECT_EQ(asked > 0, side == 2048);
    }
}

}  // namespace
}  // namespace pv

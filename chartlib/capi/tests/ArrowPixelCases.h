// The arrow-style exports of the XY and polar vector layers, checked on the
// pixels of one 40-pixel arrow pointing straight up from its tail. The
// expected pixels are worked out by hand from the arrow's geometry: the
// default head is a notched arrowhead of 8 x 8 pixels whose tip lands at the
// arrow's length, the stem stops where the head begins, a custom polygon is
// in tenths of a pixel across and along (the stem's along in hundredths of
// its length), and the margins and the centre alignment move the tail.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace arrowcases {

inline constexpr int kArrowLength = 40;

// The arrow-style exports of one vector layer kind.
template <class Layer>
struct ArrowExports {
    void (*setArrowHead)(Layer*, int, int);
    void (*setArrowHead2)(Layer*, const int*, int);
    void (*setArrowStem)(Layer*, const int*, int);
    void (*setArrowAlignment)(Layer*, int);
    void (*setVectorMargin)(Layer*, double, double);
};

enum class Style { Default, HeadSize, HeadPolygon, StemPolygon, Centred, Margins };

// Offsets from the tail: x to the right, y down (the tip is at 0, -40).
struct Offset {
    int dx, dy;
};

struct ArrowCase {
    const char* name;
    Style style;
    std::vector<Offset> filled, clear;
};

inline const std::vector<ArrowCase>& arrowCases()
{
    static const std::vector<ArrowCase> cases = {
        // A one-pixel stem up to 36, the tip at 40, back corners 4 across at
        // 32 with the notch between them.
        {"default head and stem", Style::Default, {{0, -10}, {0, -40}, {-4, -32}, {4, -32}},
         {{1, -10}, {0, -41}, {-2, -32}, {-6, -28}}},
        // setArrowHead(12): the head 12 x 12, its back corners 6 across at 28.
        {"head of 12 pixels", Style::HeadSize, {{0, -40}, {-6, -28}, {6, -28}}, {{-7, -27}, {0, -41}}},
        // A triangle with its tip at its origin, 10 across and 10 back, sized
        // 20: the stem runs to the tip, the base 20 wide at 20.
        {"triangle head of 20", Style::HeadPolygon, {{-10, -20}, {10, -20}, {5, -25}, {0, -40}},
         {{-1, -19}, {12, -20}, {0, -41}}},
        // A stem 60 tenths wide: a 7-pixel bar from the tail to the head.
        {"stem polygon 6 wide", Style::StemPolygon, {{-3, -10}, {3, -1}, {3, -20}}, {{4, -10}, {-4, -10}, {0, 1}}},
        // Centred on the point: the tail 20 below it, the tip 20 above.
        {"centred on the point", Style::Centred, {{0, 20}, {0, -10}}, {{0, 21}, {0, -23}}},
        // Margins 2 and 3: 35 pixels from 2 above the point.
        {"start and end margins", Style::Margins, {{0, -2}, {0, -37}}, {{0, -1}, {0, -38}}},
    };
    return cases;
}

template <class Layer>
void applyStyle(const ArrowExports<Layer>& e, Layer* layer, Style style)
{
    static const int triangle[] = {0, 0, -5, -10, 5, -10};
    static const int stem[] = {-30, 0, -30, 100, 30, 100, 30, 0};
    switch (style) {
    case Style::Default: break;
    case Style::HeadSize: e.setArrowHead(layer, 12, 0); break;
    case Style::HeadPolygon:
        e.setArrowHead2(layer, triangle, 6);
        e.setArrowHead(layer, 20, 0);
        break;
    case Style::StemPolygon: e.setArrowStem(layer, stem, 8); break;
    case Style::Centred: e.setArrowAlignment(layer, 5); break;
    case Style::Margins: e.setVectorMargin(layer, 2, 3); break;
    }
}

// Runs every case: draw(style) draws a fresh chart with the arrow's tail at
// (x, y) and returns the pixel reader of its picture (RGB).
inline void expectArrowPixels(int x, int y, int color, int background,
                              const std::function<std::function<int(int, int)>(Style)>& draw)
{
    for (const ArrowCase& c : arrowCases()) {
        const std::function<int(int, int)> pixel = draw(c.style);
        for (const Offset& o : c.filled)
            EXPECT_EQ(pixel(x + o.dx, y + o.dy), color) << c.name << " at " << o.dx << ", " << o.dy;
        for (const Offset& o : c.clear)
            EXPECT_EQ(pixel(x + o.dx, y + o.dy), background) << c.name << " at " << o.dx << ", " << o.dy;
    }
}

}  // namespace arrowcases

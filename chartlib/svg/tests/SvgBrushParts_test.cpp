// Colours whose parts the pixels resolve apart (the two sides of a zone,
// zones inside zones, the cells of a pattern that hold brushes), drawn in
// pixels and in SVG, the SVG rendered by rsvg-convert: each part is painted
// in both or in neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "chartlib/draw/brush/TransformableGradient.h"
#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/svg/tests/SvgTestSupport.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using test::kClear;
using test::Split;
using test::VectorSurface;

using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;

constexpr int kWidth = 120, kHeight = 60;

// A box of pixels, both ends included.
struct Region {
    int x1, y1, x2, y2;
    int area() const { return (x2 - x1 + 1) * (y2 - y1 + 1); }
};

// A canvas drawn in pixels and in SVG, and the SVG as rsvg renders it.
struct Drawing {
    explicit Drawing(uint32_t background = kClear) : s(test::vectorSurface(kWidth, kHeight, background)) {}

    VectorSurface s;
    test::DecodedImage rendered;

    // Fills the whole canvas with colour, then renders the SVG.
    void fill(uint32_t colour)
    {
        s->rect(0, 0, kWidth - 1, kHeight - 1, kClear, colour, 0);
        render();
    }
    void render()
    {
        rendered = test::renderedDocument(*s);
        ASSERT_EQ(rendered.width, kWidth);
    }
    // Pixels at most half transparent in the box: of the surface, and of
    // the rendered SVG.
    int painted(const Region& b) const { return count(b, [&](int x, int y) { return s->getPixel(x, y); }); }
    int renderedPainted(const Region& b) const { return count(b, [&](int x, int y) { return rendered.at(x, y); }); }

    template <typename Pixel>
    static int count(const Region& b, Pixel pixel)
    {
        int n = 0;
        for (int y = b.y1; y <= b.y2; ++y)
            for (int x = b.x1; x <= b.x2; ++x)
                n += pixel(x, y) >> 24 < 0x80;
        return n;
    }
};

// Brushes over brushes, n in all: red and black stripes (or a gradient)
// under n - 1 brightness brushes.
uint32_t chain(DrawAreaImpl& s, int n, bool gradient = false)
{
    const uint32_t stripes[] = {kRed, kBlack};
    uint32_t code = gradient ? s.linearGradientColor(0, 0, kWidth, 0, kRed, kBlue, false) : s.patternColor(stripes, 2, 1);
    for (int i = 1; i < n; ++i)
        code = s.adjustBrightness(code, 0.9);
    return code;
}

// A zone split at x = 60, one side green, the other a chain: the pixels
// paint the chain's side only when the zone and the chain make at most
// twenty brushes, the green side always; so does the SVG.
TEST(SvgBrushParts, ZoneSideTooDeepIsLeftOutAndTheOtherSidePainted)
{
    const Region left{2, 2, 57, 57}, right{62, 2, 117, 57};
    for (const int brushes : {19, 20, 24, 10000})
        for (const bool chainLeft : {true, false}) {
            Drawing d;
            const uint32_t deep = chain(*d.s, brushes);
            // Colour A lies right of the split, B left of it.
            d.fill(d.s->zoneColor(new Split(false, true, 60), chainLeft ? kGreen : deep, chainLeft ? deep : kGreen));
            const Region green = chainLeft ? right : left, other = chainLeft ? left : right;
            const std::string name = std::to_string(brushes) + (chainLeft ? " left" : " right");
            EXPECT_EQ(d.painted(green), green.area()) << name;
            EXPECT_EQ(d.renderedPainted(green), green.area()) << name;
            EXPECT_EQ(d.painted(other), brushes < 20 ? other.area() : 0) << name;
            EXPECT_EQ(d.renderedPainted(other), d.painted(other)) << name;
        }
}

// Veiled (brightened, made metal, lit), the same zone keeps its green side
// and leaves the deep side clear in both: the veil follows the part of its
// base that is painted. A metal's veil is white alone, which only a canvas
// that is not white shows.
TEST(SvgBrushParts, VeilOverAZoneWithASideTooDeepCoversThePaintedSideAlone)
{
    const Region left{2, 2, 57, 57}, right{62, 2, 117, 57};
    const struct {
        const char* name;
        uint32_t (*veil)(DrawAreaImpl& s, uint32_t zone);
    } veils[] = {
        {"brightness", [](DrawAreaImpl& s, uint32_t zone) { return s.adjustBrightness(zone, 0.5); }},
        {"metal", [](DrawAreaImpl&, uint32_t zone) { return metalColor(zone, 90); }},
        {"lighting",
         [](DrawAreaImpl& s, uint32_t zone) {
             const int profile[] = {0, 1536, 256, 1536};
             return s.linearLightingColor(profile, 4, nullptr, 0, zone, 0, 0, 255, 0);
         }},
    };
    for (const auto& v : veils) {
        Drawing d;
        const uint32_t zone = d.s->zoneColor(new Split(false, true, 60), kGreen, chain(*d.s, 30));
        d.fill(v.veil(*d.s, zone));
        EXPECT_EQ(d.painted(right), right.area()) << v.name;
        EXPECT_EQ(d.renderedPainted(right), right.area()) << v.name;
        EXPECT_EQ(d.painted(left), 0) << v.name;
        EXPECT_EQ(d.renderedPainted(left), 0) << v.name;
        const uint32_t pixel = d.s->getPixel(90, 30), shown = d.rendered.at(90, 30);
        EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), static_cast<int>(shown >> 8 & 0xFF), 4)
            << v.name << std::hex << " " << pixel << " " << shown;
    }
}

// A brightness over a colour that lets the canvas show changes the colour
// alone: over white, a blue of transparency 0x80 at half brightness is
// (128, 128, 191), not a veil that darkens the white beneath as well
// (64, 64, 128). Through a pattern and a gradient (brushes), as a flat
// shaded triangle, whose brightness the writer makes itself, as a palette
// entry that is brightened when painted, and as such an entry at 0.8 under
// a brightness of 0.625.
TEST(SvgBrushParts, BrightnessOverATranslucentColourLeavesTheCanvasBeneath)
{
    constexpr uint32_t kHalfBlue = 0x800000FF, kExpected = 0x008080BF;
    const struct {
        const char* name;
        uint32_t expected;
        void (*draw)(DrawAreaImpl& s);
    } cases[] = {
        {"pattern", kExpected,
         [](DrawAreaImpl& s) {
             const uint32_t cells[2] = {kHalfBlue, kHalfBlue};
             s.rect(0, 0, kWidth - 1, kHeight - 1, kClear, s.adjustBrightness(s.patternColor(cells, 2, 1), 0.5), 0);
         }},
        {"gradient", kExpected,
         [](DrawAreaImpl& s) {
             const uint32_t gradient = s.linearGradientColor(0, 0, kWidth, 0, kHalfBlue, kHalfBlue, false);
             s.rect(0, 0, kWidth - 1, kHeight - 1, kClear, s.adjustBrightness(gradient, 0.5), 0);
         }},
        {"triangle", kExpected, [](DrawAreaImpl& s) { s.triangle(0, 0, 0.5, 119, 0, 0.5, 60, 59, 0.5, kHalfBlue); }},
        {"palette entry", kExpected,
         [](DrawAreaImpl& s) {
             // Entries 4-7 are brightened as they are when painted.
             const uint32_t blue = kHalfBlue;
             s.setPaletteColors(1, &blue, 4);
             s.rect(0, 0, kWidth - 1, kHeight - 1, kClear, s.adjustBrightness(kPalette + 4, 0.5), 0);
         }},
        // The blue rounded down at each step.
        {"brightness over a brightened palette entry", 0x008080BE,
         [](DrawAreaImpl& s) {
             const uint32_t blue = kHalfBlue;
             s.setPaletteColors(1, &blue, 4);
             const uint32_t inner = s.adjustBrightness(kPalette + 4, 0.8);
             s.rect(0, 0, kWidth - 1, kHeight - 1, kClear, s.adjustBrightness(inner, 0.625), 0);
         }},
    };
    for (const auto& c : cases) {
        Drawing d(testing::kWhite);
        c.draw(*d.s);
        d.render();
        EXPECT_EQ(d.s->getPixel(60, 20), c.expected) << c.name;
        const uint32_t shown = d.rendered.at(60, 20);
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>(shown >> shift & 0xFF), static_cast<int>(c.expected >> shift & 0xFF), 3)
                << c.name << std::hex << " " << shown;
    }
}

// Light over a colour that lets the canvas show changes the colour alone,
// as above, where it varies over a lit face and where it lightens. Over
// white, a blue of transparency 0x80:
// - on a triangle lit 1 at its top corners and 0.3 at its bottom one, at
//   (60, 20) lit 1 - 0.7 x 20 / 59: (128, 128, 225), where shade laid over
//   the canvas too gives (98, 98, 195);
// - brightened 2 in a gradient: 0.5 of it drawn towards white, (191, 191,
//   255), where a brightness that only scales gives (159, 159, 191).
TEST(SvgBrushParts, LightOverATranslucentColourLeavesTheCanvasBeneath)
{
    constexpr uint32_t kHalfBlue = 0x800000FF;
    const struct {
        const char* name;
        uint32_t expected;
        void (*draw)(DrawAreaImpl& s);
    } cases[] = {
        {"lit triangle", 0x008080E1,
         [](DrawAreaImpl& s) { s.triangle(0, 0, 1, 119, 0, 1, 60, 59, 0.3, kHalfBlue); }},
        {"lit surface colour", 0x008080E1,
         [](DrawAreaImpl& s) {
             const uint32_t gradient = s.linearGradientColor(0, 0, kWidth, 0, kHalfBlue, kHalfBlue, false);
             s.triangle(0, 0, 1, 119, 0, 1, 60, 59, 0.3, gradient);
         }},
        {"brightened gradient", 0x00BFBFFF,
         [](DrawAreaImpl& s) {
             const uint32_t gradient = s.linearGradientColor(0, 0, kWidth, 0, kHalfBlue, kHalfBlue, false);
             s.rect(0, 0, kWidth - 1, kHeight - 1, kClear, s.adjustBrightness(gradient, 2), 0);
         }},
    };
    for (const auto& c : cases) {
        Drawing d(testing::kWhite);
        c.draw(*d.s);
        d.render();
        const uint32_t pixel = d.s->getPixel(60, 20), shown = d.rendered.at(60, 20);
        for (int shift : {16, 8, 0}) {
            const int expected = static_cast<int>(c.expected >> shift & 0xFF);
            EXPECT_NEAR(static_cast<int>(pixel >> shift & 0xFF), expected, 1) << c.name << std::hex << " " << pixel;
            EXPECT_NEAR(static_cast<int>(shown >> shift & 0xFF), expected, 3) << c.name << std::hex << " " << shown;
        }
    }
}

// A red face lit 0 at its top corner and 1 along its bottom edge 50 rows
// lower, alone and as a face of a surface: down its left edge each row's
// pixel takes y / 50 of the red, in SVG as in pixels (half a pixel further
// on is 2.5 levels more).
TEST(SvgBrushParts, ShadedFaceLightsEachRowAsThePixelsDo)
{
    for (const bool inSurface : {false, true}) {
        Drawing d(testing::kWhite);
        DrawSVG* svg = DrawAreaImpl::vectorTwinOf(d.s.get());
        ASSERT_NE(svg, nullptr);
        if (inSurface)
            svg->beginSurface();
        d.s->triangle(0, 0, 0, 100, 50, 1, 0, 50, 1, kRed);
        if (inSurface)
            svg->endSurface();
        d.render();
        for (int y = 4; y <= 48; y += 4) {
            const int expected = y * 255 / 50;
            EXPECT_NEAR(static_cast<int>(d.s->getPixel(1, y) >> 16 & 0xFF), expected, 1) << y;
            EXPECT_NEAR(static_cast<int>(d.rendered.at(1, y) >> 16 & 0xFF), expected, 1)
                << (inSurface ? "surface, row " : "row ") << y;
        }
    }
}

// Zone k splits at x = 12 k between a colour of its own and zone k + 1;
// the last one's far side is green. Backgrounds banded this way (pH below
// 7, 7-8, 8-9, above 9) nest as deep as they have bands.
TEST(SvgBrushParts, ZonesInsideZonesPaintEveryBand)
{
    const uint32_t bands[8] = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x800000, 0x000080, 0x808000};
    for (int zones = 1; zones <= 8; ++zones) {
        Drawing d;
        uint32_t colour = kGreen;
        for (int k = zones; k >= 1; --k)
            colour = d.s->zoneColor(new Split(false, true, 12 * k), colour, bands[k - 1]);
        d.fill(colour);
        for (int band = 1; band <= zones + 1; ++band) {
            const int x = 12 * band - 6;
            const uint32_t expected = band <= zones ? bands[band - 1] : kGreen;
            EXPECT_EQ(d.s->getPixel(x, 30), expected) << zones << " zones, band " << band;
            EXPECT_EQ(d.rendered.at(x, 30), expected) << zones << " zones, band " << band;
        }
    }
}

// A zone across a 3-D face (a bar's top, sheared) is split where the
// pixels split it. Sheared a whole pixel a row, each row across the cut has
// as much red in the rendered SVG as in the pixels, within a fraction of the
// half pixel a cut laid half a pixel off moves it by. Following the face,
// sheared 0.625 of a pixel a row, the pixels' cut steps where the SVG's
// runs straight: each row within half a pixel, and the rows' mean within a
// quarter (a cut laid half a pixel off is 0.45 off on the mean, and 0.86 on
// some rows).
TEST(SvgBrushParts, ZoneOnAShearedFaceSplitsWhereThePixelsDo)
{
    // The red in a row: opaque red counts 1 a pixel.
    const auto redIn = [](int y, auto pixel) {
        double sum = 0;
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = pixel(x, y);
            sum += (255 - (p >> 24)) / 255.0 * (p >> 16 & 0xFF) / 255.0;
        }
        return sum;
    };
    const struct {
        bool followFace;
        int depthX;
        double row, mean;
    } shears[] = {{false, 20, 0.25, 0.25}, {true, 25, 0.55, 0.25}};
    for (const auto& shear : shears) {
        for (const double at : {37.5, 30.75}) {
            SCOPED_TRACE(::testing::Message() << (shear.followFace ? "following the face, " : "a pixel a row, ") << at);
            Drawing d;
            const uint32_t zone = d.s->zoneColor(new Split(false, true, at), kRed, kBlue);
            d.s->transformedSurface(10, 50, 90, 50, shear.depthX, 40, kClear, zone, shear.followFace);
            d.render();
            int split = 0;  // rows with both sides, away from the face's top and bottom edges
            double off = 0;
            for (int y = 12; y <= 48; ++y) {
                const double row = redIn(y, [&](int x, int) { return d.s->getPixel(x, y); });
                if (row < 2 || row > 70)
                    continue;
                ++split;
                const double rendered = redIn(y, [&](int x, int) { return d.rendered.at(x, y); });
                EXPECT_NEAR(rendered, row, shear.row) << "row " << y;
                off += rendered - row;
            }
            EXPECT_GT(split, 10);
            EXPECT_NEAR(off / std::max(split, 1), 0, shear.mean);
        }
    }
}

// A surface's continuous colour scale from 0 to 24 over x or over y (value
// x / 5 or y / 5) that turns at 7.3 from one colour to the other, one of
// them a brush: the pixels hold the brush up to the turn and no further
// (36 is 7.2, 37 is 7.4).
class TurningScale : public ColorBrush, public TransformableGradient {
public:
    TurningScale(uint32_t below, uint32_t above, bool overY) : below_(below), above_(above), overY_(overY) {}
    uint32_t getColor(int x, int y) override { return colorOf((overY_ ? y : x) / 5.0); }
    void levels(LevelList& out) override
    {
        out.count = 2;
        out.values = levels_;
    }
    uint32_t colorOf(double value) override { return value < 7.3 ? below_ : above_; }
    bool isContinuous() override { return true; }
    bool mapping(double& a, double& b, double& c, double& brightness) override
    {
        a = overY_ ? 0 : 0.2;
        b = overY_ ? 0.2 : 0;
        c = 0;
        brightness = 1024;
        const bool was = changed_;
        changed_ = false;
        return was;
    }

private:
    uint32_t below_, above_;
    bool overY_;
    double levels_[2] = {0, 24};
    bool changed_ = true;
};

// The brush of such a scale is painted up to the turn, the plain colour
// beyond it, and the pixel before the turn is painted: each line across
// the turn has as much green in the rendered SVG as in the pixels, within
// a fraction of the half pixel a turn laid half a pixel off moves.
TEST(SvgBrushParts, ABrushInAContinuousScaleEndsWhereTheScaleTurns)
{
    for (const bool overY : {false, true})
        for (const bool brushFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (overY ? "over y, " : "over x, ")
                                              << (brushFirst ? "brush first" : "brush last"));
            Drawing d;
            const uint32_t cells[2] = {kRed, kBlue};
            const uint32_t pattern = d.s->patternColor(cells, 2, 1);
            d.fill(d.s->transformedZColor(brushFirst ? new TurningScale(pattern, kGreen, overY)
                                                     : new TurningScale(kGreen, pattern, overY)));
            const int length = overY ? kHeight : kWidth;
            for (int across : overY ? std::vector<int>{5, 60, 115} : std::vector<int>{5, 30, 55}) {
                double painted = 0, shown = 0, covered = 0, coveredShown = 0;
                for (int along = 0; along < length; ++along) {
                    const int x = overY ? across : along, y = overY ? along : across;
                    painted += (d.s->getPixel(x, y) >> 8 & 0xFF) / 255.0;
                    shown += (d.rendered.at(x, y) >> 8 & 0xFF) / 255.0 * (255 - (d.rendered.at(x, y) >> 24)) / 255.0;
                    covered += (255 - (d.s->getPixel(x, y) >> 24)) / 255.0;
                    coveredShown += (255 - (d.rendered.at(x, y) >> 24)) / 255.0;
                }
                // The brush's side is painted too: the whole line but its ends.
                EXPECT_NEAR(covered, length - 2, 1e-9) << across;
                EXPECT_NEAR(coveredShown, covered, 0.25) << "line " << across;
                // The fill leaves the canvas's edge pixels clear.
                EXPECT_NEAR(painted, (brushFirst ? length - 1 - 37 : 37 - 1) * ((kGreen >> 8 & 0xFF) / 255.0), 1e-9)
                    << across;
                EXPECT_NEAR(shown, painted, 0.25) << "line " << across;
            }
        }
}

// patternColor({code, code}, 2, 1) with code a brush: painted within the
// twenty brushes, clear beyond them, in both. With a plain cell beside the
// brush's, the plain cells are painted whatever the brush's depth.
TEST(SvgBrushParts, PatternCellsThatAreBrushesArePaintedWithThem)
{
    const Region all{2, 2, 117, 57};
    for (const bool gradient : {false, true})
        for (const int brushes : {2, 20, 21})  // the pattern and the brush in its cells
            for (const bool plainBeside : {false, true}) {
                Drawing d;
                const uint32_t code = chain(*d.s, brushes - 1, gradient);
                const uint32_t cells[2] = {code, plainBeside ? kBlue : code};
                d.fill(d.s->patternColor(cells, 2, 1));
                const std::string name = std::to_string(brushes) + (gradient ? " gradient" : " stripes") +
                                         (plainBeside ? " beside blue" : "");
                const int expected = brushes <= 20 ? all.area() : plainBeside ? all.area() / 2 : 0;
                EXPECT_EQ(d.painted(all), expected) << name;
                EXPECT_EQ(d.renderedPainted(all), expected) << name;
            }
}

// A zone whose left side is the zone itself: the pixels ask it for that
// side's colour again and again, up to their limit, and leave the side
// clear. The SVG leaves it out at once, with no paint nested a level
// deeper each time round: one use, the green side's.
TEST(SvgBrushParts, ABrushThatIsItsOwnPartIsLeftClearAtOnce)
{
    const Region left{2, 2, 57, 57}, right{62, 2, 117, 57};
    Drawing d;
    // The surface's first brush takes the first brush code.
    const uint32_t zone = d.s->zoneColor(new Split(false, true, 60), kGreen, kDynamicColor);
    ASSERT_EQ(zone, kDynamicColor);
    d.fill(zone);
    EXPECT_EQ(d.painted(right), right.area());
    EXPECT_EQ(d.renderedPainted(right), right.area());
    EXPECT_EQ(d.painted(left), 0);
    EXPECT_EQ(d.renderedPainted(left), 0);
    const std::string doc = test::documentOf(*d.s);
    EXPECT_EQ(test::elementCount(doc, "use"), 1) << doc;
}

// A surface's scale turning from green to a chain too deep: the chain's
// band is clear in both, and the mask of the band, which only its paint
// used, goes with that paint: the definitions hold the scale's gradients
// (its own and the band's, made when the document is written) and the
// gradient's copy seen through the mapping, no mask.
TEST(SvgBrushParts, APaintLeftOutTakesItsDefinitionsWithIt)
{
    Drawing d;
    d.fill(d.s->transformedZColor(new TurningScale(kGreen, chain(*d.s, 24), false)));
    const Region band{40, 2, 117, 57};
    EXPECT_EQ(d.painted(band), 0);
    EXPECT_EQ(d.renderedPainted(band), 0);
    const std::string doc = test::documentOf(*d.s);
    EXPECT_EQ(test::elementCount(doc, "mask"), 0) << doc;
}

}  // namespace
}  // namespace pv

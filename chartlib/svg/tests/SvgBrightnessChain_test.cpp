// Brightness colours over other colours: folded into the colours they
// brighten, a chain of them paints a shape once, in the colours the pixels
// give, and a surface's SVG grows with its faces, not with the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chartlib/chart/ColorAxis.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/draw/brush/LightingBrush.h"
#include "chartlib/draw/brush/TransformableGradient.h"
#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/svg/tests/SvgTestSupport.h"

namespace pv {
// Named: the tests of a folder are compiled together.
namespace brightness_chain {

using test::kClear;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

int channelDifference(uint32_t a, uint32_t b)
{
    int most = 0;
    for (const int shift : {0, 8, 16, 24})
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return most;
}

// A row of squares on a surface 200 x 30, each 20 x 20, in colour.
constexpr int kSquares = 8;
void fillSquares(DrawAreaImpl& s, uint32_t colour)
{
    for (int i = 0; i < kSquares; ++i)
        s.rect(4 + 24 * i, 4, 23 + 24 * i, 23, kClear, colour, 0);
}

// The most a channel of the squares' inside differs between the pixels and
// the SVG as rsvg-convert renders it.
int worstInsideSquares(DrawAreaImpl& s)
{
    const test::DecodedImage rendered = test::renderedDocument(s);
    if (rendered.width != 200)
        return 256;
    int worst = 0;
    for (int y = 5; y < 23; ++y)
        for (int x = 0; x < 200; ++x)
            if ((x - 4) % 24 >= 1 && (x - 4) % 24 <= 18)
                worst = std::max(worst, channelDifference(s.getPixel(x, y), rendered.at(x, y)));
    return worst;
}

// A chain of brightness colours, each 0.97 of the one below, over a
// gradient from red to blue across a row of squares. Each square is one
// use of one gradient whose stops are brightened by the pixels' rule
// (factor 993/1024, each step rounded down), however deep the chain; as
// rsvg-convert renders it, it gives the pixels' colours within four levels
// (a layer per factor gave up to ten at a depth of nine). The stops at the
// gradient's ends are worked out by hand.
TEST(SvgBrightnessChains, AChainOverAGradientPaintsEachSquareOnceInThePixelsColours)
{
    const struct {
        int depth;
        const char* red;
        const char* blue;
    } cases[] = {{2, "#ef0000", "#0000ef"}, {9, "#be0000", "#0000be"}, {18, "#8c0000", "#00008c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        test::VectorSurface s = test::vectorSurface(200, 30, kWhite);
        uint32_t colour = s->linearGradientColor(0, 0, 199, 0, kRed, kBlue);
        for (int i = 0; i < c.depth; ++i)
            colour = s->adjustBrightness(colour, 0.97);
        fillSquares(*s, colour);
        const std::string document = test::documentOf(*s);
        // The background's and one per square.
        EXPECT_EQ(test::elementCount(document, "use"), kSquares + 1) << document;
        EXPECT_EQ(count(document, "stop-color='" + std::string(c.red) + "'"), 1u) << document;
        EXPECT_EQ(count(document, "stop-color='" + std::string(c.blue) + "'"), 1u) << document;
        EXPECT_LE(worstInsideSquares(*s), 4);
    }
}

// Gradients whose stops lie a million positions away (the pixels show the
// 256 positions from 0, a little of the way between red and blue), under
// two factors: the brightened copy takes its steps over the part that
// shows, from its start to its end, not over the million, and gives the
// pixels' colours.
TEST(SvgBrightnessChains, StopsFarBeyondTheGradientAddNoStepsBeyondIt)
{
    const struct {
        int first, last;
        std::size_t stops;
    } cases[] = {
        // The gradient's two and its copy's: its two ends, fifteen steps
        // and the end of the part that shows (and its start).
        {0, 1000000, 20},
        {-1000000, 1000000, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        test::VectorSurface s = test::vectorSurface(200, 30, kWhite);
        const int stops[4] = {c.first, static_cast<int>(kRed), c.last, static_cast<int>(kBlue)};
        uint32_t colour = s->linearGradientColor2(0, 0, 199, 0, stops, 4);
        colour = s->adjustBrightness(s->adjustBrightness(colour, 0.97), 0.97);
        fillSquares(*s, colour);
        const std::string document = test::documentOf(*s);
        EXPECT_EQ(count(document, "<stop"), c.stops) << document.substr(0, 4000);
        EXPECT_LE(worstInsideSquares(*s), 4);
    }
}

// Colours under chains of their own, side by side: one gradient under two
// factors of 0.5 on the left and under two of 2 on the right; a gradient
// fading to clear (in its own hue) under two of 1.5; a gradient
// between colours that let the canvas show (odd opacities) under two of
// 0.9; and a gradient and a lighting veil whose lists hold an odd number
// of ints, the last one no pair's. Each renders in the pixels' colours.
TEST(SvgBrightnessChains, ChainsSideBySideAndOddListsGiveThePixelsColours)
{
    const int oddStops[5] = {0, static_cast<int>(kRed), 256, static_cast<int>(kBlue), 128};
    const int oddProfile[5] = {0, 600, 256, 1600, 128};
    const struct {
        const char* name;
        std::function<void(DrawAreaImpl&)> paint;
        int within;
    } cases[] = {
        {"two chains over one gradient",
         [](DrawAreaImpl& s) {
             const uint32_t gradient = s.linearGradientColor(0, 0, 199, 0, kRed, kBlue);
             const uint32_t darker = s.adjustBrightness(s.adjustBrightness(gradient, 0.5), 0.5);
             const uint32_t lighter = s.adjustBrightness(s.adjustBrightness(gradient, 2), 2);
             for (int i = 0; i < kSquares; ++i)
                 s.rect(4 + 24 * i, 4, 23 + 24 * i, 23, kClear, i < kSquares / 2 ? darker : lighter, 0);
         },
         4},
        {"a gradient fading to clear, lighter",
         [](DrawAreaImpl& s) {
             const uint32_t gradient = s.linearGradientColor(0, 0, 199, 0, kRed, test::kClear);
             fillSquares(s, s.adjustBrightness(s.adjustBrightness(gradient, 1.5), 1.5));
         },
         4},
        {"a translucent gradient",
         [](DrawAreaImpl& s) {
             const uint32_t gradient = s.linearGradientColor(0, 0, 199, 0, 0x81FF0000u, 0x810000FFu);
             fillSquares(s, s.adjustBrightness(s.adjustBrightness(gradient, 0.9), 0.9));
         },
         4},
        {"an odd list of stops",
         [&](DrawAreaImpl& s) {
             const uint32_t gradient = s.linearGradientColor2(0, 0, 199, 0, oddStops, 5);
             fillSquares(s, s.adjustBrightness(s.adjustBrightness(gradient, 0.9), 0.9));
         },
         4},
        {"an odd profile",
         [&](DrawAreaImpl& s) {
             const uint32_t gradient = s.linearGradientColor(0, 0, 199, 0, kRed, kBlue);
             const uint32_t lit = s.linearLightingColor(oddProfile, 5, nullptr, 0, gradient, 0, 0, 199, 0);
             fillSquares(s, s.adjustBrightness(lit, 0.5));
         },
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::VectorSurface s = test::vectorSurface(200, 30, kWhite);
        c.paint(*s);
        EXPECT_LE(worstInsideSquares(*s), c.within);
    }
}

// A colour scale from red at x = 0 to blue at x = 200, continuous.
ColorBrush* acrossScale()
{
    return new test::AlongXScale(0.1, 20, [](double value) {
        const double t = std::clamp(value / 20, 0.0, 1.0);
        return static_cast<uint32_t>(std::lround(255 * (1 - t))) << 16 | static_cast<uint32_t>(std::lround(255 * t));
    });
}

// A light profile of shade, light and shade, and a tile of four colours.
constexpr int kProfile[6] = {0, 600, 128, 1600, 256, 800};
constexpr uint32_t kCells[4] = {0xE04020, 0x20C040, 0x3050E0, 0xE0E020};

// The tile of four colours as a picture file, of the kind its name ends in.
bool cellsFile(const std::string& path)
{
    test::SurfacePtr tile = test::newSurface(2, 2, kClear);
    for (int i = 0; i < 4; ++i)
        tile->pixel(i % 2, i / 2, kCells[i]);
    return tile->out(path.c_str());
}

// Each kind of colour under a chain of brightness colours, each 0.97 of the
// one below, filling a row of squares: each square is painted with as many
// uses as the colour alone paints it with (one, or a lighting veil's two),
// and no filter, whatever the depth, and as rsvg-convert renders it, its colours are within
// a few levels of the pixels'. A lighting veil alone is up to 11 levels off
// them (its veil follows the light's profile in straight lines).
TEST(SvgBrightnessChains, EveryKindOfColourUnderAChainPaintsEachSquareOnce)
{
    test::ScratchDir dir;
    const std::string tilePng = dir.file("tile.png"), tileWbmp = dir.file("tile.wbmp");
    ASSERT_TRUE(cellsFile(tilePng));
    ASSERT_TRUE(cellsFile(tileWbmp));
    const struct {
        const char* name;
        std::function<uint32_t(DrawAreaImpl&)> make;
        int within;
    } kinds[] = {
        {"a pattern", [&](DrawAreaImpl& s) { return s.patternColor(kCells, 4, 2); }, 0},
        {"a pattern read from a file", [&](DrawAreaImpl& s) { return s.patternColor2(tilePng.c_str()); }, 0},
        // A document cannot show a WBMP: its tile is written as a PNG.
        {"a pattern read from a WBMP file", [&](DrawAreaImpl& s) { return s.patternColor2(tileWbmp.c_str()); }, 0},
        {"a gradient from a dash colour",
         [](DrawAreaImpl& s) { return s.linearGradientColor(0, 0, 199, 0, s.dashLineColor(kBlue, 0x0302), kRed); },
         2},
        {"a lighting colour",
         [&](DrawAreaImpl& s) {
             return s.linearLightingColor(kProfile, 6, nullptr, 0, s.linearGradientColor(0, 0, 199, 0, kRed, kBlue), 0,
                                          0, 199, 0);
         },
         12},
        {"a surface-wide shading", [](DrawAreaImpl& s) { return s.getARGBColor(metalColor(0x3366CC, 90)); }, 4},
        {"a surface-wide lighting colour",
         [&](DrawAreaImpl& s) {
             return s.lightingColor(kProfile, 6, nullptr, 0, s.linearGradientColor(0, 0, 199, 0, kRed, kBlue), 0, 1.0,
                                    kUnsetStart, 0);
         },
         12},
        {"a colour scale", [](DrawAreaImpl& s) { return s.transformedZColor(acrossScale()); }, 4},
    };
    for (const auto& kind : kinds) {
        std::ptrdiff_t alone = 0;
        for (const int depth : {0, 1, 2, 15}) {
            SCOPED_TRACE(std::string(kind.name) + " at a depth of " + std::to_string(depth));
            test::VectorSurface s = test::vectorSurface(200, 30, kWhite);
            uint32_t colour = kind.make(*s);
            for (int i = 0; i < depth; ++i)
                colour = s->adjustBrightness(colour, 0.97);
            fillSquares(*s, colour);
            const std::string document = test::documentOf(*s);
            // As many as the colour alone paints, and no brightness laid
            // over them as a filter.
            if (depth == 0)
                alone = test::elementCount(document, "use");
            EXPECT_EQ(test::elementCount(document, "use"), alone) << document.substr(0, 3000);
            EXPECT_EQ(test::elementCount(document, "filter"), 0) << document.substr(0, 3000);
            EXPECT_LE(worstInsideSquares(*s), kind.within);
        }
    }
}

// A pattern's cells under a brightness of 2, then of 0.5, each rounded as
// the pixels round it, worked by hand: 0x10 goes to 0x44 (255 - 239 / 2,
// cut toward zero, is 0x88, then halved and rounded down), 0xC0 to 0x70,
// and a cell that lets the canvas show keeps its opacity. The same for a
// tile one cell tall and one cell wide, given as pixels and read from a
// PNG file.
TEST(SvgBrightnessChains, APatternsCellsTakeTheChainAsThePixelsRoundIt)
{
    const uint32_t cells[3] = {0x102030, 0xC0C0C0, 0x80102030};
    test::ScratchDir dir;
    const std::string row = dir.file("row.png"), column = dir.file("column.png");
    for (const bool tall : {false, true}) {
        test::SurfacePtr tile = test::newSurface(1, 1, kClear);
        tile->setPixels(3, cells, tall ? 1 : 3);
        tile->setTransparentColor(kAlphaTransparentColor);  // the PNG keeps each cell's opacity
        ASSERT_TRUE(tile->outPNG((tall ? column : row).c_str()));
    }
    for (const bool file : {false, true})
        for (const bool tall : {false, true}) {
            SCOPED_TRACE(std::string(file ? "read from a file, " : "of pixels, ") + (tall ? "a column" : "a row"));
            test::VectorSurface s = test::vectorSurface(20, 10, kClear);
            uint32_t colour = file ? s->patternColor2((tall ? column : row).c_str()) : s->patternColor(cells, 3, tall ? 3 : 1);
            colour = s->adjustBrightness(colour, 2);
            colour = s->adjustBrightness(colour, 0.5);
            s->rect(0, 0, 8, 8, kClear, colour, 0);
            // One use paints the square: no veil or filter per factor.
            const std::string document = test::documentOf(*s);
            EXPECT_EQ(test::elementCount(document, "use"), 1) << document;
            EXPECT_EQ(test::elementCount(document, "filter"), 0) << document;
            const test::DecodedImage rendered = test::renderedDocument(*s);
            ASSERT_EQ(rendered.width, 20);
            // The translucent cell within a level, as rsvg-convert keeps its
            // colours premultiplied.
            const struct {
                uint32_t colour;
                int within;
            } expected[3] = {{0x44484c, 0}, {0x707070, 0}, {0x8044484c, 1}};
            // The square's inside, the cells from the canvas's edge.
            for (int at = 1; at < 8; ++at) {
                SCOPED_TRACE(at);
                const uint32_t got = tall ? rendered.at(4, at) : rendered.at(at, 4);
                EXPECT_LE(channelDifference(got, expected[at % 3].colour), expected[at % 3].within);
            }
        }
}

// A writer alone, over a clear canvas.
struct Writer : test::SvgFixture {
    Writer() : SvgFixture(40, 20, kClear) {}
};

// A 10 x 10 square painted in colour; the writer's body.
std::string square(Writer& w, uint32_t colour)
{
    const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    w.svg->fillPolygon(4, xs, 4, ys, kClear, colour);
    return w.body();
}

constexpr uint32_t kFirst = 0xFFFE0001;

// Brightness over brightness over a plain colour, in the writer alone: the
// inner factor goes first, each step rounded as the pixels round it (a
// factor 2 then 0.5 takes 0x10 to 0x44, the other way round to 0x84), and
// a colour that lets the canvas show keeps its opacity.
TEST(SvgBrightnessChains, FactorsApplyInnermostFirstAndKeepTheOpacity)
{
    const struct {
        uint32_t base;
        double inner, outer;
        const char* paint;
    } cases[] = {
        {0x102030, 2, 0.5, "fill='#44484c'"},
        {0x102030, 0.5, 2, "fill='#84888c'"},
        {0x80102030, 0.5, 1.25, "fill='#3a4047' fill-opacity='0.498'"},
    };
    for (const auto& c : cases) {
        Writer w;
        w.svg->adjustBrightness(kFirst, c.base, c.inner);
        w.svg->adjustBrightness(kFirst + 1, kFirst, c.outer);
        const std::string body = square(w, kFirst + 1);
        EXPECT_EQ(test::elementCount(body, "use"), 1) << body;
        EXPECT_NE(body.find("<use xlink:href='#b3' " + std::string(c.paint) + "/>"), std::string::npos) << body;
    }
}

// A fold reaches through dashes, transforms and zones to their colours,
// and into a gradient whose end is another brush's colour: that stop is
// written clear in the code's own hue, brightened as a plain colour's, as
// the pixels brighten the blends from its numbers.
TEST(SvgBrightnessChains, AFoldReachesThroughDashesTransformsZonesAndGradientsFromABrush)
{
    {
        Writer w;
        w.svg->dashLineColor(kFirst, kRed, 0x0302);
        w.svg->adjustBrightness(kFirst + 1, kFirst, 0.5);
        w.svg->line(0, 5, 30, 5, kFirst + 1, 1);
        const std::string body = w.body();
        EXPECT_EQ(test::elementCount(body, "use"), 1) << body;
        EXPECT_NE(body.find("stroke='#7f0000' stroke-linecap='butt' stroke-dasharray='3,2'"), std::string::npos) << body;
    }
    {
        Writer w;
        const double coefficients[6] = {4096, 0, 0, 0, 4096, 0};
        w.svg->linearGradientColor(kFirst, 0, 0, 10, 0, kRed, kBlue, false);
        w.svg->transformedColor(kFirst + 1, kFirst, coefficients[0], coefficients[1], coefficients[2],
                                coefficients[3], coefficients[4], coefficients[5]);
        w.svg->adjustBrightness(kFirst + 2, kFirst + 1, 0.5);
        const std::string body = square(w, kFirst + 2);
        EXPECT_EQ(test::elementCount(body, "use"), 1) << body;
        const std::string document = w.document();
        EXPECT_NE(document.find("<stop offset='0' stop-color='#7f0000'/><stop offset='1' stop-color='#00007f'/>"),
                  std::string::npos)
            << document;
        EXPECT_EQ(count(document, "gradientTransform='matrix(1,-0,-0,1,0,0)'"), 1u) << document;
    }
    for (const bool zone : {false, true}) {
        SCOPED_TRACE(zone ? "a zone of red and a gradient from a dash colour" : "a gradient from a dash colour");
        Writer w;
        test::Split split(false, true, 5);
        w.svg->dashLineColor(kFirst + 3, kBlue, 0x0302);
        w.svg->linearGradientColor(kFirst, 0, 0, 10, 0, kFirst + 3, kRed, false);
        uint32_t base = kFirst;
        if (zone) {
            w.svg->zoneColor(kFirst + 1, &split, kRed, kFirst);
            base = kFirst + 1;
        }
        w.svg->adjustBrightness(kFirst + 2, base, 0.5);
        // The dash colour's code, 0xFFFE0004, halved: 0x7F0002, clear.
        const std::string once = square(w, kFirst + 2);
        EXPECT_EQ(count(once, "<g filter"), 0u) << once;
        EXPECT_EQ(test::elementCount(once, "use"), zone ? 2 : 1) << once;
        const std::string document = w.document();
        EXPECT_EQ(count(document, "<stop offset='0' stop-color='#7f0002' stop-opacity='0'/>"
                                  "<stop offset='1' stop-color='#7f0000'/>"),
                  1u)
            << document;
    }
}

// A colour the fold cannot reach into (a pattern read from a file whose
// pixels the writer was not given) takes the brightness as a layer over
// it, and nothing of the attempt is left behind, the first time and every
// time after.
TEST(SvgBrightnessChains, AColourTheFoldCannotReachTakesTheBrightnessLaidOver)
{
    test::ScratchDir dir;
    const std::string png = dir.file("tile.png");
    {
        test::SurfacePtr tile = test::newSurface(1, 1, kRed);
        ASSERT_TRUE(tile->outPNG(png.c_str()));
    }
    for (const bool zone : {false, true}) {
        SCOPED_TRACE(zone ? "a zone of red and the pattern" : "the pattern");
        Writer w;
        test::Split split(false, true, 5);
        w.svg->patternColor2(kFirst, png.c_str(), nullptr, 0, 0, 0, 0);
        uint32_t base = kFirst;
        if (zone) {
            w.svg->zoneColor(kFirst + 1, &split, kRed, kFirst);
            base = kFirst + 1;
        }
        w.svg->adjustBrightness(kFirst + 2, base, 0.5);
        // The picture may let the canvas show: the brightness goes over it
        // through a filter, the zone's red side with it.
        const std::string once = square(w, kFirst + 2);
        EXPECT_EQ(count(once, "fill='#7f0000'"), 0u) << once;
        EXPECT_EQ(count(once, "<g filter='url(#"), 1u) << once;
        const std::string twice = square(w, kFirst + 2);
        EXPECT_EQ(count(twice, "<g filter='url(#"), 2u) << twice;
        EXPECT_EQ(twice.substr(0, once.size()), once);
    }
}

// An elliptical gradient seen through a transform (a colour turned onto a
// 3-D face) keeps its own squeeze after that transform, brightened or not.
TEST(SvgBrightnessChains, AnEllipticalGradientSeenThroughATransformKeepsItsSqueeze)
{
    for (const bool brightened : {false, true}) {
        SCOPED_TRACE(brightened);
        Writer w;
        w.svg->radialGradientColor(kFirst, 50, 50, 40, 20, kRed, kBlue, false);  // b1
        w.svg->transformedColor(kFirst + 1, kFirst, 8192, 0, 4096, 0, 4096, 0);  // x -> 2x + 1
        uint32_t colour = kFirst + 1;
        if (brightened) {
            w.svg->adjustBrightness(kFirst + 2, colour, 0.5);
            colour = kFirst + 2;
        }
        const std::string body = square(w, colour);
        EXPECT_EQ(test::elementCount(body, "use"), 1) << body;
        const std::string document = w.document();
        const std::string seen = "gradientTransform='matrix(0.5,-0,-0,1,-0.5,0) scale(1,0.5)'/>";
        EXPECT_EQ(count(document, seen), 1u) << document;
        const std::string darker = "<stop offset='0' stop-color='#7f0000'/><stop offset='1' stop-color='#00007f'/>";
        EXPECT_EQ(count(document, darker), brightened ? 1u : 0u) << document;
    }
}

// A gradient that lets the canvas show keeps its opacity at every stop of
// its brightened copy, those between its ends included.
TEST(SvgBrightnessChains, ATranslucentGradientKeepsItsOpacityAtEveryStop)
{
    Writer w;
    w.svg->linearGradientColor(kFirst, 0, 0, 100, 0, 0x81FF0000u, 0x810000FFu, false);
    w.svg->adjustBrightness(kFirst + 1, kFirst, 0.9);
    w.svg->adjustBrightness(kFirst + 2, kFirst + 1, 0.9);
    square(w, kFirst + 2);
    const std::string document = w.document();
    const std::size_t copy = document.find("xlink:href='#b1'>");
    ASSERT_NE(copy, std::string::npos) << document;
    const std::string stops = document.substr(copy, document.find("</linearGradient>", copy) - copy);
    EXPECT_EQ(count(stops, "<stop"), 17u) << stops;
    EXPECT_EQ(count(stops, "stop-opacity='0.494'"), 17u) << stops;
}

// A mesh face in a chain folded through a zone (a brightness over a zone
// with a brightness on one side) is opaque and whole: it takes its crisp
// copy over its smooth one, as a face in a plain colour does.
TEST(SvgBrightnessChains, AMeshFaceInAChainFoldedThroughAZoneTakesItsCrispCopy)
{
    Writer w;
    test::Split split(false, true, 5);
    w.svg->adjustBrightness(kFirst, kRed, 0.5);
    w.svg->zoneColor(kFirst + 1, &split, kFirst, kGreen);
    w.svg->adjustBrightness(kFirst + 2, kFirst + 1, 0.5);
    w.svg->beginMesh();
    w.svg->triangle(0, 0, 1, 10, 0, 1, 0, 10, 1, kFirst + 2);
    w.svg->endMesh();
    const std::string body = w.body();
    EXPECT_EQ(count(body, "' shape-rendering='crispEdges'/>"), 1u) << body;
    EXPECT_EQ(count(body, "fill='#3f0000'"), 1u) << body;
    EXPECT_EQ(count(body, "fill='#007f00'"), 1u) << body;
}

// The surface of a chart coloured by a chain of brightness colours over a
// radial gradient, a pattern (of pixels or read from a file), a gradient
// from a pattern, a lighting colour, a surface-wide shading or a colour
// scale: each face paints its colour as often as the colour alone
// does, so the SVG holds as many paints at a depth of two as at a depth of
// fifteen.
TEST(SvgBrightnessChains, ASurfacesPaintsDoNotGrowWithTheDepthOfItsColour)
{
    test::ScratchDir dir;
    const std::string tilePng = dir.file("tile.png");
    ASSERT_TRUE(cellsFile(tilePng));
    const struct {
        const char* name;
        std::function<uint32_t(SurfaceChart&)> make;
    } kinds[] = {
        {"a radial gradient",
         [](SurfaceChart& chart) { return chart.radialGradientColor(150, 120, 100, 100, 0xFF0000, 0x800000); }},
        {"a pattern", [&](SurfaceChart& chart) { return chart.patternColor(kCells, 4, 2); }},
        {"a pattern read from a file", [&](SurfaceChart& chart) { return chart.patternColor2(tilePng.c_str()); }},
        {"a gradient from a pattern",
         [&](SurfaceChart& chart) {
             return chart.linearGradientColor(0, 0, 299, 239, chart.patternColor(kCells, 4, 2), 0x800000);
         }},
        {"a lighting colour",
         [&](SurfaceChart& chart) {
             const uint32_t base = chart.radialGradientColor(150, 120, 100, 100, 0xFF0000, 0x800000);
             return chart.getDrawArea()->linearLightingColor(kProfile, 6, nullptr, 0, base, 0, 0, 299, 239);
         }},
        {"a surface-wide shading", [](SurfaceChart&) { return metalColor(0x3366CC, 90); }},
        {"a colour scale", [](SurfaceChart& chart) { return chart.getDrawArea()->transformedZColor(acrossScale()); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto document = [&](int depth) {
            std::vector<double> x, y, z;
            for (int i = 0; i < 6; ++i)
                x.push_back(i);
            y = x;
            for (double v : y)
                for (double u : x)
                    z.push_back(u * v / 5 + (u > 2 ? 1 : 0));
            SurfaceChart* chart = createSurfaceChart(300, 240, 0xFFFFFF, 0x888888, 0);
            chart->enableVectorOutput();
            chart->setPlotRegion(150, 120, 150, 140, 90);
            chart->setData({6, x.data()}, {6, y.data()}, {int(z.size()), z.data()});
            uint32_t colour = kind.make(*chart);
            for (int i = 0; i < depth; ++i)
                colour = chart->adjustBrightness(colour, 0.97);
            chart->colorAxis()->setColorGradient(false, {colour, colour}, colour, colour);
            const unsigned char* bytes = nullptr;
            int length = 0;
            EXPECT_TRUE(chart->makeChart2(5, bytes, length));
            std::string text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(std::max(length, 0)));
            chart->destroy();
            return text;
        };
        const std::string shallow = document(2), deep = document(15);
        ASSERT_GT(test::elementCount(shallow, "use"), 50) << shallow.substr(0, 3000);
        EXPECT_EQ(test::elementCount(deep, "use"), test::elementCount(shallow, "use"));
        EXPECT_LT(deep.size(), shallow.size() + shallow.size() / 20);
    }
}

}  // namespace brightness_chain
}  // namespace pv

// Paint servers: gradients and their stops, lighting veils, brightness,
// dashes, transformed copies, zones, colour scales and patterns.
#include <gtest/gtest.h>

#include "chartlib/draw/brush/DynamicGradient.h"
#include "chartlib/draw/brush/TransformableGradient.h"
#include "chartlib/draw/raster/SplitLine.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/svg/SvgImageInfo.h"
#include "chartlib/svg/tests/SvgTestSupport.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/draw/testsupport/SmallStack.h"

namespace pv {
namespace {

using test::kClear;

using testing::kRed;
using testing::kBlue;
using testing::kGreen;

constexpr uint32_t kCode = 0xFFFE0005;

struct Servers : test::SvgFixture {
    Servers() : SvgFixture(400, 300, kClear) {}
    // A 10 x 10 square painted with colour; returns the body.
    std::string paintSquare(uint32_t colour)
    {
        const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
        svg->fillPolygon(4, xs, 4, ys, kClear, colour);
        return body();
    }
    std::string defs()
    {
        const std::string doc = document();
        const std::size_t a = doc.find("<defs>"), b = doc.find("</defs>");
        return a == std::string::npos ? "" : doc.substr(a + 6, b - a - 6);
    }
};

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Brightness brushes, each over the one before, over base; returns the top.
uint32_t brightnessChain(DrawSVGImpl& svg, uint32_t first, int brushes, uint32_t base)
{
    for (int i = 0; i < brushes; ++i) {
        svg.adjustBrightness(first + static_cast<uint32_t>(i), base, 2);
        base = first + static_cast<uint32_t>(i);
    }
    return base;
}

const std::string kSquare = "<path id='b2' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L10.5,10.5 L0.5,10.5 Z'/>";

TEST(SvgGradients, LinearGradientPadsAndShiftsHalfAPixel)
{
    Servers f;
    EXPECT_EQ(f.svg->linearGradientColor(kCode, 0, 0, 100, 0, kRed, kBlue, false), kCode);
    EXPECT_EQ(f.paintSquare(kCode), kSquare + "<use xlink:href='#b2' fill='url(#b1)'/>");
    EXPECT_EQ(f.defs(), "<linearGradient id='b1' x1='0.5' y1='0.5' x2='100.5' y2='0.5' spreadMethod='pad' "
                        "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ff0000'/>"
                        "<stop offset='1' stop-color='#0000ff'/></linearGradient>");
}

TEST(SvgGradients, TransparentStopFadesEachNeighbourInItsOwnHue)
{
    Servers f;
    const int stops[] = {0, int(kRed), 128, int(kClear), 256, int(kBlue)};
    f.svg->linearGradientColor2(kCode, 0, 0, 10, 0, 6, stops, true);
    EXPECT_EQ(f.defs(), "<linearGradient id='b1' x1='0.5' y1='0.5' x2='10.5' y2='0.5' spreadMethod='repeat' "
                        "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ff0000'/>"
                        "<stop offset='0.5' stop-color='#ff0000' stop-opacity='0'/>"
                        "<stop offset='0.50001' stop-color='#0000ff' stop-opacity='0'/>"
                        "<stop offset='1' stop-color='#0000ff'/></linearGradient>");
}

TEST(SvgGradients, StopOpacityAndRadialSqueeze)
{
    Servers f;
    f.svg->radialGradientColor(kCode, 50, 50, 40, 20, 0x80FF0000, kBlue, false);
    EXPECT_EQ(f.defs(), "<radialGradient id='b1' cx='50' cy='100' r='40' spreadMethod='pad' "
                        "gradientUnits='userSpaceOnUse' gradientTransform='scale(1,0.5)'>"
                        "<stop offset='0' stop-color='#ff0000' stop-opacity='0.498'/>"
                        "<stop offset='1' stop-color='#0000ff'/></radialGradient>");
}

TEST(SvgGradients, UnusableInputsDefineNothing)
{
    Servers f;
    f.svg->radialGradientColor(kCode, 50, 50, 0, 20, kRed, kBlue, false);
    f.svg->linearGradientColor2(kCode + 1, 0, 0, 1, 1, 0, nullptr, false);
    f.svg->patternColor2(kCode + 2, "/no/such/picture.png", nullptr, 0, 0, 0, 0);
    EXPECT_EQ(f.defs(), "");
}

// Both run the way their raster brushes do: along (sin t, cos t), with
// t = -angle for the gradient and t = angle for the lighting.
TEST(SvgGradients, AngleFormsDifferInSignAndLength)
{
    Servers f;
    const int stops[] = {0, int(kRed), 256, int(kBlue)};
    const int profile[] = {0, 2048, 256, 512};
    f.svg->gradientColor2(kCode, 4, stops, 90, 1, 10, 10, false);
    f.svg->lightingColor(kCode + 1, 4, profile, kRed, 90, 1, 10, 10, false);
    const std::string defs = f.defs();
    EXPECT_NE(defs.find("<linearGradient id='b1' x1='10.5' y1='10.5' x2='-244.5' y2='10.5'"), std::string::npos) << defs;
    EXPECT_NE(defs.find("<linearGradient id='b2' x1='10' y1='10' x2='266' y2='10' spreadMethod='pad' "
                        "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ffffff' stop-opacity='0.5'/>"
                        "<stop offset='1' stop-color='#000000' stop-opacity='0.5'/></linearGradient>"),
              std::string::npos)
        << defs;
}

TEST(SvgGradients, SurfaceWideShadingRepeatsAcrossTheCanvas)
{
    Servers f;  // 400 x 300
    const int stops[] = {0, int(kRed), 256, int(kBlue)};
    // t = 90 degrees: along x, one period per scale x width = 200 pixels,
    // a quarter of it before the origin.
    f.svg->relativeGradientColor(kCode, 4, stops, 3.14159265358979323846 / 2, 0.5, 0.25);
    EXPECT_EQ(f.defs(), "<linearGradient id='b1' x1='-49.5' y1='0.5' x2='150.5' y2='0.5' spreadMethod='repeat' "
                        "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ff0000'/>"
                        "<stop offset='1' stop-color='#0000ff'/></linearGradient>");
}

// A chart placed in another (a multi-chart's part) hands its brushes to the
// document that holds it; its surface-wide shading still spans the part's
// own canvas, as the raster brush spans the part's own surface, measured at
// its first pixel: 200 x 100 here, one period along x every 100 pixels, in
// a document of 400 x 300.
TEST(SvgGradients, SurfaceWideShadingOfAPlacedChartSpansThatChart)
{
    const int stops[] = {0, int(kRed), 256, int(kBlue)};
    const int profile[] = {0, 2048, 256, 512};
    for (const bool lighting : {false, true}) {
        Servers f;
        DrawSVGImpl part(*f.surface);
        part.setSize(50, 50, kClear);
        if (lighting)
            part.relativeLightingColor(kCode, 4, profile, kRed, 3.14159265358979323846 / 2, 0.5, 0.25);
        else
            part.relativeGradientColor(kCode, 4, stops, 3.14159265358979323846 / 2, 0.5, 0.25);
        part.setSize(200, 100, kClear);
        const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
        part.fillPolygon(4, xs, 4, ys, kClear, kCode);
        f.svg->merge(&part, 10, 20, 200, 100, 0);
        const std::string defs = f.defs();
        EXPECT_NE(defs.find("x1='-24.5' y1='0.5' x2='75.5' y2='0.5' spreadMethod='repeat'"), std::string::npos)
            << lighting << ": " << defs;
    }
}

// A canvas one pixel wide has its period across that one pixel, as the
// raster brush has: along x, one period per scale x width = 0.5 pixels.
TEST(SvgGradients, SurfaceWideShadingOfACanvasOnePixelWideSpansThatPixel)
{
    const int stops[] = {0, int(kRed), 256, int(kBlue)};
    Servers f;
    DrawSVGImpl part(*f.surface);
    part.setSize(1, 100, kClear);
    part.relativeGradientColor(kCode, 4, stops, 3.14159265358979323846 / 2, 0.5, 0.25);
    const double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 10, 10};
    part.fillPolygon(4, xs, 4, ys, kClear, kCode);
    f.svg->merge(&part, 10, 20, 1, 100, 0);
    const std::string defs = f.defs();
    EXPECT_NE(defs.find("x1='0.375' y1='0.5' x2='0.875' y2='0.5' spreadMethod='repeat'"), std::string::npos) << defs;
}

TEST(SvgLighting, VeilOverTheBaseColourWithNeutralStops)
{
    Servers f;
    const int profile[] = {0, 2048, 128, 1024, 256, 512};
    f.svg->linearLightingColor(kCode, 6, profile, kRed, 0, 0, 100, 0, false);
    EXPECT_EQ(f.paintSquare(kCode), kSquare + "<use xlink:href='#b2' fill='#ff0000'/><use xlink:href='#b2' fill='url(#b1)'/>");
    EXPECT_EQ(f.defs(), "<linearGradient id='b1' x1='0' y1='0' x2='100' y2='0' spreadMethod='pad' "
                        "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ffffff' stop-opacity='0.5'/>"
                        "<stop offset='0.5' stop-color='#ffffff' stop-opacity='0.000999'/>"
                        "<stop offset='0.50001' stop-color='#000000' stop-opacity='0.001'/>"
                        "<stop offset='1' stop-color='#000000' stop-opacity='0.5'/></linearGradient>");
}

TEST(SvgLighting, SurfaceWideVeilOverItsBaseColour)
{
    Servers f;
    const int profile[] = {0, 2048, 256, 512};
    f.svg->relativeLightingColor(kCode, 4, profile, kRed, 0, 1, 0);
    EXPECT_EQ(f.paintSquare(kCode), kSquare + "<use xlink:href='#b2' fill='#ff0000'/><use xlink:href='#b2' fill='url(#b1)'/>");
}

// A veil over a veil over ... paints each base first, down to the plain
// colour. The pixels follow a chain through twenty brushes and leave a
// deeper one clear; so does the vector copy, which paints none of it rather
// than the outer veils without their base. Tens of thousands of veils nest
// no call each.
TEST(SvgLighting, ChainsOfVeilsEndWithinTheNesting)
{
    const int profile[] = {0, 2048, 256, 512};
    const struct {
        int veils;
        std::size_t uses;
        bool base;
    } cases[] = {{3, 4, true}, {20, 21, true}, {21, 0, false}, {20000, 0, false}};
    for (const auto& c : cases) {
        Servers f;
        uint32_t below = kRed;
        for (int i = 0; i < c.veils; ++i) {
            const uint32_t code = kDynamicColor + static_cast<uint32_t>(i);
            f.svg->linearLightingColor(code, 4, profile, below, 0, 0, 100, 0, false);
            below = code;
        }
        std::string body;
        ASSERT_TRUE(testing::runOnSmallStack([&] { body = f.paintSquare(below); })) << c.veils;
        EXPECT_EQ(count(body, "<use"), c.uses) << c.veils;
        EXPECT_EQ(body.find("fill='#ff0000'") != std::string::npos, c.base) << c.veils;
    }
}

// A chain left out does not leave out what is painted after it.
TEST(SvgBrightness, AShapeAfterAChainTooDeepIsPainted)
{
    Servers f;
    const uint32_t deep = brightnessChain(*f.svg, kDynamicColor, 21, kRed);
    const uint32_t shallow = brightnessChain(*f.svg, kDynamicColor + 100, 3, kBlue);
    const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10}, lower[4] = {20, 20, 30, 30};
    f.svg->fillPolygon(4, xs, 4, ys, kClear, deep);
    f.svg->fillPolygon(4, xs, 4, lower, kClear, shallow);
    const std::string body = f.body();
    EXPECT_EQ(count(body, "<use"), 1u) << body;  // the blue made lighter three times
    EXPECT_EQ(count(body, "fill='#e0e0ff'"), 1u) << body;
}

// Brushes painted one after another, each over a plain colour, are no
// chain: every shape is painted, however many there are.
TEST(SvgLighting, VeiledShapesSideBySideAreAllPainted)
{
    Servers f;
    const int profile[] = {0, 2048, 256, 512};
    constexpr int kShapes = 25;
    for (int i = 0; i < kShapes; ++i) {
        const uint32_t code = kDynamicColor + static_cast<uint32_t>(i);
        f.svg->linearLightingColor(code, 4, profile, kRed, 0, 0, 100, 0, false);
        const double xs[4] = {0, 10, 10, 0}, ys[4] = {20.0 * i, 20.0 * i, 20.0 * i + 10, 20.0 * i + 10};
        f.svg->fillPolygon(4, xs, 4, ys, kClear, code);
    }
    const std::string body = f.body();
    std::size_t bases = 0, veils = 0;
    for (std::size_t at = body.find("fill='#ff0000'"); at != std::string::npos; at = body.find("fill='#ff0000'", at + 1))
        ++bases;
    for (std::size_t at = body.find("fill='url(#b"); at != std::string::npos; at = body.find("fill='url(#b", at + 1))
        ++veils;
    EXPECT_EQ(bases, std::size_t{kShapes}) << body;
    EXPECT_EQ(veils, std::size_t{kShapes}) << body;
}

// A shape filled and outlined in one veiled colour (a meter's pointer):
// the pixels give its outline the colour of its inside. The veil lies over
// the fill, then over the stroke where the fill is not, never twice.
TEST(SvgLighting, VeilOverAShapeFilledAndOutlinedLiesOnceOverEachPart)
{
    Servers f;
    const int profile[] = {0, 2048, 256, 512};
    f.svg->linearLightingColor(kCode, 4, profile, kRed, 0, 0, 100, 0, false);
    const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    f.svg->fillPolygon(4, xs, 4, ys, kCode, kCode);
    EXPECT_EQ(f.body(), kSquare + "<use xlink:href='#b2' fill='#ff0000' stroke='#ff0000'/>"
                                  "<use xlink:href='#b2' fill='url(#b1)'/>"
                                  "<g mask='url(#b3)'><use xlink:href='#b2' stroke='url(#b1)'/></g>");
    EXPECT_NE(f.defs().find("<mask id='b3' maskUnits='userSpaceOnUse' x='0' y='0' width='400' height='300'>"
                            "<rect x='0' y='0' width='400' height='300' fill='#ffffff'/>"
                            "<use xlink:href='#b2' fill-rule='evenodd' fill='#000000'/></mask>"),
              std::string::npos)
        << f.defs();
}

TEST(SvgBrightness, FactorOneTwoAndHalf)
{
    const struct {
        double factor;
        const char* fill;
    } cases[] = {{1, "#ff0000"}, {2, "#ff8080"}, {0.5, "#7f0000"}};
    for (const auto& c : cases) {
        Servers f;
        f.svg->adjustBrightness(kCode, kRed, c.factor);
        EXPECT_EQ(f.paintSquare(kCode), kSquare + "<use xlink:href='#b2' fill='" + c.fill + "'/>") << c.factor;
    }
}

TEST(SvgDashes, DashedColourStrokesWithItsPattern)
{
    Servers f;
    f.svg->dashLineColor(kCode, kRed, 0x0303);
    f.svg->line(0, 0, 10, 0, kCode, 1);
    EXPECT_EQ(f.body(), "<line id='b2' x1='0.5' y1='0.5' x2='10.5' y2='0.5'/>"
                        "<use xlink:href='#b2' stroke='#ff0000' stroke-linecap='butt' stroke-dasharray='3,3'/>");
}

TEST(SvgTransforms, GradientSeenThroughATransformIsATransformedCopy)
{
    Servers f;
    f.svg->linearGradientColor(kCode, 0, 0, 100, 0, kRed, kBlue, false);  // b1
    f.svg->transformedColor(kCode + 1, kCode, 8192, 0, 4096, 0, 4096, 0);  // x -> 2x + 1
    const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    f.svg->fillPolygon(4, xs, 4, ys, kClear, kCode + 1);  // b3 (b2 is the transform brush)
    EXPECT_NE(f.body().find("<use xlink:href='#b3' fill='url(#b4)'/>"), std::string::npos) << f.body();
    EXPECT_NE(f.defs().find("<linearGradient id='b4' xlink:href='#b1' gradientTransform='matrix(0.5,-0,-0,1,-0.5,0)'/>"),
              std::string::npos)
        << f.defs();
}

TEST(SvgTransforms, SingularMatrixIsEmpty)
{
    const double singular[6] = {4096, 8192, 0, 2048, 4096, 0};
    EXPECT_EQ(invertedMatrix(singular), "");
}

using test::Split;

// The pixels give the colour before the split to the row at the floored
// split as well: the cut lies below it.
TEST(SvgZones, VerticalBoundaryClipsBelowTheRowOfTheFlooredCoordinate)
{
    Servers f;
    Split split(true, true, 120.7);
    f.svg->zoneColor(kCode, &split, kRed, kBlue);
    EXPECT_EQ(f.paintSquare(kCode), kSquare + "<g clip-path='url(#ucp1)'><use xlink:href='#b2' fill='#0000ff'/></g>"
                                              "<g clip-path='url(#lcp1)'><use xlink:href='#b2' fill='#ff0000'/></g>");
    EXPECT_EQ(f.defs(), "<clipPath id='ucp1'><rect x='0' y='0' width='400' height='121'/></clipPath>"
                        "<clipPath id='lcp1'><rect x='0' y='121' width='400' height='300'/></clipPath>");
}

TEST(SvgZones, SplitIsReadWhenFirstPaintedNotWhenMade)
{
    // Charts make zone colours before the layout places their axes.
    Servers f;
    Split split(false, true, 0);
    f.svg->zoneColor(kCode, &split, kRed, kBlue);
    split.at = 55.2;
    f.paintSquare(kCode);
    split.at = 999;  // read once
    f.paintSquare(kCode);
    EXPECT_EQ(f.defs(), "<clipPath id='ucp1'><rect x='0' y='0' width='56' height='300'/></clipPath>"
                        "<clipPath id='lcp1'><rect x='56' y='0' width='400' height='300'/></clipPath>");
}

TEST(SvgZones, ZonesOfZonesNestTheirClips)
{
    // Quadrant colours: a vertical split whose two sides are horizontal splits.
    Servers f;
    Split top(false, true, 0), bottom(false, true, 0), middle(true, true, 0);
    constexpr uint32_t kTop = 0xFFFE0001, kBottom = 0xFFFE0002;
    f.svg->zoneColor(kTop, &top, kRed, kBlue);
    f.svg->zoneColor(kBottom, &bottom, 0x00FF00, 0xFFFF00);
    f.svg->zoneColor(kCode, &middle, kTop, kBottom);
    top.at = bottom.at = 200;
    middle.at = 150;
    const std::string body = f.paintSquare(kCode);
    for (const char* part : {"url(#ucp3)", "url(#lcp3)", "url(#ucp1)", "url(#lcp1)", "url(#ucp2)", "url(#lcp2)",
                             "#ff0000", "#0000ff", "#00ff00", "#ffff00"})
        EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
    const std::string defs = f.defs();
    EXPECT_NE(defs.find("<clipPath id='ucp3'><rect x='0' y='0' width='400' height='151'/>"), std::string::npos)
        << defs;
    EXPECT_NE(defs.find("<clipPath id='ucp1'><rect x='0' y='0' width='201' height='300'/>"), std::string::npos)
        << defs;
}

// The pixels leave clear only the side of a zone whose chain of brushes
// goes deeper than twenty; the other side is painted.
TEST(SvgZones, ASideTooDeepIsLeftOutAlone)
{
    const struct {
        int brightness;  // below the zone, over red
        bool deepSideShown;
    } cases[] = {{19, true}, {20, false}, {24, false}, {10000, false}};
    for (const auto& c : cases)
        for (const bool deepFirst : {false, true}) {
            Servers f;
            Split split(false, true, 200);
            const uint32_t deep = brightnessChain(*f.svg, kDynamicColor, c.brightness, kRed);
            const uint32_t zone = kDynamicColor + 20000;
            f.svg->zoneColor(zone, &split, deepFirst ? deep : kGreen, deepFirst ? kGreen : deep);
            const std::string body = f.paintSquare(zone);
            // The green side is cut by the clip path of its side of the split.
            const std::string greenSide = deepFirst ? "<g clip-path='url(#ucp" : "<g clip-path='url(#lcp";
            EXPECT_NE(body.find(greenSide), std::string::npos) << body;
            EXPECT_EQ(count(body, "fill='#00ff00'"), 1u) << c.brightness << " " << deepFirst;
            // Red made lighter nineteen times is white.
            EXPECT_EQ(count(body, "fill='#ffffff'"), c.deepSideShown ? 1u : 0u) << c.brightness << " " << deepFirst;
            EXPECT_EQ(count(body, "<g clip-path"), c.deepSideShown ? 2u : 1u) << body;
        }
}

// Two brightness colours over a zone whose one side goes too deep: they
// brighten the painted side alone, folded into its colour (a colour, a
// gradient's fill or stroke alike), and nothing lies over the side left
// out.
TEST(SvgZones, VeilsOverAZoneWithASideTooDeepCoverThePaintedSideAlone)
{
    constexpr uint32_t kGradient = kDynamicColor + 99, kZone = kDynamicColor + 100;
    const struct {
        const char* name;
        uint32_t side;
        bool stroke;
        const char* painted;  // the use of the painted side
    } cases[] = {
        {"green fill", kGreen, false, "fill='#c0ffc0'"},
        {"gradient fill", kGradient, false, "fill='url(#b36)'"},
        {"gradient stroke", kGradient, true, "stroke='url(#b36)'"},
    };
    for (const auto& c : cases) {
        Servers f;
        Split split(false, true, 200);
        const uint32_t deep = brightnessChain(*f.svg, kDynamicColor, 30, kRed);  // b1-b30
        f.svg->linearGradientColor(kGradient, 0, 0, 100, 0, kRed, kBlue, false);  // b31
        f.svg->zoneColor(kZone, &split, deep, c.side);                          // b32
        const uint32_t veils = brightnessChain(*f.svg, kDynamicColor + 101, 2, kZone);  // b33, b34
        // The shape b35; the gradient made lighter twice, b36.
        std::string shape;
        if (c.stroke) {
            f.svg->line(0, 0, 10, 0, veils, 1);
            shape = "<line id='b35' x1='0.5' y1='0.5' x2='10.5' y2='0.5'/>";
        } else {
            f.paintSquare(veils);
            shape = "<path id='b35' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L10.5,10.5 L0.5,10.5 Z'/>";
        }
        EXPECT_EQ(f.body(), shape + "<g clip-path='url(#ucp32)'><use xlink:href='#b35' " + c.painted + "/></g>")
            << c.name;
        const std::string defs = f.defs();
        EXPECT_EQ(defs.find("<mask"), std::string::npos) << c.name << ": " << defs;
        if (c.side == kGradient) {
            EXPECT_NE(defs.find("<linearGradient id='b36' xlink:href='#b31'><stop offset='0' stop-color='#ffc0c0'/>"),
                      std::string::npos)
                << defs;
            EXPECT_NE(defs.find("<stop offset='1' stop-color='#c0c0ff'/></linearGradient>"), std::string::npos) << defs;
        }
    }
}

// A side of a zone that is no colour at all (a metal whose base is itself a
// metal colour is none) stays clear under a veil, as the pixels light
// nothing there: the veil goes through the silhouette of the other side.
TEST(SvgZones, VeilsOverAZoneWithASideOfNoColourCoverThePaintedSideAlone)
{
    constexpr uint32_t kZone = kDynamicColor + 1, kVeil = kDynamicColor + 2;
    const int profile[] = {0, 2048, 256, 512};
    for (const bool lighting : {false, true}) {
        Servers f;
        Split split(false, true, 200);
        f.svg->zoneColor(kZone, &split, kClear, kGreen);  // b1
        if (lighting)
            f.svg->linearLightingColor(kVeil, 4, profile, kZone, 0, 0, 100, 0, false);  // b2
        else
            f.svg->adjustBrightness(kVeil, kZone, 2);  // b2
        const std::string body = f.paintSquare(kVeil);
        EXPECT_EQ(count(body, "<g clip-path"), 1u) << lighting << ": " << body;
        if (!lighting) {
            // A brightness is folded into the green side's colour.
            EXPECT_EQ(body, "<path id='b3' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L10.5,10.5 L0.5,10.5 Z'/>"
                            "<g clip-path='url(#ucp1)'><use xlink:href='#b3' fill='#80ff80'/></g>");
            continue;
        }
        EXPECT_NE(body.find("<g clip-path='url(#ucp1)'><use xlink:href='#b3' fill='#00ff00'/></g>"), std::string::npos)
            << body;
        EXPECT_EQ(count(body, "<g mask='url(#b"), 1u) << lighting << ": " << body;
        const std::string defs = f.defs();
        EXPECT_NE(defs.find("<g clip-path='url(#ucp1)'><use xlink:href='#b3' fill='#ffffff'/></g></mask>"),
                  std::string::npos)
            << lighting << ": " << defs;
    }
}

// A dashed colour on one side of a zone dashes that side alone, as the
// pixels dash only the pixels that colour paints.
TEST(SvgZones, DashedSideAloneIsDashed)
{
    Servers f;
    Split split(false, true, 200);
    f.svg->dashLineColor(kCode + 1, kRed, 0x0303);
    f.svg->zoneColor(kCode, &split, kBlue, kCode + 1);
    f.svg->line(0, 0, 10, 0, kCode, 1);
    EXPECT_EQ(f.body(), "<line id='b3' x1='0.5' y1='0.5' x2='10.5' y2='0.5'/>"
                        "<g clip-path='url(#ucp2)'><use xlink:href='#b3' stroke='#ff0000' stroke-linecap='butt' "
                        "stroke-dasharray='3,3'/></g><g clip-path='url(#lcp2)'><use xlink:href='#b3' stroke='#0000ff'/></g>");
}

// A zone colour that counts how often it is painted.
class CountedZone : public SVGBrush {
public:
    CountedZone(Split& split, uint32_t a, uint32_t b, int& paints) : zone_(makeZoneBrush(&split, a, b)), paints_(paints) {}
    bool getDefinition(DrawSVGImpl& writer, std::string& text) override { return zone_->getDefinition(writer, text); }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        ++paints_;
        zone_->paintServer(writer, out, geometry, transform);
    }

private:
    std::unique_ptr<SVGBrush> zone_;
    int& paints_;
};

// Zones whose two sides are both the next zone, forty deep: every path
// through them goes too deep, and each zone is found so once, not once per
// path (a million paths within the twenty brushes).
TEST(SvgZones, ZonesNamingTheNextOneTwiceEndAtOnce)
{
    Servers f;
    Split split(false, true, 200);
    int paints = 0;
    constexpr int kZones = 40;
    for (int i = 0; i < kZones; ++i) {
        const uint32_t next = i + 1 < kZones ? kDynamicColor + static_cast<uint32_t>(i + 1) : kRed;
        f.svg->registerBrush(kDynamicColor + static_cast<uint32_t>(i), std::make_unique<CountedZone>(split, next, next, paints));
    }
    const std::string body = f.paintSquare(kDynamicColor);
    EXPECT_EQ(body.find("<use"), std::string::npos) << body;
    EXPECT_LE(paints, kZones) << "zones painted";
}

class Scale : public DynamicGradient {
public:
    void levels(LevelList& out) override { out = {3, values_}; }
    double coordinateOf(double v) override { return v * 2; }
    double valueAt(double c) override { return c / 2; }
    uint32_t colorOf(double v) override { return v < 10 ? kRed : v < 20 ? 0x00FF00 : kBlue; }
    bool isHorizontal() override { return true; }
    bool isContinuous() override { return true; }
    int axisStart() override { return 50; }

private:
    double values_[3] = {0, 10, 20};
};

TEST(SvgColourScales, AxisScaleStopsAlongTheAxis)
{
    Servers f;
    Scale scale;
    f.svg->zColor(kCode, &scale);
    // first 0, last 40: e = 6.35, u = 1/e.
    EXPECT_EQ(f.defs(), "<linearGradient id='b1' x1='49.843' y1='0' x2='90.157' y2='0' spreadMethod='pad' "
                        "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ff0000'/>"
                        "<stop offset='0.00390625' stop-color='#ff0000'/><stop offset='0.5' stop-color='#00ff00'/>"
                        "<stop offset='0.996094' stop-color='#0000ff'/><stop offset='1' stop-color='#0000ff'/>"
                        "</linearGradient>");
}

// A surface's colouring: the value at pixel (x, y) is x, over levels 0, 10
// and 20 in red, green and blue.
class SurfaceScale : public TransformableGradient {
public:
    explicit SurfaceScale(int levels = 3) : count_(levels) {}
    void levels(LevelList& out) override { out = {count_, values_}; }
    uint32_t colorOf(double v) override { return v < 10 ? kRed : v < 20 ? 0x00FF00 : kBlue; }
    bool isContinuous() override { return true; }
    bool mapping(double& a, double& b, double& c, double& brightness) override
    {
        a = 1, b = 0, c = 0, brightness = 1024;
        return true;
    }

private:
    int count_;
    double values_[3] = {0, 10, 20};
};

// The levels take positions 1 .. 255 of a gradient 256 long (its 1/256 ..
// 255/256, as on an axis), the colours below and above them padding the
// ends. Level v lies at position 1 + 12.7 v, and the value at the
// document's x is that of the pixel whose centre is there, x - 0.5: so x =
// p / 12.7 + 0.5 - 1 / 12.7 = 0.07874 p + 0.4213.
TEST(SvgColourScales, SurfaceScaleStopsAlongItsLevels)
{
    SurfaceScale scale;
    Servers f;
    f.paintSquare(f.svg->transformedZColor(kCode, &scale));
    const std::string defs = f.defs();
    EXPECT_NE(defs.find("x1='0' y1='0' x2='256' y2='0' spreadMethod='pad' gradientUnits='userSpaceOnUse'>"
                        "<stop offset='0' stop-color='#ff0000'/><stop offset='0.00390625' stop-color='#ff0000'/>"
                        "<stop offset='0.5' stop-color='#00ff00'/><stop offset='0.996094' stop-color='#0000ff'/>"
                        "<stop offset='1' stop-color='#0000ff'/></linearGradient>"),
              std::string::npos)
        << defs;
    EXPECT_NE(defs.find("gradientTransform='matrix(0.07874,"), std::string::npos) << defs;
    EXPECT_NE(defs.find(",0.4213,0)'"), std::string::npos) << defs;
}

// A scale with no levels has no gradient to lay out: its levels' storage,
// there or not, is not read.
TEST(SvgColourScales, SurfaceScaleWithoutLevelsDefinesNoGradient)
{
    SurfaceScale scale(0);
    Servers f;
    f.paintSquare(f.svg->transformedZColor(kCode, &scale));
    EXPECT_EQ(f.defs().find("<stop"), std::string::npos) << f.defs();
}

// A tile cell that holds a brush's code is painted with that brush, cut to
// the cells holding it; the plain cells stay one picture.
TEST(SvgPatterns, CellsHoldingABrushArePaintedWithItThroughAMask)
{
    Servers f;
    constexpr uint32_t kGradient = kCode + 1;
    f.svg->linearGradientColor(kGradient, 0, 0, 100, 0, kRed, kBlue, false);  // b1
    const uint32_t cells[4] = {kGradient, kRed, kRed, kGradient};
    f.svg->patternColor(kCode, 4, cells, 2, 2, 0, 0);  // b2, plain cells b3, gradient cells b4
    const std::string body = f.paintSquare(kCode);      // the square b5, the mask b6
    EXPECT_EQ(body, "<path id='b5' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L10.5,10.5 L0.5,10.5 Z'/>"
                    "<use xlink:href='#b5' fill='url(#b2)'/><g mask='url(#b6)'><use xlink:href='#b5' fill='url(#b1)'/></g>");
    const std::string defs = f.defs();
    for (const char* part : {"<pattern id='b2' patternUnits='userSpaceOnUse' x='0' y='0' width='2' height='2'>"
                             "<image x='0' y='0' width='2' height='2' xlink:href='data:image/png;base64,iVBOR",
                             "<pattern id='b3' patternUnits='userSpaceOnUse' x='0' y='0' width='2' height='2'>"
                             "<path fill='#ffffff' d='M1,0h1v1h-1zM0,1h1v1h-1z'/></pattern>",
                             "<pattern id='b4' patternUnits='userSpaceOnUse' x='0' y='0' width='2' height='2'>"
                             "<path fill='#ffffff' d='M0,0h1v1h-1zM1,1h1v1h-1z'/></pattern>",
                             "<mask id='b6' maskUnits='userSpaceOnUse' x='0' y='0' width='400' height='300'>"
                             "<rect x='0' y='0' width='400' height='300' fill='url(#b4)'/></mask>"})
        EXPECT_NE(defs.find(part), std::string::npos) << part << " in " << defs;
}

// A veil of light over a pattern whose brush cells go too deep covers the
// plain cells and the cells of brushes that are painted: its mask is the pattern
// painted white, the picture cut to the plain cells.
TEST(SvgPatterns, VeilOverCellsTooDeepCoversTheOtherCellsAlone)
{
    Servers f;
    constexpr uint32_t kGradient = kCode + 2;
    const uint32_t deep = brightnessChain(*f.svg, kDynamicColor, 30, kRed);  // b1-b30
    f.svg->linearGradientColor(kGradient, 0, 0, 100, 0, kRed, kBlue, false);  // b31
    const uint32_t cells[3] = {deep, kBlue, kGradient};
    // b32, its plain cells b33, the gradient's b34, the deep chain's b35.
    f.svg->patternColor(kCode, 3, cells, 3, 1, 0, 0);
    const int profile[4] = {0, 2048, 256, 2048};
    f.svg->linearLightingColor(kCode + 1, 4, profile, kCode, 0, 0, 100, 0, false);  // b36
    // The square b37; the gradient's mask b38 and the deep chain's b39 (its
    // part left out, and its mask with it); the veil's mask b40, in it the
    // masks of the plain cells, b41, and of the gradient's, b38 again.
    EXPECT_EQ(f.paintSquare(kCode + 1),
              "<path id='b37' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L10.5,10.5 L0.5,10.5 Z'/>"
              "<use xlink:href='#b37' fill='url(#b32)'/><g mask='url(#b38)'><use xlink:href='#b37' fill='url(#b31)'/></g>"
              "<g mask='url(#b40)'><use xlink:href='#b37' fill='url(#b36)'/></g>");
    const std::string defs = f.defs();
    for (const char* part : {"<pattern id='b33' patternUnits='userSpaceOnUse' x='0' y='0' width='3' height='1'>"
                             "<path fill='#ffffff' d='M1,0h1v1h-1z'/></pattern>",
                             "<mask id='b40' maskUnits='userSpaceOnUse' x='0' y='0' width='400' height='300'>"
                             "<g mask='url(#b41)'><use xlink:href='#b37' fill='#ffffff'/></g>"
                             "<g mask='url(#b38)'><use xlink:href='#b37' fill='#ffffff'/></g></mask>",
                             "<mask id='b41' maskUnits='userSpaceOnUse' x='0' y='0' width='400' height='300'>"
                             "<rect x='0' y='0' width='400' height='300' fill='url(#b33)'/></mask>"})
        EXPECT_NE(defs.find(part), std::string::npos) << part << " in " << defs;
}

// Tiles of one cell make a pattern; tiles without cells, without pixels or
// with fewer pixels than a row make none.
TEST(SvgPatterns, TileSizesThatMakeAPatternAndThatDoNot)
{
    const uint32_t pixels[4] = {kRed, kBlue, kRed, kBlue};
    const struct {
        int count, width, height;
        const uint32_t* pixels;
        bool defined;
    } cases[] = {{1, 1, 1, pixels, true},  {4, 0, 4, pixels, false}, {4, 4, 0, pixels, false},
                 {4, 2, 2, nullptr, false}, {1, 2, 1, pixels, false}};
    for (const auto& c : cases) {
        Servers f;
        f.svg->patternColor(kCode, c.count, c.pixels, c.width, c.height, 3, 4);
        EXPECT_EQ(f.defs().find("<pattern id='b1' patternUnits='userSpaceOnUse' x='3' y='4'") != std::string::npos,
                  c.defined)
            << c.count << " " << c.width << "x" << c.height;
    }
}

// A picture file as the tile: embedded whole, sized from its header; a
// header that gives no width defines nothing.
TEST(SvgPatterns, PictureFileIsEmbeddedWholeAsTheTile)
{
    test::ScratchDir dir;
    const std::string png = dir.file("tile.png"), flat = dir.file("flat.png");
    {
        test::SurfacePtr tile = test::newSurface(1, 1, kRed);
        ASSERT_TRUE(tile->outPNG(png.c_str()));
    }
    std::vector<uint8_t> bytes = test::readFile(png);
    if (bytes.size() % 2 == 0)
        bytes.push_back(0);  // an odd length: no byte may be lost at the end
    test::writeFile(png, bytes);
    std::vector<uint8_t> noWidth(bytes.begin(), bytes.begin() + 24);
    noWidth[16] = noWidth[17] = noWidth[18] = noWidth[19] = 0;
    test::writeFile(flat, noWidth);
    Servers f;
    f.svg->patternColor2(kCode, png.c_str(), nullptr, 0, 0, 5, 6);
    f.svg->patternColor2(kCode + 1, flat.c_str(), nullptr, 0, 0, 0, 0);
    EXPECT_EQ(f.defs(), "<pattern id='b1' patternUnits='userSpaceOnUse' x='5' y='6' width='1' height='1'>"
                        "<image x='0' y='0' width='1' height='1' xlink:href='data:image/png;base64," +
                            base64Text(bytes.data(), static_cast<int>(bytes.size())) + "'/></pattern>");
}

// The paint of a zone is left out per side each time it is painted: a side
// whose brushes are made again shallower is painted the next time.
TEST(SvgZones, ASideMadeShallowerIsPaintedTheNextTime)
{
    Servers f;
    Split split(false, true, 200);
    constexpr uint32_t kBase = kDynamicColor + 50, kSide = kDynamicColor + 51, kZone = kDynamicColor + 52;
    f.svg->adjustBrightness(kBase, brightnessChain(*f.svg, kDynamicColor, 30, kRed), 2);
    f.svg->adjustBrightness(kSide, kBase, 2);
    f.svg->zoneColor(kZone, &split, kSide, kGreen);
    EXPECT_EQ(count(f.paintSquare(kZone), "fill='#ffc0c0'"), 0u);
    f.svg->adjustBrightness(kBase, kRed, 2);  // the code made again over red, twice lighter
    EXPECT_EQ(count(f.paintSquare(kZone), "fill='#ffc0c0'"), 1u);
}

}  // namespace
}  // namespace pv

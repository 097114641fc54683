// Paint servers: gradients and their stops, lighting veils, brightness,
// dashes, transformed copies, zones, colour scales and patterns.
#include <gtest/gtest.h>

#include "chartlib/draw/brush/DynamicGradient.h"
#include "chartlib/draw/raster/SplitLine.h"
#include "chartlib/svg/tests/SvgTestSupport.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/draw/testsupport/SmallStack.h"

namespace pv {
namespace {

using test::kClear;

using testing::kRed;
using testing::kBlue;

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
    f.svg->patternColor2(kCode + 2, "/no/such/picture.png", 0, 0);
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
        std::size_t uses = 0;
        for (std::size_t at = body.find("<use"); at != std::string::npos; at = body.find("<use", at + 1)) ++uses;
        EXPECT_EQ(uses, c.uses) << c.veils;
        EXPECT_EQ(body.find("fill='#ff0000'") != std::string::npos, c.base) << c.veils;
    }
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

TEST(SvgBrightness, FactorOneTwoAndHalf)
{
    const struct {
        double factor;
        const char* veil;
    } cases[] = {
        {1, ""},
        {2, "<use xlink:href='#b2' fill='#ffffff' fill-opacity='0.498'/>"},
        {0.5, "<use xlink:href='#b2' fill='#000000' fill-opacity='0.498'/>"},
    };
    for (const auto& c : cases) {
        Servers f;
        f.svg->adjustBrightness(kCode, kRed, c.factor);
        EXPECT_EQ(f.paintSquare(kCode), kSquare + "<use xlink:href='#b2' fill='#ff0000'/>" + c.veil) << c.factor;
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

class Split : public SplitLine {
public:
    Split(bool vertical, bool keep, double at) : vertical_(vertical), keep_(keep), at(at) {}
    bool isVertical() override { return vertical_; }
    bool keepsOrder() override { return keep_; }
    double splitPosition() override { return at; }

private:
    bool vertical_, keep_;

public:
    double at;
};

TEST(SvgZones, VerticalBoundaryClipsAtTheFlooredCoordinate)
{
    Servers f;
    Split split(true, true, 120.7);
    f.svg->zoneColor(kCode, &split, kRed, kBlue);
    EXPECT_EQ(f.paintSquare(kCode), kSquare + "<g clip-path='url(#ucp1)'><use xlink:href='#b2' fill='#0000ff'/></g>"
                                              "<g clip-path='url(#lcp1)'><use xlink:href='#b2' fill='#ff0000'/></g>");
    EXPECT_EQ(f.defs(), "<clipPath id='ucp1'><rect x='0' y='0' width='400' height='120'/></clipPath>"
                        "<clipPath id='lcp1'><rect x='0' y='120' width='400' height='300'/></clipPath>");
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
    EXPECT_EQ(f.defs(), "<clipPath id='ucp1'><rect x='0' y='0' width='55' height='300'/></clipPath>"
                        "<clipPath id='lcp1'><rect x='55' y='0' width='400' height='300'/></clipPath>");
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
    EXPECT_NE(defs.find("<clipPath id='ucp3'><rect x='0' y='0' width='400' height='150'/>"), std::string::npos)
        << defs;
    EXPECT_NE(defs.find("<clipPath id='ucp1'><rect x='0' y='0' width='200' height='300'/>"), std::string::npos)
        << defs;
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

}  // namespace
}  // namespace pv

// Brightness colours over other colours: folded into the colours they
// brighten, a chain of them paints a shape once, in the colours the pixels
// give, and a surface's SVG grows with its faces, not with the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "chartlib/chart/ColorAxis.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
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
    constexpr int kSquares = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        test::VectorSurface s = test::vectorSurface(200, 30, kWhite);
        uint32_t colour = s->linearGradientColor(0, 0, 199, 0, kRed, kBlue);
        for (int i = 0; i < c.depth; ++i)
            colour = s->adjustBrightness(colour, 0.97);
        for (int i = 0; i < kSquares; ++i)
            s->rect(4 + 24 * i, 4, 23 + 24 * i, 23, kClear, colour, 0);
        const std::string document = test::documentOf(*s);
        // The background's and one per square.
        EXPECT_EQ(test::elementCount(document, "use"), kSquares + 1) << document;
        EXPECT_EQ(count(document, "stop-color='" + std::string(c.red) + "'"), 1u) << document;
        EXPECT_EQ(count(document, "stop-color='" + std::string(c.blue) + "'"), 1u) << document;
        const test::DecodedImage rendered = test::renderedDocument(*s);
        ASSERT_EQ(rendered.width, 200);
        int worst = 0;
        for (int y = 5; y < 23; ++y)
            for (int x = 0; x < 200; ++x)
                if ((x - 4) % 24 >= 1 && (x - 4) % 24 <= 18)
                    worst = std::max(worst, channelDifference(s->getPixel(x, y), rendered.at(x, y)));
        EXPECT_LE(worst, 4);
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

// A fold reaches through dashes, transforms and zones to their colours; a
// colour it cannot reach into (a pattern's cells) takes the brightness as
// a layer over it, as before, and nothing of the attempt is left behind,
// the first time and every time after.
TEST(SvgBrightnessChains, AColourTheFoldCannotReachTakesTheBrightnessLaidOver)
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
    const uint32_t cells[2] = {kRed, kBlue};
    for (const bool zone : {false, true}) {
        SCOPED_TRACE(zone ? "a zone of red and a pattern" : "a pattern");
        Writer w;
        test::Split split(false, true, 5);
        w.svg->patternColor(kFirst, 2, cells, 2, 1, 0, 0);
        uint32_t base = kFirst;
        if (zone) {
            w.svg->zoneColor(kFirst + 1, &split, kRed, kFirst);
            base = kFirst + 1;
        }
        w.svg->adjustBrightness(kFirst + 2, base, 0.5);
        const std::string once = square(w, kFirst + 2);
        EXPECT_EQ(count(once, "fill='#7f0000'"), 0u) << once;
        EXPECT_EQ(count(once, "fill='#000000' fill-opacity='0.498'"), 1u) << once;
        const std::string twice = square(w, kFirst + 2);
        EXPECT_EQ(count(twice, "fill='#000000' fill-opacity='0.498'"), 2u) << twice;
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
// radial gradient: each face paints its colour once, so the SVG holds as
// many paints at a depth of two as at a depth of fifteen.
TEST(SvgBrightnessChains, ASurfacesPaintsDoNotGrowWithTheDepthOfItsColour)
{
    const auto document = [](int depth) {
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
        uint32_t colour = chart->radialGradientColor(150, 120, 100, 100, 0xFF0000, 0x800000);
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
    ASSERT_GT(test::elementCount(shallow, "use"), 50) << shallow;
    EXPECT_EQ(test::elementCount(deep, "use"), test::elementCount(shallow, "use"));
    EXPECT_LT(deep.size(), shallow.size() + shallow.size() / 20);
}

}  // namespace brightness_chain
}  // namespace pv

// Brush compositions (zone colours inside zone colours, patterns whose cells
// are brushes, chains of brushes over brushes, dashes, metal and radial
// gradients, a surface chart's colour scale) drawn as PNG and as SVG: the
// SVG, rendered by rsvg-convert, paints where the PNG paints and leaves
// clear what it leaves clear, in about the same colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/ColorScale.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/charttypes/PyramidChart.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/draw/brush/TransformableGradient.h"
#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "tools/chartgallery/GalleryPage.h"
#include "tools/rastergallery/BrushGrammar.h"
#include "tools/rastergallery/ColourUses.h"
#include "tools/rastergallery/FixedSplit.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/rastergallery/ImageAgreement.h"
#include "tools/textgallery/TextGalleryPage.h"

namespace {

constexpr uint32_t kClear = 0xFF000000u, kWhite = 0xFFFFFF;
constexpr uint32_t kGreen = 0x00AA00, kRed = 0xCC3333, kNavy = 0x333399, kOrange = 0xEE8800, kTeal = 0x008080;
// Bands of the nested zones, left to right.
constexpr uint32_t kBands[] = {0xCC3333, 0x3366CC, 0xCC9900, 0x9933CC, 0x008080, 0xCC6600, 0x336633, 0x993366};

// Bare surfaces are this size; charts choose their own.
constexpr int kWidth = 240, kHeight = 120;

// At most this share of a composition's sample points may disagree: room
// for a seam or an edge the renderers place two pixels apart, where a
// missing fill or zone band disagrees over hundreds of points.
constexpr double kDisagreeingShare = 0.005;

struct Composition {
    std::string name;
    // Writes base.png and base.svg; false when either cannot be written.
    std::function<bool(const std::string& base)> write;
    gallery::Box sampled;
    // Whether the PNG paints any of the sampled box: a composition meant
    // to paint that paints nothing would agree with any SVG.
    bool paints = true;
    // The share of the sample points that may disagree.
    double share = kDisagreeingShare;
};

Composition onSurface(const std::string& name, std::function<void(pv::DrawAreaImpl&)> draw, bool paints = true)
{
    return {name,
            [draw](const std::string& base) {
                const std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)> s(
                    pv::createDrawArea(), [](pv::DrawAreaImpl* p) { p->destroy(); });
                s->enableVectorOutput();
                s->setSize(kWidth, kHeight, kWhite);
                draw(*s);
                return s->out((base + ".png").c_str()) && s->out((base + ".svg").c_str());
            },
            {0, 0, kWidth, kHeight}, paints};
}

Composition onChart(const std::string& name, std::function<pv::BaseChart*(pv::gallery::ChartKeeper&)> build,
                    const gallery::Box& sampled)
{
    return {name,
            [build](const std::string& base) {
                pv::gallery::ChartKeeper keep(true);
                pv::BaseChart* c = build(keep);
                return c && c->makeChart((base + ".png").c_str()) && c->makeChart((base + ".svg").c_str());
            },
            sampled};
}

// An XY chart 220 x 120 whose plot area, x from 0 to 10 over 200 pixels
// from (10, 10), has the background that background() makes; no axis,
// label or grid line is drawn.
constexpr gallery::Box kPlotArea = {10, 10, 210, 110};

pv::BaseChart* plotBackground(pv::gallery::ChartKeeper& keep, const std::function<uint32_t(pv::XYChart&)>& background)
{
    pv::XYChart* c = keep(pv::createXYChart(220, 120, kWhite, kClear, 0));
    c->setPlotArea(kPlotArea.left, kPlotArea.top, kPlotArea.right - kPlotArea.left, kPlotArea.bottom - kPlotArea.top,
                   background(*c), 0xFFFFFFFFu, kClear, kClear, kClear);
    for (pv::Axis* a : {c->xAxis(), c->yAxis()}) {
        a->setLinearScale(0, 10);
        a->setColors(kClear, kClear);
    }
    return c;
}

// Zone k splits at x = k between band k and zone k + 1; the innermost
// zone's right side is green.
Composition nestedZones(int depth)
{
    return onChart("zones_nested_" + std::to_string(depth),
                   [depth](pv::gallery::ChartKeeper& keep) {
                       return plotBackground(keep, [depth](pv::XYChart& c) {
                           uint32_t zone = kGreen;
                           for (int k = depth; k >= 1; --k) zone = c.xZoneColor(k, kBands[k - 1], zone);
                           return zone;
                       });
                   },
                   kPlotArea);
}

// Brightness brushes, each over the one before, down to a stripe pattern:
// a chain of the given number of brushes.
template <class Maker>
uint32_t brightnessChain(Maker& on, int brushes)
{
    const uint32_t stripes[] = {kRed, kNavy};
    uint32_t code = on.patternColor(stripes, 2, 1);
    for (int i = 1; i < brushes; ++i) code = on.adjustBrightness(code, 0.95);
    return code;
}

// One side of the zone is a chain of twenty brushes, twenty-one with the
// zone: the pixels leave that side clear and paint the other, plain green.
Composition deepAndShallowZone(bool deepLeft)
{
    return onChart(deepLeft ? "zone_deep_left" : "zone_deep_right",
                   [deepLeft](pv::gallery::ChartKeeper& keep) {
                       return plotBackground(keep, [deepLeft](pv::XYChart& c) {
                           const uint32_t deep = brightnessChain(c, 20);
                           return deepLeft ? c.xZoneColor(5, deep, kGreen) : c.xZoneColor(5, kGreen, deep);
                       });
                   },
                   kPlotArea);
}

// A pattern of two columns whose cells are the brushes cells() makes.
Composition patternOf(const std::string& cellKind, std::function<void(pv::DrawAreaImpl&, uint32_t cells[2])> cells)
{
    return onSurface("pattern_of_" + cellKind, [cells](pv::DrawAreaImpl& s) {
        uint32_t tile[2];
        cells(s, tile);
        s.rect(20, 20, 219, 99, kClear, s.patternColor(tile, 2, 1));
    });
}

Composition chainOf(int brushes)
{
    return onSurface("chain_" + std::to_string(brushes),
                     [brushes](pv::DrawAreaImpl& s) {
                         s.rect(20, 20, 219, 99, kClear, brightnessChain(s, brushes));
                     },
                     brushes <= 20);
}

// Twenty-five shapes side by side, each painted through a chain of twenty
// brushes of its own over a linear, a radial or a pattern base.
void sideBySideChains(pv::DrawAreaImpl& s)
{
    for (int k = 0; k < 25; ++k) {
        const int x = 4 + 47 * (k % 5), y = 4 + 23 * (k / 5);
        const uint32_t from = kBands[k % 8], to = kBands[(k + 3) % 8];
        uint32_t code;
        if (k % 3 == 0) {
            code = s.linearGradientColor(x, y, x + 43, y, from, to);
        } else if (k % 3 == 1) {
            code = s.radialGradientColor(x + 22, y + 10, 30, 15, from, to);
        } else {
            const uint32_t cells[] = {from, from, to, to};
            code = s.patternColor(cells, 4, 2, x, y);
        }
        for (int i = 1; i < 20; ++i) code = s.adjustBrightness(code, 0.97);
        s.rect(x, y, x + 43, y + 20, kClear, code);
    }
}

void dashLines(pv::DrawAreaImpl& s)
{
    const int patterns[] = {0x0505, 0x0A0A, 0x0F05, 0x0A050505};
    for (int i = 0; i < 4; ++i) s.line(10, 15 + 25 * i, 229, 15 + 25 * i, s.dashLineColor(kBands[i], patterns[i]), 8);
}

// Faces lit across themselves, as a surface chart draws its own one by
// one, in zones with a side of no colour (a metal colour made of a metal
// colour), which the pixels leave clear: the light and shade lie only over
// the side that paints, and a translucent side is painted once.
void litFacesInPartlyPaintedZones(pv::DrawAreaImpl& s)
{
    const uint32_t none = pv::metalColor(pv::metalColor(kNavy, 0), 0);
    s.triangle(10, 10, 0.5, 110, 10, 1.5, 10, 110, 0.8, s.zoneColor(new gallery::FixedSplit(false, 60), none, kTeal));
    s.triangle(130, 10, 0.5, 230, 10, 1.5, 130, 110, 0.8,
               s.zoneColor(new gallery::FixedSplit(true, 50), 0x80CC3333u, none));
    s.resolvePixels();
}

void metalGradients(pv::DrawAreaImpl& s)
{
    s.rect(10, 10, 115, 109, kClear, pv::metalColor(0xFFEE44, 0) | 2u << 18);
    s.rect(125, 10, 229, 109, kClear, pv::metalColor(0x6688CC, 90));
}

void radialGradients(pv::DrawAreaImpl& s)
{
    s.circle(60, 60, 50, 50, kClear, s.radialGradientColor(50, 50, 60, 60, kOrange, kNavy));
    s.rect(125, 10, 229, 109, kClear, s.radialGradientColor(177, 60, 25, 20, kTeal, kRed, true));
}

// A surface chart's colour scale: the surface and the colour axis beside it.
pv::BaseChart* surfaceScale(pv::gallery::ChartKeeper& keep)
{
    std::vector<double> x, y, z;
    for (int i = 0; i < 12; ++i) x.push_back(i - 5.5);
    y = x;
    for (double v : y)
        for (double u : x) z.push_back(u * u - v * v);
    pv::SurfaceChart* c = keep(pv::createSurfaceChart(320, 240, kWhite, kClear, 0));
    c->setPlotRegion(140, 120, 160, 160, 100);
    c->setData({static_cast<int>(x.size()), x.data()}, {static_cast<int>(y.size()), y.data()},
               {static_cast<int>(z.size()), z.data()});
    c->setColorAxis(290, 120, 5, 180, 6);
    return c;
}

// A name that can be a file's: the notation's slashes replaced.
std::string fileName(std::string name)
{
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

// A composition, in the brush grammar's notation, drawn in one of the uses
// a colour has (ColourUses.h) and compared over box, with the use's room
// for edges.
Composition inUse(const std::string& useName, const std::string& text, const gallery::Box& box, bool paints = true)
{
    gallery::Brush brush;
    EXPECT_TRUE(gallery::parseNotation(text, brush)) << text;
    for (gallery::ColourUse& use : gallery::colourUses())
        if (use.name == useName)
            return {fileName(useName + " " + text),
                    [write = use.write, brush](const std::string& base) { return write(brush, base); }, box, paints,
                    std::max(use.parts[0].tolerance, kDisagreeingShare)};
    ADD_FAILURE() << "no use " << useName;
    return {useName, [](const std::string&) { return false; }, box};
}

// A line 14 pixels wide, steeper than 45 degrees, in stripes of red and
// blue six pixels wide: each pixel takes the stripe it lies in.
void steepStripedLine(pv::DrawAreaImpl& s)
{
    const uint32_t stripes[] = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
                                0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF};
    s.line(100, -10, 140, 130, s.patternColor(stripes, 12, 1), 14);
}

// A cone of one layer in the colour its notation writes, seen from above.
Composition cone(const std::string& text, bool paints = true)
{
    gallery::Brush brush;
    EXPECT_TRUE(gallery::parseNotation(text, brush)) << text;
    Composition made = onChart(fileName("cone " + text),
                   [brush](pv::gallery::ChartKeeper& keep) {
                       pv::PyramidChart* c = keep(pv::createPyramidChart(kWidth, kHeight * 2, kWhite));
                       c->setConeSize(kWidth / 2, kHeight, 90, 180);
                       c->setViewAngle(20);
                       const double data[] = {1};
                       c->setData(data, 1);
                       c->getLayer(0)->setColor(gallery::makeColour(*c->getDrawArea(), brush, {30, 10, 210, 230}));
                       return c;
                   },
                   {0, 0, kWidth, kHeight * 2});
    made.paints = paints;
    return made;
}

std::vector<Composition> compositions()
{
    std::vector<Composition> all;
    for (int depth = 1; depth <= 8; ++depth) all.push_back(nestedZones(depth));
    all.push_back(deepAndShallowZone(true));
    all.push_back(deepAndShallowZone(false));
    all.push_back(patternOf("patterns", [](pv::DrawAreaImpl& s, uint32_t cells[2]) {
        const uint32_t reds[] = {kRed, 0x993333, 0x993333, kRed}, blues[] = {kNavy, 0x3366CC, 0x3366CC, kNavy};
        cells[0] = s.patternColor(reds, 4, 2);
        cells[1] = s.patternColor(blues, 4, 2);
    }));
    all.push_back(patternOf("gradients", [](pv::DrawAreaImpl& s, uint32_t cells[2]) {
        cells[0] = s.linearGradientColor(20, 0, 219, 0, kRed, kNavy);
        cells[1] = s.linearGradientColor(0, 20, 0, 99, kOrange, kTeal);
    }));
    all.push_back(patternOf("brightness", [](pv::DrawAreaImpl& s, uint32_t cells[2]) {
        cells[0] = s.adjustBrightness(s.linearGradientColor(20, 0, 219, 0, kRed, kNavy), 0.7);
        const uint32_t stripes[] = {kOrange, kTeal};
        cells[1] = s.adjustBrightness(s.patternColor(stripes, 2, 1), 0.8);
    }));
    for (int brushes : {19, 20, 21}) all.push_back(chainOf(brushes));
    all.push_back(onSurface("chains_side_by_side", sideBySideChains));
    all.push_back(onSurface("dash_lines", dashLines));
    all.push_back(onSurface("metal_gradients", metalGradients));
    all.push_back(onSurface("radial_gradients", radialGradients));
    all.push_back(onChart("surface_colour_scale", surfaceScale, {0, 0, 320, 240}));
    all.push_back(onSurface("steep_striped_line", steepStripedLine));
    all.push_back(onSurface("lit_faces_in_partly_painted_zones", litFacesInPartlyPaintedZones));
    // A line on a zone's split whose upper side is dashed; a veil over
    // stripes of dashes.
    const gallery::Box lineBox = {30, 0, 130, 100};
    all.push_back(inUse("line", "y50(d0a0a(cff0000),c00aa00)", lineBox));
    all.push_back(inUse("line", "b0.8(p2x1/1(d0a0a(cff0000),d0a0a(c00aa00)))", lineBox));
    // A cone shows no seams between its facets; a chain past the twenty
    // brushes the pixels follow leaves it clear, light and shade too.
    all.push_back(cone("cffaa00"));
    all.push_back(cone("n21(g(cff0000,c0000ff))", false));
    return all;
}

// The comparison itself, on pictures made here: a fill missing, added or
// 50 levels off in a channel disagrees at every sample point it covers; the
// same fill a pixel apart, an edge between two colours a pixel apart,
// one-pixel stripes shifted by one or a colour 40 levels off agree
// everywhere; an edge between two colours two pixels apart disagrees where
// the squares meet it.
TEST(BrushVectorAgreement, CoverageCountsFillsThatDifferAndNotEdgesThatMove)
{
    constexpr int kW = 40, kH = 20;
    using Fill = std::pair<gallery::Box, uint32_t>;
    const auto picture = [](const std::vector<Fill>& fills) {
        gallery::Rgba image{kW, kH, std::vector<uint8_t>(kW * kH * 4, 255)};
        for (const auto& [box, colour] : fills)
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x)
                    for (int channel = 0; channel < 3; ++channel)
                        image.bytes[(y * kW + x) * 4 + channel] = static_cast<uint8_t>(colour >> (16 - 8 * channel));
        return image;
    };
    const gallery::Box block = {10, 5, 30, 15};
    // Black left of column x, yellow from it, over the block; black above
    // row y, yellow from it, over a taller box (rows 2-17). A square that
    // meets such an edge a pixel off is a fifth off in colour (51 levels).
    constexpr uint32_t kBlack = 0x000000, kYellow = 0xFFFF00;
    const auto columns = [&](int x) {
        return std::vector<Fill>{{{block.left, block.top, x, block.bottom}, kBlack},
                                 {{x, block.top, block.right, block.bottom}, kYellow}};
    };
    const auto rows = [&](int y) {
        return std::vector<Fill>{{{block.left, 2, block.right, y}, kBlack},
                                 {{block.left, y, block.right, 18}, kYellow}};
    };
    std::vector<Fill> stripes, shiftedStripes;
    for (int x = block.left; x < block.right; ++x) {
        stripes.push_back({{x, block.top, x + 1, block.bottom}, x % 2 ? kRed : kNavy});
        shiftedStripes.push_back({{x, block.top, x + 1, block.bottom}, x % 2 ? kNavy : kRed});
    }
    // Sample points every two pixels from (3, 3): on the block, 8 x 3 of
    // them (x 13-27, y 7-11) see only the block around them and 10 x 5 lie
    // on it. Against the edge at column 20 or row 10, two pixels off, the
    // columns 19 and 21 (and 17 where the edge moved left) or the rows 9
    // and 11 (and 7 where it moved up), of 8 columns, disagree.
    const struct {
        const char* name;
        std::vector<Fill> raster, rendered;
        int disagreeing;
    } cases[] = {
        {"alike", {{block, kRed}}, {{block, kRed}}, 0},
        {"painted to the picture's edges", {{{0, 0, kW, kH}, kRed}}, {{{0, 0, kW, kH}, kRed}}, 0},
        {"a pixel apart", {{block, kRed}}, {{{11, 6, 31, 16}, kRed}}, 0},
        {"colours' edge a pixel right", columns(20), columns(21), 0},
        {"colours' edge a pixel left", columns(20), columns(19), 0},
        {"colours' edge a pixel down", rows(10), rows(11), 0},
        {"colours' edge a pixel up", rows(10), rows(9), 0},
        {"colours' edge two pixels right", columns(20), columns(22), 2 * 3},
        {"colours' edge two pixels left", columns(20), columns(18), 3 * 3},
        {"colours' edge two pixels down", rows(10), rows(12), 8 * 2},
        {"colours' edge two pixels up", rows(10), rows(8), 8 * 3},
        {"stripes shifted by one", stripes, shiftedStripes, 0},
        {"40 levels darker", {{block, kRed}}, {{block, kRed - 0x282828}}, 0},
        {"40 levels lighter", {{block, kRed}}, {{block, kRed + 0x282828}}, 0},
        {"missing", {{block, kRed}}, {}, 24},
        {"missing, off white in red alone", {{block, 0x33FFFF}}, {}, 24},
        {"missing, off white in blue alone", {{block, 0xFFFF33}}, {}, 24},
        {"50 levels darker", {{block, kRed}}, {{block, kRed - 0x323232}}, 24},
        {"50 levels lighter", {{block, kRed}}, {{block, kRed + 0x323232}}, 24},
        {"50 levels off in red alone", {{block, kRed}}, {{block, kRed - 0x320000}}, 24},
        {"in another colour", {{block, kRed}}, {{block, kNavy}}, 24},
        {"added", {}, {{block, kRed}}, 50},
    };
    for (const auto& c : cases) {
        const gallery::Coverage a = gallery::compareCoverage(picture(c.raster), picture(c.rendered), {0, 0, kW, kH});
        EXPECT_TRUE(a.comparable) << c.name;
        EXPECT_EQ(a.disagreeing, c.disagreeing) << c.name;
    }
    // Every point whose square, and the squares a pixel beside it, lie
    // inside the picture counts: x 3-35 and y 3-15.
    const std::vector<Fill> whole = {{{0, 0, kW, kH}, kRed}};
    EXPECT_EQ(gallery::compareCoverage(picture(whole), picture(whole), {0, 0, kW, kH}).sampled, 17 * 7);
    const gallery::Coverage missing = gallery::compareCoverage(picture({{block, kRed}}), picture({}), {0, 0, kW, kH});
    EXPECT_EQ(missing.firstX, 13);
    EXPECT_EQ(missing.firstY, 7);
    const gallery::Rgba shorter{kW, kH - 1, std::vector<uint8_t>(kW * (kH - 1) * 4, 255)};
    EXPECT_FALSE(gallery::compareCoverage(picture({}), shorter, {0, 0, kW, kH}).comparable);
}


TEST(BrushVectorAgreement, TheSvgOfEachBrushCompositionPaintsWhereItsPngPaints)
{
    if (!gallery::runQuiet("command -v rsvg-convert"))
        GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin): the SVG of each brush "
                        "composition cannot be rendered to set beside its PNG";
    gallery::pinGalleryFonts();
    const std::string folder = PV_BRUSH_OUT;
    ASSERT_TRUE(gallery::runQuiet("rm -rf '" + folder + "' && mkdir -p '" + folder + "'"));
    std::printf("%-24s %8s %8s %11s   first at\n", "composition", "sampled", "painted", "disagreeing");
    for (const Composition& c : compositions()) {
        SCOPED_TRACE(c.name);
        const std::string base = folder + "/" + c.name;
        gallery::Rgba raster, rendered;
        if (!c.write(base) || !gallery::readPng(base + ".png", raster)) {
            ADD_FAILURE() << "not written";
            continue;
        }
        if (!gallery::runQuiet("rsvg-convert -w " + std::to_string(raster.width) + " -h " +
                               std::to_string(raster.height) + " -b white -o '" + base + ".svg.png' '" + base +
                               ".svg'") ||
            !gallery::readPng(base + ".svg.png", rendered)) {
            ADD_FAILURE() << "rsvg-convert cannot render " << base << ".svg";
            continue;
        }
        const gallery::Coverage a = gallery::compareCoverage(raster, rendered, c.sampled);
        ASSERT_TRUE(a.comparable);
        std::printf("%-24s %8d %8d %11d   %d,%d\n", c.name.c_str(), a.sampled, a.painted, a.disagreeing, a.firstX,
                    a.firstY);
        const int area = (c.sampled.right - c.sampled.left) * (c.sampled.bottom - c.sampled.top);
        // Most of the box is away from edges.
        EXPECT_GE(a.sampled, area / (gallery::kCoverageStep * gallery::kCoverageStep) / 2);
        EXPECT_EQ(a.painted > 0, c.paints);
        EXPECT_LE(a.disagreeing, a.sampled * c.share)
            << "first at " << a.firstX << "," << a.firstY << ": look at " << base << ".png beside " << base
            << ".svg.png";
    }
}

// Writes the composition as PNG and SVG into the brush folder, renders the
// SVG with rsvg-convert and reads both pictures; false (with a failure
// added) when any step fails.
bool drawnBothWays(const Composition& c, gallery::Rgba& raster, gallery::Rgba& rendered)
{
    const std::string base = std::string(PV_BRUSH_OUT) + "/" + c.name;
    if (!gallery::runQuiet("mkdir -p '" + std::string(PV_BRUSH_OUT) + "'") || !c.write(base) ||
        !gallery::readPng(base + ".png", raster)) {
        ADD_FAILURE() << c.name << ": not written";
        return false;
    }
    if (!gallery::runQuiet("rsvg-convert -w " + std::to_string(raster.width) + " -h " + std::to_string(raster.height) +
                           " -b white -o '" + base + ".svg.png' '" + base + ".svg'") ||
        !gallery::readPng(base + ".svg.png", rendered) || rendered.width != raster.width ||
        rendered.height != raster.height) {
        ADD_FAILURE() << "rsvg-convert cannot render " << base << ".svg";
        return false;
    }
    return true;
}

uint8_t channel(const gallery::Rgba& image, int x, int y, int c)
{
    return image.bytes[(static_cast<std::size_t>(y) * image.width + x) * 4 + static_cast<std::size_t>(c)];
}

// A zone gives its colour before the split to the pixels up to floor(split)
// and the other from the next on, flat or seen through the shear of a 3-D
// face; the SVG splits where the pixels do. Each row across an x zone (each
// column across a y zone) counts how much of it, inside the paint, holds the
// red before the split: the rendered SVG's count, partly red edge pixels in
// part, lies within half a pixel of the PNG's on every line, and within a
// quarter on the mean (a split a pixel off is a pixel off on all of them).
TEST(BrushVectorAgreement, AZoneSplitsWhereItsPixelsSplit)
{
    if (!gallery::runQuiet("command -v rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    constexpr uint32_t kBefore = kRed, kBeyond = kNavy;
    const struct {
        const char* name;
        bool vertical, face;
        double at;
    } cases[] = {
        {"x zone", false, false, 97.6}, {"y zone", true, false, 51.3},
        {"x zone on a 3-D face", false, true, 77.6}, {"y zone on a 3-D face", true, true, 52.4},
        {"x zone on a 3-D face, split at a whole pixel", false, true, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Composition drawing = onSurface(std::string("zone_split_") + (c.vertical ? "y" : "x") +
                                                  (c.face ? "_face_" : "_") + std::to_string(static_cast<int>(c.at)),
                                              [c](pv::DrawAreaImpl& s) {
                                                  const uint32_t zone = s.zoneColor(
                                                      new gallery::FixedSplit(c.vertical, c.at), kBeyond, kBefore);
                                                  if (c.face)
                                                      s.surface(40, 100, 140, 100, 50, 80, kClear, zone);
                                                  else
                                                      s.rect(20, 20, 219, 99, kClear, zone);
                                              });
        gallery::Rgba raster, rendered;
        if (!drawnBothWays(drawing, raster, rendered)) continue;
        // Inside the paint: the PNG painted over the square reaching 3
        // pixels around.
        const auto inside = [&](int x, int y) {
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (channel(raster, x + dx, y + dy, 1) == 255) return false;
            return true;
        };
        const auto redness = [](const gallery::Rgba& image, int x, int y) {
            const double r = (channel(image, x, y, 0) - double(kBeyond >> 16)) / ((kBefore >> 16) - (kBeyond >> 16));
            return std::clamp(r, 0.0, 1.0);
        };
        int lines = 0;
        double worst = 0, sum = 0;
        const int across = c.vertical ? kWidth : kHeight, along = c.vertical ? kHeight : kWidth;
        for (int line = 4; line < across - 4; ++line) {
            double png = 0, svg = 0;
            int painted = 0;
            for (int at = 4; at < along - 4; ++at) {
                const int x = c.vertical ? line : at, y = c.vertical ? at : line;
                if (!inside(x, y)) continue;
                ++painted;
                png += redness(raster, x, y);
                svg += redness(rendered, x, y);
            }
            // Lines that the split crosses inside the paint.
            if (png < 2 || png > painted - 2) continue;
            ++lines;
            sum += svg - png;
            worst = std::max(worst, std::abs(svg - png));
        }
        EXPECT_GE(lines, 20);
        EXPECT_LE(worst, 0.5);
        EXPECT_LE(std::abs(sum / std::max(lines, 1)), 0.25);
    }
}

// A surface chart's colouring over a flat face: the value at pixel (x, y) is
// x / 10 + 0.02, coloured by a colour scale of levels 0, 5, ..., 20 (a band
// edge at value 5 falls between pixels 49 and 50, a fifth of a pixel from
// pixel 50's corner and three tenths from pixel 49's centre).
class FlatSurface : public pv::ColorBrush, public pv::TransformableGradient {
public:
    FlatSurface(bool continuous, const std::vector<uint32_t>& colours)
        : scale_({0, 5, 10, 15, 20}, colours, continuous, 0xFFFFFFFFu, 0xFFFFFFFFu), continuous_(continuous)
    {
    }
    uint32_t getColor(int x, int) override { return scale_.lookup(x * kA + kC); }
    void levels(pv::LevelList& out) override
    {
        out = {static_cast<int>(scale_.levels().size()), scale_.levels().data()};
    }
    uint32_t colorOf(double value) override { return scale_.lookup(value); }
    bool isContinuous() override { return continuous_; }
    bool mapping(double& a, double& b, double& c, double& brightness) override
    {
        a = kA, b = 0, c = kC, brightness = 1024;
        return std::exchange(changed_, false);
    }

private:
    static constexpr double kA = 0.1, kC = 0.02;
    pv::ColorScale scale_;
    bool continuous_;
    bool changed_ = true;
};

// A veil of light and shade, or a brightness, over a colour that lets the
// canvas show changes the colour alone and keeps its transparency, as the
// pixels do: on white, the rendered SVG's pixels lie within 4 levels of the
// PNG's at points 6 pixels apart over the inside of the filled box (where a
// veil over the canvas as well would take up to 128 levels off the white
// seen through).
TEST(BrushVectorAgreement, VeilsOverTranslucentColoursLightTheColourAlone)
{
    if (!gallery::runQuiet("command -v rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    // Darkest at the left, neutral, brightest at the right.
    static const int kProfile[] = {0, 384, 128, 1024, 255, 2560};
    constexpr int kUnsetStart = static_cast<int>(0x80000001u);
    using Make = std::function<uint32_t(pv::DrawAreaImpl&)>;
    const auto gradient = [](pv::DrawAreaImpl& s) { return s.linearGradientColor(20, 0, 219, 0, 0x800000FFu, 0x20CC3333u); };
    // A palette entry is a code the brightness brush resolves where it paints.
    const auto paletteEntry = [](pv::DrawAreaImpl& s, uint32_t colour) {
        s.setPaletteColors(1, &colour, 4);
        return pv::kPalette + 4;
    };
    const auto pattern = [](pv::DrawAreaImpl& s) {
        const uint32_t cells[] = {0xC0008080u, 0x40EE8800u, 0x40EE8800u, 0xC0008080u};
        return s.patternColor(cells, 4, 2, 20, 20);
    };
    const struct {
        const char* name;
        Make colour;
    } cases[] = {
        {"linear lighting over a translucent gradient",
         [&](pv::DrawAreaImpl& s) { return s.linearLightingColor(kProfile, 6, nullptr, 0, gradient(s), 20, 0, 219, 0); }},
        {"lighting by an angle over a translucent pattern",
         [&](pv::DrawAreaImpl& s) { return s.lightingColor(kProfile, 6, nullptr, 0, pattern(s), 30, 0.6, 20, 20); }},
        {"surface-wide lighting over a translucent gradient",
         [&](pv::DrawAreaImpl& s) { return s.lightingColor(kProfile, 6, nullptr, 0, gradient(s), 90, 1, kUnsetStart, 0); }},
        {"radial lighting over a translucent pattern",
         [&](pv::DrawAreaImpl& s) { return s.radialLightingColor(kProfile, 6, nullptr, 0, pattern(s), 120, 60, 100, 40); }},
        {"metal over a translucent gradient", [&](pv::DrawAreaImpl& s) { return pv::metalColor(gradient(s), 0); }},
        {"brightness 0.5 over a palette entry of blue at transparency 0x40",
         [&](pv::DrawAreaImpl& s) { return s.adjustBrightness(paletteEntry(s, 0x400000FFu), 0.5); }},
        {"brightness 0.5 over a palette entry of blue at transparency 0xc0",
         [&](pv::DrawAreaImpl& s) { return s.adjustBrightness(paletteEntry(s, 0xC00000FFu), 0.5); }},
        {"brightness 2 over a palette entry of red at transparency 0x40",
         [&](pv::DrawAreaImpl& s) { return s.adjustBrightness(paletteEntry(s, 0x40CC3333u), 2); }},
        {"brightness 0.5 over a translucent gradient", [&](pv::DrawAreaImpl& s) { return s.adjustBrightness(gradient(s), 0.5); }},
        {"linear lighting over a translucent surface colouring", [&](pv::DrawAreaImpl& s) {
             const uint32_t colouring = s.transformedZColor(new FlatSurface(true, {0x80333399u, 0x20CC3333u}));
             return s.linearLightingColor(kProfile, 6, nullptr, 0, colouring, 20, 0, 219, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        gallery::Rgba raster, rendered;
        const Make make = c.colour;
        if (!drawnBothWays(onSurface("veil_" + name, [make](pv::DrawAreaImpl& s) { s.rect(20, 20, 219, 99, kClear, make(s)); }),
                           raster, rendered))
            continue;
        int worst = 0, worstX = 0, worstY = 0;
        for (int y = 24; y < 96; y += 6)
            for (int x = 24; x < 216; x += 6)
                for (int k = 0; k < 3; ++k) {
                    const int apart = std::abs(channel(raster, x, y, k) - channel(rendered, x, y, k));
                    if (apart > worst) {
                        worst = apart;
                        worstX = x;
                        worstY = y;
                    }
                }
        EXPECT_LE(worst, 4) << "at " << worstX << "," << worstY;
    }
}

// The colouring's bands (stepped) and blends (continuous), with brushes
// among its colours and colours that let the canvas show: the rendered
// SVG's pixels lie within 24 levels of the PNG's but for at most half a
// column of the face (a band a pixel off takes a whole column of 80; a
// brush's code blended as a colour, or a brush faded into its neighbours,
// thousands).
TEST(BrushVectorAgreement, SurfaceColouringsStepAndBlendWhereThePixelsDo)
{
    if (!gallery::runQuiet("command -v rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    using Colours = std::function<std::vector<uint32_t>(pv::DrawArea&)>;
    const auto gradient = [](pv::DrawArea& d) { return d.linearGradientColor(0, 20, 0, 99, kOrange, kTeal); };
    const struct {
        const char* name;
        bool continuous;
        Colours colours;
    } cases[] = {
        {"stepped", false, [](pv::DrawArea&) { return std::vector<uint32_t>{kNavy, kTeal, kGreen, kRed}; }},
        {"continuous", true, [](pv::DrawArea&) { return std::vector<uint32_t>{kNavy, kGreen, kRed}; }},
        {"stepped translucent", false,
         [](pv::DrawArea&) { return std::vector<uint32_t>{0x80333399u, 0x40008080u, 0xA000AA00u, 0x20EE8800u}; }},
        {"continuous translucent", true, [](pv::DrawArea&) { return std::vector<uint32_t>{0x80333399u, 0x20CC3333u}; }},
        {"stepped gradient between", false,
         [&](pv::DrawArea& d) { return std::vector<uint32_t>{kNavy, gradient(d), kGreen, kRed}; }},
        {"continuous gradient first", true, [&](pv::DrawArea& d) { return std::vector<uint32_t>{gradient(d), kGreen, kRed}; }},
        {"continuous gradient between", true,
         [&](pv::DrawArea& d) { return std::vector<uint32_t>{kNavy, gradient(d), kRed}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        const bool continuous = c.continuous;
        const Colours colours = c.colours;
        gallery::Rgba raster, rendered;
        if (!drawnBothWays(onSurface("colouring_" + name,
                                     [continuous, colours](pv::DrawAreaImpl& s) {
                                         const std::vector<uint32_t> list = colours(s);
                                         s.rect(20, 20, 219, 99, kClear,
                                                s.transformedZColor(new FlatSurface(continuous, list)));
                                     }),
                           raster, rendered))
            continue;
        int apart = 0;
        for (int y = 20; y < 100; ++y)
            for (int x = 20; x < 220; ++x) {
                int worst = 0;
                for (int k = 0; k < 3; ++k)
                    worst = std::max(worst, std::abs(channel(raster, x, y, k) - channel(rendered, x, y, k)));
                apart += worst > 24;
            }
        EXPECT_LE(apart, 40);
    }
}

}  // namespace

namespace {

// The faces of a surface of one colour (drawn between beginSurface and
// endSurface, as a cone's are), each corner with its brightness factor k.
// Inside each face, 3 pixels or more from its sides, a pixel holds c k of a
// channel c where k <= 1 and c + (255 - c)(1 - 1/k) where k > 1, k the plane
// through the corners' factors at the pixel's centre: the PNG within 2
// levels of that, the rendered SVG within 4 (a plane tilted the wrong way,
// or one factor all over a face whose factor changes, is 20 levels off and
// more). A face with no brightness is left clear by both, and so is a face
// drawn alone in a chain of brushes too deep for the pixels, light and shade
// too; where two faces turned the same way overlap, both paint.
TEST(BrushVectorAgreement, ASurfacesLightAndShadeFollowTheBrightnessOfItsCorners)
{
    if (!gallery::runQuiet("command -v rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    constexpr uint32_t kColour = 0xC08040;
    struct Corner {
        double x, y, k;
    };
    using Face = std::array<Corner, 3>;
    // A fan of four around a centre at full brightness; the top face's
    // factor changes only down the picture.
    const Corner centre{50, 50, 1.0}, topLeft{10, 10, 0.4}, topRight{90, 10, 0.4}, bottomRight{90, 90, 0.25},
        bottomLeft{10, 90, 0.7};
    const double nan = std::nan("");
    const struct {
        const char* name;
        Face face;
        bool paints;
    } faces[] = {
        {"fan, top", {topLeft, topRight, centre}, true},
        {"fan, right", {topRight, bottomRight, centre}, true},
        {"fan, bottom", {bottomRight, bottomLeft, centre}, true},
        {"fan, left", {bottomLeft, topLeft, centre}, true},
        {"shaded throughout", {Corner{100, 10, 0.5}, Corner{170, 10, 0.5}, Corner{100, 90, 0.5}}, true},
        {"lit throughout", {Corner{170, 10, 1.6}, Corner{170, 90, 1.6}, Corner{100, 90, 1.6}}, true},
        {"no brightness", {Corner{180, 10, 0.5}, Corner{230, 10, nan}, Corner{180, 50, 0.5}}, false},
        // Faces that overlap, turned the same way: the overlap is filled.
        {"overlapping, first", {Corner{180, 60, 1}, Corner{235, 60, 1}, Corner{180, 112, 1}}, true},
        {"overlapping, second", {Corner{200, 60, 1}, Corner{235, 112, 1}, Corner{180, 112, 1}}, true},
        // Drawn alone, in a chain of brushes too deep for the pixels: no
        // light or shade over the colour they leave clear.
        {"too deep", {Corner{10, 96, 0.3}, Corner{90, 96, 1.5}, Corner{10, 118, 0.6}}, false},
    };
    const Composition drawing = onSurface("surface_light_and_shade", [&faces](pv::DrawAreaImpl& s) {
        pv::DrawSVG* svg = pv::DrawAreaImpl::vectorTwinOf(&s);
        ASSERT_NE(svg, nullptr);
        const auto draw = [&s](const Face& t, uint32_t colour) {
            s.triangle(t[0].x, t[0].y, t[0].k, t[1].x, t[1].y, t[1].k, t[2].x, t[2].y, t[2].k, colour);
        };
        svg->beginSurface();
        for (const auto& f : faces)
            if (std::string_view(f.name) != "too deep") draw(f.face, kColour);
        svg->endSurface();
        draw(faces[std::size(faces) - 1].face, brightnessChain(s, 21));
        // The edges the triangles share are settled, as a chart settles them.
        s.resolvePixels();
    });
    gallery::Rgba raster, rendered;
    if (!drawnBothWays(drawing, raster, rendered)) return;
    const auto cross = [](const Corner& a, const Corner& b, double x, double y) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    for (const auto& f : faces) {
        SCOPED_TRACE(f.name);
        const Face& t = f.face;
        const double area = cross(t[0], t[1], t[2].x, t[2].y);
        int inside = 0, worstPng = 0, worstSvg = 0, worstX = 0, worstY = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // The pixel's centre's share of each corner, and its
                // distance from the side facing that corner.
                double share[3];
                bool deep = true;
                for (int i = 0; i < 3; ++i) {
                    const Corner &a = t[(i + 1) % 3], &b = t[(i + 2) % 3];
                    share[i] = cross(a, b, x, y) / area;
                    deep = deep && share[i] * std::fabs(area) / std::hypot(b.x - a.x, b.y - a.y) >= 3;
                }
                if (!deep) continue;
                ++inside;
                const double k = share[0] * t[0].k + share[1] * t[1].k + share[2] * t[2].k;
                for (int c = 0; c < 3; ++c) {
                    const double base = (kColour >> (16 - 8 * c)) & 0xFF;
                    const double want = !f.paints ? 255 : k <= 1 ? base * k : base + (255 - base) * (1 - 1 / k);
                    worstPng = std::max(worstPng, static_cast<int>(std::lround(std::fabs(channel(raster, x, y, c) - want))));
                    const int apart = static_cast<int>(std::lround(std::fabs(channel(rendered, x, y, c) - want)));
                    if (apart > worstSvg) {
                        worstSvg = apart;
                        worstX = x;
                        worstY = y;
                    }
                }
            }
        EXPECT_GE(inside, 150);
        EXPECT_LE(worstPng, 2);
        EXPECT_LE(worstSvg, 4) << "at " << worstX << "," << worstY;
    }
    // The surface's outline lies where the pixels put it: across the fan's
    // left side, at x = 10, the rendered SVG's pixels lie within 40 levels
    // of the PNG's (25 now).
    int edge = 0;
    for (int y = 30; y <= 70; ++y)
        for (int x = 7; x <= 13; ++x)
            for (int c = 0; c < 3; ++c) edge = std::max(edge, std::abs(channel(raster, x, y, c) - channel(rendered, x, y, c)));
    EXPECT_LE(edge, 40);
}

}  // namespace

namespace {

// How far apart two pixels are: the most levels any channel differs by.
int levelsApart(const gallery::Rgba& a, int x, int y, const gallery::Rgba& b, int u, int v)
{
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(channel(a, x, y, c) - channel(b, u, v, c)));
    return most;
}

// The pixels of a box, away from edges (where the raster's 3 x 3 square
// holds one colour within 48 levels), more than 48 levels off the raster in
// the rendered SVG.
int pixelsOff(const gallery::Rgba& raster, const gallery::Rgba& rendered, const gallery::Box& box)
{
    constexpr int kLevels = 48;
    int off = 0;
    for (int y = std::max(box.top, 1); y < std::min(box.bottom, raster.height - 1); ++y)
        for (int x = std::max(box.left, 1); x < std::min(box.right, raster.width - 1); ++x) {
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) edge = edge || levelsApart(raster, x, y, raster, x + dx, y + dy) > kLevels;
            off += !edge && levelsApart(raster, x, y, rendered, x, y) > kLevels;
        }
    return off;
}

// A surface's colour scale, and a colour axis beside a surface, holding a
// chain of brushes at the twenty the pixels follow and one past them: the
// deepest paints its faces, the next leaves them clear, and in a pattern the
// plain cells paint where the gradient's cells, one brush deeper, are left
// clear. The rendered SVG does the same: at most 2% of the picture, away
// from edges (where the PNG's 3 x 3 square holds one colour within 48
// levels), is more than 48 levels off the PNG (up to 0.7% where the
// renderers place a pattern's cells apart; a chain cut one brush early or
// late takes 4% to 12% in some of these).
TEST(BrushVectorAgreement, ChainsInAColourScaleStopWhereThePixelsStop)
{
    if (!gallery::runQuiet("command -v rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    gallery::pinGalleryFonts();
    for (const char* use : {"colour scale", "colour axis"})
        for (const char* chain : {"n18(g(cff0000,c0000ff))", "n19(g(cff0000,c0000ff))",
                                  "n17(p2x1/6(cee8800,g(cff0000,c0000ff)))",
                                  "n18(p2x1/6(cee8800,g(cff0000,c0000ff)))"}) {
            SCOPED_TRACE(std::string(use) + " " + chain);
            gallery::Rgba raster, rendered;
            if (!drawnBothWays(inUse(use, chain, {0, 0, 1, 1}), raster, rendered)) continue;
            const int off = pixelsOff(raster, rendered, {0, 0, raster.width, raster.height});
            const int pixels = raster.width * raster.height;
            std::printf("%s %s: %d of %d pixels off\n", use, chain, off, pixels);
            EXPECT_LE(off, pixels / 50);
        }
}

// A surface's faces meet side to side, each in its own plane of the colour
// scale and of light: in the PNG the colour runs on across their common
// sides. So it does in the rendered SVG, in plain and translucent colours and
// where a chain of brushes in the scale goes deeper than the pixels follow.
// At the surface's points (a colour, not a grey) whose 3 x 3 square in the
// PNG holds one colour within 12 levels, the SVG is at most 32 levels off
// the PNG at all but 0.2% of them (none, as drawn here); light seams along
// the faces' sides put 2% to 11% of them further off.
TEST(BrushVectorAgreement, ASurfaceShowsNoSeamBetweenItsFaces)
{
    if (!gallery::runQuiet("command -v rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    gallery::pinGalleryFonts();
    const struct {
        const char* use;
        const char* colour;
    } cases[] = {
        {"colour axis", "c00aa00"},
        {"colour axis", "cc0ffaa00"},
        {"colour axis", "n19(p2x1/6(cff0000,c0000ff))"},
        {"colour axis", "x50(ccc3333,n21(g(c00aa00,c008080)))"},
        {"colour scale", "n25(b0.8(ccc3333))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.use) + " " + c.colour);
        gallery::Rgba raster, rendered;
        if (!drawnBothWays(inUse(c.use, c.colour, {0, 0, 1, 1}), raster, rendered)) continue;
        int sampled = 0, off = 0;
        for (int y = 1; y < raster.height - 1; ++y)
            for (int x = 1; x < raster.width - 1; ++x) {
                const int r = channel(raster, x, y, 0), g = channel(raster, x, y, 1), b = channel(raster, x, y, 2);
                if (std::max({r, g, b}) - std::min({r, g, b}) < 40) continue;
                bool smooth = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) smooth = smooth && levelsApart(raster, x, y, raster, x + dx, y + dy) <= 12;
                if (!smooth) continue;
                ++sampled;
                off += levelsApart(raster, x, y, rendered, x, y) > 32;
            }
        std::printf("%s %s: %d of %d points off\n", c.use, c.colour, off, sampled);
        EXPECT_GT(sampled, 500);
        EXPECT_LE(off, sampled / 500);
    }
}

// A surface's colouring laid out through its mapping is one brush to the
// pixels, though the SVG paints it once more through that mapping: under
// nineteen brightness brushes it makes the twentieth and paints, under twenty
// it is one too many and is left clear. Over the inside of the filled box,
// the rendered SVG is painted (off white by more than 24 levels) where the
// PNG is, and clear where it is clear.
TEST(BrushVectorAgreement, ASurfaceColouringUnderAChainIsOneBrushOfIt)
{
    if (!gallery::runQuiet("command -v rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    for (const int over : {19, 20}) {
        SCOPED_TRACE(std::to_string(over) + " brightness brushes");
        gallery::Rgba raster, rendered;
        const Composition drawing = onSurface("colouring_under_" + std::to_string(over), [over](pv::DrawAreaImpl& s) {
            uint32_t code = s.transformedZColor(new FlatSurface(false, {kNavy, kTeal, kGreen, kRed}));
            for (int i = 0; i < over; ++i) code = s.adjustBrightness(code, 0.97);
            s.rect(20, 20, 219, 99, kClear, code);
        });
        if (!drawnBothWays(drawing, raster, rendered)) continue;
        const auto painted = [](const gallery::Rgba& image, int x, int y) {
            for (int c = 0; c < 3; ++c)
                if (channel(image, x, y, c) < 255 - 24) return true;
            return false;
        };
        int png = 0, svg = 0, points = 0;
        for (int y = 24; y < 96; ++y)
            for (int x = 24; x < 216; ++x) {
                ++points;
                png += painted(raster, x, y);
                svg += painted(rendered, x, y);
            }
        EXPECT_EQ(png, over == 19 ? points : 0);
        EXPECT_EQ(svg, png);
    }
}

// A colour axis whose continuous scale holds a brush between two colours:
// its bar holds the brush's colour from the brush's level up to where the
// scale's colour turns, half-way to the next colour's level, and blends from
// there. The bar of 1016 pixels gives 4 pixels to a unit of the gradient's
// 256; down the bar's middle column the rendered SVG holds the brush's
// orange (red over green by 40 levels and more, over blue by 120) from and
// to the rows the PNG does, a pixel apart at most (a step a unit late is 3
// pixels off, a step not taken a hundred and more).
TEST(BrushVectorAgreement, AColourAxisHoldsABrushUpToTheStepThePixelsTake)
{
    if (!gallery::runQuiet("command -v rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    constexpr int kTop = 20, kLength = 1016, kLeft = 170;
    const Composition drawing = onChart("axis_brush_step", [](pv::gallery::ChartKeeper& keep) {
        std::vector<double> x, y, z;
        for (int i = 0; i < 6; ++i) x.push_back(i - 2.5);
        y = x;
        for (double v : y)
            for (double u : x) z.push_back(u * u - v * v + 5 * v);
        pv::SurfaceChart* c = keep(pv::createSurfaceChart(200, kTop + kLength + 20, kWhite, kClear, 0));
        c->setPlotRegion(75, 70, 90, 90, 50);
        c->setData({static_cast<int>(x.size()), x.data()}, {static_cast<int>(y.size()), y.data()},
                   {static_cast<int>(z.size()), z.data()});
        // A pattern of one cell: a brush of one colour.
        const uint32_t cell = kOrange;
        const uint32_t brush = c->getDrawArea()->patternColor(&cell, 1, 1);
        pv::ColorAxis* scale = c->setColorAxis(kLeft, kTop, 7, kLength, 6);
        scale->setLabelStyle("", 8, kClear);
        scale->setLinearScale(-10, 20, 10);
        scale->setColorGradient(true, {kGreen, brush, kNavy}, 0xFFFFFFFFu, 0xFFFFFFFFu);
        return c;
    }, {0, 0, 1, 1});
    gallery::Rgba raster, rendered;
    if (!drawnBothWays(drawing, raster, rendered)) return;
    // The bar's middle column: the middle of the columns right of the
    // surface that hold the brush's colour in the PNG.
    const auto isBrush = [](const gallery::Rgba& image, int x, int y) {
        const int r = channel(image, x, y, 0), g = channel(image, x, y, 1), b = channel(image, x, y, 2);
        return r - b > 120 && r - g > 40;
    };
    int first = -1, last = -1;
    for (int x = kLeft - 10; x < raster.width; ++x)
        if (isBrush(raster, x, kTop + kLength / 2)) {
            if (first < 0) first = x;
            last = x;
        }
    ASSERT_GE(first, 0) << "no brush across the bar's middle";
    const int column = (first + last) / 2;
    const auto run = [&](const gallery::Rgba& image) {
        std::pair<int, int> rows{-1, -1};
        for (int y = 0; y < image.height; ++y)
            if (isBrush(image, column, y)) {
                if (rows.first < 0) rows.first = y;
                rows.second = y;
            }
        return rows;
    };
    const auto [pngFrom, pngTo] = run(raster);
    const auto [svgFrom, svgTo] = run(rendered);
    std::printf("brush down column %d: PNG rows %d-%d, SVG rows %d-%d\n", column, pngFrom, pngTo, svgFrom, svgTo);
    // The brush holds a sixth of the bar and more.
    EXPECT_GE(pngTo - pngFrom, kLength / 6);
    EXPECT_LE(std::abs(svgFrom - pngFrom), 1);
    EXPECT_LE(std::abs(svgTo - pngTo), 1);
}

}  // namespace

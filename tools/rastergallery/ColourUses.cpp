#include "tools/rastergallery/ColourUses.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/layers/BarLayer.h"
#include "tools/chartgallery/GalleryPage.h"
#include "tools/rastergallery/ChartColourUses.h"
#include "tools/rastergallery/LineColourUses.h"

namespace gallery {

namespace {

constexpr uint32_t kClear = 0xFF000000u, kWhite = 0xFFFFFF, kGreen = 0x00AA00;

// Bare surfaces and bar charts are this size; texts and the surface chart
// take more room.
constexpr int kWidth = 160, kHeight = 100;
constexpr int kTextWidth = 240, kTextHeight = 160;
constexpr int kScaleWidth = 200, kScaleHeight = 150;
constexpr Frame kBox = {20, 15, 139, 84};
constexpr Box kWhole = {0, 0, 0, 0};

ColourUse onSurface(const std::string& name, DrawUse draw)
{
    return onSurface(name, kWidth, kHeight, {}, kWhole, std::move(draw));
}

// A horizontal line 14 pixels wide, its ends included.
ColourUse line()
{
    GrammarLimits limits;
    limits.along = GrammarLimits::Along::X;
    limits.dashes = true;
    ColourUse use = onSurface("line", kWidth, kHeight, limits, kWhole,
                              [](pv::DrawArea& s, const Brush& b) {
                                  s.line(kBox.left, 50, kBox.right, 50,
                                         makeColour(s, b, {kBox.left, 43, kBox.right, 57}), 14);
                              });
    // The only use that shows dashes, and cheap to draw. A dash's ends lie
    // a pixel apart in the two renderings, and a stroke's edge runs half
    // through a row the pixels leave clear: a dashed line has edges all
    // along it.
    use.weight = 5;
    use.parts[0].tolerance = 0.02;
    return use;
}

// A text of wide strokes turned by angle about its centre. A turned text
// takes its colours where its glyphs lie before it is turned. Its SVG
// lies up to a pixel and a half off: the turned layer is placed at a whole
// pixel and turned about a pixel's corner, not its centre (a plain text at
// 150 degrees disagrees at a fifth of its painted points), so a text
// agrees while less than a third of its painted points disagree; one
// missing or wrongly coloured disagrees at all of them.
ColourUse text(int angle)
{
    ColourUse use = onSurface("text " + std::to_string(angle), kTextWidth, kTextHeight, {}, kWhole,
                              [angle](pv::DrawArea& s, const Brush& b) {
                                  const Frame layer = angle == 0 ? Frame{35, 45, 205, 115} : Frame{0, 0, 170, 70};
                                  s.text2("HMW", "arialbd.ttf", 0, 48, 48, angle, false, kTextWidth / 2,
                                          kTextHeight / 2, makeColour(s, b, layer), 5);
                              });
    if (angle != 0) {
        use.parts[0].tolerance = 0.3;
        use.parts[0].ofPainted = true;
        use.limits.wideCells = true;
    }
    return use;
}

// Three bars over a plot area without axes, filled with the brush and
// lit by effect.
ColourUse bar(const std::string& effectName, int effect)
{
    return chartUse("bar " + effectName, [effect](pv::gallery::ChartKeeper& keep, const Brush& b) {
        pv::XYChart* c = keep(pv::createXYChart(kWidth, kHeight, kWhite, kClear, 0));
        c->setPlotArea(kBox.left, kBox.top, kBox.right - kBox.left + 1, kBox.bottom - kBox.top + 1, kClear,
                       0xFFFFFFFFu, kClear, kClear, kClear);
        for (pv::Axis* a : {c->xAxis(), c->yAxis()}) a->setColors(kClear, kClear);
        c->yAxis()->setLinearScale(0, 10);
        const double data[] = {6, 10, 8};
        pv::BarLayer* layer = c->addBarLayer(data, 3, makeColour(*c->getDrawArea(), b, kBox));
        layer->setBorderColor(kClear, effect);
        layer->setBarGap(0.1);
        return c;
    });
}

// A saddle whose colour axis gives the brush below 0 and green from 0 on:
// its levels -10, 0 and 10 make two bands of the two colours (with more
// levels than colours the scale would blend the brush's code with green).
ColourUse colourScale()
{
    ColourUse use = chartUse("colour scale", [](pv::gallery::ChartKeeper& keep, const Brush& b) {
        std::vector<double> x, y, z;
        for (int i = 0; i < 6; ++i) x.push_back(i - 2.5);
        y = x;
        for (double v : y)
            for (double u : x) z.push_back(u * u - v * v);
        pv::SurfaceChart* c = keep(pv::createSurfaceChart(kScaleWidth, kScaleHeight, kWhite, kClear, 0));
        c->setPlotRegion(85, 75, 110, 110, 70);
        c->setData({static_cast<int>(x.size()), x.data()}, {static_cast<int>(y.size()), y.data()},
                   {static_cast<int>(z.size()), z.data()});
        pv::ColorAxis* scale = c->setColorAxis(180, 75, 5, 120, 6);
        const uint32_t brush = makeColour(*c->getDrawArea(), b, {10, 10, kScaleWidth - 11, kScaleHeight - 11});
        scale->setColorGradient(false, {brush, kGreen}, 0xFFFFFFFFu, 0xFFFFFFFFu);
        return c;
    });
    use.limits.translucent = false;
    return use;
}

}  // namespace

ColourUse onSurface(const std::string& name, int width, int height, const GrammarLimits& limits,
                    const Box& sampled, DrawUse draw)
{
    return {name, limits, {UsePart{"", sampled}}, 1, [=](const Brush& brush, const std::string& base) {
                const std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)> s(
                    pv::createDrawArea(), [](pv::DrawAreaImpl* p) { p->destroy(); });
                s->enableVectorOutput();
                s->setSize(width, height, kWhite);
                draw(*s, brush);
                return s->out((base + ".png").c_str()) && s->out((base + ".svg").c_str());
            }};
}

ColourUse chartUse(const std::string& name, BuildChart build)
{
    ColourUse use;
    use.name = name;
    use.write = [build](const Brush& brush, const std::string& base) {
        pv::gallery::ChartKeeper keep(true);
        pv::BaseChart* c = build(keep, brush);
        return c && c->makeChart((base + ".png").c_str()) && c->makeChart((base + ".svg").c_str());
    };
    return use;
}

std::vector<ColourUse> colourUses()
{
    std::vector<ColourUse> uses;
    uses.push_back(line());
    uses.push_back(onSurface("fill", [](pv::DrawArea& s, const Brush& b) {
        s.rect(kBox.left, kBox.top, kBox.right, kBox.bottom, kClear, makeColour(s, b, kBox));
    }));
    uses.push_back(onSurface("ellipse", [](pv::DrawArea& s, const Brush& b) {
        s.circle(80, 50, 60, 35, kClear, makeColour(s, b, kBox));
    }));
    ColourUse face = onSurface("3-D face", [](pv::DrawArea& s, const Brush& b) {
        s.surface(30, 85, 100, 85, 30, 60, kClear, makeColour(s, b, {30, 25, 130, 85}));
    });
    face.limits.wideCells = true;
    uses.push_back(face);
    uses.push_back(onSurface("pattern cell", [](pv::DrawArea& s, const Brush& b) {
        const uint32_t cell = makeColour(s, b, kBox);
        std::vector<uint32_t> tile(12 * 12, kGreen);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if ((x < 6) == (y < 6)) tile[static_cast<std::size_t>(y) * 12 + x] = cell;
        s.rect(kBox.left, kBox.top, kBox.right, kBox.bottom, kClear,
               s.patternColor(tile.data(), static_cast<int>(tile.size()), 12, kBox.left, kBox.top));
    }));
    uses.push_back(onSurface("zone side", [](pv::DrawArea& s, const Brush& b) {
        Brush zone, green;
        zone.kind = Brush::Kind::Zone;
        green.colour = kGreen;
        zone.parts = {b, green};
        s.rect(kBox.left, kBox.top, kBox.right, kBox.bottom, kClear, makeColour(s, zone, kBox));
    }));
    for (int angle : {0, 30, 90, 150, 270}) uses.push_back(text(angle));
    // The glass highlight's last row is its first colour again in SVG (its
    // gradient repeats one table entry sooner than the pixels' does): a row
    // of sample points may lie on that light seam, across all three bars.
    const std::size_t firstBar = uses.size();
    uses.push_back(bar("plain", 0));
    uses.push_back(bar("soft lighting", static_cast<int>(pv::softLighting())));
    uses.push_back(bar("glass", static_cast<int>(pv::glassEffect())));
    uses.push_back(bar("cylinder", static_cast<int>(pv::cylinderEffect())));
    uses.push_back(bar("bar lighting", static_cast<int>(pv::barLighting())));
    for (std::size_t i = firstBar; i < uses.size(); ++i) uses[i].parts[0].tolerance = 0.05;
    uses.push_back(colourScale());
    addChartUses(uses);
    // PV_LINE_SWEEP set: lines at every whole angle in every width, by hand.
    addLineUses(uses, std::getenv("PV_LINE_SWEEP") != nullptr);
    return uses;
}

}  // namespace gallery

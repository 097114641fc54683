#include "tools/rastergallery/LineColourUses.h"

#include <cmath>
#include <string>
#include <utility>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/HLOCLayer.h"

namespace gallery {

namespace {

using Keep = pv::gallery::ChartKeeper;

constexpr uint32_t kClear = 0xFF000000u, kWhite = 0xFFFFFF, kGrey = 0x808080;

// An XY chart of four x slots on a scale of 0 to 10 whose plot area and
// axes paint nothing.
pv::XYChart* boxChart(Keep& keep)
{
    pv::XYChart* c = keep(pv::createXYChart(200, 140, kWhite, kClear, 0));
    c->setPlotArea(10, 10, 180, 120, kClear, 0xFFFFFFFFu, kClear, kClear, kClear);
    for (pv::Axis* a : {c->xAxis(), c->yAxis()}) a->setColors(kClear, kClear);
    c->yAxis()->setLinearScale(0, 10);
    return c;
}

const double kHigh[] = {9, 8.5, 9.5, 8}, kLow[] = {1, 2, 1.5, 0.5}, kOpen[] = {3, 7, 4, 6}, kClose[] = {7, 3, 8, 2};
const double kTop[] = {7, 6.5, 8, 6}, kBottom[] = {3, 3.5, 4, 2.5}, kMid[] = {5, 5, 6, 4};

// Bars and ticks 8 pixels wide.
ColourUse openHighLowClose()
{
    return chartUse("open-high-low-close", [](Keep& keep, const Brush& b) {
        pv::XYChart* c = boxChart(keep);
        const uint32_t colour = makeColour(*c->getDrawArea(), b, {10, 10, 190, 130});
        c->addHLOCLayer(kHigh, 4, kLow, 4, kOpen, 4, kClose, 4, colour)->setLineWidth(8);
        return c;
    });
}

// Boxes in grey, their whiskers, caps and medians 5 pixels wide in the
// brush; or the whiskers and caps alone, as error bars.
ColourUse boxWhisker(bool errorBars)
{
    return chartUse(errorBars ? "error bars" : "box-whisker", [errorBars](Keep& keep, const Brush& b) {
        pv::XYChart* c = boxChart(keep);
        const uint32_t colour = makeColour(*c->getDrawArea(), b, {10, 10, 190, 130});
        pv::BoxWhiskerLayer* layer =
            errorBars ? c->addBoxWhiskerLayer(nullptr, 0, nullptr, 0, kHigh, 4, kLow, 4, kMid, 4, kClear, colour)
                      : c->addBoxWhiskerLayer(kTop, 4, kBottom, 4, kHigh, 4, kLow, 4, kMid, 4, kGrey, colour);
        layer->setLineWidth(5);
        return c;
    });
}

// A line of the given width through the picture's centre at the given
// angle (degrees up from the x axis). Its colour changes along its major
// axis alone, as a line takes its colour across its width. Only the
// horizontal line shows dashes alike: a stroke dashes by its length, the
// pixels by their steps, and the generator's zones split a line across its
// major axis only where that is x.
constexpr int kLineWidth = 120, kLineHeight = 120;
constexpr double kHalfLength = 40;

ColourUse angledLine(int angle, int width)
{
    const double a = angle * std::acos(-1.0) / 180;
    const double dx = kHalfLength * std::cos(a), dy = kHalfLength * std::sin(a);
    const double x1 = kLineWidth / 2.0 - dx, y1 = kLineHeight / 2.0 + dy;
    const double x2 = kLineWidth / 2.0 + dx, y2 = kLineHeight / 2.0 - dy;
    GrammarLimits limits;
    limits.along = angle <= 45 ? GrammarLimits::Along::X : GrammarLimits::Along::Y;
    limits.dashes = angle == 0;
    const Frame box = {static_cast<int>(std::floor(std::fmin(x1, x2))) - width,
                       static_cast<int>(std::floor(std::fmin(y1, y2))) - width,
                       static_cast<int>(std::ceil(std::fmax(x1, x2))) + width,
                       static_cast<int>(std::ceil(std::fmax(y1, y2))) + width};
    ColourUse use = onSurface("line " + std::to_string(angle) + " degrees " + std::to_string(width) + " wide",
                              kLineWidth, kLineHeight, limits, {0, 0, 0, 0},
                              [=](pv::DrawArea& s, const Brush& b) { s.line(x1, y1, x2, y2, makeColour(s, b, box), width); });
    // A dash's ends lie a pixel apart in the two renderings.
    if (limits.dashes) use.parts[0].tolerance = 0.02;
    return use;
}

}  // namespace

void addLineUses(std::vector<ColourUse>& uses, bool sweep)
{
    uses.push_back(openHighLowClose());
    uses.push_back(boxWhisker(false));
    uses.push_back(boxWhisker(true));
    if (sweep) {
        for (int angle = 0; angle <= 90; ++angle)
            for (int width = 2; width <= 20; ++width) uses.push_back(angledLine(angle, width));
        return;
    }
    const std::pair<int, int> lines[] = {{0, 20}, {7, 2}, {20, 9}, {33, 16}, {45, 20}, {58, 5}, {71, 12}, {90, 20}};
    for (const auto& [angle, width] : lines) uses.push_back(angledLine(angle, width));
}

}  // namespace gallery

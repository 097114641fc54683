#include "tools/rastergallery/ChartColourUses.h"

#include <string>
#include <vector>

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/MultiChart.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/charttypes/AngularMeter.h"
#include "chartlib/charttypes/LinearMeter.h"
#include "chartlib/charttypes/PieChart.h"
#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayer.h"
#include "chartlib/charttypes/PyramidChart.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/text/TextBox.h"

namespace gallery {

namespace {

using Keep = pv::gallery::ChartKeeper;

constexpr uint32_t kClear = 0xFF000000u, kWhite = 0xFFFFFF, kGrey = 0x808080, kGreen = 0x00AA00,
                   kBlue = 0x3366CC;
constexpr char kBold[] = "arialbd.ttf";

// A texture turned or sheared takes cells of several pixels; a text turned
// by an odd angle lies up to a pixel and a half off in SVG (see the turned
// texts of ColourUses.cpp): less than a third of its painted points may
// disagree, where a missing or wrongly coloured one disagrees at all.
GrammarLimits sheared()
{
    GrammarLimits limits;
    limits.wideCells = true;
    return limits;
}

void turnedText(ColourUse& use)
{
    use.limits = sheared();
    use.parts[0].tolerance = 0.3;
    use.parts[0].ofPainted = true;
}

// Lit shapes show their lighting's own edges (a highlight, a rim) a pixel
// apart in the two renderings, as lit bars do.
constexpr double kLitTolerance = 0.05;

// An XY chart whose plot area and axes paint nothing.
pv::XYChart* bareXYChart(Keep& keep, int width, int height, const Box& plot)
{
    pv::XYChart* c = keep(pv::createXYChart(width, height, kWhite, kClear, 0));
    c->setPlotArea(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top, kClear, 0xFFFFFFFFu, kClear,
                   kClear, kClear);
    for (pv::Axis* a : {c->xAxis(), c->yAxis()}) a->setColors(kClear, kClear);
    return c;
}

// Pies, one in each shading, side by side on one picture: in 3-D (of the
// given depth) or flat, their sectors apart or together. Each pie's cell
// is a part of its own.
constexpr int kPieCell = 64;
constexpr const char* kShadings[] = {"default shading",        "flat shading",   "local gradient", "global gradient",
                                     "concave shading",        "rounded edge without glare",
                                     "rounded edge",           "radial shading", "ring shading"};

ColourUse pies(const std::string& name, int depth, bool apart)
{
    ColourUse use = chartUse(name, [depth, apart](Keep& keep, const Brush& b) {
        pv::MultiChart* multi = keep(pv::createMultiChart(3 * kPieCell, 3 * kPieCell, kWhite, kClear, 0));
        for (int m = 0; m < 9; ++m) {
            pv::PieChart* c = keep(pv::createPieChart(kPieCell, kPieCell, kWhite, kClear, 0));
            const double data[] = {3, 2, 2};
            c->setData(data, 3);
            c->setLabelFormat(" ");
            c->setLabelStyle("", 8, kClear);
            const int r = apart ? 22 : 27, cx = kPieCell / 2, cy = kPieCell / 2 - depth / 2;
            c->setPieSize(cx, cy, r);
            if (m == 4 || m == 8) c->setDonutSize(cx, cy, r, r / 3);
            c->set3D(depth);
            c->setSectorStyle(m);
            if (apart) c->setExplode(-1, 4);
            const uint32_t colour = makeColour(*c->getDrawArea(), b, {cx - r, cy - r, cx + r, cy + r + depth});
            for (int i = 0; i < 3; ++i) c->sector(i)->setColor(colour);
            multi->addChart(m % 3 * kPieCell, m / 3 * kPieCell, c);
        }
        return multi;
    });
    use.parts.clear();
    for (int m = 0; m < 9; ++m) {
        const int x = m % 3 * kPieCell, y = m / 3 * kPieCell;
        use.parts.push_back({kShadings[m], {x, y, x + kPieCell, y + kPieCell}, kLitTolerance});
    }
    return use;
}

// A pyramid of four sides and a cone, seen from above, each of two layers
// in the brush, side by side.
ColourUse pyramidAndCone()
{
    constexpr int kCell = 96, kHeight = 110;
    ColourUse use = chartUse("pyramid", [](Keep& keep, const Brush& b) {
        pv::MultiChart* multi = keep(pv::createMultiChart(2 * kCell, kHeight, kWhite, kClear, 0));
        for (int k = 0; k < 2; ++k) {
            pv::PyramidChart* c = keep(pv::createPyramidChart(kCell, kHeight, kWhite, kClear, 0));
            if (k == 0)
                c->setPyramidSize(kCell / 2, kHeight / 2, 36, 90);
            else
                c->setConeSize(kCell / 2, kHeight / 2, 36, 90);
            c->setViewAngle(20);
            const double data[] = {2, 3};
            c->setData(data, 2);
            const uint32_t colour = makeColour(*c->getDrawArea(), b, {kCell / 2 - 36, 5, kCell / 2 + 36, kHeight - 5});
            for (int i = 0; i < 2; ++i) c->getLayer(i)->setColor(colour);
            multi->addChart(k * kCell, 0, c);
        }
        return multi;
    });
    use.limits = sheared();
    use.parts = {{"", {0, 0, kCell, kHeight}, kLitTolerance}, {"cone", {kCell, 0, 2 * kCell, kHeight}, kLitTolerance}};
    return use;
}

// A linear meter whose band (a zone over its whole scale) or pointer is in
// the brush.
ColourUse linearMeter(bool pointer)
{
    return chartUse(pointer ? "linear meter pointer" : "linear meter band", [pointer](Keep& keep, const Brush& b) {
        pv::LinearMeter* m = keep(pv::createLinearMeter(160, 70, kWhite, kClear, 0));
        m->setMeter(15, 10, 130, 34, pv::kMeterBottom);
        m->setScale(0, 10, 5);
        const uint32_t colour = makeColour(*m->getDrawArea(), b, {15, 10, 144, 60});
        m->addZone(0, 10, pointer ? 0xE0E0E0 : colour);
        m->addPointer(4, pointer ? colour : kGrey)->setShape(pv::kArrowPointer2, 1.2, 3);
        return m;
    });
}

// An angular meter whose band (a ring zone over its scale) or pointer is in
// the brush.
ColourUse angularMeter(bool pointer)
{
    ColourUse use =
        chartUse(pointer ? "angular meter pointer" : "angular meter band", [pointer](Keep& keep, const Brush& b) {
            pv::AngularMeter* m = keep(pv::createAngularMeter(130, 130, kWhite, kClear, 0));
            m->setMeter(65, 65, 55, -135, 135);
            m->setScale(0, 10, 5);
            const uint32_t colour = makeColour(*m->getDrawArea(), b, {10, 10, 120, 120});
            m->addZone(0, 10, 20, 52, pointer ? 0xE0E0E0 : colour);
            m->addPointer(3.5, pointer ? colour : kGrey)->setShape(pv::kDiamondPointer, 0.9, 4);
            return m;
        });
    use.limits = sheared();
    return use;
}

// A polar chart with an area layer or a line layer 10 pixels wide in the
// brush, over a plot area that paints nothing.
ColourUse polar(bool line)
{
    ColourUse use = chartUse(line ? "polar line" : "polar area", [line](Keep& keep, const Brush& b) {
        pv::PolarChart* c = keep(pv::createPolarChart(130, 130, kWhite, kClear, 0));
        c->setPlotArea(65, 65, 55, kClear, kClear, 0);
        c->setGridColor(kClear, 0, kClear, 0);
        c->radialAxis()->setColors(kClear, kClear);
        c->radialAxis()->setLinearScale(0, 10, 5);
        c->angularAxis()->setLabelStyle("", 8, kClear);
        const double data[] = {8, 9, 6, 9, 7, 8};
        const uint32_t colour = makeColour(*c->getDrawArea(), b, {10, 10, 120, 120});
        if (line)
            c->addLineLayer(data, 6, colour)->setLineWidth(10);
        else
            c->addAreaLayer(data, 6, colour)->setBorderColor(kClear);
        return c;
    });
    if (line) use.limits.dashes = false;
    return use;
}

// A saddle on a surface chart of plain colours whose walls are in the
// brush, or whose colour axis holds the brush between two plain colours
// (its levels -10, 0, 10, 20 make three bands: with more levels than
// colours the scale would blend the brush's code with its neighbours').
ColourUse surface(bool axis)
{
    ColourUse use = chartUse(axis ? "colour axis" : "surface walls", [axis](Keep& keep, const Brush& b) {
        std::vector<double> x, y, z;
        for (int i = 0; i < 6; ++i) x.push_back(i - 2.5);
        y = x;
        for (double v : y)
            for (double u : x) z.push_back(u * u - v * v + (axis ? 5 * v : 0));
        pv::SurfaceChart* c = keep(pv::createSurfaceChart(170, 140, kWhite, kClear, 0));
        c->setPlotRegion(75, 70, 90, 90, 50);
        c->setData({static_cast<int>(x.size()), x.data()}, {static_cast<int>(y.size()), y.data()},
                   {static_cast<int>(z.size()), z.data()});
        for (pv::Axis* a : {c->xAxis(), c->yAxis(), c->zAxis()}) a->setColors(kClear, kClear);
        const uint32_t colour = makeColour(*c->getDrawArea(), b, {5, 5, 164, 134});
        pv::ColorAxis* scale = c->setColorAxis(160, 70, 6, 110, 6);
        scale->setLabelStyle("", 8, kClear);
        if (axis) {
            scale->setLinearScale(-10, 20, 10);
            scale->setColorGradient(false, {kGreen, colour, kBlue}, 0xFFFFFFFFu, 0xFFFFFFFFu);
        } else {
            scale->setColorGradient(false, {kGreen, kBlue}, 0xFFFFFFFFu, 0xFFFFFFFFu);
            c->setWallColor(colour, colour, colour, kClear);
            c->setWallThickness(4);
        }
        return c;
    });
    use.limits = sheared();
    use.limits.translucent = !axis;
    use.parts[0].tolerance = kLitTolerance;
    return use;
}

// A text box whose background is the brush, with a raised border made of
// it, round a dark text.
ColourUse textBox()
{
    return chartUse("text box", [](Keep& keep, const Brush& b) {
        pv::XYChart* c = bareXYChart(keep, 160, 80, {0, 0, 1, 1});
        const uint32_t colour = makeColour(*c->getDrawArea(), b, {10, 10, 150, 70});
        pv::TextBox* box = c->addText(10, 10, "W", kBold, 12, 0x202020);
        box->setWidth(140);
        box->setHeight(60);
        box->setAlignment(5);
        box->setBackground(colour, colour, 6);
        return c;
    });
}

// Labels of wide strokes along a bare x axis.
ColourUse axisLabels()
{
    return chartUse("axis labels", [](Keep& keep, const Brush& b) {
        pv::XYChart* c = bareXYChart(keep, 220, 70, {60, 5, 160, 15});
        const uint32_t colour = makeColour(*c->getDrawArea(), b, {10, 15, 210, 65});
        c->xAxis()->setLabels({"HM", "WH"});
        c->xAxis()->setLabelStyle(kBold, 26, colour);
        return c;
    });
}

// A chart title and a y axis title of wide strokes turned by odd angles.
ColourUse chartTitle()
{
    ColourUse use = chartUse("chart title 23", [](Keep& keep, const Brush& b) {
        pv::XYChart* c = bareXYChart(keep, 220, 140, {10, 130, 210, 135});
        const uint32_t colour = makeColour(*c->getDrawArea(), b, {0, 0, 200, 100});
        c->addTitle("HMW", kBold, 30, colour)->setFontAngle(23);
        return c;
    });
    turnedText(use);
    return use;
}

ColourUse axisTitle()
{
    ColourUse use = chartUse("axis title 67", [](Keep& keep, const Brush& b) {
        pv::XYChart* c = bareXYChart(keep, 180, 170, {150, 5, 170, 165});
        const uint32_t colour = makeColour(*c->getDrawArea(), b, {0, 0, 160, 80});
        c->yAxis()->setTitle("HMW", kBold, 28, colour)->setFontAngle(67);
        return c;
    });
    turnedText(use);
    return use;
}

// A legend's key, made large.
ColourUse legendKey()
{
    return chartUse("legend key", [](Keep& keep, const Brush& b) {
        pv::XYChart* c = bareXYChart(keep, 130, 70, {0, 0, 1, 1});
        pv::LegendBox* legend = c->addLegend(5, 5, true, kBold, 10);
        legend->setBackground(kClear, kClear);
        legend->setKeySize(80, 44);
        legend->addKey("W", makeColour(*c->getDrawArea(), b, {10, 10, 90, 60}));
        return c;
    });
}

// An XY line layer 14 pixels wide from (4, 0) to (6, 10): steeper than a
// diagonal.
ColourUse steepLine()
{
    ColourUse use = chartUse("steep line", [](Keep& keep, const Brush& b) {
        pv::XYChart* c = bareXYChart(keep, 100, 130, {10, 10, 90, 120});
        c->xAxis()->setLinearScale(0, 10);
        c->yAxis()->setLinearScale(0, 10);
        const double xs[] = {4, 6}, ys[] = {0, 10};
        pv::LineLayer* layer = c->addLineLayer(ys, 2, makeColour(*c->getDrawArea(), b, {10, 10, 89, 119}));
        layer->setXData(xs, 2);
        layer->setLineWidth(14);
        return c;
    });
    use.limits.along = GrammarLimits::Along::Y;
    use.limits.dashes = false;
    use.weight = 2;
    return use;
}

}  // namespace

void addChartUses(std::vector<ColourUse>& uses)
{
    uses.push_back(legendKey());
    uses.push_back(pies("pie", 0, false));
    uses.push_back(pies("pie 3-D", 10, false));
    uses.push_back(pies("pie 3-D apart", 10, true));
    uses.push_back(pyramidAndCone());
    for (bool pointer : {false, true}) {
        uses.push_back(linearMeter(pointer));
        uses.push_back(angularMeter(pointer));
    }
    uses.push_back(polar(false));
    uses.push_back(polar(true));
    uses.push_back(surface(false));
    uses.push_back(surface(true));
    uses.push_back(textBox());
    uses.push_back(axisLabels());
    uses.push_back(chartTitle());
    uses.push_back(axisTitle());
    uses.push_back(steepLine());
}

}  // namespace gallery

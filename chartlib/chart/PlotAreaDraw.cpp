// The plot area's painting: the XY chart body in its fixed order of
// background, free objects, layers behind the grid, grid, free objects,
// layers, border, axes and marks.

#include "chartlib/chart/PlotAreaImpl.h"

#include "chartlib/chart/Alignment.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChartImpl.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/Layer.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/text/TTFText.h"

#include <cstdint>
#include <vector>

namespace pv {

namespace {

// Marks a minor tick in the list from getGridTicks(true); the other 31 bits hold the offset, so
// the two must be split before use.
constexpr uint32_t kMinorTickBit = 0x80000000u;
// Free objects painted inside the body: up to just below the grid's z-order,
// then everything below the default front z-order.
constexpr int kBehindGridZLimit = 0x1FFF;
constexpr int kBodyZLimit = 0xFFFE;

uint32_t colorOrDefault(uint32_t value, uint32_t fallback)
{
    return value == kAutoColor ? fallback : value;
}
int widthOrDefault(int value, int fallback)
{
    return value == -1 ? fallback : value;
}

}  // namespace

// Each step paints over the ones before, so the order decides what stays visible. The two passes
// of drawLayers share out the layers around the grid, each layer being drawn in exactly one. The
// border follows so that layer fills do not cover it.
void PlotAreaImpl::draw()
{
    drawBackground();
    chart->paintObjectsUpTo(kBehindGridZLimit);
    drawLayers(0);
    drawGrid();
    if (depthX != 0 || depthY != 0) draw3DOutlines();
    drawAllAxisMarks(0);
    chart->paintObjectsUpTo(kBodyZLimit);
    drawLayers(1);
    drawBorder();
    for (int i = axisCount() - 1; i >= 0; --i) axis(i)->drawAxis();
    drawAllAxisMarks(1);
}

// With depth, the back wall is the plot rectangle moved by (dX, -dY), and two slanted surfaces
// join it to the front left and bottom edges. Bands are used only when the second colour is set
// and differs from the first.
void PlotAreaImpl::drawBackground()
{
    int dX = depthX, dY = depthY, bottom = top + height;
    bool is3D = dX != 0 || dY != 0;
    if (altBgColor == kAutoColor || altBgColor == bgColor) {
        if (bgColor != kTransparent) {
            drawArea->rect(left + dX, bottom - dY, left + dX + width, top - dY, kTransparent, bgColor, 0);
            if (is3D) {
                drawArea->surface(left, bottom, left, top, dX, dY, kTransparent, bgColor);
                drawArea->surface(left, bottom, left + width, bottom, dX, dY, kTransparent, bgColor);
            }
        }
    } else {
        drawBands();
    }
    if (!bgImageFile.empty()) drawBackgroundImage();
    drawAxisZones();
}

// Fills the stretch between neighbouring ticks, switching colour every time. Ticks 0, 50 and 100
// on a length of 120 give 0 to 50 in bgColor, 50 to 100 in altBgColor and 100 to 120 in bgColor. A
// reversed axis is walked from its length down to 0.
void PlotAreaImpl::drawBands()
{
    int dX = depthX, dY = depthY, bottom = top + height;
    bool is3D = dX != 0 || dY != 0;
    Axis* bandAxis = axis(bandsVertical ? kXAxisIndex : kYAxisIndex);
    std::vector<int> ticks = bandAxis->getGridTicks(false);
    if (ticks.empty()) {
        bandAxis = axis(bandsVertical ? kXAxis2Index : kYAxis2Index);
        ticks = bandAxis->getGridTicks(false);
    }
    int length = bandAxis->getLength();
    bool reversed = bandAxis->isReversedRange();
    // The bands stack up the screen when their axis runs vertically: the y axis normally, the x
    // axis when swapXY is set.
    bool screenVertical = bandsVertical == swapXY;
    int prev = reversed ? length : 0;
    int alternation = 0;
    for (size_t i = 0; i <= ticks.size(); ++i) {
        int pos = i < ticks.size() ? ticks[i] : (reversed ? 0 : length);
        // A tick on the previous position makes no band and must not use up a colour.
        if (pos == prev) continue;
        uint32_t colour = alternation++ % 2 == 0 ? bgColor : altBgColor;
        if (colour != kTransparent) {
            if (screenVertical) {
                drawArea->rect(left + dX, bottom - dY - pos, left + dX + width, bottom - dY - prev, kTransparent,
                               colour, 0);
                if (is3D) drawArea->surface(left, bottom - prev, left, bottom - pos, dX, dY, kTransparent, colour);
            } else {
                drawArea->rect(left + dX + pos, bottom - dY, left + dX + prev, top - dY, kTransparent, colour, 0);
                if (is3D) drawArea->surface(left + prev, bottom, left + pos, bottom, dX, dY, kTransparent, colour);
            }
        }
        prev = pos;
    }
    // The bands were carried onto one side wall only; the other runs along their length and gets
    // bgColor.
    if (is3D && bgColor != kTransparent) {
        if (screenVertical)
            drawArea->surface(left, bottom, left + width, bottom, dX, dY, kTransparent, bgColor);
        else
            drawArea->surface(left, bottom, left, top, dX, dY, kTransparent, bgColor);
    }
}

void PlotAreaImpl::drawBackgroundImage()
{
    int dX = depthX, dY = depthY, bottom = top + height;
    DrawArea* image = drawArea->createSubArea(1, 1);
    if (!image) return;
    if (image->load(bgImageFile.c_str())) {
        int align = bgImageAlign;
        if (align >= 1 && align <= 9) {
            drawArea->merge(image, left + dX + alignOffsetX(width + 1, align),
                            top - dY + alignOffsetY(height + 1, align), align, 0);
        } else {
            int iw = image->getWidth(), ih = image->getHeight();
            // Tiles may run past the plot: for a width of 100 and an image 40 wide they start at
            // 0, 40 and 80, and the clip cuts the last one at 100.
            drawArea->setClipRect(left + dX, top - dY, left + dX + width, bottom - dY);
            // An image size of 0 would never advance the loops, hence the test of iw and ih.
            for (int y = 0; iw > 0 && ih > 0 && y < height; y += ih)
                for (int x = 0; x < width; x += iw) drawArea->merge(image, left + dX + x, top - dY + y, 7, 0);
            // Without this reset, later painting would stay clipped to the plot.
            drawArea->setClipRect(0, 0, kNoClipping, kNoClipping);
        }
    }
    image->destroy();
}

void PlotAreaImpl::drawAxisZones()
{
    int bottom = top + height;
    auto zones = [&](Axis* a) {
        if (a->isVertical())
            a->drawVerticalAxisZones(left, bottom, width, depthX, depthY);
        else
            a->drawHorizontalAxisZones(left, bottom, height, depthX, depthY);
    };
    // Added axes go first, so the zones of the standard axes paint over theirs.
    for (int i = axisCount() - 1; i >= kStandardAxisCount; --i) zones(axis(i));
    for (int side : {6, 4, 8, 2}) zones(axisOnSide(side));
}

// Unset values inherit in a chain: vertical and minor horizontal from horizontal, minor vertical
// from vertical, so vertical must be resolved before its minor. setGridWidth(2, -1, -1, 0) gives 2
// for all but the minor vertical lines, which are off.
void PlotAreaImpl::drawGrid()
{
    uint32_t h = hGridColor;
    uint32_t minorH = colorOrDefault(minorHGridColor, h);
    uint32_t v = colorOrDefault(vGridColor, h);
    uint32_t minorV = colorOrDefault(minorVGridColor, v);
    int hw = hGridWidth;
    int minorHw = widthOrDefault(minorHGridWidth, hw);
    int vw = widthOrDefault(vGridWidth, hw);
    int minorVw = widthOrDefault(minorVGridWidth, vw);
    drawGridLines(!swapXY, yGridAxis, axis(kYAxisIndex), axis(kYAxis2Index), h, minorH, hw, minorHw);
    drawGridLines(swapXY, xGridAxis, axis(kXAxisIndex), axis(kXAxis2Index), v, minorV, vw, minorVw);
}

// An axis set through setGridAxis is used even when it has no ticks; the fallback axis is asked
// only when none was set.
void PlotAreaImpl::drawGridLines(bool horizontal, Axis* gridAxis, Axis* a, Axis* fallback, uint32_t majorColor,
                                 uint32_t minorColor, int majorWidth, int minorWidth)
{
    bool majorOff = majorColor == kTransparent || majorWidth <= 0;
    bool minorOff = minorColor == kTransparent || minorWidth <= 0;
    if (majorOff && minorOff) return;
    std::vector<int> ticks;
    if (gridAxis) {
        ticks = gridAxis->getGridTicks(true);
    } else {
        ticks = a->getGridTicks(true);
        if (ticks.empty()) ticks = fallback->getGridTicks(true);
    }
    int dX = depthX, dY = depthY, bottom = top + height;
    bool is3D = dX >= 1 || dY >= 1;
    for (int tick : ticks) {
        bool minor = (static_cast<uint32_t>(tick) & kMinorTickBit) != 0;
        // 0x80000032, for example, is a minor line at offset 50.
        int offset = static_cast<int>(static_cast<uint32_t>(tick) & ~kMinorTickBit);
        uint32_t colour = minor ? minorColor : majorColor;
        int lineWidth = minor ? minorWidth : majorWidth;
        if (colour == kTransparent || lineWidth < 1) continue;
        // A tick's offset may be anywhere up to the int limit (data of
        // +-1e308): the sums are taken wide and held to the pixel range.
        const auto at = [](double v) { return clampPixel(v); };
        if (horizontal) {
            const double y = 0.0 + bottom - offset;
            drawArea->line(at(0.0 + left + dX), at(y - dY), at(0.0 + left + width + dX), at(y - dY), colour,
                           lineWidth);
            // With depth, a slanted line ties the front edge to the same line on the back wall.
            if (is3D) drawArea->line(left, at(y), at(0.0 + left + dX), at(y - dY), colour, lineWidth);
        } else {
            const double x = 0.0 + left + offset;
            drawArea->line(at(x + dX), at(0.0 + bottom - dY), at(x + dX), at(0.0 + top - dY), colour, lineWidth);
            if (is3D) drawArea->line(at(x), bottom, at(x + dX), at(0.0 + bottom - dY), colour, lineWidth);
        }
    }
}

// The fills are transparent, so the background and grid already painted stay visible.
void PlotAreaImpl::draw3DOutlines()
{
    int dX = depthX, dY = depthY, bottom = top + height;
    uint32_t edge = effectiveEdgeColor();
    drawArea->rect(left + dX, bottom - dY, left + dX + width, top - dY, edge, kTransparent, 0);
    drawArea->surface(left, bottom, left, top, dX, dY, edge, kTransparent);
    drawArea->surface(left, bottom, left + width, bottom, dX, dY, edge, kTransparent);
}

// With depth, only the front left and bottom edges and the right-hand ones are drawn here; the
// rest of the back wall's outline comes from draw3DOutlines, under the front layers.
void PlotAreaImpl::drawBorder()
{
    int dX = depthX, dY = depthY, bottom = top + height;
    uint32_t edge = effectiveEdgeColor();
    if (dX == 0 && dY == 0) {
        drawArea->rect(left, bottom, left + width, top, edge, kTransparent, 0);
        return;
    }
    drawArea->line(left + width + dX, bottom - dY, left + width + dX, top - dY, edge, 1);
    drawArea->line(left, bottom, left, top, edge, 1);
    drawArea->line(left, bottom, left + width, bottom, edge, 1);
    drawArea->line(left + width, bottom, left + width + dX, bottom - dY, edge, 1);
}

// The last layersKeptLast layers of the list belong to pass 0, the rest to pass 1. With 4 layers
// and 1 kept last, pass 0 draws layer 3, then pass 1 draws 2, 1 and 0.
void PlotAreaImpl::drawLayers(int pass)
{
    int n = layerCount(), k = layersKeptLast;
    bool clipping = clipMargin < kNoClipping;
    if (clipping) {
        int m = clipMargin;
        drawArea->setClipRect(left - m, top - depthY - m, left + width + depthX + m, top + height + m);
    }
    // Drawn from the end of the list, so the first layer lies on top.
    for (int i = n - 1; i >= 0; --i) {
        bool keptLast = i + k >= n;
        if (keptLast == (pass == 0)) layer(i)->drawLayer();
    }
    if (clipping) drawArea->setClipRect(0, 0, kNoClipping, kNoClipping);
    // Overlays wait until all layers are drawn and the clip is lifted, so they lie over every
    // layer and may reach outside the plot.
    if (pass == 1)
        for (int i = n - 1; i >= 0; --i) layer(i)->drawOverlay();
}

// Runs once before the front layers and once after them; onTop tells the axis which of the two it
// is.
void PlotAreaImpl::drawAllAxisMarks(int pass)
{
    int bottom = top + height;
    bool onTop = pass == 1;
    auto marks = [&](Axis* a) {
        switch (a->getSide()) {
            case 4: a->drawVerticalAxisMarks(left, bottom, width, depthX, depthY, onTop, false); break;
            case 6: a->drawVerticalAxisMarks(left, bottom, width, depthX, depthY, onTop, onTop); break;
            case 2: a->drawHorizontalAxisMarks(left, bottom, height, depthX, depthY, onTop, false); break;
            case 8: a->drawHorizontalAxisMarks(left, bottom, height, depthX, depthY, onTop, onTop); break;
            default: break;
        }
    };
    for (int i = axisCount() - 1; i >= kStandardAxisCount; --i) marks(axis(i));
    for (int side : {6, 4, 8, 2}) marks(axisOnSide(side));
}

}  // namespace pv

/*
 * Keeps the plot area's state: the axes and layers it owns, the flags that place the axes, and the
 * colours, widths and rectangle that painting reads later. Changing a placement flag also
 * reassigns the sides, so that each standard axis knows where it stands. The layer list runs from
 * front to back, and layersKeptLast counts the layers at its end that go behind the grid; a new
 * layer is inserted ahead of that tail.
 */
#include "chartlib/chart/PlotAreaImpl.h"

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/AxisFactory.h"
#include "chartlib/chart/XYChartImpl.h"
#include "chartlib/layers/Layer.h"
#include "chartlib/layers/LayerCodes.h"

#include <algorithm>
#include <climits>

namespace pv {

PlotAreaImpl::PlotAreaImpl(XYChartImpl* owner, DrawArea* surface, FormatSettings* settings)
    : chart(owner), drawArea(surface), formatSettings(settings)
{
    for (int i = 0; i < kStandardAxisCount; ++i) axes.push_back(newAxis());
    assignSides();
}

PlotAreaImpl::~PlotAreaImpl()
{
    for (Axis* a : axes) a->destroy();
    for (Layer* l : layers) l->destroy();
}

Axis* PlotAreaImpl::newAxis()
{
    return createAxis(chart, drawArea, formatSettings);
}

// Swapping exchanges the x and y pairs between the horizontal and vertical sides: with swapXY set
// and both other flags off, the first x axis is on side 4 and the first y axis on side 2. For any
// flags the four sides give four different axes, so assignSides leaves none unplaced.
Axis* PlotAreaImpl::axisOnSide(int side) const
{
    bool x2 = xAxisOnTop, y2 = yAxisOnRight;
    switch (side) {
        case 2: return swapXY ? axis(y2 ? kYAxis2Index : kYAxisIndex) : axis(x2 ? kXAxis2Index : kXAxisIndex);
        case 8: return swapXY ? axis(y2 ? kYAxisIndex : kYAxis2Index) : axis(x2 ? kXAxisIndex : kXAxis2Index);
        case 4: return swapXY ? axis(x2 ? kXAxis2Index : kXAxisIndex) : axis(y2 ? kYAxis2Index : kYAxisIndex);
        case 6: return swapXY ? axis(x2 ? kXAxisIndex : kXAxis2Index) : axis(y2 ? kYAxisIndex : kYAxis2Index);
        default: return nullptr;
    }
}

void PlotAreaImpl::assignSides()
{
    for (int side : {2, 8, 4, 6}) axisOnSide(side)->setSide(side);
}

void PlotAreaImpl::setYAxisOnRight(bool value)
{
    yAxisOnRight = value;
    assignSides();
}

void PlotAreaImpl::setXAxisOnTop(bool value)
{
    xAxisOnTop = value;
    assignSides();
}

void PlotAreaImpl::setSwapXY(bool value)
{
    swapXY = value;
    assignSides();
}

void PlotAreaImpl::setAxisAtOrigin(int origin, int symmetry)
{
    originMode = origin;
    symmetryMode = symmetry;
}

Axis* PlotAreaImpl::addAxis(int align, int offset)
{
    // Away from the plot: negative x on the left, negative y on top (the
    // most negative offset is held at the int range).
    const int away = offset == INT_MIN ? INT_MAX : -offset;
    int dx = 0, dy = 0;
    switch (align) {
        case 2: dy = offset; break;
        case 4: dx = away; break;
        case 6: dx = offset; break;
        case 8: dy = away; break;
        default: return nullptr;
    }
    // Made only after the side is accepted, so a refused call leaves no axis behind.
    Axis* a = newAxis();
    axes.push_back(a);
    a->setSide(align);
    a->setOffset(dx, dy);
    return a;
}

void PlotAreaImpl::setBackground2(const char* file, int align)
{
    bgImageFile = file ? file : "";
    bgImageAlign = align;
}

void PlotAreaImpl::setBackground(uint32_t color, uint32_t altColor, uint32_t edge)
{
    setAltBgColor(true, color, altColor, edge);
}

// Joins the two right quadrants, and the two left ones, by y zones split at 0, then both halves by
// an x zone split at 0; the result is stored as a single background colour.
void PlotAreaImpl::set4QBgColor(uint32_t q1Color, uint32_t q2Color, uint32_t q3Color, uint32_t q4Color, uint32_t edge)
{
    uint32_t right = chart->yZoneColor(0, q4Color, q1Color, nullptr);
    uint32_t leftSide = chart->yZoneColor(0, q3Color, q2Color, nullptr);
    setBackground(chart->xZoneColor(0, leftSide, right), -1, edge);
}

void PlotAreaImpl::setAltBgColor(bool horizontal, uint32_t color1, uint32_t color2, uint32_t edge)
{
    bandsVertical = !horizontal;
    bgColor = color1;
    altBgColor = color2;
    edgeColor = edge;
}

void PlotAreaImpl::setGridColor(uint32_t hColor, uint32_t vColor, uint32_t minorHColor, uint32_t minorVColor)
{
    hGridColor = hColor;
    vGridColor = vColor;
    minorHGridColor = minorHColor;
    minorVGridColor = minorVColor;
}

void PlotAreaImpl::setGridWidth(int hWidth, int vWidth, int minorHWidth, int minorVWidth)
{
    hGridWidth = hWidth;
    vGridWidth = vWidth;
    minorHGridWidth = minorHWidth;
    minorVGridWidth = minorVWidth;
}

void PlotAreaImpl::setGridAxis(Axis* xAxis, Axis* yAxis)
{
    if (xAxis) xGridAxis = xAxis;
    if (yAxis) yGridAxis = yAxis;
}

// Stored as a count from the end, so it stays right when layers are inserted ahead of the tail:
// with 3 layers, index 1 gives 2. A null or unknown layer gives 0, and the grid then lies behind
// all layers.
void PlotAreaImpl::moveGridBefore(Layer* l)
{
    int index = findLayer(l);
    layersKeptLast = index < 0 ? 0 : layerCount() - index;
}

Layer* PlotAreaImpl::addLayer(Layer* l)
{
    if (!l) return nullptr;
    int creationIndex = layerCount();
    // With 3 layers and 2 kept last, the new one goes to index 1.
    int position = std::max(0, creationIndex - layersKeptLast);
    try {
        layers.insert(layers.begin() + position, l);
    } catch (...) {
        // The chart owns what it is given: a layer it could not hold is
        // freed rather than lost.
        l->destroy();
        throw;
    }
    // The layer is told its creation index, which differs from its list position when some layers
    // are kept last.
    l->attachToChart(creationIndex, chart, drawArea, formatSettings);
    return l;
}

int PlotAreaImpl::findLayer(Layer* l) const
{
    if (!l) return -1;
    auto it = std::find(layers.begin(), layers.end(), l);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

// The position counts in the list before the removal, so a move towards the end drops by one:
// moving A to 3 in A, B, C, D gives B, C, A, D.
void PlotAreaImpl::moveLayerTo(Layer* l, int position)
{
    int index = findLayer(l);
    if (index < 0 || index == position) return;
    layers.erase(layers.begin() + index);
    int target = index < position ? position - 1 : position;
    target = std::clamp(target, 0, layerCount());
    layers.insert(layers.begin() + target, l);
}

// Lands just before the reference or, without a known one, first in the list and so on top.
void PlotAreaImpl::moveLayerFront(Layer* l, Layer* reference)
{
    int r = findLayer(reference);
    moveLayerTo(l, r > 0 ? r : 0);
}

void PlotAreaImpl::moveLayerBack(Layer* l, Layer* reference)
{
    int r = findLayer(reference);
    moveLayerTo(l, r < 0 ? layerCount() : r + 1);
}

void PlotAreaImpl::setPlotRect(int x, int y, int w, int h)
{
    left = x;
    top = y;
    width = w;
    height = h;
}

// When swapped, the axis is measured up from the bottom: top 20, height 200 and c 50 give 170.
double PlotAreaImpl::exactXCoor(double value)
{
    double c = axis(kXAxisIndex)->getExactCoor(value);
    return swapXY ? (top + height) - c : left + c;
}

double PlotAreaImpl::exactYCoor(double value, Axis* a)
{
    double c = (a ? a : axis(kYAxisIndex))->getExactCoor(value);
    return swapXY ? left + c : (top + height) - c;
}

double PlotAreaImpl::getFrameMetric(int code) const
{
    switch (code) {
        case 0x202: return top + height;
        case 0x204: return left;
        case 0x206: return left + width;
        case 0x208: return top;
        default: return 0;
    }
}

uint32_t PlotAreaImpl::effectiveEdgeColor() const
{
    if (edgeColor != kAutoColor) return edgeColor;
    return originMode != 0 ? 0xFF000000u : 0xFFFF0001u;
}

void PlotAreaImpl::prepareLayers()
{
    for (Layer* l : layers) l->prepareDataSets();
}

void PlotAreaImpl::resolveLayerColors()
{
    for (Layer* l : layers) l->resolveColors();
}

// A single layer's answer is passed on as it is; several are joined in the chart's buffer, which
// the next such call rewrites. List order puts the topmost layer's areas first, and in HTML the
// first matching area wins.
const char* PlotAreaImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                        int offsetY)
{
    if (layers.empty()) return nullptr;
    if (layers.size() == 1) return layers[0]->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    std::string& out = chart->imageMapBuffer();
    out.clear();
    for (Layer* l : layers) {
        const char* part = l->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
        if (part) out += part;
    }
    return out.c_str();
}

}  // namespace pv

// The C exports of the XY chart: its factory and cast, its axes and
// coordinates, its plot area and the layer factories of the layer kinds
// built so far.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/InterLineLayer.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"

#include <cstdint>

using pv::XYChart;
using pv::capi::badArray;

namespace {
using pv::capi::colour;
using pv::capi::asInt;
using pv::capi::items;
}  // namespace

extern "C" {

// Creates an XY chart for C callers and gives them its axes, coordinates, plot area and line-type
// layers. Calls on an existing chart test the handle first and answer null or zero, or do nothing,
// when it is null. Colours cross the boundary as int: colour converts them on the way in and asInt
// on the way out. Factories that take arrays also test each pointer against its count before they
// call the chart. The function try blocks end in the handler from PV_FAILS_WITH.
XYChart* CXYChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
try {
    return pv::createXYChart(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH(nullptr)

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* XYChart2BaseChart(XYChart* p) { return p; }

Axis* CXYChart_addAxis(XYChart* self, int align, int offset)
try {
    // The axis comes back as a pointer that yZoneColor and getYCoor accept as their yAxis
    // argument.
    return self ? self->addAxis(align, offset) : nullptr;
}
PV_FAILS_WITH(nullptr)
Axis* CXYChart_yAxis(XYChart* self) try { return self ? self->yAxis() : nullptr; }
PV_FAILS_WITH(nullptr)
Axis* CXYChart_yAxis2(XYChart* self) try { return self ? self->yAxis2() : nullptr; }
PV_FAILS_WITH(nullptr)

void CXYChart_syncYAxis(XYChart* self, double slope, double intercept)
try {
    // Both values are doubles, so a swapped slope and intercept would compile without a warning;
    // slope comes first.
    if (self) self->syncYAxis(slope, intercept);
}
PV_FAILS_WITH()

void CXYChart_setYAxisOnRight(XYChart* self, bool value)
try {
    if (self) self->setYAxisOnRight(value);
}
PV_FAILS_WITH()

Axis* CXYChart_xAxis(XYChart* self) try { return self ? self->xAxis() : nullptr; }
PV_FAILS_WITH(nullptr)
Axis* CXYChart_xAxis2(XYChart* self) try { return self ? self->xAxis2() : nullptr; }
PV_FAILS_WITH(nullptr)

void CXYChart_setXAxisOnTop(XYChart* self, bool value)
try {
    if (self) self->setXAxisOnTop(value);
}
PV_FAILS_WITH()

void CXYChart_swapXY(XYChart* self, bool value)
try {
    if (self) self->swapXY(value);
}
PV_FAILS_WITH()

void CXYChart_setAxisAtOrigin(XYChart* self, int originMode, int symmetryMode)
try {
    if (self) self->setAxisAtOrigin(originMode, symmetryMode);
}
PV_FAILS_WITH()

int CXYChart_getXCoor(XYChart* self, double value) try { return self ? self->getXCoor(value) : 0; }
PV_FAILS_WITH(0)
int CXYChart_getYCoor(XYChart* self, double value, Axis* yAxis) try { return self ? self->getYCoor(value, yAxis) : 0; }
PV_FAILS_WITH(0)

int CXYChart_xZoneColor(XYChart* self, double threshold, int belowColor, int aboveColor)
try {
    // The two colours are converted on the way in and the result on the way out, so what comes
    // back is an int like the other colours in this interface. A null chart gives 0, which is also
    // a possible colour value.
    return self ? asInt(self->xZoneColor(threshold, colour(belowColor), colour(aboveColor))) : 0;
}
PV_FAILS_WITH(0)

int CXYChart_yZoneColor(XYChart* self, double threshold, int belowColor, int aboveColor, Axis* yAxis)
try {
    // Same conversions as in xZoneColor, with the axis passed through unconverted and untested.
    return self ? asInt(self->yZoneColor(threshold, colour(belowColor), colour(aboveColor), yAxis)) : 0;
}
PV_FAILS_WITH(0)

PlotArea* CXYChart_setPlotArea(XYChart* self, int x, int y, int width, int height, int bgColor, int altBgColor,
                               int edgeColor, int hGridColor, int vGridColor)
try {
    if (!self) return nullptr;
    // The five colours are background, alternate background, edge, horizontal grid and vertical
    // grid. They share one type, so their order is the only thing that tells them apart.
    return self->setPlotArea(x, y, width, height, colour(bgColor), colour(altBgColor), colour(edgeColor),
                             colour(hGridColor), colour(vGridColor));
}
PV_FAILS_WITH(nullptr)

PlotArea* CXYChart_getPlotArea(XYChart* self) try { return self ? self->getPlotArea() : nullptr; }
PV_FAILS_WITH(nullptr)

void CXYChart_setClipping(XYChart* self, int margin)
try {
    if (self) self->setClipping(margin);
}
PV_FAILS_WITH()

void CXYChart_setTrimData(XYChart* self, int startPos, int len)
try {
    // The second number is a length, not an end position: start 10 with length 5 is passed on as
    // 10 and 5, not as 10 and 15.
    if (self) self->setTrimData(startPos, len);
}
PV_FAILS_WITH()

LineLayer* CXYChart_addLineLayer2(XYChart* self, int dataCombineMethod, int depth)
try {
    return self ? self->addLineLayer2(dataCombineMethod, depth) : nullptr;
}
PV_FAILS_WITH(nullptr)

LineLayer* CXYChart_addLineLayer(XYChart* self, const double* data, int dataLen, int colorvalue, const char* name,
                                 int depth)
try {
    // The test must come before the call, because self is dereferenced there and the data pointer
    // leaves this function together with its count.
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addLineLayer(data, items(dataLen), colour(colorvalue), name, depth);
}
PV_FAILS_WITH(nullptr)

LineLayer* CXYChart_addScatterLayer(XYChart* self, const double* xData, int xDataLen, const double* yData,
                                    int yDataLen, const char* name, int symbol, int symbolSize, int fillColor,
                                    int edgeColor)
try {
    // Both arrays are tested, but their counts are not compared: 10 x values with 8 y values pass
    // this line.
    if (!self || badArray(xData, xDataLen) || badArray(yData, yDataLen)) return nullptr;
    // The symbol number comes before its size, both plain ints, and the fill colour before the
    // edge colour.
    return self->addScatterLayer(xData, items(xDataLen), yData, items(yDataLen), name, symbol, symbolSize,
                                 colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH(nullptr)

SplineLayer* CXYChart_addSplineLayer(XYChart* self, const double* data, int dataLen, int colorvalue,
                                     const char* name)
try {
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addSplineLayer(data, items(dataLen), colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

StepLineLayer* CXYChart_addStepLineLayer(XYChart* self, const double* data, int dataLen, int colorvalue,
                                         const char* name)
try {
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addStepLineLayer(data, items(dataLen), colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

InterLineLayer* CXYChart_addInterLineLayer(XYChart* self, LineObj* line1, LineObj* line2, int color12, int color21)
try {
    // The lines are not tested here, only the chart. The colours keep their order: color12 goes
    // third and color21 fourth.
    return self ? self->addInterLineLayer(line1, line2, colour(color12), colour(color21)) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CXYChart_layoutAxes(XYChart* self)
try {
    if (self) self->layoutAxes();
}
PV_FAILS_WITH()

void CXYChart_packPlotArea(XYChart* self, int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight)
try {
    // The first four ints are edge positions, left, top, right and bottom, not a corner with a
    // width and height as in setPlotArea; the minimum sizes follow them.
    if (self) self->packPlotArea(leftX, topY, rightX, bottomY, minWidth, minHeight);
}
PV_FAILS_WITH()

}  // extern "C"

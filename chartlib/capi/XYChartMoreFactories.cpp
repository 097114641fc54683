// The C exports of the XY chart's factories of high-low-open-close,
// candlestick, trend, vector and contour layers, and of the trend, vector
// and HLOC layers' own operations with their casts.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/CandleStickLayer.h"
#include "chartlib/layers/ContourLayer.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/layers/TrendLayer.h"
#include "chartlib/layers/VectorLayer.h"

using pv::XYChart;
using pv::capi::badArray;
using pv::capi::colour;
using pv::capi::items;

extern "C" {

// The layer interfaces are virtual bases: these conversions move the pointer.
BaseBoxLayer* HLOCLayer2BaseBoxLayer(HLOCLayer* p) { return p; }
// A null layer stays null, as in any pointer conversion in C++. For a real layer, the place of a
// virtual base is found through the object itself, so the layer must still be alive when this is
// called.
BaseBoxLayer* CandleStickLayer2BaseBoxLayer(CandleStickLayer* p) try { return p; }
PV_FAILS_WITH(nullptr)
Layer* TrendLayer2Layer(TrendLayer* p) { return p; }
// C callers must use this conversion instead of casting the handle themselves: a cast in C keeps
// the address, and an export that expects a Layer would then look in the wrong place.
Layer* VectorLayer2Layer(VectorLayer* p) { return p; }

// High, low, open and close each come with their own count, so every array is tested by itself and
// all four have to pass. The colour mode and lead value go on to the chart untouched.
HLOCLayer* CXYChart_addHLOCLayer3(XYChart* self, const double* highData, int highDataLen, const double* lowData,
                                  int lowDataLen, const double* openData, int openDataLen, const double* closeData,
                                  int closeDataLen, int upColor, int downColor, int colorMode, double leadValue)
try {
    if (!self || badArray(highData, highDataLen) || badArray(lowData, lowDataLen) || badArray(openData, openDataLen) ||
        badArray(closeData, closeDataLen))
        return nullptr;
    // The order is high, low, open, close, not the open, high, low, close order common in price
    // data. All four are pointers to double, so a mix-up compiles and shows only in the picture.
    return self->addHLOCLayer3(highData, items(highDataLen), lowData, items(lowDataLen), openData, items(openDataLen),
                               closeData, items(closeDataLen), colour(upColor), colour(downColor), colorMode,
                               leadValue);
}
PV_FAILS_WITH(nullptr)

HLOCLayer* CXYChart_addHLOCLayer(XYChart* self, const double* highData, int highDataLen, const double* lowData,
                                 int lowDataLen, const double* openData, int openDataLen, const double* closeData,
                                 int closeDataLen, int colorValue)
try {
    // The same four tests as in addHLOCLayer3; a refused call returns null before the chart is
    // asked for a layer.
    if (!self || badArray(highData, highDataLen) || badArray(lowData, lowDataLen) || badArray(openData, openDataLen) ||
        badArray(closeData, closeDataLen))
        return nullptr;
    return self->addHLOCLayer(highData, items(highDataLen), lowData, items(lowDataLen), openData, items(openDataLen),
                              closeData, items(closeDataLen), colour(colorValue));
}
PV_FAILS_WITH(nullptr)

HLOCLayer* CXYChart_addHLOCLayer2(XYChart* self) try { return self ? self->addHLOCLayer2() : nullptr; }
PV_FAILS_WITH(nullptr)

CandleStickLayer* CXYChart_addCandleStickLayer(XYChart* self, const double* highData, int highDataLen,
                                               const double* lowData, int lowDataLen, const double* openData,
                                               int openDataLen, const double* closeData, int closeDataLen,
                                               int riseColor, int fallColor, int edgeColor)
try {
    // A missing array is accepted only with a zero count: openData null with openDataLen 0 passes,
    // but with openDataLen 20 the result is null.
    if (!self || badArray(highData, highDataLen) || badArray(lowData, lowDataLen) || badArray(openData, openDataLen) ||
        badArray(closeData, closeDataLen))
        return nullptr;
    // The rise colour comes before the fall colour and the edge colour is last. The arrays keep
    // the high, low, open, close order of the HLOC factories.
    return self->addCandleStickLayer(highData, items(highDataLen), lowData, items(lowDataLen), openData,
                                     items(openDataLen), closeData, items(closeDataLen), colour(riseColor),
                                     colour(fallColor), colour(edgeColor));
}
PV_FAILS_WITH(nullptr)

TrendLayer* CXYChart_addTrendLayer2(XYChart* self, const double* xData, int xDataLen, const double* yData,
                                    int yDataLen, int colorvalue, const char* name, int depth)
try {
    // The x and y counts are each tested against their own pointer but not against each other, so
    // a difference in length is left to the chart.
    if (!self || badArray(xData, xDataLen) || badArray(yData, yDataLen)) return nullptr;
    return self->addTrendLayer2(xData, items(xDataLen), yData, items(yDataLen), colour(colorvalue), name, depth);
}
PV_FAILS_WITH(nullptr)

TrendLayer* CXYChart_addTrendLayer(XYChart* self, const double* data, int dataLen, int colorvalue, const char* name,
                                   int depth)
try {
    // With one array there are no x values to pass; addTrendLayer2 is the factory that takes them.
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addTrendLayer(data, items(dataLen), colour(colorvalue), name, depth);
}
PV_FAILS_WITH(nullptr)

// The third array is the vectors' lengths and the fourth their directions,
// handed on in this order.
VectorLayer* CXYChart_addVectorLayer(XYChart* self, const double* xData, int xDataLen, const double* yData,
                                     int yDataLen, const double* lengths, int lengthsLen, const double* directions,
                                     int directionsLen, int lengthScale, int colorvalue, const char* name)
try {
    // Four arrays are tested, and one failure drops the whole layer. Their counts may still differ
    // from one another when the chart gets them.
    if (!self || badArray(xData, xDataLen) || badArray(yData, yDataLen) || badArray(lengths, lengthsLen) ||
        badArray(directions, directionsLen))
        return nullptr;
    return self->addVectorLayer(xData, items(xDataLen), yData, items(yDataLen), lengths, items(lengthsLen),
                                directions, items(directionsLen), lengthScale, colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

ContourLayer* CXYChart_addContourLayer(XYChart* self, const double* xData, int xDataLen, const double* yData,
                                       int yDataLen, const double* zData, int zDataLen)
try {
    // The three counts are independent here. For a grid of 4 x values and 3 y values, a caller
    // with 12 z values passes 4, 3 and 12, and no product is checked on the way.
    if (!self || badArray(xData, xDataLen) || badArray(yData, yDataLen) || badArray(zData, zDataLen)) return nullptr;
    return self->addContourLayer(xData, items(xDataLen), yData, items(yDataLen), zData, items(zDataLen));
}
PV_FAILS_WITH(nullptr)

void CHLOCLayer_setColorMethod(HLOCLayer* self, int colorMethod, int riseColor, int fallColor, double leadValue)
try {
    // The method number comes first and the two colours after it, whereas addHLOCLayer3 takes the
    // colours before its mode.
    if (self) self->setColorMethod(colorMethod, colour(riseColor), colour(fallColor), leadValue);
}
PV_FAILS_WITH()

void CTrendLayer_setRegressionType(TrendLayer* self, int regressionType)
try {
    if (self) self->setRegressionType(regressionType);
}
PV_FAILS_WITH()

void CTrendLayer_addConfidenceBand(TrendLayer* self, double confidence, int upperFillColor, int upperEdgeColor,
                                   int upperLineWidth, int lowerFillColor, int lowerEdgeColor, int lowerLineWidth)
try {
    if (self)
        self->addConfidenceBand(confidence, colour(upperFillColor), colour(upperEdgeColor), upperLineWidth,
                                colour(lowerFillColor), colour(lowerEdgeColor), lowerLineWidth);
}
PV_FAILS_WITH()

void CTrendLayer_addPredictionBand(TrendLayer* self, double confidence, int upperFillColor, int upperEdgeColor,
                                   int upperLineWidth, int lowerFillColor, int lowerEdgeColor, int lowerLineWidth)
try {
    if (self)
        self->addPredictionBand(confidence, colour(upperFillColor), colour(upperEdgeColor), upperLineWidth,
                                colour(lowerFillColor), colour(lowerEdgeColor), lowerLineWidth);
}
PV_FAILS_WITH()

double CTrendLayer_getCoefficient(TrendLayer* self, int index) try { return self ? self->getCoefficient(index) : 0; }
PV_FAILS_WITH(0)
double CTrendLayer_getSlope(TrendLayer* self) try { return self ? self->getSlope() : 0; }
PV_FAILS_WITH(0)
double CTrendLayer_getIntercept(TrendLayer* self) try { return self ? self->getIntercept() : 0; }
PV_FAILS_WITH(0)
double CTrendLayer_getCorrelation(TrendLayer* self) try { return self ? self->getCorrelation() : 0; }
PV_FAILS_WITH(0)
double CTrendLayer_getStdError(TrendLayer* self) try { return self ? self->getStdError() : 0; }
PV_FAILS_WITH(0)

void CTrendLayer_setImageMapWidth(TrendLayer* self, int w)
try {
    if (self) self->setImageMapWidth(w);
}
PV_FAILS_WITH()

LineObj* CTrendLayer_getLine(TrendLayer* self) try { return self ? self->getLine() : nullptr; }
PV_FAILS_WITH(nullptr)

void CVectorLayer_setVector(VectorLayer* self, const double* lengths, int lengthsLen, const double* directions,
                            int directionsLen, int lengthScale)
try {
    // Unlike the factories this returns nothing, so a refused call leaves the layer as it was and
    // the caller gets no sign of it.
    if (!self || badArray(lengths, lengthsLen) || badArray(directions, directionsLen)) return;
    self->setVector(lengths, items(lengthsLen), directions, items(directionsLen), lengthScale);
}
PV_FAILS_WITH()

void CVectorLayer_setArrowHead(VectorLayer* self, int width, int height)
try {
    // Width comes first. The arrow pixel cases pass 12 and 0 and expect a head 12 pixels wide and
    // 12 long, so a height of 0 follows the width.
    if (self) self->setArrowHead(width, height);
}
PV_FAILS_WITH()

void CVectorLayer_setArrowHead2(VectorLayer* self, const int* polygon, int polygonLen)
try {
    // The count is of ints, not of points: the triangle in the arrow pixel cases has 3 points and
    // is passed with a count of 6. Its coordinates are in tenths of a pixel when no size is set.
    if (self && !badArray(polygon, polygonLen)) self->setArrowHead2(polygon, items(polygonLen));
}
PV_FAILS_WITH()

void CVectorLayer_setArrowStem(VectorLayer* self, const int* polygon, int polygonLen)
try {
    // Here too the count is of ints, so a stem of 4 points is passed as 8. Across the arrow the
    // unit is a tenth of a pixel, along it a hundredth of the stem's length: -30 to 30 gives a bar
    // about 6 pixels wide.
    if (self && !badArray(polygon, polygonLen)) self->setArrowStem(polygon, items(polygonLen));
}
PV_FAILS_WITH()

void CVectorLayer_setArrowAlignment(VectorLayer* self, int alignment)
try {
    // The arrow pixel cases pass 5 and expect the arrow centred on its point: 40 pixels long, it
    // reaches from 20 below to 20 above.
    if (self) self->setArrowAlignment(alignment);
}
PV_FAILS_WITH()

// The two integers reach the operation in the reverse order.
void CVectorLayer_setIconSize(VectorLayer* self, int height, int width)
try {
    // For example, a call with height 10 and width 24 reaches the layer as setIconSize(24, 10).
    if (self) self->setIconSize(width, height);
}
PV_FAILS_WITH()

void CVectorLayer_setVectorMargin(VectorLayer* self, double startMargin, double endMargin)
try {
    // Start is the margin at the tail, end the one at the tip. With 2 and 3 a 40-pixel arrow is
    // drawn from 2 to 37, which leaves 35 pixels.
    if (self) self->setVectorMargin(startMargin, endMargin);
}
PV_FAILS_WITH()

}  // extern "C"

// The C exports every XY layer answers after its cast to Layer. Arrays
// whose pointer is null while their count is not make the export do
// nothing; a negative count is an empty array.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/Layer.h"

#include <cstdint>

using pv::Layer;
using pv::capi::badArray;

namespace {
using pv::capi::colour;
using pv::capi::asInt;
using pv::capi::items;
}  // namespace

extern "C" {

// Forwards plain C calls to one layer object. A null self does nothing or returns 0 or null, and
// an exception from the engine ends in that same neutral result, because the bodies are
// function-try-blocks closed by PV_FAILS_WITH. On the way in, colours go from int to uint32_t and
// negative counts become 0; on the way out, the zone colours go back to int. No state is kept
// here, so any effect of one call on a later one comes from the layer. Indexes, offsets and object
// pointers pass through as given.
void CLayer_set3D(Layer* self, int d, int zGap)
try {
    if (self) self->set3D(d, zGap);
}
// With no argument the macro expands to catch (...) { return; }, so the caller of a void export
// gets no sign that the call failed.
PV_FAILS_WITH()

void CLayer_setLineWidth(Layer* self, int w)
try {
    if (self) self->setLineWidth(w);
}
PV_FAILS_WITH()

void CLayer_setBorderColor(Layer* self, int colorvalue, int raisedEffect)
try {
    // The cast keeps all 32 bits: -1 arrives as 0xFFFFFFFF and -16777216 as 0xFF000000, so a
    // colour with its top bit set survives the signed interface.
    if (self) self->setBorderColor(colour(colorvalue), raisedEffect);
}
PV_FAILS_WITH()

void CLayer_setLegend(Layer* self, int m)
try {
    if (self) self->setLegend(m);
}
PV_FAILS_WITH()

void CLayer_setLegendOrder(Layer* self, int dataSetOrder, int layerOrder)
try {
    if (self) self->setLegendOrder(dataSetOrder, layerOrder);
}
PV_FAILS_WITH()

const char* CLayer_getLegendIcon(Layer* self, int dataSetNo)
try {
    return self ? self->getLegendIcon(dataSetNo) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CLayer_moveFront(Layer* self, Layer* layer)
try {
    // Only self is guarded; layer goes on as given, so a null one reaches the engine's moveFront.
    if (self) self->moveFront(layer);
}
PV_FAILS_WITH()

void CLayer_moveBack(Layer* self, Layer* layer)
try {
    if (self) self->moveBack(layer);
}
PV_FAILS_WITH()

void CLayer_setDataCombineMethod(Layer* self, int m)
try {
    if (self) self->setDataCombineMethod(m);
}
PV_FAILS_WITH()

DataSet* CLayer_addDataSet(Layer* self, const double* data, int dataLen, int colorvalue, const char* name)
try {
    // A null pointer is refused only when it claims items: (null, 5) returns null here, while
    // (null, 0) and (null, -3) go on as an empty array.
    if (!self || badArray(data, dataLen)) return nullptr;
    // A dataLen of -3 reaches the engine as 0, so no negative length gets past this point. The
    // name is not converted, so a null name is passed on as null.
    return self->addDataSet(data, items(dataLen), colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

void CLayer_addDataGroup(Layer* self, const char* name)
try {
    if (self) self->addDataGroup(name);
}
PV_FAILS_WITH()

void CLayer_addExtraField2(Layer* self, const double* numbers, int numbersLen)
try {
    // Null numbers that claim items add nothing, not even an empty field, but (null, 0) does reach
    // the engine with 0 numbers.
    if (self && !badArray(numbers, numbersLen)) self->addExtraField2(numbers, items(numbersLen));
}
PV_FAILS_WITH()

void CLayer_addExtraField(Layer* self, const char* const* texts, int textsLen)
try {
    // Only the array pointer is checked; a null text inside the array is passed along as it is.
    if (self && !badArray(texts, textsLen)) self->addExtraField(texts, items(textsLen));
}
PV_FAILS_WITH()

DataSet* CLayer_getDataSet(Layer* self, int dataSet) try { return self ? self->getDataSet(dataSet) : nullptr; }
PV_FAILS_WITH(nullptr)

void CLayer_setUseYAxis2(Layer* self, bool b)
try {
    if (self) self->setUseYAxis2(b);
}
PV_FAILS_WITH()

void CLayer_setUseYAxis(Layer* self, Axis* axis)
try {
    if (self) self->setUseYAxis(axis);
}
PV_FAILS_WITH()

void CLayer_setXData2(Layer* self, double minValue, double maxValue)
try {
    if (self) self->setXData2(minValue, maxValue);
}
PV_FAILS_WITH()

void CLayer_setXData(Layer* self, const double* data, int dataLen)
try {
    // A refused array leaves the layer's x data as it was, whereas a length of 0 or less is still
    // passed on as an empty array.
    if (self && !badArray(data, dataLen)) self->setXData(data, items(dataLen));
}
PV_FAILS_WITH()

void CLayer_alignLayer(Layer* self, Layer* layer, int dataSet)
try {
    if (self) self->alignLayer(layer, dataSet);
}
PV_FAILS_WITH()

void CLayer_setBaseLine(Layer* self, double baseLine)
try {
    if (self) self->setBaseLine(baseLine);
}
PV_FAILS_WITH()

int CLayer_getXCoor(Layer* self, double value) try { return self ? self->getXCoor(value) : 0; }
// 0 is the neutral result too, so a return of 0 does not by itself tell the caller that the
// conversion worked.
PV_FAILS_WITH(0)
int CLayer_getYCoor2(Layer* self, double value, Axis* axis) try { return self ? self->getYCoor2(value, axis) : 0; }
PV_FAILS_WITH(0)
int CLayer_getYCoor(Layer* self, double value, bool yAxis) try { return self ? self->getYCoor(value, yAxis) : 0; }
PV_FAILS_WITH(0)

int CLayer_xZoneColor(Layer* self, double threshold, int belowColor, int aboveColor)
try {
    // Both colours become uint32_t for the engine and its answer is cast back, so 0xFF000000
    // returns as -16777216. A null layer returns 0, whatever the two colours are.
    return self ? asInt(self->xZoneColor(threshold, colour(belowColor), colour(aboveColor))) : 0;
}
PV_FAILS_WITH(0)

int CLayer_yZoneColor2(Layer* self, double threshold, int belowColor, int aboveColor, Axis* yAxis)
try {
    // The axis is named by pointer here and by a bool in CLayer_yZoneColor; a null yAxis is passed
    // on unchecked.
    return self ? asInt(self->yZoneColor2(threshold, colour(belowColor), colour(aboveColor), yAxis)) : 0;
}
PV_FAILS_WITH(0)

int CLayer_yZoneColor(Layer* self, double threshold, int belowColor, int aboveColor, bool yAxis)
try {
    return self ? asInt(self->yZoneColor(threshold, colour(belowColor), colour(aboveColor), yAxis)) : 0;
}
PV_FAILS_WITH(0)

const char* CLayer_getImageCoor(Layer* self, int dataSet, int dataItem, int offsetX, int offsetY)
try {
    // No copy of the text is made here: the caller receives the very pointer the engine returned.
    return self ? self->getImageCoor(dataSet, dataItem, offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

const char* CLayer_getImageCoor2(Layer* self, int dataItem, int offsetX, int offsetY)
try {
    return self ? self->getImageCoor2(dataItem, offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

const char* CLayer_getHTMLImageMap(Layer* self, const char* url, const char* queryFormat, const char* extraAttr,
                                   int offsetX, int offsetY)
try {
    return self ? self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CLayer_setHTMLImageMap(Layer* self, const char* url, const char* queryFormat, const char* extraAttr)
try {
    if (self) self->setHTMLImageMap(url, queryFormat, extraAttr);
}
PV_FAILS_WITH()

void CLayer_setDataLabelFormat(Layer* self, const char* formatString)
try {
    if (self) self->setDataLabelFormat(formatString);
}
PV_FAILS_WITH()

TextBox* CLayer_setDataLabelStyle(Layer* self, const char* font, double fontSize, int fontcolor, double fontAngle)
try {
    // The caller gets the engine's own text box, so later changes to it go straight to that
    // object.
    return self ? self->setDataLabelStyle(font, fontSize, colour(fontcolor), fontAngle) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CLayer_setAggregateLabelFormat(Layer* self, const char* formatString)
try {
    if (self) self->setAggregateLabelFormat(formatString);
}
PV_FAILS_WITH()

TextBox* CLayer_setAggregateLabelStyle(Layer* self, const char* font, double fontSize, int fontcolor,
                                       double fontAngle)
try {
    return self ? self->setAggregateLabelStyle(font, fontSize, colour(fontcolor), fontAngle) : nullptr;
}
PV_FAILS_WITH(nullptr)

TextBox* CLayer_addCustomDataLabel(Layer* self, int dataSet, int dataItem, const char* label, const char* font,
                                   double fontSize, int fontColor, double fontAngle)
try {
    // A null layer gives a null text box, the same answer as an exception, so one null test covers
    // both before the label is used.
    if (!self) return nullptr;
    return self->addCustomDataLabel(dataSet, dataItem, label, font, fontSize, colour(fontColor), fontAngle);
}
PV_FAILS_WITH(nullptr)

TextBox* CLayer_addCustomAggregateLabel(Layer* self, int dataItem, const char* label, const char* font,
                                        double fontSize, int fontColor, double fontAngle)
try {
    if (!self) return nullptr;
    return self->addCustomAggregateLabel(dataItem, label, font, fontSize, colour(fontColor), fontAngle);
}
PV_FAILS_WITH(nullptr)

TextBox* CLayer_addCustomGroupLabel(Layer* self, int dataGroup, int dataItem, const char* label, const char* font,
                                    double fontSize, int fontColor, double fontAngle)
try {
    if (!self) return nullptr;
    // Neither dataGroup nor dataItem is range-checked here; the engine sees a negative or too
    // large index unchanged.
    return self->addCustomGroupLabel(dataGroup, dataItem, label, font, fontSize, colour(fontColor), fontAngle);
}
PV_FAILS_WITH(nullptr)

}  // extern "C"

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

void CLayer_set3D(Layer* self, int d, int zGap)
{
    if (self) self->set3D(d, zGap);
}

void CLayer_setLineWidth(Layer* self, int w)
{
    if (self) self->setLineWidth(w);
}

void CLayer_setBorderColor(Layer* self, int colorvalue, int raisedEffect)
{
    if (self) self->setBorderColor(colour(colorvalue), raisedEffect);
}

void CLayer_setLegend(Layer* self, int m)
{
    if (self) self->setLegend(m);
}

void CLayer_setLegendOrder(Layer* self, int dataSetOrder, int layerOrder)
{
    if (self) self->setLegendOrder(dataSetOrder, layerOrder);
}

const char* CLayer_getLegendIcon(Layer* self, int dataSetNo) { return self ? self->getLegendIcon(dataSetNo) : nullptr; }

void CLayer_moveFront(Layer* self, Layer* layer)
{
    if (self) self->moveFront(layer);
}

void CLayer_moveBack(Layer* self, Layer* layer)
{
    if (self) self->moveBack(layer);
}

void CLayer_setDataCombineMethod(Layer* self, int m)
{
    if (self) self->setDataCombineMethod(m);
}

DataSet* CLayer_addDataSet(Layer* self, const double* data, int dataLen, int colorvalue, const char* name)
{
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addDataSet(data, items(dataLen), colour(colorvalue), name);
}

void CLayer_addDataGroup(Layer* self, const char* name)
{
    if (self) self->addDataGroup(name);
}

void CLayer_addExtraField2(Layer* self, const double* numbers, int numbersLen)
{
    if (self && !badArray(numbers, numbersLen)) self->addExtraField2(numbers, items(numbersLen));
}

void CLayer_addExtraField(Layer* self, const char* const* texts, int textsLen)
{
    if (self && !badArray(texts, textsLen)) self->addExtraField(texts, items(textsLen));
}

DataSet* CLayer_getDataSet(Layer* self, int dataSet) { return self ? self->getDataSet(dataSet) : nullptr; }

void CLayer_setUseYAxis2(Layer* self, bool b)
{
    if (self) self->setUseYAxis2(b);
}

void CLayer_setUseYAxis(Layer* self, Axis* axis)
{
    if (self) self->setUseYAxis(axis);
}

void CLayer_setXData2(Layer* self, double minValue, double maxValue)
{
    if (self) self->setXData2(minValue, maxValue);
}

void CLayer_setXData(Layer* self, const double* data, int dataLen)
{
    if (self && !badArray(data, dataLen)) self->setXData(data, items(dataLen));
}

void CLayer_alignLayer(Layer* self, Layer* layer, int dataSet)
{
    if (self) self->alignLayer(layer, dataSet);
}

void CLayer_setBaseLine(Layer* self, double baseLine)
{
    if (self) self->setBaseLine(baseLine);
}

int CLayer_getXCoor(Layer* self, double value) { return self ? self->getXCoor(value) : 0; }
int CLayer_getYCoor2(Layer* self, double value, Axis* axis) { return self ? self->getYCoor2(value, axis) : 0; }
int CLayer_getYCoor(Layer* self, double value, bool yAxis) { return self ? self->getYCoor(value, yAxis) : 0; }

int CLayer_xZoneColor(Layer* self, double threshold, int belowColor, int aboveColor)
{
    return self ? asInt(self->xZoneColor(threshold, colour(belowColor), colour(aboveColor))) : 0;
}

int CLayer_yZoneColor2(Layer* self, double threshold, int belowColor, int aboveColor, Axis* yAxis)
{
    return self ? asInt(self->yZoneColor2(threshold, colour(belowColor), colour(aboveColor), yAxis)) : 0;
}

int CLayer_yZoneColor(Layer* self, double threshold, int belowColor, int aboveColor, bool yAxis)
{
    return self ? asInt(self->yZoneColor(threshold, colour(belowColor), colour(aboveColor), yAxis)) : 0;
}

const char* CLayer_getImageCoor(Layer* self, int dataSet, int dataItem, int offsetX, int offsetY)
{
    return self ? self->getImageCoor(dataSet, dataItem, offsetX, offsetY) : nullptr;
}

const char* CLayer_getImageCoor2(Layer* self, int dataItem, int offsetX, int offsetY)
{
    return self ? self->getImageCoor2(dataItem, offsetX, offsetY) : nullptr;
}

const char* CLayer_getHTMLImageMap(Layer* self, const char* url, const char* queryFormat, const char* extraAttr,
                                   int offsetX, int offsetY)
{
    return self ? self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY) : nullptr;
}

void CLayer_setHTMLImageMap(Layer* self, const char* url, const char* queryFormat, const char* extraAttr)
{
    if (self) self->setHTMLImageMap(url, queryFormat, extraAttr);
}

void CLayer_setDataLabelFormat(Layer* self, const char* formatString)
{
    if (self) self->setDataLabelFormat(formatString);
}

TextBox* CLayer_setDataLabelStyle(Layer* self, const char* font, double fontSize, int fontcolor, double fontAngle)
{
    return self ? self->setDataLabelStyle(font, fontSize, colour(fontcolor), fontAngle) : nullptr;
}

void CLayer_setAggregateLabelFormat(Layer* self, const char* formatString)
{
    if (self) self->setAggregateLabelFormat(formatString);
}

TextBox* CLayer_setAggregateLabelStyle(Layer* self, const char* font, double fontSize, int fontcolor,
                                       double fontAngle)
{
    return self ? self->setAggregateLabelStyle(font, fontSize, colour(fontcolor), fontAngle) : nullptr;
}

TextBox* CLayer_addCustomDataLabel(Layer* self, int dataSet, int dataItem, const char* label, const char* font,
                                   double fontSize, int fontColor, double fontAngle)
{
    if (!self) return nullptr;
    return self->addCustomDataLabel(dataSet, dataItem, label, font, fontSize, colour(fontColor), fontAngle);
}

TextBox* CLayer_addCustomAggregateLabel(Layer* self, int dataItem, const char* label, const char* font,
                                        double fontSize, int fontColor, double fontAngle)
{
    if (!self) return nullptr;
    return self->addCustomAggregateLabel(dataItem, label, font, fontSize, colour(fontColor), fontAngle);
}

TextBox* CLayer_addCustomGroupLabel(Layer* self, int dataGroup, int dataItem, const char* label, const char* font,
                                    double fontSize, int fontColor, double fontAngle)
{
    if (!self) return nullptr;
    return self->addCustomGroupLabel(dataGroup, dataItem, label, font, fontSize, colour(fontColor), fontAngle);
}

}  // extern "C"

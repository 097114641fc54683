// The C exports of the polar layers, with their casts to their bases: the
// common layer, the line and spline line layers, the spline area layer
// (the plain area layer has none of its own) and the vector layer.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarLineLayer.h"
#include "chartlib/charttypes/PolarVectorLayer.h"

using pv::capi::badArray;
using pv::capi::colour;
using pv::capi::orNothing;
using pv::capi::items;
using pv::capi::orNull;

extern "C" {

// PolarLayer, PolarLineLayer and PolarAreaLayer are virtual bases: these
// conversions move the pointer.
PolarLayer* PolarLineLayer2PolarLayer(PolarLineLayer* p) { return p; }
PolarLayer* PolarAreaLayer2PolarLayer(PolarAreaLayer* p) { return p; }
PolarLineLayer* PolarSplineLineLayer2PolarLineLayer(PolarSplineLineLayer* p) { return p; }
PolarAreaLayer* PolarSplineAreaLayer2PolarAreaLayer(PolarSplineAreaLayer* p) { return p; }
PolarLayer* PolarVectorLayer2PolarLayer(PolarVectorLayer* p) { return p; }

void CPolarLayer_setData(PolarLayer* self, const double* data, int dataLen, int colorvalue, const char* name)
{
    if (!self || badArray(data, dataLen)) return;
    orNothing([&] { self->setData(data, items(dataLen), colour(colorvalue), name); });
}

void CPolarLayer_setAngles(PolarLayer* self, const double* data, int dataLen)
{
    if (!self || badArray(data, dataLen)) return;
    orNothing([&] { self->setAngles(data, items(dataLen)); });
}

void CPolarLayer_setBorderColor(PolarLayer* self, int edgeColor)
{
    if (self) self->setBorderColor(colour(edgeColor));
}

void CPolarLayer_setLineWidth(PolarLayer* self, int w)
{
    if (self) self->setLineWidth(w);
}

void CPolarLayer_setDataSymbol4(PolarLayer* self, const int* polygon, int polygonLen, int size, int fillcolor,
                                int edgecolor)
{
    if (!self || badArray(polygon, polygonLen)) return;
    orNothing([&] { self->setDataSymbol4(polygon, items(polygonLen), size, colour(fillcolor), colour(edgecolor)); });
}

void CPolarLayer_setDataSymbol(PolarLayer* self, int symbol, int size, int fillColor, int edgeColor, int lineWidth)
{
    if (self) orNothing([&] { self->setDataSymbol(symbol, size, colour(fillColor), colour(edgeColor), lineWidth); });
}

void CPolarLayer_setDataSymbol3(PolarLayer* self, DrawArea* area)
{
    if (self) orNothing([&] { self->setDataSymbol3(area); });
}

void CPolarLayer_setDataSymbol2(PolarLayer* self, const char* image)
{
    if (self) orNothing([&] { self->setDataSymbol2(image); });
}

void CPolarLayer_setSymbolScale(PolarLayer* self, const double* data, int dataLen, int scaleType)
{
    if (!self || badArray(data, dataLen)) return;
    orNothing([&] { self->setSymbolScale(data, items(dataLen), scaleType); });
}

void CPolarLayer_setImageMapWidth(PolarLayer* self, int width)
{
    if (self) self->setImageMapWidth(width);
}

const char* CPolarLayer_getImageCoor(PolarLayer* self, int dataItem, int offsetX, int offsetY)
{
    if (!self) return nullptr;
    return orNull([&] { return self->getImageCoor(dataItem, offsetX, offsetY); });
}

const char* CPolarLayer_getHTMLImageMap(PolarLayer* self, const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY)
{
    if (!self) return nullptr;
    return orNull([&] { return self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY); });
}

void CPolarLayer_setHTMLImageMap(PolarLayer* self, const char* url, const char* queryFormat, const char* extraAttr)
{
    if (self) orNothing([&] { self->setHTMLImageMap(url, queryFormat, extraAttr); });
}

void CPolarLayer_setDataLabelFormat(PolarLayer* self, const char* formatString)
{
    if (self) orNothing([&] { self->setDataLabelFormat(formatString); });
}

TextBox* CPolarLayer_setDataLabelStyle(PolarLayer* self, const char* font, double fontsize, int fontcolor,
                                       double fontangle)
{
    if (!self) return nullptr;
    return orNull([&] { return self->setDataLabelStyle(font, fontsize, colour(fontcolor), fontangle); });
}

void CPolarLayer_addCustomDataLabel(PolarLayer* self, int i, const char* label, const char* font, double fontSize,
                                    int fontColor, double fontAngle)
{
    if (self) orNothing([&] { self->addCustomDataLabel(i, label, font, fontSize, colour(fontColor), fontAngle); });
}

void CPolarLineLayer_setCloseLoop(PolarLineLayer* self, bool b)
{
    if (self) self->setCloseLoop(b);
}

void CPolarLineLayer_setGapColor(PolarLineLayer* self, int lineColor, int lineWidth)
{
    if (self) self->setGapColor(colour(lineColor), lineWidth);
}

void CPolarSplineLineLayer_setTension(PolarSplineLineLayer* self, double tension)
{
    if (self) self->setTension(tension);
}

void CPolarSplineAreaLayer_setTension(PolarSplineAreaLayer* self, double tension)
{
    if (self) self->setTension(tension);
}

void CPolarVectorLayer_setVector(PolarVectorLayer* self, const double* lengths, int lengthsLen,
                                 const double* directions, int directionsLen, int lengthScale)
{
    if (!self || badArray(lengths, lengthsLen) || badArray(directions, directionsLen)) return;
    orNothing([&] { self->setVector(lengths, items(lengthsLen), directions, items(directionsLen), lengthScale); });
}

void CPolarVectorLayer_setArrowHead(PolarVectorLayer* self, int width, int height)
{
    if (self) self->setArrowHead(width, height);
}

void CPolarVectorLayer_setArrowHead2(PolarVectorLayer* self, const int* polygon, int polygonLen)
{
    if (!self || badArray(polygon, polygonLen)) return;
    orNothing([&] { self->setArrowHead2(polygon, items(polygonLen)); });
}

void CPolarVectorLayer_setArrowStem(PolarVectorLayer* self, const int* polygon, int polygonLen)
{
    if (!self || badArray(polygon, polygonLen)) return;
    orNothing([&] { self->setArrowStem(polygon, items(polygonLen)); });
}

void CPolarVectorLayer_setArrowAlignment(PolarVectorLayer* self, int alignment)
{
    if (self) self->setArrowAlignment(alignment);
}

// The operation takes the two integers the other way round.
void CPolarVectorLayer_setIconSize(PolarVectorLayer* self, int height, int width)
{
    if (self) self->setIconSize(width, height);
}

void CPolarVectorLayer_setVectorMargin(PolarVectorLayer* self, double startMargin, double endMargin)
{
    if (self) self->setVectorMargin(startMargin, endMargin);
}

}  // extern "C"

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
using pv::capi::items;

extern "C" {

// PolarLayer, PolarLineLayer and PolarAreaLayer are virtual bases: these
// conversions move the pointer.
PolarLayer* PolarLineLayer2PolarLayer(PolarLineLayer* p) { return p; }
// A C caller has to go through this function rather than reinterpret the pointer, because the
// result may hold a different address. A null pointer stays null in the conversion.
PolarLayer* PolarAreaLayer2PolarLayer(PolarAreaLayer* p) { return p; }
// This climbs one level only. To reach the common layer, pass the result on to
// PolarLineLayer2PolarLayer; the CPolarLineLayer exports take the pointer returned here.
PolarLineLayer* PolarSplineLineLayer2PolarLineLayer(PolarSplineLineLayer* p) { return p; }
// The spline area layer reaches the common layer in two steps, through this function and then
// PolarAreaLayer2PolarLayer.
PolarAreaLayer* PolarSplineAreaLayer2PolarAreaLayer(PolarSplineAreaLayer* p) { return p; }
// The vector layer converts straight to the common layer, with no step between.
PolarLayer* PolarVectorLayer2PolarLayer(PolarVectorLayer* p) { return p; }

void CPolarLayer_setData(PolarLayer* self, const double* data, int dataLen, int colorvalue, const char* name)
try {
    // A null layer or a refused array leaves the layer as it was, because the return comes before
    // setData is called.
    if (!self || badArray(data, dataLen)) return;
    self->setData(data, items(dataLen), colour(colorvalue), name);
}
PV_FAILS_WITH()

void CPolarLayer_setAngles(PolarLayer* self, const double* data, int dataLen)
try {
    // The angles are checked only against their own length here, not against the number of data
    // values the layer holds.
    if (!self || badArray(data, dataLen)) return;
    self->setAngles(data, items(dataLen));
}
PV_FAILS_WITH()

void CPolarLayer_setBorderColor(PolarLayer* self, int edgeColor)
try {
    if (self) self->setBorderColor(colour(edgeColor));
}
PV_FAILS_WITH()

void CPolarLayer_setLineWidth(PolarLayer* self, int w)
try {
    if (self) self->setLineWidth(w);
}
PV_FAILS_WITH()

void CPolarLayer_setDataSymbol4(PolarLayer* self, const int* polygon, int polygonLen, int size, int fillcolor,
                                int edgecolor)
try {
    // polygonLen counts the integers in the array, not points, and items() receives that same
    // count.
    if (!self || badArray(polygon, polygonLen)) return;
    // The 2, 3 and 4 in the names keep the symbol setters apart, since functions with C linkage
    // cannot be overloaded on their parameters.
    self->setDataSymbol4(polygon, items(polygonLen), size, colour(fillcolor), colour(edgecolor));
}
PV_FAILS_WITH()

void CPolarLayer_setDataSymbol(PolarLayer* self, int symbol, int size, int fillColor, int edgeColor, int lineWidth)
try {
    if (self) self->setDataSymbol(symbol, size, colour(fillColor), colour(edgeColor), lineWidth);
}
PV_FAILS_WITH()

void CPolarLayer_setDataSymbol3(PolarLayer* self, DrawArea* area)
try {
    // Only the layer is tested for null. The area pointer goes on unchanged, null included.
    if (self) self->setDataSymbol3(area);
}
PV_FAILS_WITH()

void CPolarLayer_setDataSymbol2(PolarLayer* self, const char* image)
try {
    if (self) self->setDataSymbol2(image);
}
PV_FAILS_WITH()

void CPolarLayer_setSymbolScale(PolarLayer* self, const double* data, int dataLen, int scaleType)
try {
    // scaleType is forwarded as a plain integer with no range check here; only the array is
    // tested.
    if (!self || badArray(data, dataLen)) return;
    self->setSymbolScale(data, items(dataLen), scaleType);
}
PV_FAILS_WITH()

void CPolarLayer_setImageMapWidth(PolarLayer* self, int width)
try {
    if (self) self->setImageMapWidth(width);
}
PV_FAILS_WITH()

const char* CPolarLayer_getImageCoor(PolarLayer* self, int dataItem, int offsetX, int offsetY)
try {
    // The null layer gets its own return so that the result matches the one given after a failure.
    if (!self) return nullptr;
    // The caller receives the very pointer the layer returns; no copy of the text is made here.
    return self->getImageCoor(dataItem, offsetX, offsetY);
}
PV_FAILS_WITH(nullptr)

const char* CPolarLayer_getHTMLImageMap(PolarLayer* self, const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY)
try {
    if (!self) return nullptr;
    // The three strings are passed on untested, so what a null among them means is up to the
    // layer. The returned pointer is again handed over as it is.
    return self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}
PV_FAILS_WITH(nullptr)

void CPolarLayer_setHTMLImageMap(PolarLayer* self, const char* url, const char* queryFormat, const char* extraAttr)
try {
    if (self) self->setHTMLImageMap(url, queryFormat, extraAttr);
}
PV_FAILS_WITH()

void CPolarLayer_setDataLabelFormat(PolarLayer* self, const char* formatString)
try {
    if (self) self->setDataLabelFormat(formatString);
}
PV_FAILS_WITH()

TextBox* CPolarLayer_setDataLabelStyle(PolarLayer* self, const char* font, double fontsize, int fontcolor,
                                       double fontangle)
try {
    // The text box belongs to a call that succeeded; for a null layer there is none, and the
    // caller gets nullptr just as it does from the handler below.
    if (!self) return nullptr;
    return self->setDataLabelStyle(font, fontsize, colour(fontcolor), fontangle);
}
PV_FAILS_WITH(nullptr)

void CPolarLayer_addCustomDataLabel(PolarLayer* self, int i, const char* label, const char* font, double fontSize,
                                    int fontColor, double fontAngle)
try {
    // The index is forwarded without a range check here, and only the font colour is converted.
    if (self) self->addCustomDataLabel(i, label, font, fontSize, colour(fontColor), fontAngle);
}
PV_FAILS_WITH()

void CPolarLineLayer_setCloseLoop(PolarLineLayer* self, bool b)
try {
    // This takes a PolarLineLayer, so a spline line layer has to pass through
    // PolarSplineLineLayer2PolarLineLayer first.
    if (self) self->setCloseLoop(b);
}
PV_FAILS_WITH()

void CPolarLineLayer_setGapColor(PolarLineLayer* self, int lineColor, int lineWidth)
try {
    if (self) self->setGapColor(colour(lineColor), lineWidth);
}
PV_FAILS_WITH()

void CPolarSplineLineLayer_setTension(PolarSplineLineLayer* self, double tension)
try {
    // The tension setters take the spline types themselves, so call them with the pointer the
    // spline factory returned, not with one already cast to a base.
    if (self) self->setTension(tension);
}
PV_FAILS_WITH()

void CPolarSplineAreaLayer_setTension(PolarSplineAreaLayer* self, double tension)
try {
    if (self) self->setTension(tension);
}
PV_FAILS_WITH()

void CPolarVectorLayer_setVector(PolarVectorLayer* self, const double* lengths, int lengthsLen,
                                 const double* directions, int directionsLen, int lengthScale)
try {
    // Both arrays must pass before either is used, so a bad directions array also keeps the new
    // lengths from being set.
    if (!self || badArray(lengths, lengthsLen) || badArray(directions, directionsLen)) return;
    self->setVector(lengths, items(lengthsLen), directions, items(directionsLen), lengthScale);
}
PV_FAILS_WITH()

void CPolarVectorLayer_setArrowHead(PolarVectorLayer* self, int width, int height)
try {
    if (self) self->setArrowHead(width, height);
}
PV_FAILS_WITH()

void CPolarVectorLayer_setArrowHead2(PolarVectorLayer* self, const int* polygon, int polygonLen)
try {
    // The polygon is checked as a whole array with its integer count; width and height have their
    // own export above.
    if (!self || badArray(polygon, polygonLen)) return;
    self->setArrowHead2(polygon, items(polygonLen));
}
PV_FAILS_WITH()

void CPolarVectorLayer_setArrowStem(PolarVectorLayer* self, const int* polygon, int polygonLen)
try {
    // Same order as for the head: the check returns before the layer is touched, so a refused
    // polygon leaves the current stem in place.
    if (!self || badArray(polygon, polygonLen)) return;
    self->setArrowStem(polygon, items(polygonLen));
}
PV_FAILS_WITH()

void CPolarVectorLayer_setArrowAlignment(PolarVectorLayer* self, int alignment)
try {
    if (self) self->setArrowAlignment(alignment);
}
PV_FAILS_WITH()

// The operation takes the two integers the other way round.
void CPolarVectorLayer_setIconSize(PolarVectorLayer* self, int height, int width)
try {
    // A call with height 10 and width 20 becomes setIconSize(20, 10). Passing the arguments
    // straight through would still compile, since both are int, but would swap the icon's sides.
    if (self) self->setIconSize(width, height);
}
PV_FAILS_WITH()

void CPolarVectorLayer_setVectorMargin(PolarVectorLayer* self, double startMargin, double endMargin)
try {
    // Both margins are forwarded in the order given, with no comparison between start and end
    // here.
    if (self) self->setVectorMargin(startMargin, endMargin);
}
PV_FAILS_WITH()

}  // extern "C"

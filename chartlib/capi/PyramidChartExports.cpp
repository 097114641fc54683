// The C exports of the pyramid, cone and funnel chart and its layers: the
// factory, the cast and the operations in the order of their interfaces.
#include <cstdint>

#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/charttypes/PyramidChart.h"

using pv::BaseChart;
using pv::PyramidChart;
using pv::PyramidLayer;
using pv::capi::badArray;
using pv::capi::colour;
using pv::capi::items;

extern "C" {

// Lets C callers create a chart that can be sized as a pyramid, a cone or a funnel, then fill,
// label, light and style it. The factory's pointer is the self of the chart calls, and getLayer
// leads from the chart to a single layer, whose own calls cover labels, colour, join lines, gaps
// and borders. Calls on either object test self for null, convert colours with colour() and
// forward to the member of the same purpose. A thrown exception ends in the function's own
// handler, which gives the caller nullptr where a pointer is due.
PyramidChart* CPyramidChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
try {
    // The two colours are converted; the size and raisedEffect go through unchanged.
    return pv::createPyramidChart(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH(nullptr)

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* PyramidChart2BaseChart(PyramidChart* p) { return p; }

void CPyramidChart_setPyramidSize(PyramidChart* self, int cx, int cy, int radius, int height)
try {
    // The pyramid, cone and funnel setters share the same first four integers, so calling the
    // wrong one compiles without complaint.
    if (self) self->setPyramidSize(cx, cy, radius, height);
}
PV_FAILS_WITH()

void CPyramidChart_setConeSize(PyramidChart* self, int cx, int cy, int radius, int height)
try {
    if (self) self->setConeSize(cx, cy, radius, height);
}
PV_FAILS_WITH()

void CPyramidChart_setFunnelSize(PyramidChart* self, int cx, int cy, int radius, int height, double tubeRadius,
                                 double tubeHeight)
try {
    // The tube's radius and height are doubles while the outer size is in integers, so a fraction
    // such as 0.2 reaches the chart without being truncated.
    if (self) self->setFunnelSize(cx, cy, radius, height, tubeRadius, tubeHeight);
}
PV_FAILS_WITH()

void CPyramidChart_setData(PyramidChart* self, const double* data, int dataLen, const char* const* labels,
                           int labelsLen)
try {
    // Values and labels each carry their own length, and both arrays must pass before the chart is
    // changed. The two lengths are not compared here, so 5 values with 3 labels are still
    // forwarded.
    if (!self || badArray(data, dataLen) || badArray(labels, labelsLen)) return;
    // labels is an array of string pointers, and its count is the number of strings, not of
    // characters.
    self->setData(data, items(dataLen), labels, items(labelsLen));
}
PV_FAILS_WITH()

TextBox* CPyramidChart_setCenterLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                      double fontSize, int fontColor)
try {
    // The text box comes back so that the caller can go on styling the label. It is nullptr for a
    // null chart as well as after a failure.
    return self ? self->setCenterLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

TextBox* CPyramidChart_setRightLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                     double fontSize, int fontColor)
try {
    return self ? self->setRightLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

TextBox* CPyramidChart_setLeftLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                    double fontSize, int fontColor)
try {
    return self ? self->setLeftLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CPyramidChart_setJoinLineGap(PyramidChart* self, int pyramidGap, int pyramidMargin, int textGap)
try {
    // The three gaps are all int, so their order here must match the member's parameters; the
    // compiler would not notice a swap. The layer's version keeps the same order.
    if (self) self->setJoinLineGap(pyramidGap, pyramidMargin, textGap);
}
PV_FAILS_WITH()

void CPyramidChart_setPyramidSides(PyramidChart* self, int noOfSides)
try {
    if (self) self->setPyramidSides(noOfSides);
}
PV_FAILS_WITH()

void CPyramidChart_setViewAngle(PyramidChart* self, double elevation, double rotation, double twist)
try {
    // The angles go through as given, with no wrapping or clamping here.
    if (self) self->setViewAngle(elevation, rotation, twist);
}
PV_FAILS_WITH()

void CPyramidChart_setGradientShading(PyramidChart* self, double startBrightness, double endBrightness)
try {
    if (self) self->setGradientShading(startBrightness, endBrightness);
}
PV_FAILS_WITH()

void CPyramidChart_setLighting(PyramidChart* self, double ambientIntensity, double diffuseIntensity,
                               double specularIntensity, double shininess)
try {
    // Four doubles in a row make the order the only thing that ties each one to its meaning.
    if (self) self->setLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}
PV_FAILS_WITH()

void CPyramidChart_setJoinLine(PyramidChart* self, int color, int width)
try {
    // Sets the join line from the chart; CPyramidLayer_setJoinLine takes the same arguments for
    // one layer.
    if (self) self->setJoinLine(colour(color), width);
}
PV_FAILS_WITH()

void CPyramidChart_setLayerGap(PyramidChart* self, double layerGap)
try {
    if (self) self->setLayerGap(layerGap);
}
PV_FAILS_WITH()

void CPyramidChart_setLayerBorder(PyramidChart* self, int color, int width)
try {
    if (self) self->setLayerBorder(colour(color), width);
}
PV_FAILS_WITH()

PyramidLayer* CPyramidChart_getLayer(PyramidChart* self, int layerNo)
try {
    // layerNo is not range-checked here. A null result can be handed straight to the layer exports
    // below, which then do nothing or return nullptr.
    return self ? self->getLayer(layerNo) : nullptr;
}
PV_FAILS_WITH(nullptr)

TextBox* CPyramidLayer_setCenterLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                      double fontSize, int fontColor)
try {
    // Same arguments as the chart's centre label, but self is the layer obtained from
    // CPyramidChart_getLayer.
    return self ? self->setCenterLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

TextBox* CPyramidLayer_setRightLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                     double fontSize, int fontColor)
try {
    return self ? self->setRightLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

TextBox* CPyramidLayer_setLeftLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                    double fontSize, int fontColor)
try {
    return self ? self->setLeftLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CPyramidLayer_setColor(PyramidLayer* self, int color)
try {
    // The layer's colour is converted in the same way as the chart's, so callers use one colour
    // notation for both.
    if (self) self->setColor(colour(color));
}
PV_FAILS_WITH()

void CPyramidLayer_setJoinLine(PyramidLayer* self, int color, int width)
try {
    if (self) self->setJoinLine(colour(color), width);
}
PV_FAILS_WITH()

void CPyramidLayer_setJoinLineGap(PyramidLayer* self, int pyramidGap, int pyramidMargin, int textGap)
try {
    if (self) self->setJoinLineGap(pyramidGap, pyramidMargin, textGap);
}
PV_FAILS_WITH()

void CPyramidLayer_setLayerGap(PyramidLayer* self, double layerGap)
try {
    // The gap is a double, unlike the integer gaps of setJoinLineGap, so fractional values arrive
    // whole.
    if (self) self->setLayerGap(layerGap);
}
PV_FAILS_WITH()

void CPyramidLayer_setLayerBorder(PyramidLayer* self, int color, int width)
try {
    // Only the colour is converted; the width is forwarded as it is.
    if (self) self->setLayerBorder(colour(color), width);
}
PV_FAILS_WITH()

}  // extern "C"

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

PyramidChart* CPyramidChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
{
    return pv::capi::orNull([&]() -> PyramidChart* {
        return pv::createPyramidChart(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
    });
}

// BaseChart is a virtual base: the conversion moves the pointer.
BaseChart* PyramidChart2BaseChart(PyramidChart* p) { return p; }

void CPyramidChart_setPyramidSize(PyramidChart* self, int cx, int cy, int radius, int height)
{
    if (self) self->setPyramidSize(cx, cy, radius, height);
}

void CPyramidChart_setConeSize(PyramidChart* self, int cx, int cy, int radius, int height)
{
    if (self) self->setConeSize(cx, cy, radius, height);
}

void CPyramidChart_setFunnelSize(PyramidChart* self, int cx, int cy, int radius, int height, double tubeRadius,
                                 double tubeHeight)
{
    if (self) self->setFunnelSize(cx, cy, radius, height, tubeRadius, tubeHeight);
}

void CPyramidChart_setData(PyramidChart* self, const double* data, int dataLen, const char* const* labels,
                           int labelsLen)
{
    if (!self || badArray(data, dataLen) || badArray(labels, labelsLen)) return;
    pv::capi::orNothing([&] { self->setData(data, items(dataLen), labels, items(labelsLen)); });
}

TextBox* CPyramidChart_setCenterLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                      double fontSize, int fontColor)
{
    return self ? self->setCenterLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}

TextBox* CPyramidChart_setRightLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                     double fontSize, int fontColor)
{
    return self ? self->setRightLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}

TextBox* CPyramidChart_setLeftLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                    double fontSize, int fontColor)
{
    return self ? self->setLeftLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}

void CPyramidChart_setJoinLineGap(PyramidChart* self, int pyramidGap, int pyramidMargin, int textGap)
{
    if (self) self->setJoinLineGap(pyramidGap, pyramidMargin, textGap);
}

void CPyramidChart_setPyramidSides(PyramidChart* self, int noOfSides)
{
    if (self) self->setPyramidSides(noOfSides);
}

void CPyramidChart_setViewAngle(PyramidChart* self, double elevation, double rotation, double twist)
{
    if (self) self->setViewAngle(elevation, rotation, twist);
}

void CPyramidChart_setGradientShading(PyramidChart* self, double startBrightness, double endBrightness)
{
    if (self) self->setGradientShading(startBrightness, endBrightness);
}

void CPyramidChart_setLighting(PyramidChart* self, double ambientIntensity, double diffuseIntensity,
                               double specularIntensity, double shininess)
{
    if (self) self->setLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}

void CPyramidChart_setJoinLine(PyramidChart* self, int color, int width)
{
    if (self) self->setJoinLine(colour(color), width);
}

void CPyramidChart_setLayerGap(PyramidChart* self, double layerGap)
{
    if (self) self->setLayerGap(layerGap);
}

void CPyramidChart_setLayerBorder(PyramidChart* self, int color, int width)
{
    if (self) self->setLayerBorder(colour(color), width);
}

PyramidLayer* CPyramidChart_getLayer(PyramidChart* self, int layerNo)
{
    return self ? self->getLayer(layerNo) : nullptr;
}

TextBox* CPyramidLayer_setCenterLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                      double fontSize, int fontColor)
{
    return self ? self->setCenterLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}

TextBox* CPyramidLayer_setRightLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                     double fontSize, int fontColor)
{
    return self ? self->setRightLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}

TextBox* CPyramidLayer_setLeftLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                    double fontSize, int fontColor)
{
    return self ? self->setLeftLabel(labelTemplate, font, fontSize, colour(fontColor)) : nullptr;
}

void CPyramidLayer_setColor(PyramidLayer* self, int color)
{
    if (self) self->setColor(colour(color));
}

void CPyramidLayer_setJoinLine(PyramidLayer* self, int color, int width)
{
    if (self) self->setJoinLine(colour(color), width);
}

void CPyramidLayer_setJoinLineGap(PyramidLayer* self, int pyramidGap, int pyramidMargin, int textGap)
{
    if (self) self->setJoinLineGap(pyramidGap, pyramidMargin, textGap);
}

void CPyramidLayer_setLayerGap(PyramidLayer* self, double layerGap)
{
    if (self) self->setLayerGap(layerGap);
}

void CPyramidLayer_setLayerBorder(PyramidLayer* self, int color, int width)
{
    if (self) self->setLayerBorder(colour(color), width);
}

}  // extern "C"

// The C exports of the contour layer and its cast to the layer base.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/ContourLayer.h"

#include <cstdint>

using pv::ContourLayer;
using pv::capi::badArray;

extern "C" {

// Layer is a virtual base: the conversion moves the pointer.
Layer* ContourLayer2Layer(ContourLayer* p) { return p; }

void CContourLayer_setZData(ContourLayer* self, const double* zData, int zDataLen)
{
    if (self && !badArray(zData, zDataLen)) self->setZData(zData, zDataLen < 0 ? 0 : zDataLen);
}

void CContourLayer_setSmoothInterpolation(ContourLayer* self, bool b)
{
    if (self) self->setSmoothInterpolation(b);
}

void CContourLayer_setContourColor(ContourLayer* self, int contourColor, int minorContourColor)
{
    if (self) self->setContourColor(static_cast<uint32_t>(contourColor), static_cast<uint32_t>(minorContourColor));
}

void CContourLayer_setContourWidth(ContourLayer* self, int contourWidth, int minorContourWidth)
{
    if (self) self->setContourWidth(contourWidth, minorContourWidth);
}

ColorAxis* CContourLayer_setColorAxis(ContourLayer* self, int x, int y, int alignment, int length, int orientation)
{
    return self ? self->setColorAxis(x, y, alignment, length, orientation) : nullptr;
}

ColorAxis* CContourLayer_colorAxis(ContourLayer* self) { return self ? self->colorAxis() : nullptr; }

}  // extern "C"

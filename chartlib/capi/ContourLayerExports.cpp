// The C exports of the contour layer and its cast to the layer base.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/ContourLayer.h"

#include <cstdint>

using pv::ContourLayer;
using pv::capi::badArray;

extern "C" {

// Layer is a virtual base: the conversion moves the pointer.
Layer* ContourLayer2Layer(ContourLayer* p) try { return p; }
// Null stays null; any other pointer must be a live layer, because the base is found through the
// object.
PV_FAILS_WITH(nullptr)

void CContourLayer_setZData(ContourLayer* self, const double* zData, int zDataLen)
try {
    // A refused array leaves the layer's data untouched, since the call is skipped altogether. A
    // negative count that badArray lets through is passed as 0.
    if (self && !badArray(zData, zDataLen)) self->setZData(zData, zDataLen < 0 ? 0 : zDataLen);
}
PV_FAILS_WITH()

void CContourLayer_setSmoothInterpolation(ContourLayer* self, bool b)
try {
    if (self) self->setSmoothInterpolation(b);
}
PV_FAILS_WITH()

void CContourLayer_setContourColor(ContourLayer* self, int contourColor, int minorContourColor)
try {
    if (self) self->setContourColor(static_cast<uint32_t>(contourColor), static_cast<uint32_t>(minorContourColor));
}
PV_FAILS_WITH()

void CContourLayer_setContourWidth(ContourLayer* self, int contourWidth, int minorContourWidth)
try {
    if (self) self->setContourWidth(contourWidth, minorContourWidth);
}
PV_FAILS_WITH()

ColorAxis* CContourLayer_setColorAxis(ContourLayer* self, int x, int y, int alignment, int length, int orientation)
try {
    // The axis comes back as a ColorAxis pointer. To use it with functions that take an Axis,
    // convert it with ColorAxis2Axis, not with a plain C cast, as the address can differ.
    return self ? self->setColorAxis(x, y, alignment, length, orientation) : nullptr;
}
PV_FAILS_WITH(nullptr)

ColorAxis* CContourLayer_colorAxis(ContourLayer* self) try { return self ? self->colorAxis() : nullptr; }
PV_FAILS_WITH(nullptr)

}  // extern "C"
